#pragma once

// Walks a shown window with the Tab key as a user does: each press goes to
// the widget that has the focus, and the control that has it afterwards is
// recorded by its name.
//
//   const testing::TabRound walked = testing::walkTabRound(&window, "fld_a_name", order.size());
//   const testing::TabRound expected = testing::expectedRound(order);
//   QCOMPARE(walked.forward, expected.forward);
//   QCOMPARE(walked.backward, expected.backward);

#include <QStringList>

class QWidget;

namespace testing {

// The control of `window` that has the focus, by its objectName: the focus
// widget or the nearest named ancestor (an editable combo box's own line
// edit counts as the combo box); "(none)" when nothing in the window has it.
QString focusedControl(const QWidget *window);

struct TabRound {
    QStringList forward;  // the first control, then the control after each Tab
    QStringList backward; // the first control, then the control after each Shift+Tab
};

// Gives the control named `first` the focus, presses Tab `presses` times,
// gives `first` the focus again and presses Shift+Tab as often. The window
// must be shown and active.
TabRound walkTabRound(QWidget *window, const QString &first, qsizetype presses);

// What walkTabRound records for a window whose Tab stops are `order`: the
// focus goes round them and comes back to the first, both ways.
TabRound expectedRound(const QStringList &order);

// `order` without the controls named in `leftOut` (hidden or disabled ones,
// which the Tab key passes over).
QStringList without(const QStringList &order, const QStringList &leftOut);

} // namespace testing
