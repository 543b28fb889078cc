/*
 * Shows modal boxes that live on the calling method's stack and turns the pressed button into a
 * bool or an index. Callers come through messages(), which looks at one shared pointer on each
 * call and falls back to the Qt-backed service. Each method picks its parent with dialogParent()
 * just before it waits in exec().
 */
#include "Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

MessageService *gService = nullptr;

QMessageBox::Icon toQt(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Question:
        return QMessageBox::Question;
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Critical:
        return QMessageBox::Critical;
    case DialogIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A question with no cancel answer: Qt would take "No" for Escape and for
// the close box, but only a pressed button answers it here. Return and Space
// still press the default and the focused button.
class AnswerOnlyBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // matches() follows the platform's own cancel keys; accepting the event keeps it from
        // travelling on to the parent widget.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// The modal widget comes first so that a message raised inside a dialog belongs to that dialog;
// with no active window the parent is null.
QWidget *dialogParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

} // namespace

MessageService &messages()
{
    static QtMessageService qtService;
    return gService ? *gService : qtService;
}

void setMessageService(MessageService *service)
{
    // messages() dereferences this pointer, so a service has to be unset before it is destroyed.
    gService = service;
}

void QtMessageService::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtMessageService::askYesNo(const QString &title, const QString &text, DialogIcon icon)
{
    AnswerOnlyBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

int QtMessageService::askWithButtons(const QString &message, const QString &explanation, DialogIcon icon,
                                     const QStringList &captions)
{
    QMessageBox box(toQt(icon), QString(), message, QMessageBox::NoButton, dialogParent());
    box.setInformativeText(explanation);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < captions.size() && i < 3; ++i) {
        if (captions[i].isEmpty()) {
            // An empty caption gets no button but keeps its slot: with "Save", "", "Drop" the last
            // one still returns 2.
            buttons.append(nullptr);
            continue;
        }
        // Qt lets Escape press a box's only RejectRole button, so cancelling returns 1 when the
        // second caption is set.
        const auto role = i == 0 ? QMessageBox::AcceptRole : (i == 1 ? QMessageBox::RejectRole : QMessageBox::DestructiveRole);
        buttons.append(box.addButton(captions[i], role));
    }
    box.exec();
    const int index = buttons.indexOf(box.clickedButton());
    // With no button clicked, indexOf(nullptr) could match the slot of an empty caption, so -1 is
    // given directly.
    return box.clickedButton() ? index : -1;
}

} // namespace platform
