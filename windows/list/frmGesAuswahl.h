#pragma once

// The list window, the program's main window: search of applications and
// family members by the beginning of the surname, New, Edit and Copy, the
// update check when it opens, and the help document.

#include <QJsonObject>
#include <QMainWindow>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class GesucheModel;

class frmGesAuswahl : public QMainWindow {
    Q_OBJECT
public:
    // Builds the controls and runs the open event: title, update request,
    // captions in the application's language and the button states.
    explicit frmGesAuswahl(QWidget *parent = nullptr);
    ~frmGesAuswahl() override;

    // The parsed update information and its download address.
    QJsonObject UpdateInfo;
    QString BaseAddress;
    // What the update request is for; 0, the update information, is the only kind.
    qint64 SocketMode = 0;

    QPushButton *PushButton1() const { return mPushButton1; }
    QTableView *tblGesuche() const { return mTblGesuche; }
    QPushButton *pbNew() const { return mPbNew; }
    QPushButton *pbUpdate() const { return mPbUpdate; }
    QPushButton *pbCopy() const { return mPbCopy; }
    QPushButton *pbPrint() const { return mPbPrint; }
    QGroupBox *gbSearch() const { return mGbSearch; }
    QPushButton *pbSearch() const { return mPbSearch; }
    QLabel *lbl_name() const { return mLblName; }
    QLineEdit *fld_name() const { return mFldName; }
    QPushButton *pbExit() const { return mPbExit; }
    QLabel *CurrentAction() const { return mCurrentAction; }
    QLabel *Status() const { return mStatus; }
    QPushButton *PushCheckUpd() const { return mPushCheckUpd; }
    QPushButton *pbHelp() const { return mPbHelp; }
    GesucheModel *gesucheModel() const { return mModel; }

    void PushButton1_Action();
    void pbUpdate_Action(); // also the list's double click
    void pbNew_Action();
    void pbCopy_Action();
    void pbPrint_Action();
    void pbSearch_Action();
    void pbExit_Action();
    void pbHelp_Action();
    void TCPSocket1_PageReceived(const QByteArray &content);

    void Event_Open();
    // The Italian captions when the language code is "I"; any other code
    // leaves the German ones.
    void fctSetLblText(const QString &language);
    void fctLoadData();
    void fctEdit();
    void fctNew();
    void fctCopy();

    // The search statement; its two parameters take the surname pattern.
    static QString searchSql();

    // The selected row of the list, -1 when none is.
    int selectedRow() const;
    QString cellText(int row, int cellNumber) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Ends the program: Exit (and a close the platform sends) is its end.
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void sendUpdateRequest();
    void showMissingSelection();
    void setColumnWidths();
    void selectListRow(int row);

    QWidget *mContent = nullptr;
    GesucheModel *mModel = nullptr;
    QPushButton *mPushButton1 = nullptr;
    QTableView *mTblGesuche = nullptr;
    QPushButton *mPbNew = nullptr;
    QPushButton *mPbUpdate = nullptr;
    QPushButton *mPbCopy = nullptr;
    QPushButton *mPbPrint = nullptr;
    QGroupBox *mGbSearch = nullptr;
    QPushButton *mPbSearch = nullptr;
    QLabel *mLblName = nullptr;
    QLineEdit *mFldName = nullptr;
    QPushButton *mPbExit = nullptr;
    QLabel *mCurrentAction = nullptr;
    QLabel *mStatus = nullptr;
    QPushButton *mPushCheckUpd = nullptr;
    QPushButton *mPbHelp = nullptr;
};
