#include "WindowBuilder.h"

#include "CaptionFit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QValidator>

#include <algorithm>

namespace toolkit {

namespace {

// A field's maximum length counts UTF-16 units, so a text cut at it can end
// in half of a character outside the basic plane (an emoji, a rare CJK
// character): the field would show a broken glyph and the file would hold
// "?". The half goes with the rest of what did not fit.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const QChar unit = input.at(i);
            const bool paired = unit.isHighSurrogate() ? i + 1 < input.size() && input.at(i + 1).isLowSurrogate()
                                                       : !unit.isLowSurrogate() || (i > 0 && input.at(i - 1).isHighSurrogate());
            if (!paired) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        return Acceptable;
    }
};

// The places of an input mask (QLineEdit::inputMask(), "99.99.9999; "):
// for each character the field shows, whether it is a place for a typed
// character (true) or a separator (false), read as Qt reads the mask; and
// the blank character shown in the places not typed.
struct MaskPlaces {
    QList<bool> typable;
    QChar blank = QLatin1Char(' ');
};

MaskPlaces maskPlaces(const QString &inputMask)
{
    MaskPlaces places;
    const qsizetype delimiter = inputMask.indexOf(QLatin1Char(';'));
    const QString mask = delimiter < 0 ? inputMask : inputMask.left(delimiter);
    if (delimiter >= 0 && delimiter + 1 < inputMask.size())
        places.blank = inputMask.at(delimiter + 1);
    bool escaped = false;
    for (const QChar c : mask) {
        if (escaped) {
            places.typable.append(false);
            escaped = false;
            continue;
        }
        switch (c.unicode()) {
        case '\\':
            escaped = true;
            break;
        case '<': case '>': case '!': case '{': case '}': case '[': case ']':
            break; // case modes and reserved characters take no place
        case 'A': case 'a': case 'N': case 'n': case 'X': case 'x': case '9': case '0':
        case 'D': case 'd': case '#': case 'H': case 'h': case 'B': case 'b':
            places.typable.append(true);
            break;
        default:
            places.typable.append(false);
            break;
        }
    }
    return places;
}

// Where the next typed character of a masked field goes when it continues
// what is typed: after the last place typed and the separators that follow
// it ("31.12." -> 6); 0 in an empty field, or the first place after the
// mask's leading separators.
int endOfTyped(const QLineEdit *field)
{
    const MaskPlaces places = maskPlaces(field->inputMask());
    const QString shown = field->displayText(); // the blank places as the blank character
    const qsizetype count = qMin(shown.size(), places.typable.size());
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (places.typable.at(i) && shown.at(i) != places.blank)
            end = i + 1;
    }
    while (end < count && !places.typable.at(end))
        ++end;
    return int(end);
}

// A field with an input mask (the date fields, "99.99.9999") as masked
// fields behave in the programs an office knows: the mouse places the caret
// no further than the end of what is typed, in an empty field at its first
// place, so that the characters typed fill the mask from there. Qt puts it
// where the mouse is: past the last place, where nothing can be typed, or
// amid the blank places, where a date typed lands in the year and is cut.
// A click, a drag or a double-click within what is typed places the caret
// or selects there as ever; so does the keyboard everywhere (Tab puts the
// caret at the first place, as Qt does). No Q_OBJECT: to the windows and
// their tests it is a QLineEdit, class name included.
class MaskedField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLineEdit::mousePressEvent(event);
        if (event->button() != Qt::RightButton) // the context menu's click leaves the caret
            keepWithinTyped();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseMoveEvent(event);
        if (event->buttons() & Qt::LeftButton) // a drag selecting
            keepWithinTyped();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            keepWithinTyped();
    }

private:
    // Moves the caret, and the other end of a selection, back to the end of
    // what is typed where the mouse put them past it.
    void keepWithinTyped()
    {
        if (inputMask().isEmpty())
            return;
        const int end = endOfTyped(this);
        const int caret = cursorPosition();
        const int anchor = !hasSelectedText() ? caret : caret == selectionStart() ? selectionEnd() : selectionStart();
        if (caret <= end && anchor <= end)
            return;
        const int newCaret = qMin(caret, end);
        const int newAnchor = qMin(anchor, end);
        if (newAnchor == newCaret) {
            deselect();
            setCursorPosition(newCaret);
        } else {
            setSelection(newAnchor, newCaret - newAnchor);
        }
    }
};

