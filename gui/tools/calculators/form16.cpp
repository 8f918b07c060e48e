/*
 * Builds the speed-time-distance window and couples its two ways of typing a time. Each computing
 * button sets busy_, reads all five texts, lets the core compute, and Apply writes back only the
 * texts the outcome sets before clearing busy_ and showing messages. The change hooks of the
 * minutes box and of the hours and minutes boxes enable one time form and grey out the other;
 * busy_ silences them while a button writes, and timeChange_ silences the hours/minutes hook while
 * txtTime's own hook clears those boxes. Clear empties everything and reruns the time boxes'
 * change checks so the coupling follows the emptied boxes.
 */
#include "gui/tools/calculators/form16.h"

#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QLabel>
#include <QPushButton>

namespace gui::tools::calculators {

namespace {

namespace calc = core::tools::calculators;
using core::frame::BoxColour;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeLabel;

// The rules of the window's boxes; the time boxes' coupling is the hook.
const FieldSpec kSpeed{.family = FieldFamily::DecimalField, .limit = calc::kSpeedLimit};
// Limits come from core constants, so the tooltips below must agree with them.
const FieldSpec kMinutesOfTime{.family = FieldFamily::IntegerField, .limit = calc::kTimeLimit};
const FieldSpec kHours{.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly};
const FieldSpec kMinutes{.family = FieldFamily::IntegerField, .limit = 59};
const FieldSpec kDistance{.family = FieldFamily::DecimalField, .limit = calc::kDistanceLimit, .leaveCheck = false};

constexpr const char* kInstructions = "Enter at least two of the values.   Press the button of the value to be "
                                      "(re)calculated.  (If present, previous value will be overwritten.)";

// A null box reads as an empty string.
std::string ToStd(const FieldWidget* box) { return box ? box->text().toStdString() : std::string(); }

/// A time box of the other form: enabled with the window's background, or
/// disabled in grey.
void Couple(FieldWidget* box, bool enabled)
{
    // Enabling and colouring always go together, so a greyed box is always a disabled one.
    box->setEnabled(enabled);
    box->SetColour(enabled ? BoxColour::Normal : BoxColour::Locked);
}

} // namespace

Form16::Form16(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form16) {}

Form16::~Form16() = default;

void Form16::Load(QWidget* s)
{
    ToolWindow::Load(s);  // cmdPrint
    QLabel* instructions = MakeLabel(s, "lblInstructions", QString::fromUtf8(kInstructions), {120, 60, 4260, 600});
    instructions->setWordWrap(true);

    cmdSpeed_ = MakeButton(s, "cmdSpeed", "&Speed", {120, 840, 1095, 375});
    txtSpeed_ = MakeField(s, "txtSpeed", kSpeed, 4, {1320, 885, 615, 285}, "Maximum 99.9");
    MakeLabel(s, "lblSpeed", QStringLiteral("kn"), {1980, 930, 255, 195});

    cmdTime_ = MakeButton(s, "cmdTime", "&Time", {120, 1320, 1095, 375});
    txtTime_ = MakeField(s, "txtTime", kMinutesOfTime, 5, {1320, 1365, 615, 285}, "Maximum 59999");
    MakeLabel(s, "lblTime", QStringLiteral("min  OR"), {1980, 1410, 615, 195});
    txth_ = MakeField(s, "txth", kHours, 3, {2640, 1365, 495, 285}, "Maximum 999");
    MakeLabel(s, "lblh", QStringLiteral("h"), {3180, 1410, 135, 195});
    txtm_ = MakeField(s, "txtm", kMinutes, 2, {3360, 1365, 375, 285}, "Maximum 59");
    MakeLabel(s, "lblm", QStringLiteral("m"), {3780, 1410, 195, 195});

    cmdDistance_ = MakeButton(s, "cmdDistance", "&Distance", {120, 1800, 1095, 375});
    txtDistance_ = MakeField(s, "txtDistance", kDistance, 6, {1320, 1845, 735, 285}, "Maximum 9999.9");
    MakeLabel(s, "lblDistance", QStringLiteral("nm"), {2100, 1890, 255, 195});

    cmdClear_ = MakeButton(s, "cmdClear", "&Clear", {120, 2280, 1095, 375});

    // Each time box's hook keeps the other form coupled; the flag tells txthm_Change which of the
    // two boxes changed.
    txtTime_->SetHook([this] { txtTime_Change(); });
    txth_->SetHook([this] { txthm_Change(false); });
    txtm_->SetHook([this] { txthm_Change(true); });
    connect(cmdSpeed_, &QPushButton::clicked, this, &Form16::cmdSpeed_Click);
    connect(cmdTime_, &QPushButton::clicked, this, &Form16::cmdTime_Click);
    connect(cmdDistance_, &QPushButton::clicked, this, &Form16::cmdDistance_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &Form16::cmdClear_Click);
}

calc::Form16Entries Form16::ReadEntries() const
{
    return {.txtSpeed = ToStd(txtSpeed_), .txtTime = ToStd(txtTime_), .txth = ToStd(txth_), .txtm = ToStd(txtm_),
            .txtDistance = ToStd(txtDistance_)};
}

void Form16::Apply(const calc::Form16Outcome& outcome)
{
    // A text the outcome leaves unset keeps the box's current content, so the values typed as
    // inputs stay in place.
    const auto write = [](FieldWidget* box, const std::optional<std::string>& text) {
        if (text)
            box->setText(FromStd(*text));
    };
    write(txtSpeed_, outcome.txtSpeed);
    write(txtTime_, outcome.txtTime);
    write(txth_, outcome.txth);
    write(txtm_, outcome.txtm);
    write(txtDistance_, outcome.txtDistance);
    // Writes above run while busy_ is still set, so the coupling hooks ignore them; it is cleared
    // before any message.
    busy_ = false;
    // If the window is deleted while a message is showing, self becomes null and the loop stops
    // without touching members.
    const QPointer<Form16> self(this);
    for (const auto& message : outcome.messages) {
        gui::frame::ShowMessage(this, FromStd(message));
        if (!self)
            return;
    }
}

void Form16::cmdDistance_Click()
{
    if (!IsLoaded())
        return;
    busy_ = true;
    Apply(calc::DistanceClick(ReadEntries(), vars_));
}

void Form16::cmdSpeed_Click()
{
    if (!IsLoaded())
        return;
    busy_ = true;
    Apply(calc::SpeedClick(ReadEntries(), vars_));
}

void Form16::cmdTime_Click()
{
    if (!IsLoaded())
        return;
    busy_ = true;
    // All three time boxes are enabled in normal colour before computing, since the outcome may
    // fill either time form.
    for (FieldWidget* box : {txtTime_.data(), txth_.data(), txtm_.data()})
        Couple(box, true);
    Apply(calc::TimeClick(ReadEntries(), vars_));
}

void Form16::txtTime_Change()
{
    if (busy_)
        return;
    // Clearing txth and txtm runs their hooks; timeChange_ keeps those from re-coupling txtTime
    // meanwhile.
    timeChange_ = true;
    const bool holdsText = !txtTime_->text().isEmpty();
    if (holdsText) {
        txth_->clear();
        txtm_->clear();
    }
    // Text in minutes greys out hours and minutes; emptying it, say from "90" back to "", enables
    // them again.
    Couple(txth_, !holdsText);
    Couple(txtm_, !holdsText);
    timeChange_ = false;
}

void Form16::txthm_Change(bool minutesBox)
{
    if (busy_ || timeChange_)
        return;
    // Text in either hours or minutes locks the minutes-only box; only when both are empty is it
    // enabled again.
    if (!txth_->text().isEmpty() || !txtm_->text().isEmpty()) {
        if (txtTime_->text().isEmpty()) {
            Couple(txtTime_, false);
        } else {
            // Emptying it runs its change, which gives back the window's
            // background to all three; txtTime stays disabled.
            txtTime_->setEnabled(false);
            txtTime_->clear();
        }
    } else {
        Couple(txtTime_, true);
    }
    // The minutes box's own range colour comes after the coupling.
    if (minutesBox)
        txtm_->SetColour(txtm_->LeaveAllowed() ? BoxColour::Normal : BoxColour::Red);
}

void Form16::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    for (FieldWidget* box : {txtDistance_.data(), txtSpeed_.data(), txtTime_.data(), txth_.data(), txtm_.data()})
        box->clear();
    // Cleared so the change checks below reach the coupling even after a button run that did not
    // reset it.
    busy_ = false;
    // With all boxes empty the coupling ends with every time box enabled in normal colour.
    for (FieldWidget* box : {txtTime_.data(), txth_.data(), txtm_.data()})
        box->RunChangeCheck();
}

} // namespace gui::tools::calculators
