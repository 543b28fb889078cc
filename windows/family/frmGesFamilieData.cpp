// The family window and the database: loading an application (new, edit,
// copy), reading its family members into the person list, the marks of
// missing mandatory values, and the Save, Delete and Print buttons.

#include "frmGesFamilie.h"
#include "frmGesFamilieShared.h"

#include "core/App.h"
#include "core/ApplicationStore.h"
#include "core/FamilyMembers.h"
#include "core/db/Database.h"
#include "platform/Messages.h"
#include "platform/TextFunctions.h"
#include "windows/common/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace family;

namespace {

// The a_personen column of each cell of a person-list row.
const char *const kPersonColumns[frmGesFamilie::CellCount] = {
    "p_name",         "p_vname",   "p_geb_datum", "p_verhaeltnis",  "prs_nr",         "prs_id",
    "ges_id",         "p_gebort",  "p_gebland",   "p_konfession",   "p_sex",          "p_zstand",
    "p_vorstrafe",    "p_name_m",  "p_vname_m",   "p_name_v",       "p_vname_v",      "p_staat",
    "p_visum",        "p_pass_id", "p_einreise",  "p_einreise_dat", "p_verhaeltnis_anders",
    "p_pass_id_dat",  "p_email",
};

// The applicant fields with their a_gesuch column, in the order in which
// they are loaded and stored, and the a_personen column that fills each
// when a family member is copied (none: emptied).
struct ApplicantField {
    const char *column;
    QLineEdit *(frmGesFamilie::*field)() const;
    const char *personColumn;
};

const ApplicantField kApplicantFields[] = {
    {"a_name", &frmGesFamilie::fld_a_name, "p_name"},
    {"a_vname", &frmGesFamilie::fld_a_vname, "p_vname"},
    {"a_geb_datum", &frmGesFamilie::fld_a_gebdat, "p_geb_datum"},
    {"a_adresse", &frmGesFamilie::fld_a_adresse, nullptr},
    {"a_plz_ort", &frmGesFamilie::fld_a_plz_ort, nullptr},
    {"a_zar_zemis", &frmGesFamilie::fld_a_zar_zemis, nullptr},
    {"a_email", &frmGesFamilie::fld_a_email, "p_email"},
};

// The labels that the mandatory-field check colours by whether their text
// field is empty, in the order of the check (the choice lists and the
// questions follow in their places).
struct MarkedField {
    QLabel *(frmGesFamilie::*label)() const;
    QLineEdit *(frmGesFamilie::*field)() const;
};

const MarkedField kMarkedBeforeLists[] = {
    {&frmGesFamilie::lbl_a_adresse, &frmGesFamilie::fld_a_adresse},
    {&frmGesFamilie::lbl_a_gebdat, &frmGesFamilie::fld_a_gebdat},
    {&frmGesFamilie::lbl_a_name, &frmGesFamilie::fld_a_name},
    {&frmGesFamilie::lbl_a_vname, &frmGesFamilie::fld_a_vname},
    {&frmGesFamilie::lbl_a_plz_ort, &frmGesFamilie::fld_a_plz_ort},
    {&frmGesFamilie::lbl_fp_gebdat, &frmGesFamilie::fld_fp_gebdat},
    {&frmGesFamilie::lbl_fp_gebland, &frmGesFamilie::fld_fp_gebland},
    {&frmGesFamilie::lbl_fp_gebort, &frmGesFamilie::fld_fp_gebort},
    {&frmGesFamilie::lbl_fp_ausweis_dat, &frmGesFamilie::fld_fp_ausweis_dat},
    {&frmGesFamilie::lbl_fp_akt_aufenthalt_str, &frmGesFamilie::fld_fp_akt_aufenthalt1},
    {&frmGesFamilie::lbl_fp_akt_aufenthalt_plz_ort, &frmGesFamilie::fld_fp_akt_aufenthalt2},
};

const MarkedField kMarkedAfterLists[] = {
    {&frmGesFamilie::lbl_fp_name, &frmGesFamilie::fld_fp_name},
    {&frmGesFamilie::lbl_fp_name_m, &frmGesFamilie::fld_fp_name_m},
    {&frmGesFamilie::lbl_fp_name_v, &frmGesFamilie::fld_fp_name_v},
    {&frmGesFamilie::lbl_fp_staat, &frmGesFamilie::fld_fp_staat},
    {&frmGesFamilie::lbl_fp_vname, &frmGesFamilie::fld_fp_vname},
    {&frmGesFamilie::lbl_fp_vname_m, &frmGesFamilie::fld_fp_vname_m},
    {&frmGesFamilie::lbl_fp_vname_v, &frmGesFamilie::fld_fp_vname_v},
};

QString missingRowText(bool familyMember)
{
    if (familyMember) {
        return italian() ? QStringLiteral("La persona non è più registrata.")
                         : QStringLiteral("Die Person ist nicht mehr gespeichert.");
    }
    return italian() ? QStringLiteral("La domanda non è più registrata.")
                     : QStringLiteral("Das Gesuch ist nicht mehr gespeichert.");
}

QString membersNotLoadedText()
{
    return italian() ? QStringLiteral("I familiari non sono stati letti: la domanda non viene salvata.")
                     : QStringLiteral("Die Familienangehörigen wurden nicht gelesen: das Gesuch wird nicht gespeichert.");
}

} // namespace

