/*
 * Turns declared property blocks into widget state and then links the tab chain. apply handles one
 * control and reads its parent's current position, so a group box needs its own block applied
 * before the controls inside it. applyTabOrder takes the whole list of stops afterwards, because
 * it reads the parents and focus policies the controls have by then.
 */
#include "ControlBlock.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace controls {

void setCaption(QWidget *control, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        box->setTitle(caption);
}

void apply(QWidget *control, QWidget *window, const ControlBlock &block)
{
    control->setObjectName(QString::fromLatin1(block.name));

    // With a box at (10, 20) in the window, a control declared at (15, 50) is placed at (5, 30)
    // inside the box. mapFrom needs `window` to be an ancestor of the parent.
    QPoint topLeft(block.left, block.top);
    if (QWidget *parent = control->parentWidget(); parent && parent != window)
        topLeft = parent->mapFrom(window, topLeft);
    control->setGeometry(QRect(topLeft, QSize(block.width, block.height)));

    // An empty caption leaves the text the control already has.
    if (!block.caption.isEmpty())
        setCaption(control, block.caption);

    QFont font = control->font();
    if (!block.font.family.isEmpty())
        font.setFamily(block.font.family);
    if (block.font.pointSize > 0)
        font.setPointSize(block.font.pointSize);
    font.setItalic(block.font.italic);
    control->setFont(font);

    if (block.textColor.isValid() || block.backgroundColor.isValid()) {
        QPalette palette = control->palette();
        if (block.textColor.isValid()) {
            palette.setColor(QPalette::WindowText, block.textColor);
            palette.setColor(QPalette::Text, block.textColor);
        }
        if (block.backgroundColor.isValid())
            palette.setColor(QPalette::Base, block.backgroundColor);
        control->setPalette(palette);
    }

    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // In a dialog, an auto-default button becomes the Enter button when it gets the focus;
        // switching that off leaves the choice to the block.
        button->setAutoDefault(false);
        button->setDefault(block.defaultButton);
    }
    control->setEnabled(block.enabled);
    if (!block.visible)
        control->hide();
}

namespace {

// The tab indexes from the window down to the control.
QList<int> tabPath(QWidget *window, QWidget *control, const QHash<QWidget *, int> &indexes)
{
    // A control with index 1 in a box with index 3 gets the path [3, 1], which sorts after the
    // box's [3] and before [4]. Ancestors without a stop add nothing.
    QList<int> path;
    for (QWidget *w = control; w && w != window; w = w->parentWidget()) {
        if (indexes.contains(w))
            path.prepend(indexes.value(w));
    }
    return path;
}

} // namespace

void applyTabOrder(QWidget *window, const QList<TabStop> &stops)
{
    QHash<QWidget *, int> indexes;
    for (const TabStop &stop : stops)
        indexes.insert(stop.control, stop.tabIndex);

    // Paths are built only after the index table is complete, since a box may come later in
    // `stops` than its controls.
    QList<QPair<QList<int>, QWidget *>> ordered;
    for (const TabStop &stop : stops)
        ordered.append({tabPath(window, stop.control, indexes), stop.control});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    QWidget *previous = nullptr;
    for (const auto &entry : ordered) {
        QWidget *control = entry.second;
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue; // labels and group boxes take no focus
        // Skipped controls never become `previous`, so the chain runs straight past them.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace controls
