// Loading a family application into the family window (new, edit, copy),
// reading its members, what happens when a row is missing or the members
// cannot be read, the marks of missing mandatory values, and
// which print method the Print button calls.

#include "FamilyFixture.h"

#include "core/FormPrinter.h"

#include <QCoreApplication>

using namespace familytest;

namespace {

// QRgb keeps alpha in its top byte, and here that byte is 0, while opaque red would be 0xFFFF0000.
// The comparisons hold only as long as labelColour returns colours without alpha.
const QRgb kRed = 0xFF0000;
const QRgb kBlack = 0x000000;

QRgb colour(const QLabel *label)
{
    return frmGesFamilie::labelColour(label);
}

} // namespace

// Tests share nothing but mEnv. A test stores rows with the two helpers below, opens a window
// through a fixture function, and then compares the window's fields, the ids held in app() and the
// recorded messages.
class TestFamilyLoading : public QObject {
    Q_OBJECT

    std::unique_ptr<Environment> mEnv;

    // Builds one a_gesuch row from defaults plus the caller's columns. a_adresse is left out on
    // purpose of the marks: a window that edits such a row shows an empty address. A failing
    // QVERIFY leaves only this helper, so the calling test goes on, though it is already counted
    // as failed.
    void storeApplication(int gesId, const QString &type, const QMap<QString, QString> &more = {})
    {
        QMap<QString, QString> columns = {{"ges_id", QString::number(gesId)},
                                          {"a_art", type},
                                          {"a_name", "USA"},
                                          {"a_vname", "bruno"},
                                          {"a_geb_datum", "01.01.1980"},
                                          {"a_plz_ort", "6900 Lugano"},
                                          {"a_zar_zemis", "123.456"},
                                          {"a_email", "bruno@example.ch"},
                                          {"f_auf_adresse1", "via roma 2"},
                                          {"f_auf_adresse2", "00100 Roma"},
                                          {"f_alle_kinder", "J"}};
        // Merging into the map lets a caller's value replace a default instead of naming the
        // column twice: {"f_alle_kinder", ""} takes the place of "J", and {"a_adresse", "Via 1"}
        // is added.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            columns[it.key()] = it.value();
        QVERIFY(insertRow(*mEnv->db, "a_gesuch", columns));
    }

    // Application 12 (A2) with members numbered 3, 1, 2 stored in that
    // order, and members of the applications 112 and 120.
    void storeFamily()
    {
        storeApplication(12, "A2");
        // Number 3 goes in first, so a list that shows 1, 2, 3 owes its order to the query and not
        // to the order of insertion.
        auto third = completeMember(53, 12, 3, "Terzo");
        // "Z" is a code for which the window shows an empty relationship cell. Tests rely on it to
        // see how such a code is loaded and what is handed back for a store.
        third["p_verhaeltnis"] = "Z";
        auto first = completeMember(51, 12, 1, "Primo");
        first["p_verhaeltnis"] = "E";
        // The two spellings differ on purpose: "USA" would become "Usa" under title case, and
        // "usa" would change too, so both reveal any reformatting during loading.
        first["p_staat"] = "USA";
        first["p_gebland"] = "usa";
        auto second = completeMember(52, 12, 2, "Secondo");
        second["p_verhaeltnis"] = "VM";
        for (const auto &member : {third, first, second})
            QVERIFY(insertRow(*mEnv->db, "a_personen", member));
        // 112 and 120 contain the digits 12, so a query that matched the id loosely would bring
        // "Other" into the list of application 12.
        storeApplication(112, "A2");
        storeApplication(120, "B2");
        QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(61, 112, 1, "Other")));
        QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(62, 120, 1, "Other")));
    }