QString frmGesFamilie::personColumn(int cell)
{
    return cell >= 0 && cell < CellCount ? QString::fromLatin1(kPersonColumns[cell]) : QString();
}

QString frmGesFamilie::personStatement()
{
    return familymembers::selectStatement();
}

// ================================================================ loading

// The person list with the one row of person "1", shown in the panel.
void frmGesFamilie::startWithFirstPerson()
{
    clearPersons();
    QStringList cells;
    for (int cell = 0; cell < CellCount; ++cell)
        cells << QString();
    cells[CellName] = italian() ? QStringLiteral("Persona 1") : QStringLiteral("1. Person");
    cells[CellPrsNr] = QStringLiteral("1");
    appendPerson(cells);
    selectPerson(0);
    fctFillPersDetail();
    fctFillCbFpBez(QStringLiteral("1"));
}

void frmGesFamilie::fctNewGesuch(const QString &gesId)
{
    mFnGesId = gesId;
    mFnNewGesuch = true;
    mMembersLoaded = true;
    startWithFirstPerson();
}

void frmGesFamilie::fctEditGesuch(const QString &gesId, const QString &prsId, const QString &mode)
{
    App *application = app();
    mFnGesId = gesId;
    mFnPrsId = prsId;
    const bool copy = mode == QLatin1String("Copy");
    const bool fromFamilyMember = copy && mFnPrsId != QLatin1String("0") && !mFnPrsId.isEmpty();

    db::RecordSetPtr row
        = fromFamilyMember ? application->GetPersonById(mFnPrsId) : application->GetGesuchById(mFnGesId);
    if (!row->isValid() || !row->hasRow()) {
        // A row that could not be read, or is no longer there, is never
        // shown as if it were: the window says so and goes, and nothing of
        // it can be saved over the stored application.
        if (!row->isValid())
            application->DBError();
        else
            platform::messages().showMessage(missingRowText(fromFamilyMember));
        row->close();
        loadFailed(copy);
        return;
    }

    {
        const auto loading = mRules.whileLoading();
        for (const ApplicantField &applicant : kApplicantFields) {
            QLineEdit *field = (this->*applicant.field)();
            if (!fromFamilyMember)
                field->setText(row->field(QString::fromLatin1(applicant.column)));
            else
                field->setText(applicant.personColumn ? row->field(QString::fromLatin1(applicant.personColumn))
                                                      : QString());
        }
        fld_fp_akt_aufenthalt1()->setText(fromFamilyMember ? QString() : row->field(QStringLiteral("f_auf_adresse1")));
        fld_fp_akt_aufenthalt2()->setText(fromFamilyMember ? QString() : row->field(QStringLiteral("f_auf_adresse2")));
        const QString allChildren = fromFamilyMember ? QString() : row->field(QStringLiteral("f_alle_kinder"));
        toolkit::checkByCode({{rbAlleKinderJaB2(), "J"}, {rbAlleKinderNeinB2(), "N"}}, allChildren);
    }

    const QString art = fromFamilyMember ? QString() : row->field(QStringLiteral("a_art"));
    const bool singleApplicant = art == QLatin1String("A1") || art == QLatin1String("B1");
    if (fromFamilyMember || (copy && singleApplicant)) {
        mMembersLoaded = true;
        startWithFirstPerson();
    } else {
        mMembersLoaded = fctLoadPersonen(mFnGesId);
        if (copy) {
            // The copy's members are new members: they get ids of their own
            // when the copy is saved, and the source's stay its own.
            for (int person = 0; person < tblFamPers()->rowCount(); ++person) {
                setCellText(person, CellPrsId, QString());
                setCellText(person, CellGesId, QString());
            }
        }
    }
    row->close();

    if (mode == QLatin1String("Update"))
        fctCheckData();
    if (copy)
        forgetIds();
    mFnNewGesuch = false;
    mGdEdit = false;
}

