// The real Yes/No question of the Qt message service, answered by keys: it
// has no cancel answer, so neither Escape nor the close box answers it, and
// only its buttons (Return on the default one, Space on the focused one) do.

#include "tests/support/RealQuestions.h"
#include "tests/support/TestMain.h"

#include "platform/Messages.h"

#include <QPushButton>

using testing::RealQuestions;

class TestQuestionKeys : public QObject {
    Q_OBJECT

private slots:
    void onlyAButtonAnswers_data()
    {
        QTest::addColumn<QString>("tries");  // what is done first, to no effect
        QTest::addColumn<QString>("answer"); // how it is answered
        QTest::addColumn<bool>("yes");
        QTest::newRow("Escape, then Space on No") << "escape" << "no" << false;
        QTest::newRow("close box, then Space on No") << "close" << "no" << false;
        QTest::newRow("Escape twice, then Return") << "escape twice" << "return" << true;
        QTest::newRow("close box and Escape, then Space on Yes") << "both" << "yes" << true;
    }

    void onlyAButtonAnswers()
    {
        QFETCH(QString, tries);
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        RealQuestions questions;
        bool stayedOpen = false;
        questions.answer([&](QMessageBox &box) {
            if (tries.startsWith("escape"))
                RealQuestions::press(box, Qt::Key_Escape);
            if (tries == "escape twice")
                RealQuestions::press(box, Qt::Key_Escape);
            if (tries == "close" || tries == "both")
                RealQuestions::closeBox(box);
            if (tries == "both")
                RealQuestions::press(box, Qt::Key_Escape);
            stayedOpen = box.isVisible() && box.clickedButton() == nullptr;
            if (answer == "return") {
                RealQuestions::press(box, Qt::Key_Return);
                return;
            }
            QAbstractButton *button = box.button(answer == "no" ? QMessageBox::No : QMessageBox::Yes);
            button->setFocus();
            RealQuestions::press(box, Qt::Key_Space);
        });

        const bool result = platform::QtMessageService().askYesNo(QString(), QStringLiteral("Vuole memorizzarli?"),
                                                                  platform::DialogIcon::Question);
        QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
        QCOMPARE(questions.texts, QStringList{QStringLiteral("Vuole memorizzarli?")});
        QVERIFY(stayedOpen);
        QCOMPARE(result, yes);
    }

    // The plain message keeps Escape as its OK.
    void escapeClosesAPlainMessage()
    {
        RealQuestions questions;
        questions.answer([](QMessageBox &box) { RealQuestions::press(box, Qt::Key_Escape); });
        platform::QtMessageService().showMessage(QStringLiteral("Fatto."));
        QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
    }
};

TALVO_TEST_MAIN(TestQuestionKeys)
#include "test_question_keys.moc"
