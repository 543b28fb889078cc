// Every caption of every window shows whole, in German and in Italian: the
// caption's width in its control's font, letter spacing included, is at
// most the room the control, as the style lays it out, gives its text, and
// no ink of it is cut at the control's edge; the font is the window font,
// its letters set closer only for the few captions that need it, just as
// close as they need and no closer than 95 %.
//
// A new window joins by one line in windowsUnderTest().

#include "tests/list/ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "windows/applicant/frmGesDetail.h"
#include "windows/common/CaptionFit.h"
#include "windows/common/WindowBuilder.h"
#include "windows/family/frmGesFamilie.h"
#include "windows/list/frmGesAuswahl.h"
#include "windows/list/frmGesType.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

struct WindowUnderTest {
    const char *name;
    const char *formType; // gGdGesuchType while it opens
    std::function<std::unique_ptr<QWidget>()> open;
};

QList<WindowUnderTest> windowsUnderTest()
{
    return {
        {"list window", "", [] { return std::make_unique<frmGesAuswahl>(); }},
        {"form-type dialog", "", [] { return std::make_unique<frmGesType>(); }},
        {"applicant window A1", "A1", [] { return std::make_unique<frmGesDetail>(); }},
        {"applicant window B1", "B1", [] { return std::make_unique<frmGesDetail>(); }},
        {"family window A2", "A2", [] { return std::make_unique<frmGesFamilie>(); }},
        {"family window B2", "B2", [] { return std::make_unique<frmGesFamilie>(); }},
    };
}

// The letter spacing of a font in percent of its own; 100 when usual.
double spacingOf(const QFont &font)
{
    if (font.letterSpacingType() != QFont::PercentageSpacing || font.letterSpacing() == 0)
        return 100;
    return font.letterSpacing();
}

// Whether the caption fits with its letters set at this spacing; the
// control's font is left as it was.
bool fitsAt(QWidget *control, double spacing)
{
    const QFont font = control->font();
    QFont tried = font;
    tried.setLetterSpacing(QFont::PercentageSpacing, spacing);
    control->setFont(tried);
    const bool fits = toolkit::captionFit(control)->fits();
    control->setFont(font);
    return fits;
}

// Whether any dark pixel of the control, as drawn, lies in its last column:
// ink of a caption that runs past the control's edge.
bool inkAtRightEdge(QWidget *control)
{
    const QImage drawn = control->grab().toImage();
    const int x = drawn.width() - 1;
    for (int y = 0; y < drawn.height(); ++y) {
        if (qGray(drawn.pixel(x, y)) < 128)
            return true;
    }
    return false;
}

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }

    // A fresh database, recorded dialogs and no network, as at start-up.
    struct World {
        World() { testing::startWith(*AppInstance(), db.path()); }
        testing::TempDatabase db;
        testing::RecordingMessages messages;
        listtest::NoNetwork network;
    };
    std::unique_ptr<World> mWorld;

private slots:
    void init() { mWorld = std::make_unique<World>(); }

    void cleanup()
    {
        app().gGdGesuchType.clear();
        mWorld.reset();
    }

    void captionsShowWhole_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("language");
        const QList<WindowUnderTest> windows = windowsUnderTest();
        for (int i = 0; i < windows.size(); ++i) {
            for (const char *language : {"D", "I"})
                QTest::addRow("%s %s", windows[i].name, language) << i << QString::fromLatin1(language);
        }
    }

    void captionsShowWhole()
    {
        QFETCH(int, window);
        QFETCH(QString, language);
        const WindowUnderTest under = windowsUnderTest().at(window);
        app().mLang = language;
        app().gGdGesuchType = QString::fromLatin1(under.formType);
        const std::unique_ptr<QWidget> opened = under.open();
        opened->show();

        QStringList cut;
        QStringList tightened;
        int captions = 0;
        for (QWidget *control : opened->findChildren<QWidget *>()) {
            const std::optional<toolkit::CaptionFit> fit = toolkit::captionFit(control);
            if (!fit)
                continue;
            ++captions;
            const QFont font = control->font();
            QCOMPARE(font.family(), toolkit::windowFont(font.pixelSize()).family());
            QVERIFY(font.pixelSize() > 0);
            const double spacing = spacingOf(font);
            const QString seen = QStringLiteral("%1 \"%2\" needs %3 px, has %4 at %5 % letter spacing")
                                     .arg(control->objectName(), fit->caption)
                                     .arg(fit->needed)
                                     .arg(fit->room)
                                     .arg(spacing);
            QVERIFY2(spacing >= 95 && spacing <= 100, qPrintable(seen));
            if (!fit->fits()) {
                cut << seen + (spacing <= 95 ? QStringLiteral(": does not fit even at 95 %") : QString());
                continue;
            }
            if (spacing < 100) {
                tightened << seen;
                // Just as close as needed: a percent looser, it would not fit.
                QVERIFY2(!fitsAt(control, qMin(spacing + 1, 100.0)), qPrintable(seen + ": tighter than needed"));
            }
            // (Push buttons and group boxes draw their frame there.)
            if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control) || qobject_cast<QLabel *>(control))
                QVERIFY2(!inkAtRightEdge(control), qPrintable(seen + ": drawn past the control's edge"));
        }
        if (!tightened.isEmpty())
            qInfo("letters set closer: %s", qPrintable(tightened.join(QLatin1String("; "))));
        QVERIFY(captions > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A caption short of room by a share gets its letters set just as
    // close as it needs, down to 95 % and no further; given a caption that
    // fits, the next fitting gives the usual spacing back.
    void lettersCloseJustEnough_data()
    {
        QTest::addColumn<double>("roomShare"); // room for the caption / its width at the usual spacing
        QTest::addColumn<bool>("fits");
        QTest::newRow("room enough") << 1.0 << true;
        QTest::newRow("1 % short") << 0.99 << true;
        QTest::newRow("4 % short") << 0.96 << true;
        QTest::newRow("8 % short") << 0.92 << false;
    }
    void lettersCloseJustEnough()
    {
        QFETCH(double, roomShare);
        QFETCH(bool, fits);
        QWidget window;
        auto *box = new QCheckBox(QStringLiteral("A1 Domanda di permesso per stranieri UE/AELS"), &window);
        box->setFont(toolkit::windowFont(11));
        box->resize(400, 20);
        const toolkit::CaptionFit usual = *toolkit::captionFit(box);
        box->resize(qRound(usual.needed * roomShare) + box->width() - usual.room, 20);

        toolkit::fitCaptions(&window);
        const double spacing = spacingOf(box->font());
        QCOMPARE(toolkit::captionFit(box)->fits(), fits);
        QCOMPARE(box->font().family(), toolkit::windowFont(11).family());
        if (roomShare >= 1)
            QCOMPARE(spacing, 100.0);
        else if (fits)
            QVERIFY2(spacing >= 95 && spacing < 100 && !fitsAt(box, qMin(spacing + 1, 100.0)), qPrintable(QString::number(spacing)));
        else
            QCOMPARE(spacing, 95.0);

        box->setText(QStringLiteral("A1"));
        toolkit::fitCaptions(&window);
        QCOMPARE(spacingOf(box->font()), 100.0);
    }
};

TALVO_TEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
