#include "gui/frame/field_widget.h"

#include "gui/frame/messages.h"
#include "gui/frame/tool_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWindow>
#include <QValidator>

#include <optional>
#include <utility>
#include <string>

namespace gui::frame {

namespace {

using core::frame::BoxColour;

/// The rules read the text as single-byte characters; anything outside
/// Latin-1 becomes "?", which no rule accepts as part of a number.
std::string RuleText(const QString& text) { return text.toLatin1().toStdString(); }

/// The character a key produces, as the filters know it: Backspace 8, Enter 13,
/// Ctrl+A..Ctrl+Z 1..26. Keys that produce none (arrows, Home, End, Delete,
/// Tab, Escape, function keys) give nothing and keep their ordinary meaning.
/// Ctrl+Alt is AltGr on some keyboards: its text is a character.
std::optional<char32_t> CharacterCode(const QKeyEvent& event)
{
    const auto modifiers = event.modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return ctrl ? 127 : core::frame::kBackspace;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (ctrl && !alt)
        return (key >= Qt::Key_A && key <= Qt::Key_Z) ? std::optional<char32_t>(key - Qt::Key_A + 1) : std::nullopt;
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return std::nullopt;
    return text.at(0).unicode();
}

/// Whether after is before with one run of characters taken out (or before itself).
bool IsDeletionFrom(const QString& before, const QString& after)
{
    if (after.size() > before.size())
        return false;
    qsizetype same = 0;
    while (same < after.size() && after[same] == before[same])
        ++same;
    return QStringView(before).mid(same + before.size() - after.size()) == QStringView(after).mid(same);
}

/// Whether a press on target acts: it takes the focus on a click, or it is a
/// button that acts without taking the focus (the print button's picture).
bool ActsOnClick(QWidget* target, QWidget* window)
{
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && ((w->focusPolicy() & Qt::ClickFocus) || qobject_cast<QAbstractButton*>(w)))
            return true;
        if (w == window)
            break;
    }
    return false;
}

/// Whether an action aimed at target must not happen because the field that
/// holds the focus of target's window refuses to be left.
bool Vetoed(const QWidget* target)
{
    auto* field = qobject_cast<FieldWidget*>(target->window()->focusWidget());
    if (!field || field == target || field->isAncestorOf(target))
        return false;
    return !field->LeaveAllowed();
}

/// The text box a drag over target would drop into; nullptr where the
/// control takes no dragged text anyway.
const QLineEdit* DropBox(const QWidget* target)
{
    const auto* box = qobject_cast<const QLineEdit*>(target);
    return box && !box->isReadOnly() ? box : nullptr;
}

/// What a drag brings to a text box, as far as the box's verdict needs it.
/// Between programs every reading of the dragged data is a round trip that
/// blocks until the other program answers, so a drag is read once when it
/// enters a box and its moves there are answered from this.
struct DraggedText {
    QPointer<const QWidget> target;
    const QMimeData* data = nullptr;
    bool text = false;      ///< the drag offers text
    qsizetype length = 0;

    static DraggedText Read(const QWidget* target, const QMimeData* data)
    {
        DraggedText read{target, data};
        if (DropBox(target) && data && data->hasText()) {
            read.text = true;
            read.length = data->text().size();
        }
        return read;
    }
};

/// Whether a dragged text goes into its box whole. A text box adds a
/// dropped text to all it holds; the toolkit cuts what passes its own length
/// limit and an entry box refuses a text past the design's, yet both accept
/// the drop. A program that offers a move deletes the text it is told was
/// taken, so a drop that would not go in whole must be refused, and so must
/// an empty text, which adds nothing.
bool GoesInWhole(const DraggedText& dragged)
{
    const QLineEdit* box = DropBox(dragged.target);
    if (!box || !dragged.text)
        return true;
    const auto* field = qobject_cast<const FieldWidget*>(box);
    const int limit = field && field->maxLength() > 0 ? field->maxLength() : box->QLineEdit::maxLength();
    return dragged.length > 0 && box->text().size() + dragged.length <= limit;
}

