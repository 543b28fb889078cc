#pragma once

// The message dialogs of the program: a plain message box, a Yes/No question
// and a dialog with three buttons of chosen captions. They go through a
// replaceable service so tests can record what was shown and give answers.

#include <QString>
#include <QStringList>

namespace platform {

enum class DialogIcon { None, Question, Information, Warning, Critical };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Modal message with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // Modal Yes/No question; true for Yes. It has no cancel answer: Escape
    // and the close box leave it open until Yes or No is pressed.
    virtual bool askYesNo(const QString &title, const QString &text, DialogIcon icon) = 0;
    // Modal dialog with a message, an explanation and up to three buttons;
    // returns the index of the pressed caption, -1 when closed otherwise.
    virtual int askWithButtons(const QString &message, const QString &explanation, DialogIcon icon,
                               const QStringList &captions)
        = 0;
};

// The service in use: the Qt dialogs unless a test has set another.
MessageService &messages();
// Replaces the service; nullptr brings back the Qt dialogs. Not owned.
void setMessageService(MessageService *service);

class QtMessageService : public MessageService {
public:
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &title, const QString &text, DialogIcon icon) override;
    int askWithButtons(const QString &message, const QString &explanation, DialogIcon icon,
                       const QStringList &captions) override;
};

} // namespace platform
