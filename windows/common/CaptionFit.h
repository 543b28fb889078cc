#pragma once

// Captions show whole. The declared sizes were made for a narrower system
// font than the window font; a caption that does not fit its control in the
// window font keeps that font with its letters set just closer together
// than usual, no closer than kTightestLetterSpacing, so that it looks like
// its neighbours. Every window built by a WindowBuilder does this each time
// it is shown (after its open event has set the captions of its language).

#include <QString>

#include <optional>

class QWidget;

namespace toolkit {

struct CaptionFit {
    QString caption;
    int needed = 0; // pixels the caption takes in the control's font
    int room = 0;   // pixels the control, as the style lays it out, gives its text
    bool fits() const { return needed <= room; }
};

// The caption of a push button, check box, radio button, label or group
// box with the room for it; nullopt for other controls and for captions
// without visible text.
std::optional<CaptionFit> captionFit(QWidget *control);

// Letter spacing in percent of the font's own: the tightest a caption gets,
// and the steps by which it is tightened up to that.
constexpr double kTightestLetterSpacing = 95.0;
constexpr double kLetterSpacingStep = 0.5;

// Gives each caption of the window the loosest letter spacing, from the
// font's own down to the tightest, at which it fits; one that does not fit
// even then gets the tightest.
void fitCaptions(QWidget *window);

// Runs fitCaptions each time `window` is about to be shown.
void fitCaptionsWhenShown(QWidget *window);

} // namespace toolkit
