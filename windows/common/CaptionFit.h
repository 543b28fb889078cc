#pragma once

// Captions show whole. The declared sizes were made for a narrower system
// font than the window font; a caption that does not fit its control in the
// window font is shown in the narrow face of the same family, at the same
// pixel size. Every window built by a WindowBuilder does this each time it
// is shown (after its open event has set the captions of its language).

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

// Gives each caption of the window that does not fit the narrow face.
void fitCaptions(QWidget *window);

// Runs fitCaptions each time `window` is about to be shown.
void fitCaptionsWhenShown(QWidget *window);

} // namespace toolkit
