#pragma once

// Drives the modal windows the program opens with exec(): each expected
// window gets a script, run from inside its own event loop once it is the
// active modal window, in the order the windows open. A window that is
// still open when its script has ended is closed (and that is a failure),
// so a failed step never leaves the test waiting in exec().

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace walktest {

class ModalDriver {
public:
    ModalDriver()
    {
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
    }

    // The next modal window must be a T; script answers it and closes it.
    template <class T> void expect(std::function<void(T &)> script)
    {
        mPending.append({QString::fromLatin1(T::staticMetaObject.className()),
                         [script](QDialog &dialog) { script(static_cast<T &>(dialog)); }});
        if (!mTimer.isActive()) {
            mWaiting.start();
            mTimer.start();
        }
    }

    // Every expected window came and went as its script said.
    bool finished() const { return mPending.isEmpty() && errors.isEmpty(); }
    QString report() const
    {
        QStringList lines = errors;
        for (const Expected &expected : mPending)
            lines << QStringLiteral("never opened: ") + expected.className;
        return lines.join(QLatin1Char('\n'));
    }

    QStringList opened; // class names, in the order the windows opened
    QStringList errors;

private:
    struct Expected {
        QString className;
        std::function<void(QDialog &)> script;
    };

    static constexpr qint64 kWaitMs = 10000;

    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == mLast.data()) {
            if (mWaiting.elapsed() > kWaitMs) {
                mTimer.stop(); // the test goes on and reports what never opened
            }
            return;
        }
        mTimer.stop();
        mLast = dialog;
        const Expected expected = mPending.takeFirst();
        const QString className = QString::fromLatin1(dialog->metaObject()->className());
        opened << className;
        QPointer<QDialog> guard(dialog);
        if (className != expected.className)
            errors << QStringLiteral("%1 opened where %2 was expected").arg(className, expected.className);
        else
            expected.script(*dialog);
        if (guard && guard->isVisible()) {
            errors << QStringLiteral("%1 was left open").arg(className);
            guard->done(QDialog::Rejected); // past the close question
        }
        if (!mPending.isEmpty()) {
            mWaiting.start();
            mTimer.start();
        }
    }

    QList<Expected> mPending;
    QTimer mTimer;
    QElapsedTimer mWaiting;
    QPointer<QDialog> mLast;
};

} // namespace walktest
