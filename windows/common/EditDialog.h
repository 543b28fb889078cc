#pragma once

// The edit windows' way of closing: every close request (the close box,
// close(), Escape, reject()) asks the window's Event_CancelClose once, which
// can keep the window open.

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
    void closeEvent(QCloseEvent *event) override;

private:
    // Set while a close that Event_CancelClose allowed goes on, so that the
    // steps of one close ask only once.
    bool mCloseAllowed = false;
};

} // namespace toolkit