private slots:
    // Qt Test calls init and cleanup around each data row too, so rows stored for one row are gone
    // for the next. The _data functions run before init, so they must not use mEnv. Windows are
    // locals of the tests and are therefore destroyed before cleanup takes the environment away.
    void init() { mEnv = std::make_unique<Environment>(); }
    void cleanup() { mEnv.reset(); }

    // The members' statement, with its one bound parameter.
    void personStatement()
    {
        const QString statement = frmGesFamilie::personStatement();
        QCOMPARE(statement.size(), 488);
        // The IN list finds the id whether it is stored as text or as a number. The CASE then
        // demands the exact spelling: for a stored number 12, "12" and "12.0" match, but "012"
        // does not, although its NUMERIC cast is 12. The IN list is needed as well, since a stored
        // 12.5 cast to INTEGER would also give '12'. The trailing space is part of the expected
        // text.
        QCOMPARE(statement,
                 QStringLiteral("SELECT prs_id,prs_nr,ges_id,p_name,p_vname,p_geb_datum,p_gebort,p_gebland,"
                                "p_konfession,p_sex,p_zstand,p_vorstrafe,p_name_m,p_vname_m,p_name_v,p_vname_v,"
                                "p_staat,p_visum,p_pass_id,p_einreise,p_einreise_dat,p_verhaeltnis,"
                                "p_verhaeltnis_anders,p_pass_id_dat, p_email FROM a_personen WHERE ges_id IN (?1, "
                                "CAST(?1 AS NUMERIC)) AND CASE typeof(ges_id) WHEN 'text' THEN ges_id = ?1 ELSE ?1 IN "
                                "(CAST(CAST(ges_id AS INTEGER) AS TEXT), CAST(CAST(ges_id AS REAL) AS TEXT)) END "
                                "ORDER BY ges_id, prs_nr "));
    }

    void editLoadsTheApplication_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<QStringList>("relationships");
        // The relationships are listed in display order, for the codes E, VM and Z. The second
        // case passes a member's id in "Update" mode, which still has to load the whole
        // application.
        QTest::newRow("German, application row") << "D" << "0"
                                                 << QStringList{"Ehefrau/Ehemann", "Vater/Mutter", ""};
        QTest::newRow("Italian, member row") << "I" << "53" << QStringList{"moglie/marito", "padre/madre", ""};
    }

    void editLoadsTheApplication()
    {
        QFETCH(QString, lang);
        QFETCH(QString, prsId);
        QFETCH(QStringList, relationships);
        storeFamily();
        auto window = editApplication("A2", lang, "12", prsId, "Update");

        // Stored texts are shown as stored: no title case while loading.
        QCOMPARE(window->fld_a_name()->text(), QStringLiteral("USA"));
        QCOMPARE(window->fld_a_vname()->text(), QStringLiteral("bruno"));
        QCOMPARE(window->fld_fp_akt_aufenthalt1()->text(), QStringLiteral("via roma 2"));
        QCOMPARE(window->fld_fp_staat()->text(), QStringLiteral("USA"));
        QCOMPARE(window->fld_fp_gebland()->text(), QStringLiteral("usa"));
        QVERIFY(window->rbAlleKinderJaB2()->isChecked());

        QTableWidget *list = window->tblFamPers();
        QCOMPARE(list->rowCount(), 3);
        QStringList names, numbers, ids, relationshipCells;
        // Cell columns used here: 0 is the name, 3 the relationship text, 4 prs_nr, 5 prs_id and 6
        // ges_id.
        for (int r = 0; r < 3; ++r) {
            names << window->cellText(r, 0);
            numbers << window->cellText(r, 4);
            ids << window->cellText(r, 5);
            relationshipCells << window->cellText(r, 3);
            QCOMPARE(window->cellText(r, 6), QStringLiteral("12"));
        }
        QCOMPARE(names, (QStringList{"Primo", "Secondo", "Terzo"}));
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QCOMPARE(ids, (QStringList{"51", "52", "53"}));
        QCOMPARE(relationshipCells, relationships);
        QCOMPARE(window->cellText(0, 9), QStringLiteral("K"));
        QCOMPARE(window->cellText(0, 10), QStringLiteral("W"));
        // p_staat is "USA" and p_gebland is "usa" for this member, so the case of the letters
        // shows which of the two the cell holds.
        QCOMPARE(window->cellText(0, 17), QStringLiteral("USA"));
        // The first row in display order is selected even when the window was opened with prsId
        // 53, which is the third row; that id stays in gPrsId all the same.
        QCOMPARE(window->selectedPerson(), 0);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Primo"));

        // Marks for "Update": the empty address is red, the rest black.
        QCOMPARE(colour(window->lbl_a_adresse()), kRed);
        QCOMPARE(colour(window->lbl_a_name()), kBlack);
        QCOMPARE(colour(window->lbl_fp_name()), kBlack);
        // Filling the fields from the database must not count as an edit by the user.
        QVERIFY(!window->hasUnsavedChanges());
        QVERIFY(window->membersLoaded());
        QCOMPARE(app().gGesId, QStringLiteral("12"));
        QCOMPARE(app().gPrsId, prsId);
    }

    // What a store gets: the application's columns and each member's, with
    // its stored id and the relationship as its code.
    void valuesForAStore()
    {
        storeFamily();
        auto window = editApplication("A2", "I", "12", "0", "Update");
        const auto application = window->applicationColumnValues();
        // Positions in this list matter to the checks below. The address is expected as an empty
        // value, not left out, although storeApplication gave no a_adresse.
        QCOMPARE(application.size(), 10);
        QCOMPARE(application.first(), (QPair<QString, QString>("a_name", "USA")));
        QCOMPARE(application.at(2), (QPair<QString, QString>("a_geb_datum", "01.01.1980")));
        QCOMPARE(application.at(3), (QPair<QString, QString>("a_adresse", "")));
        QCOMPARE(application.last(), (QPair<QString, QString>("f_alle_kinder", "J")));
        const auto members = window->memberColumnValues();
        QCOMPARE(members.size(), 3);
        QCOMPARE(members.first().size(), 24);
        auto value = [&members](int member, const QString &column) {
            for (const auto &pair : members.at(member)) {
                if (pair.first == column)
                    return pair.second;
            }
            return QStringLiteral("<none>");
        };
        QCOMPARE(value(0, "prs_id"), QStringLiteral("51"));
        QCOMPARE(value(0, "prs_nr"), QStringLiteral("1"));
        QCOMPARE(value(0, "p_verhaeltnis"), QStringLiteral("E"));
        QCOMPARE(value(1, "p_verhaeltnis"), QStringLiteral("VM"));
        // The stored "Z" does not survive: its cell is empty on loading, so an empty code is what
        // a store would get.
        QCOMPARE(value(2, "p_verhaeltnis"), QString());
        QCOMPARE(value(0, "ges_id"), QStringLiteral("<none>"));
        // A member added in the window has no id yet.
        window->pbAddPers()->click();
        QCOMPARE(window->memberColumnValues().last().at(5), (QPair<QString, QString>("prs_id", "")));
    }

    void allChildren_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("saved");
        QTest::newRow("J") << "J" << "J";
        QTest::newRow("N") << "N" << "N";
        QTest::newRow("X") << "X" << "X";
        // The one case that does not come back as stored. With neither radio button checked the
        // window hands out "X", so an empty value turns into "X" at the next store.
        QTest::newRow("empty") << "" << "X";
    }

    void allChildren()
    {
        QFETCH(QString, stored);
        QFETCH(QString, saved);
        storeApplication(7, "B2", {{"f_alle_kinder", stored}});
        auto window = editApplication("B2", "D", "7", "0", "Update");
        QCOMPARE(window->rbAlleKinderJaB2()->isChecked(), stored == "J");
        QCOMPARE(window->rbAlleKinderNeinB2()->isChecked(), stored == "N");
        // f_alle_kinder is the last of the application's column values, so last() picks it without
        // a search.
        QCOMPARE(window->applicationColumnValues().last().second, saved);
    }

    // A copy of a family application: its members come along as new
    // members, without the source's ids.
    void copyOfAFamilyApplication()
    {
        storeFamily();
        // Application 12 is stored as A2 but opened as B2: the type comes from the caller, and
        // prsId "0" asks for the application and not for one member.
        auto window = editApplication("B2", "D", "12", "0", "Copy");
        QCOMPARE(window->tblFamPers()->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(window->cellText(r, 5), QString());
            QCOMPARE(window->cellText(r, 6), QString());
        }
        QCOMPARE(window->cellText(1, 3), QStringLiteral("Vater/Mutter")); // as stored, whatever B2 offers
        QCOMPARE(window->fld_a_name()->text(), QStringLiteral("USA"));
        // Both ids are empty, so the copy is not tied to the row it was read from.
        QCOMPARE(app().gGesId, QString());
        QCOMPARE(app().gPrsId, QString());
        QCOMPARE(colour(window->lbl_a_adresse()), kBlack); // no marks for a copy
        QVERIFY(!window->hasUnsavedChanges());
        QVERIFY(window->membersLoaded());
    }

    void copyOfAFamilyMember()
    {
        storeFamily();
        // With "Copy" and a member's id, here 52, the applicant's fields are filled from that
        // member's row instead of from the application's applicant.
        auto window = editApplication("A2", "I", "12", "52", "Copy");
        QCOMPARE(window->fld_a_name()->text(), QStringLiteral("Secondo"));
        QCOMPARE(window->fld_a_vname()->text(), QStringLiteral("Anna"));
        QCOMPARE(window->fld_a_gebdat()->text(), QStringLiteral("02.03.2010"));
        QCOMPARE(window->fld_a_email()->text(), QStringLiteral("anna@example.ch"));
        // Application 12 does have a place, a number and two addresses abroad ("6900 Lugano",
        // "123.456", "via roma 2", "00100 Roma"). Empty fields here show that none of them is
        // carried over to the member who becomes the applicant.
        for (QLineEdit *emptied : {window->fld_a_adresse(), window->fld_a_plz_ort(), window->fld_a_zar_zemis(),
                                   window->fld_fp_akt_aufenthalt1(), window->fld_fp_akt_aufenthalt2()})
            QCOMPARE(emptied->text(), QString());
        // The source has "J", so an unchecked pair shows that this answer is not taken over
        // either.
        QVERIFY(!window->rbAlleKinderJaB2()->isChecked() && !window->rbAlleKinderNeinB2()->isChecked());
        // The source's three members stay behind; the list starts with one new person under the
        // default name.
        QCOMPARE(window->tblFamPers()->rowCount(), 1);
        QCOMPARE(window->cellText(0, 0), QStringLiteral("Persona 1"));
        QCOMPARE(app().gGesId, QString());
        QCOMPARE(app().gPrsId, QString());
    }

    void copyOfASingleApplicantApplication_data()
    {
        QTest::addColumn<QString>("prsId");
        // "0" and an empty id mean the same: copy the application, not a member.
        QTest::newRow("person id 0") << "0";
        QTest::newRow("empty person id") << "";
    }

    void copyOfASingleApplicantApplication()
    {
        QFETCH(QString, prsId);
        storeApplication(3, "A1", {{"f_auf_adresse1", ""}, {"f_auf_adresse2", ""}});
        // A member row under an A1 application must not be picked up. If it were, the list would
        // show "Stray" instead of the default "1. Person" checked below.
        QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(70, 3, 1, "Stray")));
        auto window = editApplication("B2", "D", "3", prsId, "Copy");
        QCOMPARE(window->fld_a_name()->text(), QStringLiteral("USA"));
        QCOMPARE(window->tblFamPers()->rowCount(), 1);
        QCOMPARE(window->cellText(0, 0), QStringLiteral("1. Person"));
        // The entries offered for B2 have no "Vater/Mutter", the text that
        // copyOfAFamilyApplication still finds in a copied member's cell.
        QCOMPARE(entries(window->cbFpBez()), (QStringList{"Ehefrau/Ehemann", "Verlobte/r", "Partner/in", "Andere"}));
    }

    // A row that is not stored is never read as if it were: the user is
    // told, and the window goes without anything that could be saved.
    void missingRow_data()
    {
        QTest::addColumn<QString>("gesId");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("edit") << "99" << "0" << "Update" << "La domanda non è più registrata.";
        QTest::newRow("copy of an application") << "99" << "0" << "Copy" << "La domanda non è più registrata.";
        // Application 12 exists and only member 999 does not, so the message must be about the
        // person and not about the application.
        QTest::newRow("copy of a member") << "12" << "999" << "Copy" << "La persona non è più registrata.";
    }

    void missingRow()
    {
        QFETCH(QString, gesId);
        QFETCH(QString, prsId);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        storeFamily();
        auto window = editApplication("A2", "I", gesId, prsId, mode);
        QCOMPARE(mEnv->messages->shown, QStringList{message});
        QVERIFY(!window->membersLoaded());
        QVERIFY(!window->hasUnsavedChanges());
        // The caller of the window would show it next, so the test does the same: the window has
        // to stay hidden and end as rejected. Events are processed first so that a close that was
        // only queued takes effect before the checks.
        window->show();
        QCoreApplication::processEvents();
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(mEnv->messages->questions.isEmpty());
        // An edit keeps the id it was asked for, here "99", although no such row exists; a copy
        // has its id emptied.
        QCOMPARE(app().gGesId, mode == "Copy" ? QString() : gesId);
    }

    // Every message of the window speaks its language: Italian for "I",
    // German for any other code.
    void messagesInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("message");
        const struct {
            const char *situation;
            const char *german;
            const char *italian;
        } messages[] = {
            {"application gone at Save", "Das Gesuch 12 ist nicht mehr gespeichert.", "La domanda 12 non è più registrata."},
            {"members not read at Save", "Die Familienangehörigen wurden nicht gelesen: das Gesuch wird nicht gespeichert.",
             "I familiari non sono stati letti: la domanda non viene salvata."},
            {"application gone at load", "Das Gesuch ist nicht mehr gespeichert.", "La domanda non è più registrata."},
            {"member gone at load", "Die Person ist nicht mehr gespeichert.", "La persona non è più registrata."},
        };
        for (const auto &message : messages) {
            // The empty code stands for a language that is neither "D" nor "I" and expects the
            // German text. Four situations in three languages make twelve rows.
            for (const char *lang : {"D", "I", ""}) {
                QTest::addRow("%s, \"%s\"", message.situation, lang)
                    << message.situation << lang
                    << QString::fromUtf8(QLatin1String(lang) == QLatin1String("I") ? message.italian : message.german);
            }
        }
    }

    void messagesInTheWindowsLanguage()
    {
        QFETCH(QString, situation);
        QFETCH(QString, lang);
        QFETCH(QString, message);
        storeFamily();
        if (situation == "application gone at load") {
            // The returned window is dropped at once, since the message is recorded while it
            // loads.
            editApplication("A2", lang, "99", "0", "Update");
        } else if (situation == "member gone at load") {
            editApplication("A2", lang, "12", "999", "Copy");
        } else {
            // Renaming the table makes the members' query fail during loading. It gets its name
            // back before Save, so the refusal comes from the failed load and not from a new
            // database error. In the other situation the load succeeds and the rows are deleted
            // behind the open window.
            if (situation == "members not read at Save")
                QVERIFY(mEnv->db->exec("ALTER TABLE a_personen RENAME TO a_personen_away"));
            auto window = editApplication("A2", lang, "12", "0", "Update");
            if (situation == "members not read at Save")
                QVERIFY(mEnv->db->exec("ALTER TABLE a_personen_away RENAME TO a_personen"));
            else
                QVERIFY(mEnv->db->exec("DELETE FROM a_personen WHERE ges_id = 12; DELETE FROM a_gesuch WHERE ges_id = 12"));
            // Loading may already have recorded a message, such as the database error; only the
            // one from Save is to be compared at the end.
            mEnv->messages->shown.clear();
            window->fld_a_vname()->setText("Carlo");
            window->pbSave()->click();
            // The entry was not stored, so the window must still report it as unsaved.
            QVERIFY(window->hasUnsavedChanges());
        }
        QCOMPARE(mEnv->messages->shown, QStringList{message});
    }

    // Members that cannot be read leave an empty list, and Save refuses to
    // replace the stored members by it, or to store a copy without them,
    // also once the file can be read again.
    void membersThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("update") << "Update";
        QTest::newRow("copy") << "Copy";
    }

    void membersThatCannotBeRead()
    {
        QFETCH(QString, mode);
        storeFamily();
        QVERIFY(mEnv->db->exec("ALTER TABLE a_personen RENAME TO a_personen_away"));
        auto window = editApplication("A2", "D", "12", "0", mode);
        QCOMPARE(mEnv->messages->shown.size(), 1);
        QVERIFY(mEnv->messages->shown.first().startsWith("Datenbankfehler:"));
        // A failed read leaves no default person either, and -1 stands for no selection. The
        // applicant's data come from a_gesuch and are still shown.
        QCOMPARE(window->tblFamPers()->rowCount(), 0);
        QCOMPARE(window->selectedPerson(), -1);
        QVERIFY(!window->membersLoaded());
        QCOMPARE(window->fld_a_name()->text(), QStringLiteral("USA"));
        if (mode == "Update")
            QCOMPARE(colour(window->lbl_a_adresse()), kRed); // marks still set
        // With the table back, a Save would be able to write, so the unchanged rows below prove
        // that the window itself refused.
        QVERIFY(mEnv->db->exec("ALTER TABLE a_personen_away RENAME TO a_personen"));
        // Taken just before Save. Joining id and name of the rows into one text makes an added,
        // removed or renamed row visible in a single comparison.
        const QString applications = mEnv->db->queryText("SELECT group_concat(ges_id||a_name) FROM a_gesuch");
        const QString members = mEnv->db->queryText("SELECT group_concat(prs_id||ges_id||p_name) FROM a_personen");
        window->fld_a_adresse()->setText("Via 3");
        window->pbSave()->click();
        QCOMPARE(mEnv->messages->shown.size(), 2);
        QCOMPARE(mEnv->messages->shown.last(),
                 QStringLiteral("Die Familienangehörigen wurden nicht gelesen: das Gesuch wird nicht gespeichert."));
        QVERIFY(window->hasUnsavedChanges());
        // The mode and the id stay as they were, so the refused Save has not turned a copy into an
        // edit of a stored application.
        QCOMPARE(app().gGesStatus, mode);
        QCOMPARE(app().gGesId, mode == "Copy" ? QString() : QStringLiteral("12"));
        QCOMPARE(mEnv->db->queryText("SELECT group_concat(ges_id||a_name) FROM a_gesuch"), applications);
        QCOMPARE(mEnv->db->queryText("SELECT group_concat(prs_id||ges_id||p_name) FROM a_personen"), members);
    }

    void noStoredMembers()
    {
        storeApplication(8, "A2");
        auto window = editApplication("A2", "D", "8", "0", "Update");
        QCOMPARE(window->tblFamPers()->rowCount(), 0);
        QCOMPARE(window->fld_fp_name()->text(), QString());
        // An empty result counts as loaded, unlike a failed query, which also leaves an empty
        // list. This flag is what tells the two apart.
        QVERIFY(window->membersLoaded());
        QVERIFY(mEnv->messages->shown.isEmpty());
        // Adding to the empty list makes person "1", which stays.
        window->pbAddPers()->click();
        QCOMPARE(window->cellText(0, 0), QStringLiteral("1. Person"));
        QCOMPARE(window->cellText(0, 4), QStringLiteral("1"));
        // The list holds one person at this point, and deleting must leave that last row in place.
        window->pbDelPers_Action(window->pbDelPers());
        QCOMPARE(window->tblFamPers()->rowCount(), 1);
    }

    // ---------------------------------------------------------------- marks

    void marksOfACompleteMember_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("A2") << "A2";
        QTest::newRow("B2") << "B2";
    }

    void marksOfACompleteMember()
    {
        QFETCH(QString, type);
        // The address is given here because storeApplication leaves it out, and a missing one is
        // marked red in "Update" mode.
        storeApplication(9, type, {{"a_adresse", "Via 1"}});
        auto member = completeMember(90, 9, 1, "Primo");
        member["p_verhaeltnis"] = "E";
        QVERIFY(insertRow(*mEnv->db, "a_personen", member));
        auto window = editApplication(type, "D", "9", "0", "Update");
        QList<QLabel *> labels = window->findChildren<QLabel *>();
        // Goes through all labels of the window, so a newly added mandatory mark that this member
        // does not satisfy fails here with the label's name.
        for (QLabel *label : labels)
            QVERIFY2(colour(label) == kBlack, qPrintable(label->objectName()));

        // Relationship "Andere" without its words.
        window->cbFpBez()->setEditText("Andere");
        window->fld_fp_bez_andere()->setText(QString());
        // The marks are worked out again by fctCheckData, so it is called after each change made
        // from code.
        window->fctCheckData();
        QCOMPARE(colour(window->lbl_fp_bez()), kRed);
        window->fld_fp_bez_andere()->setText("Nichte");
        window->fctCheckData();
        QCOMPARE(colour(window->lbl_fp_bez()), kBlack);
    }

    // The identity document is the check box on B2 and the radio pair on A2.
    void documentMark_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QRgb>("boxOnly");
        // The box alone does not satisfy A2, so the mark stays red there, while on B2 the same
        // tick clears it.
        QTest::newRow("A2") << "A2" << kRed;
        QTest::newRow("B2") << "B2" << kBlack;
    }

    void documentMark()
    {
        QFETCH(QString, type);
        QFETCH(QRgb, boxOnly);
        auto window = newApplication(type, "D");
        // Confirms that neither radio button is preset; otherwise a black mark could come from the
        // pair instead of the box.
        for (QRadioButton *radio : {window->rbFpAusweisPass(), window->rbFpAusweisId()})
            QVERIFY(!radio->isChecked());
        passBox(*window)->setChecked(true);
        window->fctCheckData();
        QCOMPARE(colour(window->lbl_fp_ausweis()), boxOnly);
        QCOMPARE(colour(window->lbl_fp_email()), kBlack);
        QCOMPARE(colour(window->lbl_fp_visum()), kBlack);
        QCOMPARE(colour(window->lbl_a_zar_zemis()), kBlack);
        // A red mark from the same pass shows that the check did run, so the black ones above are
        // a result and not just the initial colour.
        QCOMPARE(colour(window->lbl_fp_vorstrafe()), kRed);
    }

    // ---------------------------------------------------------------- buttons

    void print_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("form");
        QTest::newRow("Italian A2") << "I" << "A2" << int(PrintForm::I_A2);
        QTest::newRow("Italian B2") << "I" << "B2" << int(PrintForm::I_B2);
        QTest::newRow("German A2") << "D" << "A2" << int(PrintForm::D_A2);
        // An empty language selects the German form, in line with the window's messages.
        QTest::newRow("no language B2") << "" << "B2" << int(PrintForm::D_B2);
    }

    void print()
    {
        QFETCH(QString, lang);
        QFETCH(QString, type);
        QFETCH(int, form);
        storeFamily();
        // Has to exist before the first click, because it records the print calls as pairs of form
        // and application id.
        testing::RecordingPrinter printer;
        auto window = newApplication(type, lang);
        window->pbPrint()->click();
        QVERIFY(printer.printed.isEmpty()); // never stored: nothing to print
        // Application 12 is stored as A2, yet the B2 cases expect a B2 form: the form follows the
        // window's type and language, and only the id comes from gGesId.
        app().gGesId = "12";
        window->pbPrint()->click();
        QCOMPARE(printer.printed.size(), 1);
        QCOMPARE(int(printer.printed.first().first), form);
        QCOMPARE(printer.printed.first().second, QStringLiteral("12"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// the class for the test slots to be found.
TALVO_TEST_MAIN(TestFamilyLoading)
#include "test_family_loading.moc"