QWidget* WidgetOfWindow(const QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

/// Qt lets the focus go anywhere; the leave check needs a veto. While a field
/// holds its window's focus and refuses to be left, this filter swallows the
/// presses on the window's other focusable controls and buttons (a picture
/// button takes no focus but acts all the same), the releases that would
/// click a button pressed before, the access keys of its controls and the
/// drags over any other control of the window, so neither the focus moves,
/// nor the control acts, nor a dropped text lands. It also refuses a drag
/// whose text would not go into its text box whole. The other program is
/// told a refused drop was not taken, and keeps its text. Presses are caught
/// where the window receives them, before the toolkit hands the focus to the
/// control under the mouse. One per application.
class LeaveGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (!watched->isWindowType())
                return false;
            QWidget* top = WidgetOfWindow(static_cast<QWindow*>(watched));
            if (!top)
                return false;
            QWidget* target = top->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            return target && ActsOnClick(target, top) && Vetoed(target);
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (type) {
        case QEvent::MouseButtonRelease:
            return ReleaseRefused(widget, *static_cast<QMouseEvent*>(event));
        case QEvent::Shortcut:
            return ShortcutTaken(widget, *static_cast<QShortcutEvent*>(event));
        // Drag-enter, drag-move and drop events all derive from QDropEvent.
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return DropRefused(widget, type, *static_cast<QDropEvent*>(event));
        case QEvent::DragLeave:
            if (dragged_.target == widget)
                dragged_ = {};
            return false;
        default:
            return false;
        }
    }

private:
    /// A button pressed while its window was free clicks at the release; a
    /// box that has come to hold a refused text since keeps it from acting.
    static bool ReleaseRefused(QWidget* widget, const QMouseEvent& release)
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || release.button() != Qt::LeftButton || !button->isDown() || !Vetoed(button))
            return false;
        button->setDown(false);
        return true;
    }

    /// An access key. The toolkit shows a button pressed and clicks it a
    /// moment later, when a box of the window may have come to hold a refused
    /// text from keys typed in between: the button acts at its key instead.
    /// Shortcuts of QShortcut and QAction objects move no focus: they pass.
    static bool ShortcutTaken(QWidget* widget, const QShortcutEvent& shortcut)
    {
        if (Vetoed(widget))
            return true;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || shortcut.isAmbiguous() || shortcut.key() != button->shortcut() || !button->isEnabled())
            return false;
        // An option or a check box takes the keyboard with its access key.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }

    /// Judges a drag over a control: the drag's text is read when it enters
    /// the control and at the drop, never while it moves, and not at all
    /// while the window is held, which refuses the drag whatever its text.
    bool DropRefused(QWidget* target, QEvent::Type type, QDropEvent& drag)
    {
        bool taken = false;
        if (!Vetoed(target)) {
            if (type != QEvent::DragMove || dragged_.target != target || dragged_.data != drag.mimeData())
                dragged_ = DraggedText::Read(target, drag.mimeData());
            taken = GoesInWhole(dragged_);
        }
        if (type == QEvent::Drop)
            dragged_ = {};
        if (taken)
            return false;
        drag.setDropAction(Qt::IgnoreAction);
        drag.ignore();
        return true;
    }

    DraggedText dragged_;
};

} // namespace

