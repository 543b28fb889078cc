#pragma once

// Creates a window's controls from its declared blocks (ControlBlock.h).
//
//   toolkit::WindowBuilder builder(this);
//   builder.create(kControls);             // once per array, parents first
//   builder.bind(this, kBindings, trace);  // trace(handlerName, control) runs before each handler
//   builder.applyTabOrder();               // over every control created
//   builder.applyStates(kStates);          // hidden, disabled or default buttons
//   toolkit::control<QLineEdit>(this, "fld_p_name"); // typed lookup by name
//
// Every control is a child of the window or of a group box in it, named by
// its block; its font is the program's window font (windowFont) at the
// block's pixel size, its letters set closer where a caption would not fit
// (CaptionFit.h). A text field with an input mask (a date field) is one
// whose caret a click, drag or double-click puts no further than the end of
// what is typed, in an empty field at its first place (see MaskedField in
// WindowBuilder.cpp).

#include "ControlBlock.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class QTableView;
class QWidget;

namespace toolkit {

// The font of every window's controls: one family for all windows
// (Liberation Sans, or its metric twin Arial where it is not installed), at
// the declared size read as pixels.
QFont windowFont(int pixelSize, bool bold = false);

// The control of that objectName among the window's descendants; none, or
// one of another class, throws std::logic_error.
QWidget *findControl(const QWidget *window, const char *name);
// The control found as a T; none, or one of another class, throws
// std::logic_error.
template <class T> T *expectKind(QWidget *found, const char *name)
{
    T *typed = qobject_cast<T *>(found);
    if (!typed)
        throw std::logic_error(std::string("no control of the expected kind named ") + name);
    return typed;
}
template <class T> T *control(const QWidget *window, const char *name)
{
    return expectKind<T>(findControl(window, name), name);
}

// The set-up of a list (Kind::List): one whole row chosen at a time, no
// editing, sorting or dragging, no row headings, and fixed column headings
// that are no buttons. The list is one stop of the Tab key, which moves on
// to the next control (the arrow keys move between rows), and its rows are
// as tall as a line of its font needs, also after the font changes.
void setUpList(QTableView *list);

// Gives the first columns of `list` their shares, in percent, of the width
// the rows have: the list's inside, less the vertical scroll bar while it
// shows. Where the shares come to 100 the last column takes what rounding
// leaves, so that the columns fill the rows exactly.
void shareColumns(QTableView *list, std::span<const int> percents);
// Shares the columns now and again whenever the rows' width changes (the
// vertical scroll bar coming or going), so that no horizontal bar is needed.
void keepColumnShares(QTableView *list, std::span<const int> percents);

// Runs `handler` on `event` of `control` (see Event for what raises each).
void connectEvent(QWidget *control, Event event, std::function<void(QWidget *)> handler);

class WindowBuilder {
public:
    // Also makes the window fit its captions each time it is shown.
    explicit WindowBuilder(QWidget *window);

    // Creates one control per block, in order.
    void create(std::span<const ControlBlock> blocks);
    QWidget *create(const ControlBlock &block);

    // Binds each binding to its control (created before). `trace`, when
    // given, is told the handler's name and the control before the handler runs.
    using Trace = std::function<void(const char *handler, QWidget *control)>;
    template <class W> void bind(W *window, std::span<const Binding<W>> bindings, Trace trace = {})
    {
        for (const Binding<W> &binding : bindings) {
            const Binding<W> *b = &binding;
            connectEvent(expectKind<QWidget>(find(b->control), b->control), b->event, [window, b, trace](QWidget *source) {
                if (trace)
                    trace(b->handler, source);
                b->invoke(window, source);
            });
        }
    }
    template <class W, std::size_t N> void bind(W *window, const Binding<W> (&bindings)[N], Trace trace = {})
    {
        bind(window, std::span<const Binding<W>>(bindings), std::move(trace));
    }

    // The Tab key visits the children of one parent by ascending tab index
    // (the first created first where two are equal); a group box takes its
    // place in its parent's order with its own children in theirs. Controls
    // that take no Tab focus (labels, group boxes) are passed over.
    void applyTabOrder() const;

    // Sets the start states of the controls named in `states`.
    void applyStates(std::span<const ControlState> states) const;
    template <std::size_t N> void applyStates(const ControlState (&states)[N]) const
    {
        applyStates(std::span<const ControlState>(states));
    }

private:
    // The control of that name: one this builder created, without searching
    // the window again, or else the window's (findControl); nullptr if none.
    QWidget *find(const char *name) const;

    QWidget *mWindow;
    std::vector<const ControlBlock *> mCreated; // in creation order
    QHash<QString, QPointer<QWidget>> mCreatedByName;
};

} // namespace toolkit
