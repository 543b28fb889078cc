#include "frmGesAuswahl.h"

#include "EditWindows.h"
#include "GesucheModel.h"
#include "ListSettings.h"
#include "ModalDialogs.h"
#include "UpdateInfo.h"
#include "frmGesType.h"

#include "core/App.h"
#include "core/Language.h"
#include "core/MainMenuBar.h"
#include "platform/Browser.h"
#include "platform/HttpsClient.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "windows/common/FieldRules.h"
#include "windows/common/WindowBuilder.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace {

using toolkit::Kind;

const toolkit::ControlSpec kControls[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"PushButton1", Kind::PushButton, nullptr, 819, 438, 80, 22, "Pfad", 1, 0, nullptr, 12, false},
    {"tblGesuche", Kind::List, nullptr, 20, 96, 1071, 329, "", 4, 0, nullptr, 12, false},
    {"pbNew", Kind::PushButton, nullptr, 20, 438, 70, 22, "Neu", 5, 0, nullptr, 12, false},
    {"pbUpdate", Kind::PushButton, nullptr, 122, 438, 80, 22, "Bearbeiten", 6, 0, nullptr, 12, false},
    {"pbCopy", Kind::PushButton, nullptr, 233, 438, 80, 22, "Kopieren", 7, 0, nullptr, 12, false},
    {"pbPrint", Kind::PushButton, nullptr, 701, 438, 80, 22, "Drucken", 11, 0, nullptr, 12, false},
    {"gbSearch", Kind::GroupBox, nullptr, 20, 20, 511, 64, "Suchen", 1, 0, nullptr, 12, false},
    {"pbSearch", Kind::PushButton, "gbSearch", 428, 45, 80, 22, "Suchen", 3, 0, nullptr, 12, false},
    {"lbl_name", Kind::Label, "gbSearch", 58, 44, 69, 20, "Name ", 1, 0, nullptr, 12, false},
    {"fld_name", Kind::TextField, "gbSearch", 139, 45, 249, 22, "", 2, 0, nullptr, 12, false},
    {"pbExit", Kind::PushButton, nullptr, 1011, 438, 80, 22, "Beenden", 9, 0, nullptr, 12, false},
    // Italic and grey, see _CreateControls0.
    {"CurrentAction", Kind::Label, nullptr, 565, 21, 434, 20, "", 14, 0, nullptr, 10, false},
    // Green, see _CreateControls0.
    {"Status", Kind::Label, nullptr, 615, 54, 256, 20, "", 15, 0, nullptr, 12, false},
    {"PushCheckUpd", Kind::PushButton, nullptr, 911, 53, 80, 22, "Check", 17, 0, nullptr, 12, false},
    {"pbHelp", Kind::PushButton, nullptr, 578, 438, 80, 22, "Hilfe", 8, 0, nullptr, 12, false},
};

const toolkit::ControlState kStates[] = {
    // name, visible, enabled, default button
    {"PushButton1", false, false, false},
    {"pbNew", true, false, false},
    {"pbUpdate", true, false, false},
    {"pbCopy", true, false, false},
    {"pbPrint", true, false, false},
    {"pbSearch", true, true, true},
    {"PushCheckUpd", false, false, false},
    {"pbHelp", true, true, true},
};

const toolkit::Binding<frmGesAuswahl> kBindings[] = {
    TOOLKIT_BIND_TO(frmGesAuswahl, PushButton1, Action, PushButton1_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbNew, Action, pbNew_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbUpdate, Action, pbUpdate_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbCopy, Action, pbCopy_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbPrint, Action, pbPrint_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbSearch, Action, pbSearch_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbExit, Action, pbExit_Action),
    TOOLKIT_BIND_TO(frmGesAuswahl, pbHelp, Action, pbHelp_Action),
};

const QRgb kGrey = 0x808080;
const QRgb kGreen = 0x008000;

const QString kGermanHeadings = QStringLiteral("Name\tVorname\tGeburtsdatum\tGesuch\tBewilligung\tDatum von\tDatum bis");
const int kColumnPercent[GesucheModel::kShownColumns] = {20, 12, 13, 8, 32, 8, 8};

