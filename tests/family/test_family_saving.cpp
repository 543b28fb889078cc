// Saving and deleting a family application through the family window, on a
// real database file: new applications, updates, copies, faults of the file
// in the middle of a save or a delete, and printing what was stored.

#include "FamilyFixture.h"

#include "core/db/Database.h"
#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"
#include "tests/printing/support/PrintTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace familytest;

namespace {

const bool kYes = true;

// The real form printer over stand-in pictures of the German A2 form, for
// as long as it lives.
class GermanA2Printing {
public:
    GermanA2Printing()
    {
        ok = testing::writeTestPicture(mForms.path(), printing::FormPicture::A2_1_D)
            && testing::writeTestPicture(mForms.path(), printing::FormPicture::A2_X_D);
        printing::setFormsFolderOverride(mForms.path());
        printing::forgetFormPictures();
        printing::registerFormPrinter(*AppInstance());
    }
    ~GermanA2Printing()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        AppInstance()->setFormPrinter(nullptr);
    }
    bool ok = false;

private:
    QTemporaryDir mForms;
};

} // namespace

class TestFamilySaving : public QObject {
    Q_OBJECT

    std::unique_ptr<Environment> mEnv;

    QString sql(const QString &query) const { return mEnv->db->queryText(query); }

    // Every row of a table, each value quoted (NULL and the types told
    // apart), in the order of the table's first column.
    QString tableText(const QString &table) const
    {
        const QStringList columns
            = sql(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('%1')").arg(table)).split(',');
        QStringList quotedColumns;
        for (const QString &column : columns)
            quotedColumns << QStringLiteral("quote(%1)").arg(column);
        return sql(QStringLiteral("SELECT group_concat(r, char(10)) FROM (SELECT %1 AS r FROM %2 ORDER BY %3, %4)")
                       .arg(quotedColumns.join(QStringLiteral("||'|'||")), table, columns.value(0), columns.value(1)));
    }

    // What the file holds of applications, members and counters.
    QString fileText() const
    {
        return tableText("a_gesuch") + "\n--\n" + tableText("a_personen") + "\n--\n" + tableText("a_ini");
    }

    QString counter(int row) const { return sql(QStringLiteral("SELECT num_val FROM a_ini WHERE id = %1").arg(row)); }

    // The members of an application as "prs_id:prs_nr:ges_id:p_name", by person id.
    QString storedMembers(const QString &gesId) const
    {
        return sql(QStringLiteral("SELECT group_concat(m, ',') FROM (SELECT prs_id||':'||prs_nr||':'||ges_id||':'||"
                                  "p_name AS m FROM a_personen WHERE ges_id = '%1' ORDER BY CAST(prs_id AS INTEGER))")
                       .arg(gesId));
    }

    QStringList personIdCells(const frmGesFamilie &window) const
    {
        QStringList ids;
        for (int r = 0; r < window.tblFamPers()->rowCount(); ++r)
            ids << window.cellText(r, frmGesFamilie::CellPrsId);
        return ids;
    }

    QList<QStringList> allRows(const frmGesFamilie &window) const
    {
        QList<QStringList> rows;
        for (int r = 0; r < window.tblFamPers()->rowCount(); ++r)
            rows << row(window, r);
        return rows;
    }

    // Application 12 (A2) with every column the window writes and three
    // complete members 51 to 53; application 30 with member 70 beside it.
    void storeFamily()
    {
        QVERIFY(insertRow(*mEnv->db, "a_gesuch",
                          {{"ges_id", "12"}, {"a_art", "A2"}, {"a_name", "Rossi"}, {"a_vname", "Bruno"},
                           {"a_geb_datum", "01.01.1980"}, {"a_adresse", "Via 1"}, {"a_plz_ort", "6900 Lugano"},
                           {"a_zar_zemis", "123.456"}, {"a_email", "bruno@example.ch"},
                           {"f_auf_adresse1", "Via Roma 2"}, {"f_auf_adresse2", "00100 Roma"},
                           {"f_alle_kinder", "J"}, {"b_name", "Rossi SA"}}));
        for (int nr = 1; nr <= 3; ++nr) {
            auto member = completeMember(50 + nr, 12, nr, QStringLiteral("Member%1").arg(nr));
            member["p_verhaeltnis"] = nr == 1 ? "E" : "K";
            QVERIFY(insertRow(*mEnv->db, "a_personen", member));
        }
        QVERIFY(insertRow(*mEnv->db, "a_gesuch", {{"ges_id", "30"}, {"a_art", "B2"}, {"a_name", "Other"}}));
        QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(70, 30, 1, "OtherMember")));
        QVERIFY(mEnv->db->exec("UPDATE a_ini SET num_val = 30 WHERE id = 3; UPDATE a_ini SET num_val = 70 WHERE id = 4"));
    }

    // Adds a member to the list and names it.
    static void addMember(frmGesFamilie &window, const QString &name)
    {
        window.pbAddPers()->click();
        window.fld_fp_name()->setText(name);
    }

    // A new application as the user types it, with `count` members.
    std::unique_ptr<frmGesFamilie> typedApplication(const QString &type, const QString &lang, int count)
    {
        auto window = familytest::newApplication(type, lang);
        window->fld_a_name()->setText("Bianchi");
        window->fld_a_vname()->setText("Carla");
        window->fld_fp_akt_aufenthalt1()->setText("Via Nuova 4");
        window->fld_fp_name()->setText("Member1");
        for (int n = 2; n <= count; ++n)
            addMember(*window, QStringLiteral("Member%1").arg(n));
        return window;
    }

    // A file whose keys are declared `keys`: application 12 (A2) with its
    // members Primo (51) and Secondo (52), and the applications 1, 112 and
    // 120 with one member each, every member's key stored as text (as the
    // program writes it) or as a number (as a program before may have).
    void storeKeyedFamilies(testing::Keys keys, testing::StoredKeys stored)
    {
        mEnv.reset();
        mEnv = std::make_unique<Environment>(keys);
        for (const char *id : {"1", "12", "112", "120"}) {
            QVERIFY(insertRow(*mEnv->db, "a_gesuch",
                              {{"ges_id", id}, {"a_art", "A2"}, {"a_name", QStringLiteral("Family%1").arg(id)}}));
        }
        const struct {
            int prsId;
            int gesId;
            int prsNr;
            const char *name;
        } members[] = {{52, 12, 2, "Secondo"}, {61, 1, 1, "One"}, {51, 12, 1, "Primo"},
                       {62, 112, 1, "OneTwelve"}, {63, 120, 1, "OneTwenty"}};
        for (const auto &member : members)
            QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(member.prsId, member.gesId, member.prsNr, member.name)));
        QVERIFY(mEnv->db->exec(QStringLiteral("UPDATE a_personen SET ges_id = %1")
                                   .arg(testing::keysConverted(stored, QStringLiteral("ges_id")))));
        QVERIFY(mEnv->db->exec("UPDATE a_ini SET num_val = 120 WHERE id = 3; UPDATE a_ini SET num_val = 63 WHERE id = 4"));
        QCOMPARE(sql("SELECT group_concat(DISTINCT typeof(ges_id)) FROM a_personen"), testing::storageClass(keys, stored));
    }

    // storeKeyedFamilies() for the key type and the stored form of the
    // current row of a table made by testing::addKeyTypeRows().
    void storeKeyedFamiliesOfTheRow()
    {
        QFETCH(int, keys);
        QFETCH(int, storedKeys);
        storeKeyedFamilies(testing::Keys(keys), testing::StoredKeys(storedKeys));
    }

    // The members stored under an application id, as text, a whole number
    // or a real, read without the program's rule: "prs_id:prs_nr:p_name",
    // by number.
    QString membersUnder(const QString &gesId) const
    {
        return sql(QStringLiteral("SELECT group_concat(m, ',') FROM (SELECT prs_id||':'||prs_nr||':'||p_name AS m "
                                  "FROM a_personen WHERE CAST(ges_id AS TEXT) IN ('%1', '%1.0') ORDER BY prs_nr)")
                       .arg(gesId));
    }

    // The members of the applications 1, 112 and 120, each key with its
    // storage type.
    QString otherMembers() const
    {
        return sql("SELECT group_concat(m, ',') FROM (SELECT prs_id||':'||quote(ges_id)||':'||p_name AS m "
                   "FROM a_personen WHERE CAST(ges_id AS TEXT) IN ('1', '112', '120', '1.0', '112.0', '120.0') "
                   "ORDER BY prs_id)");
    }

    static QStringList names(const frmGesFamilie &window)
    {
        QStringList shown;
        for (int r = 0; r < window.tblFamPers()->rowCount(); ++r)
            shown << window.cellText(r, frmGesFamilie::CellName);
        return shown;
    }