void frmGesFamilie::loadFailed(bool copy)
{
    mMembersLoaded = false;
    if (copy)
        forgetIds();
    closeAfterFailedLoad();
}

void frmGesFamilie::forgetIds()
{
    // A copy is a new application: the first Save inserts it.
    mFnGesId.clear();
    app()->gGesId.clear();
    mFnPrsId.clear();
    app()->gPrsId.clear();
}

bool frmGesFamilie::fctLoadPersonen(const QString &gesId)
{
    App *application = app();
    clearPersons();
    bPersNOK = false;
    if (!application->mDB) {
        application->DBError();
        bPersNOK = true;
        return false;
    }
    db::PreparedStatementPtr statement = application->mDB->prepare(personStatement());
    db::RecordSetPtr members = statement ? (statement->bind(1, gesId), statement->select())
                                         : db::RecordSet::failed(application->mDB.get());
    if (application->DBError()) {
        bPersNOK = true;
        return false;
    }
    for (; members->hasRow(); members->moveNext()) {
        QStringList cells;
        for (const char *column : kPersonColumns)
            cells << members->field(QString::fromLatin1(column));
        cells[CellVerhaeltnis] = application->fctGetVerhaeltnisLongTxt(members->field(QStringLiteral("p_verhaeltnis")));
        appendPerson(cells);
    }
    members->close();
    if (tblFamPers()->rowCount() > 0)
        selectPerson(0);
    return true;
}

// ================================================================ marks

void frmGesFamilie::fctCheckData()
{
    App *application = app();
    for (const MarkedField &marked : kMarkedBeforeLists)
        toolkit::markLabel((this->*marked.label)(), toolkit::isEmpty((this->*marked.field)()));

    toolkit::markLabel(lbl_fp_bez(), relationshipMissing());
    toolkit::markLabel(lbl_fp_konfession(),
                       application->fctGetKonfessionShortTxt(cbFpKonfession()->currentText()).isEmpty());
    toolkit::markLabel(lbl_fp_sex(), application->fctGetSexShortTxt(cbFpSex()->currentText()).isEmpty());
    toolkit::markLabel(lbl_fp_zstand(), application->fctGetZivilstandShortTxt(cbFpZivilstand()->currentText()).isEmpty());

    for (const MarkedField &marked : kMarkedAfterLists)
        toolkit::markLabel((this->*marked.label)(), toolkit::isEmpty((this->*marked.field)()));

    const bool noDocument = application->gGdGesuchType == QLatin1String("B2")
        ? !cbPassB2()->isChecked()
        : !rbFpAusweisId()->isChecked() && !rbFpAusweisPass()->isChecked();
    toolkit::markLabel(lbl_fp_ausweis(), noDocument);
    toolkit::markLabel(lbl_fp_einreise(), !rbFpEinreiseJa()->isChecked() && !rbFpEinreiseNein()->isChecked());
    toolkit::markLabel(lbl_fp_vorstrafe(), !rbFpVorstrafeJa()->isChecked() && !rbFpVorstrafeNein()->isChecked());
}

// ================================================================ what a store reads

QList<QPair<QString, QString>> frmGesFamilie::applicationColumnValues() const
{
    QList<QPair<QString, QString>> values;
    for (const ApplicantField &applicant : kApplicantFields)
        values.append({QString::fromLatin1(applicant.column), toolkit::fieldText((this->*applicant.field)())});
    values.append({QStringLiteral("f_auf_adresse1"), toolkit::fieldText(fld_fp_akt_aufenthalt1())});
    values.append({QStringLiteral("f_auf_adresse2"), toolkit::fieldText(fld_fp_akt_aufenthalt2())});
    QString allChildren = toolkit::checkedCode({{rbAlleKinderJaB2(), "J"}, {rbAlleKinderNeinB2(), "N"}});
    if (allChildren.isEmpty())
        allChildren = QStringLiteral("X");
    values.append({QStringLiteral("f_alle_kinder"), allChildren});
    return values;
}