const QString kSearchSql = QStringLiteral(
    "SELECT ges_id, 0 as prs_id, a_name, a_vname, a_geb_datum, a_art, a_bewtyp, a_dauer_von, a_dauer_bis, "
    "a_bew_andere FROM a_gesuch WHERE a_name LIKE ? UNION ALL SELECT a.ges_id, prs_id, p_name as a_name, "
    "p_vname as a_vname, p_geb_datum as a_geb_datum, a_art, a_bewtyp, a_dauer_von, a_dauer_bis, a_bew_andere "
    "FROM a_gesuch a, a_personen p WHERE p.ges_id = a.ges_id and p_name LIKE ? ORDER BY 3, 4, 1 DESC");

const QRgb kUpdateNoticeColour = 0xFF8040;

bool isApplicantType(const QString &type)
{
    return type == QLatin1String("A1") || type == QLatin1String("B1");
}

bool isFamilyType(const QString &type)
{
    return type == QLatin1String("A2") || type == QLatin1String("B2");
}

} // namespace

frmGesAuswahl::frmGesAuswahl(QWidget *parent) : QMainWindow(parent)
{
    Layout();
    CreateControls();
    Event_Open();
}

frmGesAuswahl::~frmGesAuswahl()
{
    // The menu bar is the application's one instance: hand it back rather
    // than let it go with this window.
    QWidget *bar = menuWidget();
    if (bar && bar == AppInstance()->mainMenuBar())
        bar->setParent(nullptr);
}

void frmGesAuswahl::Layout()
{
    setObjectName(QStringLiteral("frmGesAuswahl"));
    setWindowTitle(QStringLiteral("  TALVO "));
    // A title bar without close, minimise or maximise box: Exit and the
    // menu's quit item end the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    mContent->setFixedSize(1118, 480);
    setCentralWidget(mContent);

    if (MainMenuBar *bar = AppInstance()->mainMenuBar())
        setMenuBar(bar);

    // Not resizable: the window keeps the size of its content and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (QScreen *primary = screen())
        move(primary->availableGeometry().center() - rect().center());
}

void frmGesAuswahl::CreateControls()
{
    _CreateControls0();
}

void frmGesAuswahl::_CreateControls0()
{
    QWidget *w = mContent;
    toolkit::WindowBuilder builder(w);
    builder.create(kControls);
    builder.applyStates(kStates);
    builder.bind(this, kBindings);
    builder.applyTabOrder();

    mPushButton1 = toolkit::control<QPushButton>(w, "PushButton1");
    mTblGesuche = toolkit::control<QTableView>(w, "tblGesuche");
    mPbNew = toolkit::control<QPushButton>(w, "pbNew");
    mPbUpdate = toolkit::control<QPushButton>(w, "pbUpdate");
    mPbCopy = toolkit::control<QPushButton>(w, "pbCopy");
    mPbPrint = toolkit::control<QPushButton>(w, "pbPrint");
    mGbSearch = toolkit::control<QGroupBox>(w, "gbSearch");
    mPbSearch = toolkit::control<QPushButton>(w, "pbSearch");
    mLblName = toolkit::control<QLabel>(w, "lbl_name");
    mFldName = toolkit::control<QLineEdit>(w, "fld_name");
    mPbExit = toolkit::control<QPushButton>(w, "pbExit");
    mCurrentAction = toolkit::control<QLabel>(w, "CurrentAction");
    mStatus = toolkit::control<QLabel>(w, "Status");
    mPushCheckUpd = toolkit::control<QPushButton>(w, "PushCheckUpd");
    mPbHelp = toolkit::control<QPushButton>(w, "pbHelp");

    mModel = new GesucheModel(mTblGesuche);
    mModel->setHeadings(kGermanHeadings.split(QLatin1Char('\t')));
    mTblGesuche->setModel(mModel);
    mTblGesuche->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mTblGesuche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed row heights keep a list of tens of thousands of rows quick.
    mTblGesuche->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mTblGesuche->viewport()->installEventFilter(this);
    setColumnWidths();

    // Search and Help are both declared default buttons; in the search
    // field Return means Search.
    connect(mFldName, &QLineEdit::returnPressed, mPbSearch, &QPushButton::click);

    QFont italic = mCurrentAction->font();
    italic.setItalic(true);
    mCurrentAction->setFont(italic);
    toolkit::setLabelColour(mCurrentAction, kGrey);
    toolkit::setLabelColour(mStatus, kGreen);
}

