#pragma once

#include "core/frame/field_rules.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace gui::frame {

/// A numeric entry box of one of the field families. The window that creates
/// it declares its rules in a core::frame::FieldSpec and wires the rest:
///
///   txtLDeg = new FieldWidget({.family = FieldFamily::DegreesField, .limit = 90}, this);
///   txtLDeg->setObjectName("txtLDeg");
///   txtLDeg->SetPairedMinutes(txtLMin);
///
/// The box then filters typed characters (a dropped one beeps), runs the change
/// check after every change of its text, typed or set by the program (red
/// marking and the modal "Out of Range"), and keeps the focus while its leave
/// check refuses: Tab, a click on another control of the same window and an
/// access key are then swallowed, so a clicked button's command does not run.
/// Closing the window is never held up.
class FieldWidget : public QLineEdit {
    Q_OBJECT

public:
    /// The FieldSpec's string views must refer to text that outlives the box
    /// (string literals).
    explicit FieldWidget(const core::frame::FieldSpec& spec, QWidget* parent = nullptr);

    const core::frame::FieldSpec& Spec() const { return spec_; }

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
    /// A leave check of the window's own in place of the family's: true
    /// allows the focus to move on.
    void SetLeaveRule(std::function<bool()> rule) { leaveRule_ = std::move(rule); }

    /// The design's maximum length limits what is typed or pasted; text set by
    /// the program is never cut, so its change check sees all of it. Hides
    /// QLineEdit's own limit, which would cut program writes (0 = no limit).
    void setMaxLength(int maxLength);
    int maxLength() const { return maxLength_; }

    core::frame::BoxColour Colour() const { return colour_; }
    /// Paints the background: Normal = the palette's text-entry colour, Red =
    /// RGB(255, 0, 0), Locked = a light grey. Keep does nothing.
    void SetColour(core::frame::BoxColour colour);

    /// The leave check on the current text.
    bool LeaveAllowed() const;

    /// Runs the change check now (it also runs on every change of the text).
    void RunChangeCheck();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    core::frame::FieldOptions Options() const;
    bool KeyPasses(char32_t code) const;
    bool HasRoom() const;
    void InsertFiltered(const QString& typed);

    core::frame::FieldSpec spec_;
    QPointer<FieldWidget> paired_;
    std::function<bool()> dmsMode_;
    std::function<bool()> option_;
    std::function<QString()> unit_;
    std::function<void()> hook_;
    std::function<void()> clearHook_;
    std::function<bool()> leaveRule_;
    int maxLength_ = 0;
    core::frame::BoxColour colour_ = core::frame::BoxColour::Normal;
};

} // namespace gui::frame
