#pragma once

// The declaration format of every window's controls.
//
// A window lists its controls as arrays of ControlBlock (one block of
// property values per control) and its event handlers as an array of
// Binding<Window>; a WindowBuilder (WindowBuilder.h) creates the controls
// from the blocks, binds the handlers and sets the tab order.
//
//   const toolkit::ControlBlock kControls[] = {
//       // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
//       {"gbPerson", Kind::GroupBox, nullptr, 20, 16, 500, 200, "Person", 1, 0, nullptr, 12, true},
//       {"fld_p_name", Kind::TextField, "gbPerson", 40, 40, 200, 22, "", 2, 50, nullptr, 12, false},
//   };
//   const toolkit::Binding<frmX> kBindings[] = {
//       TOOLKIT_BIND(frmX, fld_p_name, TextChange, QLineEdit), // calls frmX::fld_p_name_TextChange(QLineEdit *)
//   };

class QWidget;

namespace toolkit {

enum class Kind {
    Label,       // QLabel, opaque, black text, no word wrap
    TextField,   // QLineEdit; inputMask or maxLength from the block. A masked field
                 // takes the mouse's caret no further than the end of what is typed
                 // (in an empty field: its first place), so typing fills the mask
    ComboBox,    // editable QComboBox that never inserts or completes typed text; adding
                 // entries to an empty box selects the first (and raises Change), so
                 // setCurrentIndex(-1) afterwards leaves it without a choice
    CheckBox,    // QCheckBox
    RadioButton, // QRadioButton; the buttons of one parent form one exclusive group
    PushButton,  // QPushButton, neither default nor auto-default
    GroupBox,    // QGroupBox; its children name it as their parent
    List,        // QTableView: one row selected at a time, not editable, no row headings;
                 // the window gives it its model and column widths
};

// The declared properties of one control. Left and top are window
// coordinates, also for a control inside a group box; the builder converts
// them to the parent's.
struct ControlBlock {
    const char *name;   // objectName
    Kind kind;
    const char *parent; // name of a group box declared before; nullptr: the window itself
    int left;
    int top;
    int width;
    int height;
    const char *caption; // UTF-8
    int tabIndex;        // order among the children of the same parent
    int maxLength;       // 0: no limit of its own
    const char *inputMask;
    int fontSize;        // in pixels, the unit of the positions
    bool bold;
};

// The events a handler can be bound to (program changes raise them as the
// user's input does):
//   Action       push button clicked; radio button switched on (by click or
//                program); check box ticked or unticked
//   TextChange   QLineEdit::textChanged
//   GotFocus     a focus-in event on a text field
//   LostFocus    a focus-out event on a text field
//   Change       QComboBox::currentIndexChanged
//   TextChanged  QComboBox::editTextChanged
enum class Event { Action, TextChange, GotFocus, LostFocus, Change, TextChanged };

// One event of one control bound to a handler of window class W.
template <class W> struct Binding {
    const char *control;
    Event event;
    const char *handler; // the handler's name, for tracing
    void (*invoke)(W *window, QWidget *control);
};

// The start state of a control where it is not "shown, enabled, no default
// button" (WindowBuilder::applyStates).
struct ControlState {
    const char *name;
    bool visible;
    bool enabled;
    bool defaultButton;
};

} // namespace toolkit

// Binds Window::control_event(Type *) to the event of the control named
// `control`; the handler's name is the control's and the event's joined by "_".
#define TOOLKIT_BIND(Window, controlName, eventName, Type)                                                            \
    toolkit::Binding<Window>                                                                                           \
    {                                                                                                                  \
        #controlName, toolkit::Event::eventName, #controlName "_" #eventName, [](Window *window, QWidget *control) {  \
            window->controlName##_##eventName(static_cast<Type *>(control));                                           \
        }                                                                                                              \
    }

// Binds Window::handler() (no argument) to the event of the control named
// `control`; several controls may share one handler.
#define TOOLKIT_BIND_TO(Window, controlName, eventName, handlerName)                                                  \
    toolkit::Binding<Window>                                                                                           \
    {                                                                                                                  \
        #controlName, toolkit::Event::eventName, #handlerName, [](Window *window, QWidget *) { window->handlerName(); } \
    }