void frmGesAuswahl::fctSetLblText(const QString &language)
{
    if (!lang::isItalian(language))
        return;
    mModel->setHeadings({QStringLiteral("Cognome(i)"), QStringLiteral("Nome(i)"), QStringLiteral("Data di nascità"),
                         QStringLiteral("Domanda"), QStringLiteral("Permesso"), QStringLiteral("Durata dal"),
                         QStringLiteral("Durata al")});
    pbSearch()->setText(QStringLiteral("Cerca"));
    pbNew()->setText(QStringLiteral("Nuovo"));
    pbUpdate()->setText(QStringLiteral("Apri"));
    pbCopy()->setText(QStringLiteral("Copia"));
    pbExit()->setText(QStringLiteral("Chiudi"));
    pbHelp()->setText(QStringLiteral("Aiuto"));
    gbSearch()->setTitle(QStringLiteral("Cerca"));
    lbl_name()->setText(QStringLiteral("Nome(i)"));
}

// ---------------------------------------------------------------- opening

void frmGesAuswahl::Event_Open()
{
    App *app = AppInstance();
    setWindowTitle(QStringLiteral("  TALVO  -   V") + app->gProgVersionTxt);
    sendUpdateRequest();
    fctSetLblText(app->mLang);
    if (app->mDB) {
        pbUpdate()->setEnabled(false);
        pbNew()->setEnabled(true);
        pbPrint()->setVisible(false);
        pbCopy()->setEnabled(false);
    }
}

// ---------------------------------------------------------------- search

void frmGesAuswahl::fctLoadData()
{
    App *app = AppInstance();
    mModel->clear();
    setColumnWidths();

    if (!app->mDB) {
        app->DBError();
        return;
    }
    db::PreparedStatementPtr statement = app->mDB->prepare(kSearchSql);
    if (!statement) {
        app->DBError();
        return;
    }
    // The typed text is the beginning of the surname; "%" and "_" in it act
    // as wildcards.
    const QString pattern = fld_name()->text() + QLatin1Char('%');
    statement->bind(1, pattern);
    statement->bind(2, pattern);
    db::RecordSetPtr result = statement->select();
    if (app->DBError())
        return;

    const QString familyText = lang::pick(QStringLiteral("Familiennachzug"),
                                          QStringLiteral("ricongiungimento familiare"), lang::Fallback::Italian);
    QVector<GesuchRow> rows;
    rows.reserve(result->rowCount());
    int selected = -1;
    for (; result->hasRow(); result->moveNext()) {
        const QString art = result->field(QStringLiteral("a_art"));
        QString permit; // a row of an unknown form type has none
        if (isApplicantType(art)) {
            permit = app->fctGetBewTypeLongTxt(result->field(QStringLiteral("a_bewtyp")));
            if (art == QLatin1String("B1") && permit.isEmpty())
                permit = result->field(QStringLiteral("a_bew_andere"));
        } else if (isFamilyType(art)) {
            permit = familyText;
        }
        GesuchRow row;
        row.cells = {result->field(QStringLiteral("a_name")),
                     result->field(QStringLiteral("a_vname")),
                     result->field(QStringLiteral("a_geb_datum")),
                     art,
                     permit,
                     result->field(QStringLiteral("a_dauer_von")),
                     result->field(QStringLiteral("a_dauer_bis")),
                     result->field(QStringLiteral("ges_id")),
                     result->field(QStringLiteral("prs_id"))};
        if (row.cells[GesucheModel::GesId] == app->gGesId && row.cells[GesucheModel::PrsId] == app->gPrsId)
            selected = int(rows.size());
        rows.append(std::move(row));
    }
    result.reset();

    const int count = int(rows.size());
    mModel->setRows(std::move(rows));
    setColumnWidths();

    if (count > 0) {
        if (app->gGesId.isEmpty())
            selected = 0;
        if (selected >= 0)
            selectListRow(selected);
        pbUpdate()->setEnabled(true);
        pbNew()->setEnabled(true);
        pbHelp()->setEnabled(true);
        pbPrint()->setEnabled(true);
        pbCopy()->setEnabled(true);
    } else {
        pbUpdate()->setEnabled(false);
        pbNew()->setEnabled(true);
        pbHelp()->setEnabled(true);
        pbPrint()->setEnabled(false);
        pbCopy()->setEnabled(false);
    }
}