QList<QList<QPair<QString, QString>>> frmGesFamilie::memberColumnValues() const
{
    QList<QList<QPair<QString, QString>>> members;
    for (int row = 0; row < tblFamPers()->rowCount(); ++row) {
        QList<QPair<QString, QString>> columns;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (cell == CellGesId)
                continue;
            QString value = cellText(row, cell);
            if (cell == CellVerhaeltnis)
                value = app()->fctGetVerhaeltnisShortTxt(value);
            columns.append({personColumn(cell), value});
        }
        members.append(columns);
    }
    return members;
}

// ================================================================ buttons

void frmGesFamilie::pbSave_Action(QPushButton *)
{
    App *application = app();
    // What was typed for the member shown goes into its row first: the
    // members are saved as the rows hold them.
    fctWritePanelBack();
    if (!mMembersLoaded) {
        // The stored members were not read: saving would replace them, or
        // give a copy, what the list holds, which is not them.
        platform::messages().showMessage(membersNotLoadedText());
        return;
    }
    if (!application->gGesId.isEmpty()) {
        mFnRetStatus = fctUpdateGesuch(application->gGesId);
    } else {
        const qint64 newId = fctInsertGesuch(application->gGesId);
        mFnRetStatus = newId != 0;
        if (newId != 0)
            application->gGesId = platform::numberToText(newId);
    }
    // Nothing stored: the window stays unsaved, so that closing still asks
    // and the next Save tries again (with the id it had, never "0").
    if (!mFnRetStatus)
        return;
    application->gGesStatus = QStringLiteral("Update");
    fctCheckData();
    mGdEdit = false;
}

void frmGesFamilie::pbDelete_Action(QPushButton *)
{
    fctDeleteGesuch(app()->gGesId);
}

void frmGesFamilie::pbPrint_Action(QPushButton *)
{
    printApplication(app()->gGesId);
}

// ================================================================ storing

namespace {

// The person list's rows as the store takes them: each member's stored
// person id (empty for one not stored yet) and its columns.
QVector<FamilyMember> membersOf(const QList<QList<QPair<QString, QString>>> &rows)
{
    QVector<FamilyMember> members;
    for (const auto &columns : rows) {
        FamilyMember member;
        for (const auto &column : columns) {
            if (column.first == QLatin1String("prs_id"))
                member.prsId = column.second;
        }
        member.columns = columns;
        members.append(member);
    }
    return members;
}

} // namespace

// The application row and all its members in one unit of work: either all
// of it is stored or none of it, and the window keeps what the user typed
// when it fails.
bool frmGesFamilie::storeApplication(const QString &gesId, const ColumnValues &applicationColumns)
{
    App *application = app();
    const SaveResult saved = ApplicationStore(application->mDB.get())
                                 .saveFamilyApplication(gesId, applicationColumns, membersOf(memberColumnValues()));
    if (!saved) {
        reportSaveFailure(saved, gesId);
        return false;
    }
    application->gGesId = saved.gesId;
    // The list takes the person ids the members are stored under, so that
    // the next Save keeps them. An update reads the members back, with the
    // first one shown; after an insert the list and the panel stay as they
    // were, the member shown included.
    if (!gesId.isEmpty()) {
        mMembersLoaded = fctLoadPersonen(saved.gesId);
        return true;
    }
    for (int person = 0; person < tblFamPers()->rowCount() && person < saved.prsIds.size(); ++person) {
        setCellText(person, CellPrsId, saved.prsIds.at(person));
        setCellText(person, CellGesId, saved.gesId);
    }
    return true;
}

bool frmGesFamilie::fctUpdateGesuch(const QString &gesId)
{
    // The ten columns the window edits; a_art stays as stored.
    return storeApplication(gesId, applicationColumnValues());
}

qint64 frmGesFamilie::fctInsertGesuch(const QString &)
{
    App *application = app();
    ColumnValues columns{{QStringLiteral("a_art"), application->gGdGesuchType}};
    columns += applicationColumnValues();
    if (!storeApplication(QString(), columns))
        return 0;
    return platform::textToInteger(application->gGesId);
}

void frmGesFamilie::fctDeleteGesuch(const QString &gesId)
{
    // The members and the application go together or not at all; when the
    // database refuses, the window stays as it was.
    deleteAndClose(gesId);
}
