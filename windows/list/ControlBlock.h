#pragma once

// Windows are built from declared blocks of property values: each control
// gets its name, position, size, caption, font, colours, states and tab
// index from one block, and the tab order follows the tab indexes.

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace controls {

struct FontSpec {
    QString family;     // empty: the system font
    int pointSize = 0;  // 0: the font's default size
    bool italic = false;
};

struct ControlBlock {
    const char *name;
    // Window coordinates, also for a control inside a group box.
    int left;
    int top;
    int width;
    int height;
    QString caption;
    FontSpec font;
    bool visible = true;
    bool enabled = true;
    int tabIndex = 0;
    bool defaultButton = false;
    QColor textColor;       // invalid: the toolkit's colour
    QColor backgroundColor; // invalid: the toolkit's colour
};

// Applies a block to a control that already has its parent. `window` is the
// widget whose coordinates the block uses.
void apply(QWidget *control, QWidget *window, const ControlBlock &block);

// The caption of a button, label or group box.
void setCaption(QWidget *control, const QString &caption);

struct TabStop {
    QWidget *control;
    int tabIndex;
};

// Orders the tab key by the stored indexes: a control inside a group box
// comes after the box and is ordered among the box's controls; equal
// indexes keep the order of creation (the order of `stops`).
void applyTabOrder(QWidget *window, const QList<TabStop> &stops);

} // namespace controls