QString frmGesAuswahl::searchSql()
{
    return kSearchSql;
}

int frmGesAuswahl::selectedRow() const
{
    const QModelIndexList rows = tblGesuche()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString frmGesAuswahl::cellText(int row, int cellNumber) const
{
    return mModel->cell(row, cellNumber);
}

void frmGesAuswahl::selectListRow(int row)
{
    tblGesuche()->selectRow(row);
    tblGesuche()->scrollTo(mModel->index(row, 0));
}

void frmGesAuswahl::setColumnWidths()
{
    // The widths are shares of the list's width; together they come to 101
    // parts of 100, so the last column runs a little past the edge.
    const int width = tblGesuche()->viewport()->width();
    for (int column = 0; column < GesucheModel::kShownColumns; ++column)
        tblGesuche()->horizontalHeader()->resizeSection(column, width * kColumnPercent[column] / 100);
}

bool frmGesAuswahl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tblGesuche()->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            pbUpdate_Action(); // a double click is Edit, also where there is no row
            return true;
        }
        if (event->type() == QEvent::Resize)
            setColumnWidths();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- buttons

void frmGesAuswahl::PushButton1_Action()
{
    platform::messages().showMessage(QDir(QString()).absolutePath());
    platform::messages().showMessage(platform::programFolder());
}

void frmGesAuswahl::pbSearch_Action()
{
    fctLoadData();
}

void frmGesAuswahl::pbUpdate_Action()
{
    AppInstance()->gGesStatus = QStringLiteral("Update");
    fctEdit();
}

void frmGesAuswahl::pbNew_Action()
{
    AppInstance()->gGesStatus = QStringLiteral("New");
    fctNew();
}

void frmGesAuswahl::pbCopy_Action()
{
    AppInstance()->gGesStatus = QStringLiteral("Copy");
    fctCopy();
}

void frmGesAuswahl::pbPrint_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString gesId = cellText(row, GesucheModel::GesId);
    const QString type = cellText(row, GesucheModel::Art);
    App *app = AppInstance();
    // The edit windows print in Italian; here only the German forms.
    if (lang::italian())
        return;
    if (type == QLatin1String("A1"))
        app->fctPrint_D_A1(gesId);
    else if (type == QLatin1String("A2"))
        app->fctPrint_D_A2(gesId);
    else if (type == QLatin1String("B1"))
        app->fctPrint_D_B1(gesId);
    else if (type == QLatin1String("B2"))
        app->fctPrint_D_B2(gesId);
}

void frmGesAuswahl::pbHelp_Action()
{
    platform::browser().openUrl(QUrl(listsettings::helpUrl(AppInstance()->mLang)));
}

void frmGesAuswahl::pbExit_Action()
{
    close();
}

// ---------------------------------------------------------------- New, Edit and Copy

void frmGesAuswahl::showMissingSelection()
{
    platform::messages().showMessage(lang::pick(QStringLiteral("Sie müssen ein Gesuch in der Liste markieren."),
                                                QStringLiteral("Dovete segnare una domanda nell'elenco."),
                                                lang::Fallback::Italian));
}

void frmGesAuswahl::fctEdit()
{
    App *app = AppInstance();
    const int row = selectedRow();
    if (row == -1) {
        app->gGdGesuchType.clear();
        showMissingSelection();
        return;
    }
    app->gGdGesuchType = cellText(row, GesucheModel::Art);
    app->gGesId = cellText(row, GesucheModel::GesId);
    app->gPrsId = cellText(row, GesucheModel::PrsId);

    // Copies: the edit window may change the shared values while it is open.
    const QString type = app->gGdGesuchType;
    const QString gesId = app->gGesId;
    const QString prsId = app->gPrsId;
    if (isApplicantType(type)) {
        editWindows().editApplicant(this, gesId, prsId, QStringLiteral("Update"));
    } else if (isFamilyType(type)) {
        if (!editWindows().editFamily(this, gesId, prsId, QStringLiteral("Update"))) {
            app->gGdGesuchType.clear();
            return;
        }
    } else {
        return;
    }
    fctLoadData();
    app->gGdGesuchType.clear();
}

