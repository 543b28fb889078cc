// Every caption of every window shows whole, in German and in Italian: the
// caption's width in its control's font is at most the room the control,
// as the style lays it out, gives its text; and the font is the window
// font, or its narrow face for the few captions that need it.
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
        QStringList narrow;
        int captions = 0;
        for (QWidget *control : opened->findChildren<QWidget *>()) {
            const std::optional<toolkit::CaptionFit> fit = toolkit::captionFit(control);
            if (!fit)
                continue;
            ++captions;
            const QFont font = control->font();
            const QString family = font.family();
            if (family == toolkit::narrowWindowFont(font.pixelSize()).family())
                narrow << control->objectName();
            else
                QCOMPARE(family, toolkit::windowFont(font.pixelSize()).family());
            QVERIFY(font.pixelSize() > 0);
            if (!fit->fits())
                cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4 (%5)")
                           .arg(control->objectName(), fit->caption)
                           .arg(fit->needed)
                           .arg(fit->room)
                           .arg(family);
        }
        if (!narrow.isEmpty())
            qInfo("narrow face: %s", qPrintable(narrow.join(QLatin1String(", "))));
        QVERIFY(captions > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

TALVO_TEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
