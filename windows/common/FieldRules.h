#pragma once

// The field rules both edit windows share, and small helpers on controls.
//
//   fieldText(field)         the text as stored: "" for a masked field in which
//                            nothing was typed (a date field reads ".." then)
//   switchOff(radio)         switches a button of an exclusive group off
//   markLabel(label, empty)  red FF0000 label for an empty mandatory field, else black 000000
//   labelColour(label)       the label's text colour as 0xRRGGBB
//   RadioChoices             a radio-button group with the code each button stores;
//                            checkedCode / checkByCode save and load it
//   appendCodes(list, codes, &App::fctGetSexLongTxt)  fills a choice list from a code table
//   codeTexts(codes, &App::fctGetSexLongTxt)          the texts of those codes, in their order
//
// FieldRules holds a window's changed flag and title-case state:
//
//   toolkit::FieldRules mRules{mGdEdit, mGdTmpTxt, [] { return inUpdateMode(); }};
//   GotFocus:    mRules.rememberText(field);
//   TextChange:  mRules.titleCaseFieldChanged(field, label); // or markedFieldChanged
//   load:        { const auto loading = mRules.whileLoading(); ...set texts... }

#include <QList>
#include <QPair>
#include <QRgb>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class App;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace toolkit {

constexpr QRgb kMissingColour = 0xFF0000;

// The running program, its language and its edit mode, as the windows ask them.
App *app();
// The program's language is Italian ("I").
bool italian();
// The window edits a stored application (edit mode "Update"): the labels of
// empty mandatory fields are marked as the user types.
bool inUpdateMode();
constexpr QRgb kFilledColour = 0x000000;

QString fieldText(const QLineEdit *field);
bool isEmpty(const QLineEdit *field);

// The radio buttons of one parent form one exclusive QButtonGroup, which
// cannot switch its last button off; this does (and raises no Action).
void switchOff(QRadioButton *button);

QRgb labelColour(const QLabel *label);
void setLabelColour(QLabel *label, QRgb colour);
void markLabel(QLabel *label, bool missing);

// The buttons of a radio-button group with the code each stores.
using RadioChoices = QList<QPair<QRadioButton *, const char *>>;
// The code of the first button on in the list; empty when none is on.
QString checkedCode(const RadioChoices &choices);
// The button of the code on, or, for any other code, every button off.
void checkByCode(const RadioChoices &choices, const QString &code);

// The codes of the edit windows' choice lists, in the order of their entries.
inline const char *const kSexCodes[] = {"W", "M"};
inline const char *const kKonfessionCodes[] = {"R", "K", "A"};
inline const char *const kZivilstandCodes[] = {"L", "H", "S", "W", "T", "K"};

// A code table's lookup from code to text, or from text to code.
using CodeLookup = QString (App::*)(const QString &) const;
QStringList codeTexts(const char *const *codes, std::size_t count, CodeLookup toText);
template <std::size_t N> QStringList codeTexts(const char *const (&codes)[N], CodeLookup toText)
{
    return codeTexts(codes, N, toText);
}
void appendCodes(QComboBox *list, const char *const *codes, std::size_t count, CodeLookup toText);
template <std::size_t N> void appendCodes(QComboBox *list, const char *const (&codes)[N], CodeLookup toText)
{
    appendCodes(list, codes, N, toText);
}

class FieldRules {
public:
    // changed: the window's changed flag; remembered: the text a title-case
    // field held when it got the focus; liveMarking: whether labels are
    // marked as the user types (edit mode "Update").
    FieldRules(bool &changed, QString &remembered, std::function<bool()> liveMarking)
        : mChanged(changed), mRemembered(remembered), mLiveMarking(std::move(liveMarking))
    {
    }

    void markChanged() { mChanged = true; }

    // GotFocus of a title-case field.
    void rememberText(const QLineEdit *field);

    // The first key typed into an empty field turns its text into title
    // case, once, and puts the caret at position 2; never while loading.
    void titleCaseOnFirstKey(QLineEdit *field);

    // TextChange of a title-case field with its label: changed, title case,
    // live marking.
    void titleCaseFieldChanged(QLineEdit *field, QLabel *label);
    // TextChange of a plain mandatory field.
    void markedFieldChanged(QLineEdit *field, QLabel *label);
    // Marks the label when `missing` and live marking is on; else black.
    void markLive(QLabel *label, bool missing) const;

    // While the returned guard lives the window itself sets the texts
    // (loading an application, copying stored values in): they are shown
    // as stored, without title case. The other rules (changed flag,
    // marking) run as usual.
    [[nodiscard]] QScopedValueRollback<bool> whileLoading() { return QScopedValueRollback<bool>(mLoading, true); }
    bool isLoading() const { return mLoading; }

private:
    bool &mChanged;
    QString &mRemembered;
    std::function<bool()> mLiveMarking;
    bool mLoading = false;
};

} // namespace toolkit