void frmGesAuswahl::fctNew()
{
    App *app = AppInstance();
    app->gGdGesuchType.clear();
    {
        frmGesType dialog(this);
        modal::runModal(dialog);
    }
    const QString type = app->gGdGesuchType;
    if (isApplicantType(type)) {
        app->gGesId.clear();
        app->gPrsId.clear();
        editWindows().editApplicant(this, QString(), QStringLiteral("0"), QStringLiteral("New"));
    } else if (isFamilyType(type)) {
        app->gGesId.clear();
        app->gPrsId.clear();
        editWindows().newFamily(this, QString());
    } else {
        return;
    }
    app->gGdGesuchType.clear();
    // A saving edit window leaves the new application's id here.
    if (!app->gGesId.isEmpty())
        fctLoadData();
}

void frmGesAuswahl::fctCopy()
{
    App *app = AppInstance();
    const int row = selectedRow();
    if (row == -1) {
        app->gGdGesuchType.clear();
        showMissingSelection();
        return;
    }
    const QString gesId = cellText(row, GesucheModel::GesId);
    const QString prsId = cellText(row, GesucheModel::PrsId);
    app->gGdGesuchType = cellText(row, GesucheModel::Art);
    {
        frmGesType dialog(this);
        modal::runModal(dialog);
    }
    const QString target = app->gGdGesuchType;
    app->gGesId = gesId;
    app->gPrsId = prsId;

    if (isApplicantType(target)) {
        editWindows().editApplicant(this, gesId, prsId, QStringLiteral("Copy"));
    } else if (isFamilyType(target)) {
        if (!editWindows().editFamily(this, gesId, prsId, QStringLiteral("Copy"))) {
            app->gGdGesuchType.clear();
            return;
        }
    } else {
        return;
    }
    fctLoadData();
    app->gGdGesuchType.clear();
}

// ---------------------------------------------------------------- update check

void frmGesAuswahl::sendUpdateRequest()
{
    const QUrl address = update::updateInfoAddress(listsettings::updateServerUrl());
    if (address.isEmpty())
        return; // no update server set
    platform::HttpsRequest request;
    request.url = address;
    request.contentType = QByteArrayLiteral("application/json; charset=utf-8");
    request.maxBytes = listsettings::kMaxUpdateInfoBytes;
    request.timeoutMs = listsettings::updateTimeoutMs();
    // A failed request shows nothing and is not repeated.
    platform::https().get(request, this, [this](const platform::HttpsAnswer &answer) {
        if (answer.received)
            TCPSocket1_PageReceived(answer.body);
    });
    SocketMode = 0;
}

void frmGesAuswahl::TCPSocket1_PageReceived(const QByteArray &content)
{
    if (SocketMode != 0)
        return;
    const std::optional<update::UpdateInfo> info = update::readUpdateInfo(content);
    if (!info)
        return; // not update information: ignored
    App *app = AppInstance();
    UpdateInfo = info->object;
    BaseAddress = info->baseUrl;
    app->gNewestVersionTxt = info->version;
    if (!update::isNewer(app->gNewestVersionTxt, app->gProgVersionTxt))
        return;

    const bool italian = lang::italian();
    const QString notice = italian ? QStringLiteral("Versione più recente (") + app->gNewestVersionTxt
                                         + QStringLiteral(") disponibile.")
                                   : QStringLiteral("Eine neuere Version (") + app->gNewestVersionTxt
                                         + QStringLiteral(") ist verfügbar.");
    const QString explanation = italian ? QStringLiteral("Si prega di scaricare.") : QStringLiteral("Bitte herunterladen.");
    const QString download = italian ? QStringLiteral("Scaricare") : QStringLiteral("Herunterladen");
    const QString later = italian ? QStringLiteral("Più tardi") : QStringLiteral("Später");

    Status()->setText(notice);
    toolkit::setLabelColour(Status(), kUpdateNoticeColour);
    const QString address = BaseAddress;
    const int pressed =
        platform::messages().askWithButtons(notice, explanation, platform::DialogIcon::Warning, {download, later});
    if (pressed == 0)
        platform::browser().openUrl(QUrl(address, QUrl::StrictMode));
}
