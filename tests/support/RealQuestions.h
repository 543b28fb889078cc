#pragma once

// The program's own Qt message boxes, answered as a user answers them: by
// keys pressed on the box once it is up in its own event loop. For as long
// as it lives the program shows the real Qt dialogs (whatever test service
// was in use before comes back afterwards).
//
//   RealQuestions questions;
//   questions.answer([](QMessageBox &box) { RealQuestions::press(box, Qt::Key_Escape); ... });
//   window.pbExit()->click(); // the question opens and the script runs

#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testing {

class RealQuestions {
public:
    using Script = std::function<void(QMessageBox &)>;

    RealQuestions() : mPrevious(&platform::messages())
    {
        platform::setMessageService(nullptr);
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
    }
    ~RealQuestions() { platform::setMessageService(mPrevious); }

    // The next box that opens is handed to script.
    void answer(Script script)
    {
        mScripts.append(std::move(script));
        mWaiting.start();
        mTimer.start();
    }

    // A key pressed on the box's focused control, as the keyboard sends it;
    // the events it starts (a button's click, the box's close) are let run.
    static void press(QMessageBox &box, Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != &box)
            target = &box;
        QTest::keyClick(target, key);
        QTest::qWait(150);
    }
    // The window system's close box.
    static void closeBox(QMessageBox &box)
    {
        box.close();
        QTest::qWait(150);
    }

    // Answers: Escape and the close box first, which must leave the box
    // up, then Return on the default button (Yes).
    static void refuseEscapeThenReturn(QMessageBox &box)
    {
        press(box, Qt::Key_Escape);
        closeBox(box);
        QVERIFY(box.isVisible());
        press(box, Qt::Key_Return);
    }
    // Answers "No", by Space on its button.
    static void answerNo(QMessageBox &box)
    {
        box.button(QMessageBox::No)->setFocus();
        press(box, Qt::Key_Space);
    }

    // Escape pressed twice on the window's focused control, as a hurried
    // user does; after each the window must still be up, with no question.
    void escapeTwice(const QWidget &window)
    {
        for (int time = 1; time <= 2; ++time) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused && focused->window() == &window);
            QTest::keyClick(focused, Qt::Key_Escape);
            QTest::qWait(50);
            QVERIFY2(texts.isEmpty(), qPrintable(QStringLiteral("Escape asked: ") + texts.join(QLatin1Char('|'))));
            QVERIFY(window.isVisible());
        }
    }

    // What a window holds: every text field's and choice list's text and
    // every button's check state, by control name, so that a test sees any
    // typed value lost.
    static QStringList typedValues(const QWidget &window)
    {
        QStringList values;
        for (const QLineEdit *field : window.findChildren<QLineEdit *>())
            values << field->objectName() + QLatin1Char('=') + field->text();
        for (const QComboBox *list : window.findChildren<QComboBox *>())
            values << list->objectName() + QLatin1Char('=') + list->currentText();
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (button->isCheckable())
                values << button->objectName() + (button->isChecked() ? QLatin1String(" on") : QLatin1String(" off"));
        }
        return values;
    }

    QStringList texts;  // the boxes' texts, in the order they opened
    QStringList errors; // scripts that left their box open

    bool allAnswered() const { return mScripts.isEmpty() && errors.isEmpty(); }

private:
    static constexpr qint64 kWaitMs = 5000;

    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == mLast.data()) {
            if (mWaiting.elapsed() > kWaitMs)
                mTimer.stop(); // no box came: the test goes on and sees it
            return;
        }
        mTimer.stop();
        mLast = box;
        texts << box->text();
        QPointer<QMessageBox> guard(box);
        mScripts.takeFirst()(*box);
        if (guard && guard->isVisible()) {
            // Never leave the test waiting in the box's exec().
            errors << QStringLiteral("left open: ") + box->text();
            guard->done(QMessageBox::No);
        }
        if (!mScripts.isEmpty()) {
            mWaiting.start();
            mTimer.start();
        }
    }

    platform::MessageService *mPrevious;
    QList<Script> mScripts;
    QTimer mTimer;
    QElapsedTimer mWaiting;
    QPointer<QMessageBox> mLast;
};

} // namespace testing
