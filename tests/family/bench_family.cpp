// Figures of the family window on a large office's file (100,000
// applications, 200,000 family members) beside the same family application
// alone in a small file, measured in turns in the same run: Edit up to the
// shown window, and the reading of the members that every Save does again.
// Run by "make bench", never by "make test". Every figure is a "figure:" line.

#include "FamilyFixture.h"

#include "tests/support/BenchTiming.h"
#include "tests/support/LargeOfficeFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QWindow>

using namespace familytest;

namespace {

constexpr int kRuns = 30;
constexpr int kMembers = 8;
// Above every id of the large file's generator.
constexpr int kFamilyId = testing::kLargeOfficeApplications + 1;
constexpr int kFirstMemberId = testing::kLargeOfficeMembers + 1;

bool storeFamilyOfEight(const testing::TempDatabase &file)
{
    bool stored = insertRow(file, QStringLiteral("a_gesuch"),
                            {{"ges_id", QString::number(kFamilyId)}, {"a_art", "A2"}, {"a_name", "Rossi"},
                             {"a_vname", "Giuseppe"}, {"a_geb_datum", "12.03.1981"}, {"a_adresse", "via Cantonale 12"},
                             {"a_plz_ort", "6500 Bellinzona"}, {"a_zar_zemis", "123.456.789"},
                             {"a_email", "giuseppe.rossi@example.org"}, {"f_auf_adresse1", "via Cantonale 12"},
                             {"f_auf_adresse2", "6500 Bellinzona"}, {"f_alle_kinder", "J"}});
    for (int nr = 1; stored && nr <= kMembers; ++nr)
        stored = insertRow(file, QStringLiteral("a_personen"),
                           completeMember(kFirstMemberId + nr - 1, kFamilyId, nr, QStringLiteral("Rossi")));
    return stored;
}

void report(const char *what, const benchtiming::Comparison &times)
{
    qInfo("figure: %s, family of eight, on a file of %d applications and %d members: %.2f ms; "
          "the same application alone in a small file: %.2f ms (x%.2f); median of %d",
          what, testing::kLargeOfficeApplications, testing::kLargeOfficeMembers, times.subject, times.reference,
          times.subject / times.reference, kRuns);
}

} // namespace

class BenchFamily : public QObject {
    Q_OBJECT

    testing::RecordingMessages mMessages;
    testing::TempDatabase mLargeFile;
    testing::TempDatabase mSmallFile;
    std::unique_ptr<db::Database> mLarge;
    std::unique_ptr<db::Database> mSmall;
    std::unique_ptr<frmGesFamilie> mWindow;

    enum class File { Large, Small };
    File mInUse = File::Small;

    std::unique_ptr<db::Database> &connectionOf(File file) { return file == File::Large ? mLarge : mSmall; }

    // The application object works on the file's connection until the next
    // call; both connections stay open, so that neither pays for opening.
    void workOn(File file)
    {
        if (app().mDB)
            std::swap(app().mDB, connectionOf(mInUse));
        std::swap(app().mDB, connectionOf(file));
        mInUse = file;
    }

    // What the list window's Edit does, up to the window shown and painted.
    void editAndShow()
    {
        mWindow = editApplication(QStringLiteral("A2"), QStringLiteral("I"), QString::number(kFamilyId),
                                  QString::number(kFirstMemberId), QStringLiteral("Update"));
        mWindow->show();
        while (!mWindow->windowHandle() || !mWindow->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        mWindow->repaint();
    }

    void closeWindow() { mWindow.reset(); }

private slots:
    void initTestCase()
    {
        QVERIFY(mLargeFile.isValid() && mSmallFile.isValid());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(testing::fillLikeALargeOffice(mLargeFile.path()));
        QVERIFY(storeFamilyOfEight(mLargeFile));
        QVERIFY(storeFamilyOfEight(mSmallFile));
        qInfo("filled %d applications and %d family members in %lld ms (%lld bytes)", testing::kLargeOfficeApplications,
              testing::kLargeOfficeMembers, timer.elapsed(), QFileInfo(mLargeFile.path()).size());
        testing::startWith(app(), mLargeFile.path());
        QVERIFY(app().mDB);
        mLarge = std::move(app().mDB);
        testing::startWith(app(), mSmallFile.path());
        QVERIFY(app().mDB);
        mSmall = std::move(app().mDB);
        QVERIFY(mMessages.shown.isEmpty());
    }

    void cleanupTestCase()
    {
        closeWindow();
        workOn(File::Small);
        app().mDB.reset();
        mLarge.reset();
        mSmall.reset();
    }

    void editToTheShownWindow()
    {
        const auto times = benchtiming::compare(
            kRuns, [this] { closeWindow(); },
            [this] {
                workOn(File::Large);
                editAndShow();
            },
            [this] {
                workOn(File::Small);
                editAndShow();
            });
        QCOMPARE(mWindow->tblFamPers()->rowCount(), kMembers);
        QVERIFY(mMessages.shown.isEmpty());
        closeWindow();
        report("Edit to the shown family window", times);
    }

    void membersReadAgainBySave()
    {
        workOn(File::Small);
        editAndShow();
        const auto times = benchtiming::compare(
            kRuns, [] {},
            [this] {
                workOn(File::Large);
                mWindow->fctLoadPersonen(QString::number(kFamilyId));
            },
            [this] {
                workOn(File::Small);
                mWindow->fctLoadPersonen(QString::number(kFamilyId));
            });
        QCOMPARE(mWindow->tblFamPers()->rowCount(), kMembers);
        QVERIFY(mMessages.shown.isEmpty());
        closeWindow();
        report("the members read again by Save", times);
    }
};

TALVO_TEST_MAIN(BenchFamily)

#include "bench_family.moc"