private slots:
    void init() { mEnv = std::make_unique<Environment>(); }
    void cleanup() { mEnv.reset(); }

    // ---------------------------------------------------------------- new

    void newWithMembers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::newRow("A2, one member") << "A2" << "D" << 1;
        QTest::newRow("B2, eight members") << "B2" << "I" << 8;
    }

    void newWithMembers()
    {
        QFETCH(QString, type);
        QFETCH(QString, lang);
        QFETCH(int, count);
        storeFamily();
        auto window = typedApplication(type, lang, count);
        QVERIFY(window->hasUnsavedChanges());
        window->pbSave()->click();

        QVERIFY(mEnv->messages->shown.isEmpty());
        QCOMPARE(app().gGesId, QStringLiteral("31"));
        QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
        QVERIFY(!window->hasUnsavedChanges());
        // The marks are on from now: the address is missing, the name is not.
        QCOMPARE(frmGesFamilie::labelColour(window->lbl_a_adresse()), QRgb(0xFF0000));
        QCOMPARE(frmGesFamilie::labelColour(window->lbl_a_name()), QRgb(0x000000));
        QCOMPARE(sql("SELECT a_art||'|'||a_name||'|'||a_vname||'|'||f_auf_adresse1||'|'||f_alle_kinder||'|'||"
                     "ifnull(b_name, 'NULL') FROM a_gesuch WHERE ges_id = 31"),
                 type + "|Bianchi|Carla|Via Nuova 4|X|NULL");
        QStringList members;
        QStringList ids;
        for (int n = 1; n <= count; ++n) {
            members << QStringLiteral("%1:%2:31:Member%2").arg(70 + n).arg(n);
            ids << QString::number(70 + n);
        }
        QCOMPARE(storedMembers("31"), members.join(','));
        QCOMPARE(counter(3), QStringLiteral("31"));
        QCOMPARE(counter(4), QString::number(70 + count));
        // The list carries the ids the members are stored under.
        QCOMPARE(personIdCells(*window), ids);
        for (int r = 0; r < count; ++r)
            QCOMPARE(window->cellText(r, frmGesFamilie::CellGesId), QStringLiteral("31"));
        // The list and the panel stay as they were: the last member added
        // is still the one shown.
        QCOMPARE(window->selectedPerson(), count - 1);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Member%1").arg(count));
        QCOMPARE(window->cellText(count - 1, frmGesFamilie::CellName), QStringLiteral("Member%1").arg(count));
        // B2 presets "Kind" for the members added: stored as its code.
        if (count > 1)
            QCOMPARE(sql("SELECT p_verhaeltnis FROM a_personen WHERE prs_id = 72"), QStringLiteral("K"));

        // The next Save updates the same application under the same ids.
        window->fld_a_vname()->setText("Carlotta");
        window->pbSave()->click();
        QCOMPARE(app().gGesId, QStringLiteral("31"));
        QCOMPARE(sql("SELECT count(*) FROM a_gesuch"), QStringLiteral("3"));
        QCOMPARE(sql("SELECT a_vname FROM a_gesuch WHERE ges_id = 31"), QStringLiteral("Carlotta"));
        QCOMPARE(storedMembers("31"), members.join(','));
        QCOMPARE(counter(4), QString::number(70 + count));
    }

    // ---------------------------------------------------------------- update

    void updateWithoutChange()
    {
        storeFamily();
        const QString before = fileText();
        QVERIFY2(before.contains("51|1|12|'Member1'") && before.contains("'Person'"), qPrintable(before));
        auto window = editApplication("A2", "D", "12", "0", "Update");
        window->pbSave()->click();
        QVERIFY(mEnv->messages->shown.isEmpty());
        QCOMPARE(fileText(), before); // same rows, same person ids, no id drawn
        QCOMPARE(personIdCells(*window), (QStringList{"51", "52", "53"}));
        QVERIFY(!window->hasUnsavedChanges());
    }

    void updateAfterRemovingAndAdding()
    {
        storeFamily();
        auto window = editApplication("A2", "D", "12", "0", "Update");
        window->tblFamPers()->selectRow(1);
        window->pbDelPers()->click();
        addMember(*window, "Neu");
        window->fld_fp_akt_aufenthalt2()->setText("6500 Bellinzona"); // hidden while person 3 is shown
        window->pbSave()->click();

        QVERIFY(mEnv->messages->shown.isEmpty());
        QCOMPARE(storedMembers("12"), QStringLiteral("51:1:12:Member1,53:3:12:Member3,71:3:12:Neu"));
        QCOMPARE(storedMembers("30"), QStringLiteral("70:1:30:OtherMember"));
        QCOMPARE(counter(4), QStringLiteral("71"));
        QCOMPARE(counter(3), QStringLiteral("30"));
        // The ten columns are written; the form type and the employer stay.
        QCOMPARE(sql("SELECT a_art||'|'||f_auf_adresse2||'|'||f_alle_kinder||'|'||b_name FROM a_gesuch WHERE ges_id = 12"),
                 QStringLiteral("A2|6500 Bellinzona|J|Rossi SA"));
        // Reloaded in person-number order, the first member shown.
        QStringList ids = personIdCells(*window);
        QCOMPARE(ids.takeFirst(), QStringLiteral("51"));
        ids.sort();
        QCOMPARE(ids, (QStringList{"53", "71"}));
        QCOMPARE(window->selectedPerson(), 0);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Member1"));
    }

    // ---------------------------------------------------------------- copy

    void copyOfAFamilyApplication()
    {
        storeFamily();
        const QString source = tableText("a_personen");
        const QString sourceRow = sql("SELECT * FROM a_gesuch WHERE ges_id = 12");
        auto window = editApplication("B2", "I", "12", "0", "Copy");
        window->pbSave()->click();
        QVERIFY(mEnv->messages->shown.isEmpty());
        QCOMPARE(app().gGesId, QStringLiteral("31"));
        QCOMPARE(sql("SELECT a_art||'|'||a_name||'|'||ifnull(b_name, 'NULL') FROM a_gesuch WHERE ges_id = 31"),
                 QStringLiteral("B2|Rossi|NULL"));
        QCOMPARE(storedMembers("31"), QStringLiteral("71:1:31:Member1,72:2:31:Member2,73:3:31:Member3"));
        QCOMPARE(personIdCells(*window), (QStringList{"71", "72", "73"}));
        // A second Save of the copy keeps its own ids; the source is untouched.
        window->fld_a_vname()->setText("Copia");
        window->pbSave()->click();
        QCOMPARE(storedMembers("31"), QStringLiteral("71:1:31:Member1,72:2:31:Member2,73:3:31:Member3"));
        QStringList sourceMembers = source.split('\n');
        QStringList nowMembers = tableText("a_personen").split('\n');
        for (const QString &member : sourceMembers)
            QVERIFY2(nowMembers.contains(member), qPrintable(member));
        QCOMPARE(sql("SELECT * FROM a_gesuch WHERE ges_id = 12"), sourceRow);
        QCOMPARE(sql("SELECT a_vname FROM a_gesuch WHERE ges_id = 12"), QStringLiteral("Bruno"));
        QCOMPARE(sql("SELECT count(DISTINCT prs_id)||'/'||count(*) FROM a_personen"), QStringLiteral("7/7"));
    }

    // ---------------------------------------------------------------- faults

    void faultLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("fault");
        for (const bool insert : {true, false}) {
            for (const char *fault : {"member refused", "no person counter", "file locked"})
                QTest::addRow("%s, %s", insert ? "insert" : "update", fault) << insert << QString::fromLatin1(fault);
        }
    }

    void faultLeavesTheFileAsItWas()
    {
        QFETCH(bool, insert);
        QFETCH(QString, fault);
        storeFamily();
        auto window = insert ? typedApplication("A2", "D", 2) : editApplication("A2", "D", "12", "0", "Update");
        window->fld_a_vname()->setText("Carlo");
        addMember(*window, "Neu"); // draws a person id
        window->fctWritePanelBack();
        const QList<QStringList> typedRows = allRows(*window);

        QString error;
        std::unique_ptr<db::Database> otherCopy;
        const QString personCounter = counter(4);
        if (fault == "member refused") {
            QVERIFY(mEnv->db->exec("CREATE TRIGGER refuse BEFORE INSERT ON a_personen "
                                   "BEGIN SELECT RAISE(ABORT, 'member refused'); END"));
        } else if (fault == "no person counter") {
            QVERIFY(mEnv->db->exec("DELETE FROM a_ini WHERE id = 4"));
        } else {
            otherCopy = db::Database::open(mEnv->db->path(), &error);
            QVERIFY2(otherCopy, qPrintable(error));
            QVERIFY(otherCopy->execute("BEGIN IMMEDIATE"));
        }
        const QString before = fileText();

        window->pbSave()->click();
        QCOMPARE(mEnv->messages->shown.size(), 1);
        QVERIFY2(mEnv->messages->shown.first().startsWith("Datenbankfehler:"), qPrintable(mEnv->messages->shown.first()));
        QCOMPARE(app().mDB->transactionDepth(), 0);
        QCOMPARE(fileText(), before);
        QVERIFY(window->hasUnsavedChanges());
        QCOMPARE(app().gGesId, insert ? QString() : QStringLiteral("12"));
        QCOMPARE(window->fld_a_vname()->text(), QStringLiteral("Carlo"));
        QCOMPARE(allRows(*window), typedRows);

        // The fault cleared, the next Save stores it all.
        if (fault == "member refused")
            QVERIFY(mEnv->db->exec("DROP TRIGGER refuse"));
        else if (fault == "no person counter")
            QVERIFY(mEnv->db->exec("INSERT INTO a_ini (id, main, sub, num_val, txt_val_d, txt_val_i, date_val) "
                                   "VALUES (4, 'ID', 'Person', " + personCounter + ", '', '', '')"));
        else
            QVERIFY(otherCopy->execute("ROLLBACK"));
        window->pbSave()->click();
        QCOMPARE(mEnv->messages->shown.size(), 1);
        QVERIFY(!window->hasUnsavedChanges());
        const QString gesId = insert ? QStringLiteral("31") : QStringLiteral("12");
        QCOMPARE(app().gGesId, gesId);
        QCOMPARE(sql("SELECT a_vname FROM a_gesuch WHERE ges_id = " + gesId), QStringLiteral("Carlo"));
        QCOMPARE(storedMembers(gesId),
                 insert ? QStringLiteral("71:1:31:Member1,72:2:31:Member2,73:3:31:Neu")
                        : QStringLiteral("51:1:12:Member1,52:2:12:Member2,53:3:12:Member3,71:4:12:Neu"));
        QCOMPARE(storedMembers("30"), QStringLiteral("70:1:30:OtherMember"));
        QVERIFY(!personIdCells(*window).contains(QString()));
    }

    // The application was deleted elsewhere while the window was open: the
    // update stores nothing (no members without their application).
    void updateOfAnApplicationGone()
    {
        storeFamily();
        auto window = editApplication("A2", "D", "12", "0", "Update");
        QVERIFY(mEnv->db->exec("DELETE FROM a_gesuch WHERE ges_id = 12; DELETE FROM a_personen WHERE ges_id = 12"));
        const QString before = fileText();
        window->fld_a_vname()->setText("Carlo");
        window->pbSave()->click();
        QCOMPARE(mEnv->messages->shown,
                 QStringList{QStringLiteral("Das Gesuch 12 ist nicht mehr gespeichert.")});
        QCOMPARE(fileText(), before);
        QVERIFY(window->hasUnsavedChanges());
        QCOMPARE(window->tblFamPers()->rowCount(), 3);
    }

    // ---------------------------------------------------------------- delete

    void deleting_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("refusedOn"); // the table whose delete is refused
        QTest::addColumn<QString>("question");
        const QString german = QStringLiteral("Wollen Sie das Gesuch wirklich löschen?");
        const QString italian = QStringLiteral("Vuole veramente cancellare questa registrazione?");
        QTest::newRow("German, Yes") << "D" << kYes << "" << german;
        QTest::newRow("Italian, Yes") << "I" << kYes << "" << italian;
        QTest::newRow("no language, No") << "" << !kYes << "" << italian;
        QTest::newRow("members refused") << "D" << kYes << "a_personen" << german;
        QTest::newRow("application refused") << "I" << kYes << "a_gesuch" << italian;
    }

    void deleting()
    {
        QFETCH(QString, lang);
        QFETCH(bool, answer);
        QFETCH(QString, refusedOn);
        QFETCH(QString, question);
        storeFamily();
        if (!refusedOn.isEmpty()) {
            QVERIFY(mEnv->db->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'not now'); END")
                                       .arg(refusedOn)));
        }
        const QString before = fileText();
        auto window = editApplication("A2", lang, "12", "0", "Update");
        window->show();
        window->fld_a_vname()->setText("Carlo"); // unsaved
        mEnv->messages->yesNoAnswers = {answer};
        window->pbDelete()->click();
        QCoreApplication::processEvents();

        QCOMPARE(mEnv->messages->questions.size(), 1); // no unsaved-changes question
        QCOMPARE(mEnv->messages->questions.first().title, QString());
        QCOMPARE(mEnv->messages->questions.first().text, question);
        QCOMPARE(int(mEnv->messages->questions.first().icon), int(platform::DialogIcon::Question));
        const bool deleted = answer && refusedOn.isEmpty();
        if (deleted) {
            QVERIFY(mEnv->messages->shown.isEmpty());
            QCOMPARE(sql("SELECT count(*) FROM a_gesuch WHERE ges_id = 12"), QStringLiteral("0"));
            QCOMPARE(sql("SELECT count(*) FROM a_personen WHERE ges_id = 12"), QStringLiteral("0"));
            QCOMPARE(storedMembers("30"), QStringLiteral("70:1:30:OtherMember"));
            QCOMPARE(app().gGesId, QString());
            QVERIFY(!window->isVisible());
            return;
        }
        QCOMPARE(mEnv->messages->shown.size(), answer ? 1 : 0);
        if (answer)
            QCOMPARE(mEnv->messages->shown.first(), QStringLiteral("Datenbankfehler:not now"));
        QCOMPARE(fileText(), before);
        QCOMPARE(app().gGesId, QStringLiteral("12"));
        QVERIFY(window->isVisible());
        QVERIFY(window->hasUnsavedChanges());
        QCOMPARE(window->fld_a_vname()->text(), QStringLiteral("Carlo"));
        QCOMPARE(app().mDB->transactionDepth(), 0);
    }

    // An application never stored: the question is asked, and Yes closes
    // the window with nothing of the file touched.
    void deletingAnUnsavedApplication()
    {
        storeFamily();
        const QString before = fileText();
        auto window = typedApplication("B2", "D", 2);
        window->show();
        window->pbDelete()->click();
        QCOMPARE(mEnv->messages->questions.size(), 1);
        QVERIFY(mEnv->messages->shown.isEmpty());
        QCOMPARE(fileText(), before);
        QVERIFY(!window->isVisible());
    }

    // ---------------------------------------------------------------- print

    // Print reads the stored application, not the window.
    void printDrawsTheStoredRows()
    {
        GermanA2Printing printing;
        QVERIFY(printing.ok);

        auto window = typedApplication("A2", "D", 2);
        window->pbSave()->click();
        window->fld_a_name()->setText("Unsaved");
        window->tblFamPers()->selectRow(1);
        window->fld_fp_name()->setText("UnsavedMember");
        testing::DrawLog log;
        {
            testing::ScriptedPrinterDialog dialog;
            dialog.answerRecording(log);
            window->pbPrint()->click();
        }
        QStringList texts;
        for (const testing::DrawCall &call : log.texts())
            texts << call.text;
        QVERIFY2(texts.contains("Bianchi"), qPrintable(testing::describe(log.texts())));
        QVERIFY(texts.contains("Member2"));
        QVERIFY(!texts.contains("Unsaved"));
        QVERIFY(!texts.contains("UnsavedMember"));
    }
    // ---------------------------------------------------------------- keys

    // Whatever type the file declares for the members' key and however the
    // keys are stored, Edit shows the two members of 12, and its Save keeps
    // exactly those two: none lost, none doubled, the other applications'
    // members untouched.
    void editAndSaveKeepTheMembers_data() { testing::addKeyTypeRows(); }
    void editAndSaveKeepTheMembers()
    {
        storeKeyedFamiliesOfTheRow();
        const QString others = otherMembers();
        auto window = editApplication("A2", "D", "12", "0", "Update");
        QCOMPARE(names(*window), (QStringList{"Primo", "Secondo"}));
        QCOMPARE(personIdCells(*window), (QStringList{"51", "52"}));

        window->fld_a_vname()->setText("Carlo");
        window->pbSave()->click();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QVERIFY(!window->hasUnsavedChanges());
        QCOMPARE(membersUnder("12"), QStringLiteral("51:1:Primo,52:2:Secondo"));
        QCOMPARE(otherMembers(), others);
        QCOMPARE(sql("SELECT count(*) FROM a_personen"), QStringLiteral("5"));
        // The list read again after the Save shows what is stored.
        QCOMPARE(names(*window), (QStringList{"Primo", "Secondo"}));
        QCOMPARE(personIdCells(*window), (QStringList{"51", "52"}));
    }

    // A new family in such a file saves, and saves again: the second Save
    // finds the application under the id the first one drew, however the
    // file stores it (121.0 where the key is declared REAL), and keeps
    // exactly its two members; Edit of that id shows them.
    void newFamilySavesTwice_data() { testing::addKeyTypeRows(); }
    void newFamilySavesTwice()
    {
        storeKeyedFamiliesOfTheRow();
        const QString others = otherMembers();
        auto window = typedApplication("A2", "I", 2);
        window->pbSave()->click();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QCOMPARE(app().gGesId, QStringLiteral("121"));
        window->fld_a_vname()->setText("Carlo");
        window->tblFamPers()->selectRow(1);
        window->fld_fp_name()->setText("Membro2");
        window->pbSave()->click();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QVERIFY(!window->hasUnsavedChanges());
        QCOMPARE(membersUnder("121"), QStringLiteral("64:1:Member1,65:2:Membro2"));
        QCOMPARE(sql("SELECT a_vname FROM a_gesuch WHERE CAST(ges_id AS TEXT) IN ('121', '121.0')"), QStringLiteral("Carlo"));
        QCOMPARE(otherMembers(), others);
        window.reset();

        auto edited = editApplication("A2", "I", "121", "0", "Update");
        QCOMPARE(names(*edited), (QStringList{"Member1", "Membro2"}));
    }

    // In a file whose keys are text, "012" and "12" are two applications:
    // Edit of "012" shows its own member, and its Save keeps both families
    // as they were.
    void editOfATextKeyKeepsItsOwnMembers()
    {
        storeKeyedFamilies(testing::Keys::AsText, testing::StoredKeys::AsText);
        QVERIFY(insertRow(*mEnv->db, "a_gesuch", {{"ges_id", "012"}, {"a_art", "A2"}, {"a_name", "Leading"}}));
        QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(70, 0, 1, "Zero")));
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET ges_id = '012' WHERE prs_id = '70'"));
        auto window = editApplication("A2", "D", "012", "0", "Update");
        QCOMPARE(names(*window), QStringList{"Zero"});

        window->fld_a_vname()->setText("Carlo");
        window->pbSave()->click();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QCOMPARE(membersUnder("012"), QStringLiteral("70:1:Zero"));
        QCOMPARE(membersUnder("12"), QStringLiteral("51:1:Primo,52:2:Secondo"));
        QCOMPARE(names(*window), QStringList{"Zero"});
    }

    // A copy of 12 takes its two members, as new members of the copy.
    void copyTakesTheMembers_data() { testing::addKeyTypeRows(); }
    void copyTakesTheMembers()
    {
        storeKeyedFamiliesOfTheRow();
        const QString twelveQuery = QStringLiteral("SELECT group_concat(m, ',') FROM (SELECT quote(ges_id)||':'||"
                                                   "prs_id||':'||p_name AS m FROM a_personen WHERE CAST(ges_id AS "
                                                   "TEXT) IN ('12', '12.0') ORDER BY prs_nr)");
        const QString twelve = sql(twelveQuery);
        const QString others = otherMembers();
        auto window = editApplication("A2", "D", "12", "0", "Copy");
        QCOMPARE(names(*window), (QStringList{"Primo", "Secondo"}));

        window->pbSave()->click();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QCOMPARE(app().gGesId, QStringLiteral("121"));
        QCOMPARE(membersUnder("121"), QStringLiteral("64:1:Primo,65:2:Secondo"));
        QCOMPARE(sql(twelveQuery), twelve);
        QCOMPARE(otherMembers(), others);
    }

    // Delete removes the two members of 12 with it, and no other member.
    void deleteRemovesTheMembers_data() { testing::addKeyTypeRows(); }
    void deleteRemovesTheMembers()
    {
        storeKeyedFamiliesOfTheRow();
        const QString others = otherMembers();
        auto window = editApplication("A2", "D", "12", "0", "Update");
        window->show();
        mEnv->messages->yesNoAnswers = {kYes};
        window->pbDelete()->click();
        QCoreApplication::processEvents();
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QVERIFY(!window->isVisible());
        QCOMPARE(sql("SELECT count(*) FROM a_gesuch WHERE ges_id = '12'"), QStringLiteral("0"));
        QCOMPARE(membersUnder("12"), QString());
        QCOMPARE(otherMembers(), others);
        QCOMPARE(sql("SELECT count(*) FROM a_personen"), QStringLiteral("3"));
    }

    // The print of 12 from its window lists its two members, no other.
    void printListsTheMembers_data() { testing::addKeyTypeRows(); }
    void printListsTheMembers()
    {
        storeKeyedFamiliesOfTheRow();
        GermanA2Printing printing;
        QVERIFY(printing.ok);
        auto window = editApplication("A2", "D", "12", "0", "Update");
        testing::DrawLog log;
        {
            testing::ScriptedPrinterDialog dialog;
            dialog.answerRecording(log);
            window->pbPrint()->click();
        }
        QVERIFY2(mEnv->messages->shown.isEmpty(), qPrintable(mEnv->messages->shown.join('\n')));
        QStringList members;
        for (const testing::DrawCall &call : log.texts()) {
            if (QStringList{"Primo", "Secondo", "One", "OneTwelve", "OneTwenty"}.contains(call.text))
                members << call.text;
        }
        QCOMPARE(members, (QStringList{"Primo", "Secondo"}));
    }
};

TALVO_TEST_MAIN(TestFamilySaving)
#include "test_family_saving.moc"