// Raises GotFocus or LostFocus: calls back when the watched field receives
// (FocusIn) or loses (FocusOut) the focus.
class FocusRelay : public QObject {
public:
    FocusRelay(QWidget *field, QEvent::Type type, std::function<void()> onFocus)
        : QObject(field), mType(type), mOnFocus(std::move(onFocus))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == mType)
            mOnFocus();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type mType;
    std::function<void()> mOnFocus;
};

// A radio button that stays a stop of the Tab key while a sister button has
// the focus: Qt makes an exclusive group one Tab stop, but here the Tab key
// visits each button where its tab index puts it.
class TabStopRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QRadioButton::focusInEvent(event);
        if (QButtonGroup *sisters = group()) {
            for (QAbstractButton *button : sisters->buttons())
                button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
        }
    }
};

// Keeps a list's rows as tall as a line of its font needs: the font's line
// height and a small margin above and below, however the font is set.
class RowsFollowFont : public QObject {
public:
    explicit RowsFollowFont(QTableView *list) : QObject(list), mList(list)
    {
        list->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mList && event->type() == QEvent::FontChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kMargin = 2; // above and below the text
    void fit() { mList->verticalHeader()->setDefaultSectionSize(mList->fontMetrics().height() + 2 * kMargin); }
    QTableView *mList;
};

// Shares a list's columns anew whenever the width of its rows changes.
class ColumnShares : public QObject {
public:
    ColumnShares(QTableView *list, std::span<const int> percents)
        : QObject(list), mList(list), mPercents(percents.begin(), percents.end())
    {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        shareColumns(list, mPercents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool resized = watched == mList->viewport() && event->type() == QEvent::Resize;
        if (resized || (watched == mList && event->type() == QEvent::Show))
            shareColumns(mList, mPercents);
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView *mList;
    std::vector<int> mPercents;
};

// The radio buttons of one parent form one exclusive group. An explicit
// group, because Qt's own exclusivity would also take in the buttons of a
// group box inside that parent.
QButtonGroup *radioGroupOf(QWidget *parent)
{
    if (auto *group = parent->findChild<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly))
        return group;
    auto *group = new QButtonGroup(parent);
    group->setExclusive(true);
    return group;
}

QWidget *makeWidget(const ControlBlock &block, QWidget *parent)
{
    const QString caption = QString::fromUtf8(block.caption);
    switch (block.kind) {
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(false);
        label->setAutoFillBackground(true); // opaque
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x00));
        label->setPalette(palette);
        return label;
    }
    case Kind::TextField: {
        QLineEdit *field = block.inputMask ? new MaskedField(parent) : new QLineEdit(parent);
        if (block.inputMask)
            field->setInputMask(QString::fromLatin1(block.inputMask)); // also limits the length
        else if (block.maxLength > 0) {
            field->setMaxLength(block.maxLength);
            field->setValidator(new WholeCharacters(field));
        }
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
        palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x00));
        field->setPalette(palette);
        return field;
    }
    case Kind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // A typed text that is not in the list stays a text; it never
        // becomes a new entry, and nothing completes it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        return combo;
    }
    case Kind::CheckBox:
        return new QCheckBox(caption, parent);
    case Kind::RadioButton: {
        auto *radio = new TabStopRadioButton(caption, parent);
        radioGroupOf(parent)->addButton(radio);
        return radio;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        // Neither the default nor the cancel button: Return presses none.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case Kind::GroupBox:
        return new QGroupBox(caption, parent);
    case Kind::List: {
        auto *list = new QTableView(parent);
        setUpList(list);
        return list;
    }
    }
    throw std::logic_error("unknown control kind");
}

