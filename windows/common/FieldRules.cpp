#include "FieldRules.h"

#include "core/App.h"
#include "core/Language.h"
#include "platform/TextFunctions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace toolkit {

App *app()
{
    return AppInstance();
}

bool italian()
{
    return lang::italian();
}

bool inUpdateMode()
{
    return app()->gGesStatus == QLatin1String("Update");
}

QString fieldText(const QLineEdit *field)
{
    const QString text = field->text();
    if (field->inputMask().isEmpty())
        return text;
    // text() drops the mask's blanks but keeps its separators, so a date
    // field in which nothing was typed reads "..".
    const bool onlySeparators = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('.'); });
    return onlySeparators ? QString() : text;
}

bool isEmpty(const QLineEdit *field)
{
    return fieldText(field).isEmpty();
}

void switchOff(QRadioButton *button)
{
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive)
        group->setExclusive(false); // an exclusive group keeps one button on
    button->setChecked(false);
    if (exclusive)
        group->setExclusive(true);
}

QRgb labelColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}

void setLabelColour(QLabel *label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
}

void markLabel(QLabel *label, bool missing)
{
    setLabelColour(label, missing ? kMissingColour : kFilledColour);
}

QString checkedCode(const RadioChoices &choices)
{
    for (const auto &choice : choices) {
        if (choice.first->isChecked())
            return QString::fromLatin1(choice.second);
    }
    return QString();
}

void checkByCode(const RadioChoices &choices, const QString &code)
{
    for (const auto &choice : choices) {
        if (code == QLatin1String(choice.second)) {
            choice.first->setChecked(true);
            return;
        }
    }
    for (const auto &choice : choices)
        switchOff(choice.first);
}

QStringList codeTexts(const char *const *codes, std::size_t count, CodeLookup toText)
{
    App *app = AppInstance();
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i)
        texts << (app->*toText)(QString::fromLatin1(codes[i]));
    return texts;
}

void appendCodes(QComboBox *list, const char *const *codes, std::size_t count, CodeLookup toText)
{
    for (const QString &text : codeTexts(codes, count, toText))
        list->addItem(text);
}

void FieldRules::rememberText(const QLineEdit *field)
{
    mRemembered = fieldText(field);
}

void FieldRules::titleCaseOnFirstKey(QLineEdit *field)
{
    // Texts the window sets itself are stored values: shown as they are,
    // so that a save writes back what was read.
    if (mLoading || !mRemembered.isEmpty())
        return;
    const QString text = fieldText(field);
    if (text.isEmpty())
        return;
    // Remembered before the new text is set: the nested change event that
    // setText raises must find it and leave the text alone.
    mRemembered = text;
    field->setText(platform::titleCase(mRemembered));
    field->setCursorPosition(qMin(2, int(field->text().size())));
}

void FieldRules::titleCaseFieldChanged(QLineEdit *field, QLabel *label)
{
    markChanged();
    titleCaseOnFirstKey(field);
    markLive(label, isEmpty(field));
}

void FieldRules::markedFieldChanged(QLineEdit *field, QLabel *label)
{
    markChanged();
    markLive(label, isEmpty(field));
}

void FieldRules::markLive(QLabel *label, bool missing) const
{
    markLabel(label, missing && mLiveMarking());
}

} // namespace toolkit
