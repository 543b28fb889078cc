#pragma once

// The edit windows' way of closing: every close request (the close box,
// close(), Escape, reject()) asks the window's Event_CancelClose once, which
// can keep the window open; and their frame.

#include <QDialog>

class QCloseEvent;

namespace toolkit {

class EditDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Asked before every close; true keeps the window open.
    virtual bool Event_CancelClose(bool appQuitting) = 0;

public slots:
    // Escape: goes through the same question as the close box.
    void reject() override;

protected:
    // The frame of an edit window: its name and title, a title bar with
    // close and minimise boxes but no maximise box, a fixed content size,
    // and modality within the window that opens it.
    void applyFrame(const QString &name, const QString &title, const QSize &size);

    void closeEvent(QCloseEvent *event) override;

private:
    // Set while a close that Event_CancelClose allowed goes on, so that the
    // steps of one close ask only once.
    bool mCloseAllowed = false;
};

} // namespace toolkit