QFont fontOf(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    // Set explicitly so that the bold caption of a group box does not pass
    // on to the controls inside it.
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace

QFont windowFont(int pixelSize, bool bold)
{
    return fontOf({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, pixelSize, bold);
}

void setUpList(QTableView *list)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setSortingEnabled(false);
    list->setDragEnabled(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setSectionsMovable(false);
    list->horizontalHeader()->setSectionsClickable(false);
    list->horizontalHeader()->setHighlightSections(false);
    // Qt's own Tab handling in a table walks its cells and rows and never
    // lets the focus go.
    list->setTabKeyNavigation(false);
    new RowsFollowFont(list);
}

void shareColumns(QTableView *list, std::span<const int> percents)
{
    // Until the list is shown its viewport has no width of its own yet;
    // then no scroll bar shows either.
    const int room = list->isVisible() ? list->viewport()->width() : list->contentsRect().width();
    int total = 0;
    for (int percent : percents)
        total += percent;
    int used = 0;
    for (std::size_t column = 0; column < percents.size(); ++column) {
        const bool last = column + 1 == percents.size();
        const int width = last && total == 100 ? room - used : room * percents[column] / 100;
        list->horizontalHeader()->resizeSection(int(column), width);
        used += width;
    }
}

void keepColumnShares(QTableView *list, std::span<const int> percents)
{
    new ColumnShares(list, percents);
}

WindowBuilder::WindowBuilder(QWidget *window) : mWindow(window)
{
    fitCaptionsWhenShown(window);
}

QWidget *findControl(const QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

void connectEvent(QWidget *control, Event event, std::function<void(QWidget *)> handler)
{
    auto run = [handler = std::move(handler), control] { handler(control); };
    switch (event) {
    case Event::Action:
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // A radio button acts when it is switched on, by a click or by
            // the program; switching off (by its sister) is silent.
            QObject::connect(radio, &QAbstractButton::toggled, radio, [run](bool on) {
                if (on)
                    run();
            });
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            QObject::connect(check, &QAbstractButton::toggled, check, [run](bool) { run(); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QObject::connect(button, &QAbstractButton::clicked, button, [run] { run(); });
        } else {
            throw std::logic_error("Action bound to a control that is no button");
        }
        return;
    case Event::TextChange:
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            QObject::connect(field, &QLineEdit::textChanged, field, [run] { run(); });
            return;
        }
        break;
    case Event::GotFocus:
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            new FocusRelay(field, QEvent::FocusIn, run);
            return;
        }
        break;
    case Event::LostFocus:
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            new FocusRelay(field, QEvent::FocusOut, run);
            return;
        }
        break;
    case Event::Change:
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [run] { run(); });
            return;
        }
        break;
    case Event::TextChanged:
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            QObject::connect(combo, &QComboBox::editTextChanged, combo, [run] { run(); });
            return;
        }
        break;
    }
    throw std::logic_error("event bound to a control of another kind: " + control->objectName().toStdString());
}

void WindowBuilder::create(std::span<const ControlBlock> blocks)
{
    for (const ControlBlock &block : blocks)
        create(block);
}

QWidget *WindowBuilder::create(const ControlBlock &block)
{
    QWidget *parent = block.parent ? expectKind<QGroupBox>(find(block.parent), block.parent) : mWindow;
    QWidget *widget = makeWidget(block, parent);
    widget->setObjectName(QString::fromLatin1(block.name));
    const QPoint parentOrigin = parent == mWindow ? QPoint(0, 0) : parent->mapTo(mWindow, QPoint(0, 0));
    widget->setGeometry(QRect(QPoint(block.left, block.top) - parentOrigin, QSize(block.width, block.height)));
    widget->setFont(windowFont(block.fontSize, block.bold));
    widget->setToolTip(QString());
    widget->setEnabled(true);
    mCreated.push_back(&block);
    mCreatedByName.insert(widget->objectName(), widget);
    return widget;
}

QWidget *WindowBuilder::find(const char *name) const
{
    if (QWidget *created = mCreatedByName.value(QString::fromLatin1(name)))
        return created;
    return findControl(mWindow, name);
}

void WindowBuilder::applyTabOrder() const
{
    std::vector<QWidget *> chain;
    std::function<void(const char *)> visit = [&](const char *parent) {
        std::vector<const ControlBlock *> children;
        for (const ControlBlock *block : mCreated) {
            if ((parent == nullptr) == (block->parent == nullptr) && (!parent || qstrcmp(parent, block->parent) == 0))
                children.push_back(block);
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const ControlBlock *a, const ControlBlock *b) { return a->tabIndex < b->tabIndex; });
        for (const ControlBlock *block : children) {
            if (block->kind == Kind::GroupBox) {
                visit(block->name);
                continue;
            }
            QWidget *widget = expectKind<QWidget>(find(block->name), block->name);
            if (widget->focusPolicy() & Qt::TabFocus)
                chain.push_back(widget);
        }
    };
    visit(nullptr);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void WindowBuilder::applyStates(std::span<const ControlState> states) const
{
    for (const ControlState &state : states) {
        QWidget *widget = expectKind<QWidget>(find(state.name), state.name);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setDefault(state.defaultButton);
        widget->setEnabled(state.enabled);
        if (!state.visible)
            widget->hide();
    }
}

} // namespace toolkit
