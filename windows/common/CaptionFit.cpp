/*
 * Measures control captions against the room the style leaves for them and narrows the letter
 * spacing of those that are too wide. Each measurement pairs the caption with the width it needs
 * and the width available; the fitting loop repeats it after every font change, since the
 * control's current font decides the result. Fitting can be run directly on a window or hooked to
 * its show events through an event filter.
 */
#include "CaptionFit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace toolkit {

namespace {

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    return option;
}

// The option carries the button's full rect, so the style returns what remains for the contents,
// for example without the indicator of a check box.
CaptionFit buttonFit(const QAbstractButton *button, QStyle::SubElement contents)
{
    const QStyleOptionButton option = buttonOption(button);
    return {button->text(), button->fontMetrics().horizontalAdvance(button->text()),
            button->style()->subElementRect(contents, &option, button).width()};
}

CaptionFit groupBoxFit(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.rect = box->rect();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    // The style measures the title in the font it draws it with; the title
    // keeps to the box's margin on both sides.
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // With a box 200 wide and a title starting at 9, the room is 200 - 2 * 9 = 182.
    return {box->title(), title.width(), box->width() - 2 * title.left()};
}

// A QFont whose spacing was never set reports percentage spacing of 0, so 0 counts as usual, just
// like 100.
bool isTightened(const QFont &font)
{
    return font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() != 100
           && font.letterSpacing() != 0;
}

class CaptionFitter : public QObject {
public:
    explicit CaptionFitter(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is installed only on the widget given to the
        // constructor.
        if (event->type() == QEvent::Show)
            fitCaptions(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::optional<CaptionFit> captionFit(QWidget *control)
{
    CaptionFit fit;
    if (auto *push = qobject_cast<QPushButton *>(control)) {
        fit = buttonFit(push, QStyle::SE_PushButtonContents);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        fit = buttonFit(check, QStyle::SE_CheckBoxContents);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        fit = buttonFit(radio, QStyle::SE_RadioButtonContents);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        fit = {label->text(), label->fontMetrics().horizontalAdvance(label->text()),
               label->contentsRect().width() - 2 * label->margin()};
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        fit = groupBoxFit(box);
    } else {
        return std::nullopt;
    }
    // Blank captions give no result, which callers treat like an unsupported control.
    if (fit.caption.trimmed().isEmpty())
        return std::nullopt;
    return fit;
}

void fitCaptions(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Only the spacing changes: face, size, weight and the rest stay the
        // control's own. Measured afresh from the usual spacing each time,
        // so that a caption that fits again gets it back.
        QFont font = control->font();
        if (isTightened(font)) {
            font.setLetterSpacing(QFont::PercentageSpacing, 100);
            control->setFont(font);
        }
        std::optional<CaptionFit> fit = captionFit(control);
        // With a step of 2 this would try 98, then 96, and so on down to the limit. A caption that
        // still does not fit keeps the last spacing tried.
        for (double spacing = 100 - kLetterSpacingStep; fit && !fit->fits() && spacing >= kTightestLetterSpacing;
             spacing -= kLetterSpacingStep) {
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            control->setFont(font);
            fit = captionFit(control);
        }
    }
}

void fitCaptionsWhenShown(QWidget *window)
{
    // The window owns the filter as its parent. A window already visible is fitted only at its
    // next show event.
    new CaptionFitter(window);
}

} // namespace toolkit
