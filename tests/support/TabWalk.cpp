/*
 * Records which named controls the focus visits when Tab keys are pressed, and builds the lists
 * such a walk should give. Both sides start with the first control and add one name per press, so
 * they can be compared entry by entry.
 */
#include "TabWalk.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing {

// Climbs from the focus widget, passing unnamed widgets and Qt's internal "qt_" ones, until a name
// is found. Focus on the window itself gives "(none)".
QString focusedControl(const QWidget *window)
{
    for (QWidget *w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
    }
    return QStringLiteral("(none)");
}

namespace {

// Returns presses + 1 names. A missing start control gives a single entry naming it, and lost
// focus ends the list early, so a comparison fails instead of the walk crashing.
QStringList pressFrom(QWidget *window, const QString &first, qsizetype presses, Qt::Key key,
                      Qt::KeyboardModifiers modifiers)
{
    QWidget *start = window->findChild<QWidget *>(first);
    if (!start)
        return {QStringLiteral("(no control %1)").arg(first)};
    start->setFocus(Qt::TabFocusReason);
    QStringList visited{focusedControl(window)};
    for (qsizetype i = 0; i < presses; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, key, modifiers);
        visited << focusedControl(window);
    }
    return visited;
}

} // namespace

TabRound walkTabRound(QWidget *window, const QString &first, qsizetype presses)
{
    TabRound round;
    round.forward = pressFrom(window, first, presses, Qt::Key_Tab, Qt::NoModifier);
    // A window system sends Shift+Tab as Backtab with the Shift key held.
    round.backward = pressFrom(window, first, presses, Qt::Key_Backtab, Qt::ShiftModifier);
    return round;
}

// For a, b, c: forward is a, b, c, a and backward a, c, b, a, which matches a walk of three
// presses.
TabRound expectedRound(const QStringList &order)
{
    TabRound round;
    if (order.isEmpty())
        return round;
    round.forward = order;
    round.forward << order.first();
    round.backward << order.first();
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        round.backward << order.at(i);
    return round;
}

QStringList without(const QStringList &order, const QStringList &leftOut)
{
    QStringList kept;
    for (const QString &name : order) {
        if (!leftOut.contains(name))
            kept << name;
    }
    return kept;
}

} // namespace testing
