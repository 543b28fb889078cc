/*
 * Lets the user pick one of four form types in a fixed-size dialog and hands the choice over
 * through the application's gGdGesuchType, not through a return value of its own. The tables below
 * describe the controls, their starting states and their handlers, and a WindowBuilder turns them
 * into widgets. OK starts disabled, and choosing a radio button enables it. Both OK and Cancel
 * write gGdGesuchType before they end the dialog.
 */
#include "frmGesType.h"

#include "core/App.h"
#include "core/Language.h"
#include "windows/common/WindowBuilder.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

using toolkit::Kind;

// The tab column, not the row order, carries the intended sequence: rbB2 is listed before rbB1 but
// has tab 5 against 4, which matches their top positions 135 and 110.
const toolkit::ControlBlock kControls[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"gpAuswahl", Kind::GroupBox, nullptr, 13, 20, 331, 162, " Bitte die Gesuchsart auswählen: ", 1, 0, nullptr, 11, false},
    {"rbA1", Kind::RadioButton, "gpAuswahl", 30, 50, 250, 20, "A1 Gesuch Ausländerbewilligung EU/EFTA ", 2, 0, nullptr, 11, false},
    {"rbA2", Kind::RadioButton, "gpAuswahl", 30, 75, 251, 20, "A2 Familiennachzug EU/EFTA ", 3, 0, nullptr, 11, false},
    {"rbB2", Kind::RadioButton, "gpAuswahl", 30, 135, 209, 20, "B2 Familiennachzug ", 5, 0, nullptr, 11, false},
    {"rbB1", Kind::RadioButton, "gpAuswahl", 30, 110, 277, 20, "B1 Gesuch Ausländerbewilligung", 4, 0, nullptr, 11, false},
    {"pbOK", Kind::PushButton, nullptr, 13, 194, 80, 22, "OK", 6, 0, nullptr, 11, false},
    {"pbCancel", Kind::PushButton, nullptr, 264, 194, 80, 22, "Abbrechen", 7, 0, nullptr, 11, false},
};

// With OK disabled at the start, pbOK_Action can't be clicked before a type is chosen.
const toolkit::ControlState kStates[] = {
    // name, visible, enabled, default button
    {"pbOK", true, false, true},
};

// The four radio buttons share one handler.
const toolkit::Binding<frmGesType> kBindings[] = {
    TOOLKIT_BIND_TO(frmGesType, rbA1, Action, rbA1_Action),
    TOOLKIT_BIND_TO(frmGesType, rbA2, Action, rbA1_Action),
    TOOLKIT_BIND_TO(frmGesType, rbB2, Action, rbA1_Action),
    TOOLKIT_BIND_TO(frmGesType, rbB1, Action, rbA1_Action),
    TOOLKIT_BIND_TO(frmGesType, pbOK, Action, pbOK_Action),
    TOOLKIT_BIND_TO(frmGesType, pbCancel, Action, pbCancel_Action),
};

} // namespace

frmGesType::frmGesType(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
    // Must come last: the Italian captions are set through the control pointers, which are null
    // until CreateControls has run.
    Event_Open();
}

void frmGesType::Layout()
{
    setObjectName(QStringLiteral("frmGesType"));
    setWindowTitle(QStringLiteral("  Gesuchsart - Auswahl"));
    // A dialog frame with a title bar and no buttons in it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(364, 228);
}

void frmGesType::CreateControls()
{
    _CreateControls0();
}

void frmGesType::_CreateControls0()
{
    toolkit::WindowBuilder builder(this);
    builder.create(kControls);
    builder.applyStates(kStates);
    builder.bind(this, kBindings);
    builder.applyTabOrder();
    // The lookups need the controls that create() made, and each name must match its row in
    // kControls.
    mGpAuswahl = toolkit::control<QGroupBox>(this, "gpAuswahl");
    mRbA1 = toolkit::control<QRadioButton>(this, "rbA1");
    mRbA2 = toolkit::control<QRadioButton>(this, "rbA2");
    mRbB2 = toolkit::control<QRadioButton>(this, "rbB2");
    mRbB1 = toolkit::control<QRadioButton>(this, "rbB1");
    mPbOK = toolkit::control<QPushButton>(this, "pbOK");
    mPbCancel = toolkit::control<QPushButton>(this, "pbCancel");
}

void frmGesType::Event_Open()
{
    fctSetLblText(AppInstance()->mLang);
}

void frmGesType::fctSetLblText(const QString &language)
{
    // For any other language the German texts from Layout and kControls simply stay.
    if (!lang::isItalian(language))
        return;
    setWindowTitle(QStringLiteral("Tipo di permesso - Selezione"));
    gpAuswahl()->setTitle(QStringLiteral("Scegliere un tipo di permesso"));
    rbA1()->setText(QStringLiteral("A1 Domanda di permesso per stranieri UE/AELS"));
    rbA2()->setText(QStringLiteral("A2 Ricongiungimento familiare UE/AELS"));
    rbB1()->setText(QStringLiteral("B1 Domanda di permesso per stranieri"));
    rbB2()->setText(QStringLiteral("B2 Ricongiungimento familiare"));
    pbOK()->setText(QStringLiteral("OK"));
    pbCancel()->setText(QStringLiteral("Annulla"));
}

void frmGesType::rbA1_Action()
{
    pbOK()->setEnabled(true);
}

void frmGesType::pbOK_Action()
{
    // Stays empty if no button is checked, the same value that Cancel stores.
    QString type;
    if (rbA1()->isChecked())
        type = QStringLiteral("A1");
    else if (rbA2()->isChecked())
        type = QStringLiteral("A2");
    else if (rbB1()->isChecked())
        type = QStringLiteral("B1");
    else if (rbB2()->isChecked())
        type = QStringLiteral("B2");
    // Stored before accept() so that the choice is in place when the dialog ends.
    AppInstance()->gGdGesuchType = type;
    accept();
}

void frmGesType::pbCancel_Action()
{
    // Clearing removes a type left from an earlier use, which could otherwise pass for a new
    // choice.
    AppInstance()->gGdGesuchType.clear();
    reject();
}

void frmGesType::keyPressEvent(QKeyEvent *event)
{
    // Escape is the cancel button's key; a close by the window system
    // (reject() alone) leaves gGdGesuchType untouched.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through click() runs pbCancel_Action, whereas QDialog's own Escape handling would
        // only reject.
        pbCancel()->click();
        return;
    }
    // Enter is handled here too: QDialog clicks the default button, if it is enabled.
    QDialog::keyPressEvent(event);
}
