#include "frmGesType.h"

#include "ControlBlock.h"

#include "core/App.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const controls::FontSpec kFont{QStringLiteral("Arial"), 11};

// name, left, top, width, height, caption, font, visible, enabled, tab index, default button
const controls::ControlBlock kGpAuswahl{"gpAuswahl", 13, 20, 331, 162,
                                        QStringLiteral(" Bitte die Gesuchsart auswählen: "), kFont, true, true, 1};
const controls::ControlBlock kRbA1{"rbA1", 30, 50, 250, 20,
                                   QStringLiteral("A1 Gesuch Ausländerbewilligung EU/EFTA "), kFont, true, true, 2};
const controls::ControlBlock kRbA2{"rbA2", 30, 75, 251, 20, QStringLiteral("A2 Familiennachzug EU/EFTA "), kFont,
                                   true, true, 3};
const controls::ControlBlock kRbB2{"rbB2", 30, 135, 209, 20, QStringLiteral("B2 Familiennachzug "), kFont, true,
                                   true, 5};
const controls::ControlBlock kRbB1{"rbB1", 30, 110, 277, 20, QStringLiteral("B1 Gesuch Ausländerbewilligung"), kFont,
                                   true, true, 4};
const controls::ControlBlock kPbOK{"pbOK", 13, 194, 80, 22, QStringLiteral("OK"), kFont, true, false, 6, true};
const controls::ControlBlock kPbCancel{"pbCancel", 264, 194, 80, 22, QStringLiteral("Abbrechen"), kFont, true, true, 7};

} // namespace

frmGesType::frmGesType(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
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
    mGpAuswahl = new QGroupBox(this);
    controls::apply(mGpAuswahl, this, kGpAuswahl);

    mRbA1 = new QRadioButton(mGpAuswahl);
    controls::apply(mRbA1, this, kRbA1);
    connect(mRbA1, &QRadioButton::clicked, this, &frmGesType::rbA1_Action);

    // The four radio buttons share one handler.
    mRbA2 = new QRadioButton(mGpAuswahl);
    controls::apply(mRbA2, this, kRbA2);
    connect(mRbA2, &QRadioButton::clicked, this, &frmGesType::rbA1_Action);

    mRbB2 = new QRadioButton(mGpAuswahl);
    controls::apply(mRbB2, this, kRbB2);
    connect(mRbB2, &QRadioButton::clicked, this, &frmGesType::rbA1_Action);

    mRbB1 = new QRadioButton(mGpAuswahl);
    controls::apply(mRbB1, this, kRbB1);
    connect(mRbB1, &QRadioButton::clicked, this, &frmGesType::rbA1_Action);

    mPbOK = new QPushButton(this);
    controls::apply(mPbOK, this, kPbOK);
    connect(mPbOK, &QPushButton::clicked, this, &frmGesType::pbOK_Action);

    mPbCancel = new QPushButton(this);
    controls::apply(mPbCancel, this, kPbCancel);
    connect(mPbCancel, &QPushButton::clicked, this, &frmGesType::pbCancel_Action);

    controls::applyTabOrder(this, {{mGpAuswahl, kGpAuswahl.tabIndex},
                                   {mRbA1, kRbA1.tabIndex},
                                   {mRbA2, kRbA2.tabIndex},
                                   {mRbB2, kRbB2.tabIndex},
                                   {mRbB1, kRbB1.tabIndex},
                                   {mPbOK, kPbOK.tabIndex},
                                   {mPbCancel, kPbCancel.tabIndex}});
}

void frmGesType::Event_Open()
{
    fctSetLblText(AppInstance()->mLang);
}

void frmGesType::fctSetLblText(const QString &language)
{
    if (language != QLatin1String("I"))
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
    QString type;
    if (rbA1()->isChecked())
        type = QStringLiteral("A1");
    else if (rbA2()->isChecked())
        type = QStringLiteral("A2");
    else if (rbB1()->isChecked())
        type = QStringLiteral("B1");
    else if (rbB2()->isChecked())
        type = QStringLiteral("B2");
    AppInstance()->gGdGesuchType = type;
    accept();
}

void frmGesType::pbCancel_Action()
{
    AppInstance()->gGdGesuchType.clear();
    reject();
}

void frmGesType::keyPressEvent(QKeyEvent *event)
{
    // Escape is the cancel button's key; a close by the window system
    // (reject() alone) leaves gGdGesuchType untouched.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pbCancel()->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
