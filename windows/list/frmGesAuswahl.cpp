#include "frmGesAuswahl.h"

#include "EditWindows.h"
#include "GesucheModel.h"
#include "ListSettings.h"
#include "ModalDialogs.h"
#include "SearchRows.h"
#include "SurnameSearch.h"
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
#include <QCloseEvent>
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

const toolkit::ControlBlock kControls[] = {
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

const QRgb kUpdateNoticeColour = 0xFF8040;

bool isApplicantType(const QString &type)
{
    return type == QLatin1String("A1") || type == QLatin1String("B1");
}

bool isFamilyType(const QString &type)
{
    return type == QLatin1String("A2") || type == QLatin1String("B2");
}

// The list window is the program's one way back to its work and out of it:
// whatever an edit window or the reload after it met (a database error, a
// message box), the window is shown again when the action ends.
class StayShown {
public:
    explicit StayShown(QWidget *window) : mWindow(window), mWasShown(window->isVisible()) {}
    ~StayShown()
    {
        if (mWasShown && !mWindow->isVisible()) {
            mWindow->show();
            mWindow->raise();
            mWindow->activateWindow();
        }
    }
    StayShown(const StayShown &) = delete;
    StayShown &operator=(const StayShown &) = delete;

private:
    QWidget *mWindow;
    bool mWasShown;
};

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
    toolkit::keepColumnShares(mTblGesuche, kColumnPercent);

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
    // A search still reading the rest of its rows is stopped.
    qDeleteAll(findChildren<BackgroundSearch *>(QString(), Qt::FindDirectChildrenOnly));
    // The list is emptied by filling it anew, or here when the search fails.
    auto emptyList = [this] {
        mModel->clear();
        setColumnWidths();
    };
    if (!app->mDB) {
        emptyList();
        app->DBError();
        return;
    }
    // The typed text is the beginning of the surname; "%" and "_" in it act
    // as wildcards. Letter case is folded for every letter.
    const QString typed = fld_name()->text();
    const SurnameSearch search(typed);
    // A search that reads every row (an empty text lists every application
    // and family member) shows its first page at once and the rest when a
    // worker has read it; an index lookup is quick enough to wait for.
    // The worker starts first and reads alongside the first page.
    const int limit = search.readsEveryRow() ? searchrows::firstPageRows() : 0;
    auto *rest = limit > 0 ? new BackgroundSearch(app->mDB->path(), search, app->mLang, this) : nullptr;
    GesuchRows rows;
    int rowsRead = 0;
    if (!searchrows::read(*app->mDB, search, app->mLang, limit, rows, &rowsRead)) {
        delete rest;
        emptyList();
        app->DBError();
        return;
    }
    if (rest && rowsRead < limit) { // the first page is the whole result
        delete rest;
        rest = nullptr;
    }

    // The row of the current application and person; failing that the
    // first row when there is no current application.
    auto selectCurrentRow = [this, app] {
        const QByteArray gesId = app->gGesId.toUtf8();
        const QByteArray prsId = app->gPrsId.toUtf8();
        int selected = -1;
        for (int r = mModel->rowCount() - 1; r >= 0 && selected < 0; --r) {
            if (mModel->cellView(r, GesucheModel::GesId) == gesId && mModel->cellView(r, GesucheModel::PrsId) == prsId)
                selected = r;
        }
        if (selected < 0 && app->gGesId.isEmpty() && mModel->rowCount() > 0)
            selected = 0;
        if (selected >= 0)
            selectListRow(selected);
    };

    const int count = rows.size();
    mModel->setRows(std::move(rows));
    setColumnWidths();

    if (count > 0) {
        selectCurrentRow();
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

    if (!rest)
        return;
    connect(rest, &BackgroundSearch::finished, this, [this, rest, selectCurrentRow](bool ok, const QString &error) {
        rest->deleteLater();
        if (!ok) {
            platform::messages().showMessage(QStringLiteral("Datenbankfehler:") + error);
            return;
        }
        const bool hadSelection = selectedRow() >= 0;
        GesuchRows all = rest->takeRows();
        if (mModel->extendRows(std::move(all))) {
            if (!hadSelection)
                selectCurrentRow();
            return;
        }
        // The file changed between the two readings: the list anew.
        mModel->setRows(std::move(all));
        setColumnWidths();
        selectCurrentRow();
    });
}

QString frmGesAuswahl::searchSql()
{
    return SurnameSearch::statement(1);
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
    // The shares come to 101 parts of 100, so the last column runs a little
    // past the edge (the list has no horizontal scroll bar).
    toolkit::shareColumns(tblGesuche(), kColumnPercent);
}

bool frmGesAuswahl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tblGesuche()->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            pbUpdate_Action(); // a double click is Edit, also where there is no row
            return true;
        }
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
    // The edit windows print in Italian; here only the German forms.
    if (lang::italian())
        return;
    AppInstance()->fctPrintFormType(type, false, gesId);
}

void frmGesAuswahl::pbHelp_Action()
{
    const QString address = listsettings::helpUrl(AppInstance()->mLang);
    if (platform::browser().openUrl(QUrl(address)))
        return;
    // The user still learns where the help document is.
    const QString noBrowser
        = lang::pick(QStringLiteral("Es konnte kein Browser geöffnet werden. Das Hilfedokument finden Sie unter:\n"),
                     QStringLiteral("Non è stato possibile aprire un browser. "
                                    "Il documento d'aiuto si trova all'indirizzo:\n"));
    platform::messages().showMessage(noBrowser + address);
}

void frmGesAuswahl::pbExit_Action()
{
    close();
}

void frmGesAuswahl::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Closing the list window is the end of the program; no other window
    // closing ends it (see App).
    if (event->isAccepted())
        QCoreApplication::quit();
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
    const StayShown stayShown(this);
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
    const StayShown stayShown(this);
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
    const StayShown stayShown(this);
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
