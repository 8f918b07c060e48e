#pragma once

#include "core/frame/field_rules.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <string>
#include <string_view>

class QKeySequence;

namespace gui::frame {

/// A numeric entry box of one of the field families. The window that creates
/// it declares its rules in a core::frame::FieldSpec and wires the rest:
///
///   txtLDeg = new FieldWidget({.family = FieldFamily::DegreesField, .limit = 90}, this);
///   txtLDeg->setObjectName("txtLDeg");
///   txtLDeg->SetPairedMinutes(txtLMin);
///
/// The box then filters typed characters (a dropped one beeps), runs the change
/// check after every change of its text, typed, pasted, dropped or set by the
/// program (red marking and the modal "Out of Range", also for a pasted or
/// dropped text that keys the filter takes could not have made from what the
/// program last wrote into the box; core::frame::TextRefused), and keeps the
/// focus while its leave check refuses: Tab, a click on another control of the
/// same window, an access key and a drop onto any other control of the window
/// are then swallowed, so a clicked button's command does not run. A drop
/// brings the focus with it, as a paste or a key has it; a dropped text that
/// does not go in whole is refused to the program it came from, which keeps
/// it. Closing the window is never held up.
///
/// The program writes through setText and clear of this class, so that a
/// write of the text the box already holds counts as its last write too.
class FieldWidget : public QLineEdit {
    Q_OBJECT

public:
    /// The FieldSpec's string views must refer to text that outlives the box
    /// (string literals).
    explicit FieldWidget(const core::frame::FieldSpec& spec, QWidget* parent = nullptr);

    const core::frame::FieldSpec& Spec() const { return spec_; }
    /// Replaces the box's rules (a limit that follows another control); the
    /// next change check uses them. The string views must outlive the box.
    void SetSpec(const core::frame::FieldSpec& spec) { spec_ = spec; }

    /// DegreesField: the minutes box that is locked while the degrees equal the limit.
    void SetPairedMinutes(FieldWidget* minutes) { paired_ = minutes; }
    /// DmsMinutesField: tells whether the window's "DMS" option is selected (else DM.m).
    void SetDmsMode(std::function<bool()> dmsSelected) { dmsMode_ = std::move(dmsSelected); }
    /// Range checked only while an option is selected (optZDManual, optDRL).
    void SetOption(std::function<bool()> optionSelected) { option_ = std::move(optionSelected); }
    /// Pressure and temperature boxes: the text of the unit list.
    void SetUnit(std::function<QString()> unitText) { unit_ = std::move(unitText); }
    /// The window's procedure, run where the FieldSpec's hook order says (usually at
    /// the end of every change check).
    void SetHook(std::function<void()> hook) { hook_ = std::move(hook); }
    /// The window's clearing of its results, for HookOrder::ClearFirst and
    /// HookOrder::RecomputeOrClear.
    void SetClearHook(std::function<void()> clear) { clearHook_ = std::move(clear); }
    /// A limit that depends on another control (the increments tool's degrees:
    /// 14 for the Moon, 15 otherwise); replaces the FieldSpec's limit in the
    /// change and leave checks.
    void SetLimit(std::function<double()> limit) { limit_ = std::move(limit); }
    /// A further rule of the window that keeps the focus in the box while it
    /// returns true (a watch time not later than the row above).
    void SetLeaveVeto(std::function<bool()> held) { leaveVeto_ = std::move(held); }
    /// A box whose rules are the window's own: `change` replaces the family's
    /// change check and `leave` its leave check; an empty function keeps the
    /// family's. Both are given the box's text.
    using ChangeRule = std::function<core::frame::ChangeOutcome(std::string_view)>;
    using LeaveRule = std::function<bool(std::string_view)>;
    void SetRules(ChangeRule change, LeaveRule leave)
    {
        changeRule_ = std::move(change);
        leaveRule_ = std::move(leave);
    }
    /// A leave check of the window's own in place of the family's: true
    /// allows the focus to move on.
    void SetLeaveRule(std::function<bool()> rule)
    {
        leaveRule_ = rule ? LeaveRule([rule = std::move(rule)](std::string_view) { return rule(); }) : LeaveRule();
    }