void EnsureLeaveGuard()
{
    static QPointer<LeaveGuard> guard;
    if (!guard && qApp) {
        guard = new LeaveGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

/// The design's maximum length, as the toolkit's check of every change the
/// student makes, whichever way the text came: a change it refuses is
/// undone before anything sees it.
class FieldWidget::LengthRule : public QValidator {
public:
    explicit LengthRule(FieldWidget& box) : QValidator(&box), box_(box) {}
    State validate(QString& input, int&) const override { return box_.LengthTakes(input) ? Acceptable : Invalid; }

private:
    const FieldWidget& box_;
};

FieldWidget::FieldWidget(const core::frame::FieldSpec& spec, QWidget* parent) : QLineEdit(parent), spec_(spec)
{
    setValidator(new LengthRule(*this));
    // The toolkit signals an edit of the student's just before the change
    // itself; a change without it is the program's.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &FieldWidget::TextChanged);
    EnsureLeaveGuard();
}

void FieldWidget::setMaxLength(int maxLength) { maxLength_ = maxLength > 0 ? maxLength : 0; }

bool FieldWidget::LengthTakes(const QString& text) const
{
    // The toolkit undoes a refused change only where the text before it was
    // taken: the program's own long text must be, or a paste behind it would
    // stand. Past the length a box keeps what it is given back, and what
    // deleting from that leaves; nothing enters it.
    return maxLength_ == 0 || text.size() <= maxLength_ || lengthExempt_ || IsDeletionFrom(shown_, text);
}

void FieldWidget::GiveBack(void (QLineEdit::*giveBack)())
{
    // The change check's message runs the event loop, which may close the
    // window and discard this box.
    const QPointer<FieldWidget> self(this);
    lengthExempt_ = true;
    (this->*giveBack)();
    if (self)
        lengthExempt_ = false;
}

void FieldWidget::setText(const QString& text)
{
    const bool unchanged = text == this->text();
    // A changed text runs the change check, whose message may let the window
    // close and discard this box, as in GiveBack.
    const QPointer<FieldWidget> self(this);
    lengthExempt_ = true;
    QLineEdit::setText(text);
    if (!self)
        return;
    lengthExempt_ = false;
    if (unchanged)
        WroteUnchanged();
}

void FieldWidget::clear()
{
    const bool unchanged = text().isEmpty();
    QLineEdit::clear();
    if (unchanged)
        WroteUnchanged();
}

void FieldWidget::WroteUnchanged()
{
    lastWrite_ = RuleText(text());
    // The program's own text is judged by its value: a mark it had as
    // refused goes.
    if (refusedMark_)
        RunChangeCheck();
}

void FieldWidget::SetColour(BoxColour colour)
{
    if (colour == BoxColour::Keep)
        return;
    // The mark of a refused text stands until the text is mended, whatever a
    // window's coupling paints.
    if (colour != BoxColour::Red && core::frame::TextRefused(spec_, Options(), RuleText(text())))
        colour = BoxColour::Red;
    colour_ = colour;
    const QPalette system = QApplication::palette(this);
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor c;
        switch (colour) {
        case BoxColour::Normal:
            c = system.color(group, QPalette::Base);
            break;
        case BoxColour::Red:
            c = QColor(255, 0, 0);
            break;
        case BoxColour::Locked:
            c = system.color(QPalette::Inactive, QPalette::Window);
            break;
        case BoxColour::Keep:
            return;
        }
        pal.setColor(group, QPalette::Base, c);
    }
    setPalette(pal);
}

core::frame::FieldOptions FieldWidget::Options() const
{
    core::frame::FieldOptions options;
    if (dmsMode_)
        options.dmsMode = dmsMode_();
    if (option_)
        options.optionSelected = option_();
    if (unit_)
        options.unit = RuleText(unit_());
    options.lastWrite = lastWrite_;
    // The paired minutes are judged as the window reads them.
    if (paired_ && paired_->Spec().pastedComma)
        options.pairedComma = core::frame::CommaSetting::ReadAsPoint;
    return options;
}

core::frame::FieldSpec FieldWidget::CheckedSpec() const
{
    core::frame::FieldSpec spec = spec_;
    if (limit_)
        spec.limit = limit_();
    return spec;
}

bool FieldWidget::LeaveAllowed() const
{
    const std::string current = RuleText(text());
    // A refused text is never left, whatever the window's own rule; the
    // family's leave check refuses it itself.
    if (leaveRule_)
        return !core::frame::TextRefused(spec_, Options(), current) && leaveRule_(current);
    if (leaveVeto_ && leaveVeto_())
        return false;
    return core::frame::LeaveAllowed(CheckedSpec(), Options(), current);
}

void FieldWidget::TextChanged()
{
    // The toolkit has judged the change; what the check and hooks write is judged anew.
    lengthExempt_ = false;
    shown_ = text();
    if (!std::exchange(edited_, false))
        lastWrite_ = RuleText(text());
    RunChangeCheck();
}

void FieldWidget::RunChangeCheck()
{
    // A closed window's boxes wait to be deleted: no message comes for them.
    if (IsDiscarded(this))
        return;
    const QString checked = text();
    const std::string ruleText = RuleText(checked);
    core::frame::ChangeOutcome outcome;
    if (changeRule_) {
        outcome = changeRule_(ruleText);
        // The window's rule judges values; a refused text is marked all the same.
        if (core::frame::TextRefused(spec_, Options(), ruleText)) {
            outcome.colour = BoxColour::Red;
            outcome.showOutOfRange = true;
            outcome.textRefused = true;
        }
    } else {
        outcome = core::frame::ChangeCheck(CheckedSpec(), Options(), ruleText,
                                           paired_ ? RuleText(paired_->text()) : std::string());
    }
    // The message box and the hooks run the event loop or window code, which
    // may close the window and discard this box.
    const QPointer<FieldWidget> self(this);
    if (outcome.runClearHook && clearHook_) {
        clearHook_();
        if (!self)
            return;
    }
    if (paired_) {
        if (outcome.pairedEnabled)
            paired_->setEnabled(*outcome.pairedEnabled);
        paired_->SetColour(outcome.pairedColour);
    }
    SetColour(outcome.colour);
    // A box whose check keeps its colour takes the normal one back once the
    // text that marked it as refused has gone.
    if (outcome.textRefused)
        refusedMark_ = true;
    else if (std::exchange(refusedMark_, false) && outcome.colour == BoxColour::Keep)
        SetColour(BoxColour::Normal);
    if (outcome.showOutOfRange) {
        ShowMessage(window(), QString::fromUtf8(spec_.outOfRangeText.data(), spec_.outOfRangeText.size()));
        if (!self || IsDiscarded(this))
            return;
    }
    if (outcome.runHook && hook_) {
        hook_();
        if (!self)
            return;
    }
    // The hook may couple other boxes whose changes recolour this one; the
    // mark stands as long as the text it was given for.
    if (outcome.colour == BoxColour::Red && text() == checked)
        SetColour(BoxColour::Red);
}

bool FieldWidget::KeyPasses(char32_t code) const
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    return core::frame::KeyPasses(spec_, Options(), code, RuleText(text()), start);
}