    /// The design's maximum length limits what is typed, pasted or dropped; text
    /// set by the program is never cut, so its change check sees all of it.
    /// While the box holds more than its length, nothing enters it; a deletion,
    /// and a paste over a selection that leaves the text within the length, are
    /// taken. Hides QLineEdit's own limit, which would cut program writes (0 =
    /// no limit).
    void setMaxLength(int maxLength);
    int maxLength() const { return maxLength_; }

    /// A program write. Hides QLineEdit's: the text becomes the program's last
    /// write also where the box holds it already and the toolkit reports no
    /// change (such a write runs no change check unless the text was marked
    /// refused).
    void setText(const QString& text);
    /// A program clear: "" becomes the last write, also in an empty box.
    void clear();

    core::frame::BoxColour Colour() const { return colour_; }
    /// Paints the background: Normal = the palette's text-entry colour, Red =
    /// RGB(255, 0, 0), Locked = a light grey. Keep does nothing. A box holding
    /// a refused text stays red whatever it is given.
    void SetColour(core::frame::BoxColour colour);

    /// The leave check on the current text.
    bool LeaveAllowed() const;

    /// Runs the change check now (it also runs on every change of the text).
    void RunChangeCheck();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dropEvent(QDropEvent* event) override;
    /// The toolkit's edit menu, without the shortcut names of keys the box drops.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class LengthRule;
    /// The length rule on a text the box would hold after a change.
    bool LengthTakes(const QString& text) const;
    /// Undo or Redo: gives back a text the box held, whatever its length.
    void GiveBack(void (QLineEdit::*giveBack)());
    core::frame::FieldOptions Options() const;
    /// The FieldSpec with the window's limit, when it gives one.
    core::frame::FieldSpec CheckedSpec() const;
    bool KeyPasses(char32_t code) const;
    /// Whether the key filter drops the first key of keys with a beep.
    bool DropsKey(const QKeySequence& keys) const;
    bool HasRoom() const;
    void InsertFiltered(const QString& typed);
    /// Notes who changed the text, then runs the change check.
    void TextChanged();
    /// The program wrote the text the box holds.
    void WroteUnchanged();

    core::frame::FieldSpec spec_;
    QPointer<FieldWidget> paired_;
    std::function<bool()> dmsMode_;
    std::function<bool()> option_;
    std::function<QString()> unit_;
    std::function<void()> hook_;
    std::function<void()> clearHook_;
    std::function<double()> limit_;
    std::function<bool()> leaveVeto_;
    ChangeRule changeRule_;
    LeaveRule leaveRule_;
    int maxLength_ = 0;
    core::frame::BoxColour colour_ = core::frame::BoxColour::Normal;
    /// The last change check marked a refused text.
    bool refusedMark_ = false;
    /// The change under way comes from the student (typed, pasted, dropped,
    /// undone), not from the program.
    bool edited_ = false;
    /// The text the program last wrote: what the student's keys start from.
    std::string lastWrite_;
    /// The text as of its last change: what the length rule judges a change from.
    QString shown_;
    /// The change under way is a program write, an undo or a redo, which the
    /// length rule takes whatever its length.
    bool lengthExempt_ = false;
};

/// Installs the application's one filter that holds a window while one of its
/// entry boxes refuses to be left and makes an access key's button act at the
/// key. The program calls it at its start, so that windows without entry boxes
/// keep the rules too; every entry box calls it as well. Once installed, it
/// does nothing.
void EnsureLeaveGuard();

/// Empties a text box as the program does, through FieldWidget::clear where
/// it is an entry box, so that the clear counts there as the program's last
/// write also where the box was empty already.
void ClearText(QLineEdit* box);

} // namespace gui::frame