bool FieldWidget::DropsKey(const QKeySequence& keys) const
{
    if (!spec_.keyFilter || keys.isEmpty())
        return false;
    const QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
    const auto code = CharacterCode(press);
    return code && !KeyPasses(*code);
}

bool FieldWidget::HasRoom() const
{
    return maxLength_ == 0 || text().size() - selectedText().size() < maxLength_;
}

void FieldWidget::InsertFiltered(const QString& typed)
{
    // A character's change check may show "Out of Range", whose event loop
    // may close the window and discard this box: the rest go nowhere.
    const QPointer<FieldWidget> self(this);
    for (const QChar c : typed) {
        if (!self || IsDiscarded(this))
            return;
        if (!KeyPasses(c.unicode()))
            Beep();
        else if (HasRoom())
            insert(QString(c));
    }
}

void FieldWidget::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
        // Alt+letter is an access key, never a character.
        event->ignore();
        return;
    }
    const auto code = spec_.keyFilter ? CharacterCode(*event) : std::nullopt;
    if (!code) {
        if (event->matches(QKeySequence::Undo))
            GiveBack(&QLineEdit::undo);
        else if (event->matches(QKeySequence::Redo))
            GiveBack(&QLineEdit::redo);
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString typed = event->text();
    if (typed.size() > 1 && *code >= 32) {
        InsertFiltered(typed);  // several characters in one key event: each is filtered
        return;
    }
    if (!KeyPasses(*code)) {
        Beep();
        return;
    }
    // Past the design's length a character is dropped silently, also when the
    // program has written a longer text.
    if (*code >= 32 && !HasRoom())
        return;
    QLineEdit::keyPressEvent(event);
}

void FieldWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters composed by an input method are typed characters too.
    if (!spec_.keyFilter || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString committed = event->commitString();
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    InsertFiltered(committed);
}

void FieldWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Each entry's text names its shortcut after a tab; the entries stay, the
    // names of shortcuts the filter drops go (Ctrl+Z, Ctrl+V, Ctrl+A...).
    // Undo and Redo give back a text the box held, as the keys do.
    for (QAction* action : menu->actions()) {
        const QString entry = action->text();
        const qsizetype tab = entry.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QKeySequence keys = QKeySequence::fromString(entry.mid(tab + 1), QKeySequence::NativeText);
        for (const auto& [standard, giveBack] : {std::pair(QKeySequence::Undo, &QLineEdit::undo),
                                                std::pair(QKeySequence::Redo, &QLineEdit::redo)}) {
            if (QKeySequence::keyBindings(standard).contains(keys)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this, giveBack] { GiveBack(giveBack); });
            }
        }
        if (DropsKey(keys))
            action->setText(entry.left(tab));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ClearText(QLineEdit* box)
{
    if (auto* field = qobject_cast<FieldWidget*>(box))
        field->clear();
    else if (box)
        box->clear();
}

void FieldWidget::dropEvent(QDropEvent* event)
{
    // A dropped text is the student's, as a pasted one is: the box takes the
    // keyboard with it, so that a refused text is held there and no button
    // reads it.
    if (event->mimeData()->hasText() && !isReadOnly())
        setFocus(Qt::MouseFocusReason);
    QLineEdit::dropEvent(event);
}

bool FieldWidget::focusNextPrevChild(bool next)
{
    // Tab and Backtab: a refused leave keeps the focus here, silently.
    if (!LeaveAllowed())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

} // namespace gui::frame
