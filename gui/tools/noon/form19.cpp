/*
 * Builds and drives the increments window. Forwards, it reads UT minutes, seconds and v or d;
 * backwards, it reads a GHA increment in degrees and minutes; three options choose the object.
 * Each box empties the canvas's record when its check marks it, and otherwise calls IncrementCalc,
 * which hands the ReadEntries record to noon::IncrementCalc to fill vars_ and the canvas record,
 * paints, and shows any message it returns. The window also recomputes each time it is activated,
 * unless the activation only returns from a message box it owns; event, OwnsActiveWindow and
 * FocusWindowChanged share lostToOwnMessage_ to tell these cases apart.
 */
#include "gui/tools/noon/form19.h"

#include "core/frame/field_rules.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWindow>

namespace gui::tools::noon {

namespace {

namespace noon = core::tools::noon;
using core::frame::BoxColour;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeOption;
using gui::frame::Rect;
using gui::frame::SetShown;

// Every entry clears the results when it is marked and recomputes otherwise.
const FieldSpec kUTMinutes{.family = FieldFamily::IntegerField, .limit = noon::kUTMinutesLimit,
                           .hookOrder = HookOrder::RecomputeOrClear};
const FieldSpec kUTSeconds{.family = FieldFamily::IntegerField, .limit = noon::kUTSecondsLimit,
                           .hookOrder = HookOrder::RecomputeOrClear};
const FieldSpec kVd{.family = FieldFamily::DecimalField, .limit = noon::kVdLimit,
                    .hookOrder = HookOrder::RecomputeOrClear};
// The degrees box's limit is replaced in MakeBackwardsEntries by one that follows the chosen
// object.
const FieldSpec kIncrementDegrees{.family = FieldFamily::IntegerField, .limit = 15,
                                  .hookOrder = HookOrder::RecomputeOrClear};
const FieldSpec kIncrementMinutes{.family = FieldFamily::DecimalField, .limit = noon::kIncrementMinutesLimit,
                                  .hookOrder = HookOrder::RecomputeOrClear};

constexpr Rect kNoFrame{0, 0, 0, 0};
// Height of the separating line in twips, like every rectangle here; the line runs the window's
// full design width.
constexpr int kLineTwips = 2280;

std::string ToStd(const QString& text) { return text.toStdString(); }

} // namespace

Form19::Form19(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form19)
{
    // Connected in the constructor, so it stays connected across closing and reopening;
    // FocusWindowChanged does nothing unless lostToOwnMessage_ is set.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Form19::FocusWindowChanged);
}

Form19::~Form19() = default;

void Form19::Load(QWidget* surface)
{
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);  // cmdPrint
    MakeFrames(surface);
    MakeForwardsEntries(surface);
    MakeBackwardsEntries(surface);
    MakeLine(surface, "Line1", 0, kLineTwips, WindowDesignValues().widthTwips, kLineTwips);
    // Labels go below the boxes, then the canvas goes below everything, so results drawn on the
    // canvas sit behind every control.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child))
            child->lower();
    }
    canvas_->lower();
    // A fresh load starts with no pending return from a message, so its first activation
    // recomputes.
    lostToOwnMessage_ = false;
}

void Form19::MakeFrames(QWidget* s)
{
    QGroupBox* frameFwdBack = MakeCaptionedFrame(s, "frameFwdBack", "Enter table", {240, 120, 1935, 1095});
    optFwd_ = MakeOption(frameFwdBack, "optFwd", "\"Forwards\"", {120, 330, 1695, 255}, kNoFrame);
    optBack_ = MakeOption(frameFwdBack, "optBack", "\"Backwards\"", {120, 660, 1695, 255}, kNoFrame);
    // Checked before the connection below is made, so the opening state runs no handler.
    optFwd_->setChecked(true);

    // No object is chosen at start.
    QGroupBox* frameSelect = MakeCaptionedFrame(s, "frameSelect", "Select object", {2400, 120, 1815, 1095});
    optSunPlanets_ = MakeOption(frameSelect, "optSunPlanets", "Sun/Planets", {120, 270, 1575, 255}, kNoFrame);
    optAries_ = MakeOption(frameSelect, "optAries", "Aries", {120, 540, 1575, 255}, kNoFrame);
    // With none of these checked, ReadEntries reports IncrementObject::None, and the computation
    // receives that as it stands.
    optMoon_ = MakeOption(frameSelect, "optMoon", "Moon", {120, 810, 1575, 255}, kNoFrame);

    connect(optFwd_, &QRadioButton::toggled, this, [this](bool on) { if (on) optFwd_Click(); });
    connect(optBack_, &QRadioButton::toggled, this, [this](bool on) { if (on) optBack_Click(); });
    // All three object options share one handler, which re-checks the backwards boxes and then
    // recomputes.
    for (QRadioButton* option : {optSunPlanets_.data(), optAries_.data(), optMoon_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) optObject_Click(); });
}

void Form19::MakeForwardsEntries(QWidget* s)
{
    Label1_ = MakeLabel(s, "Label1", QStringLiteral("UT"), {960, 1470, 375, 255});
    txtUTm_ = MakeField(s, "txtUTm", kUTMinutes, 2, {1440, 1440, 375, 285}, "Range 0 to 59");
    Label2_ = MakeLabel(s, "Label2", QStringLiteral("m"), {1830, 1470, 195, 255});
    txtUTs_ = MakeField(s, "txtUTs", kUTSeconds, 2, {2040, 1440, 375, 285}, "Range 0 to 60");
    Label3_ = MakeLabel(s, "Label3", QStringLiteral("s"), {2430, 1470, 195, 255});
    Label4_ = MakeLabel(s, "Label4", QStringLiteral("v or d"), {840, 1830, 555, 255});
    txtvd_ = MakeField(s, "txtvd", kVd, 4, {1440, 1800, 495, 285}, "Range 0 to 18.0");
    Label6_ = MakeLabel(s, "Label6", QStringLiteral("'"), {1950, 1830, 135, 255});
    Label5_ = MakeLabel(s, "Label5", QStringLiteral("(from daily pages)"), {2160, 1830, 1575, 255});

    // Each forwards box empties the results when its check marks it and recomputes otherwise, as
    // RecomputeOrClear in its spec orders.
    for (FieldWidget* box : {txtUTm_.data(), txtUTs_.data(), txtvd_.data()}) {
        box->SetClearHook([this] { ClearSurface(); });
        box->SetHook([this] { IncrementCalc(); });
    }
}

void Form19::MakeBackwardsEntries(QWidget* s)
{
    Label9_ = MakeLabel(s, "Label9", QStringLiteral("GHA Increment"), {240, 1470, 1155, 255});
    txtDeg_ = MakeField(s, "txtDeg", kIncrementDegrees, 2, {1440, 1440, 375, 285},
                        "Range 0 to 15 for Sun/Planets, Aries; 0 to 14 for Moon");
    Label7_ = MakeLabel(s, "Label7", QStringLiteral("\u00B0"), {1830, 1470, 135, 255});
    txtMin_ = MakeField(s, "txtMin", kIncrementMinutes, 4, {2040, 1440, 495, 285}, "Range 0 to 59.9");
    Label8_ = MakeLabel(s, "Label8", QStringLiteral("'"), {2550, 1470, 135, 255});
    // The backwards entries start hidden, matching the forwards option checked at start.
    SetShown({Label7_, Label8_, Label9_, txtDeg_, txtMin_}, false);

    // The limit is asked at each check, so it follows whichever object is chosen then; the help
    // text gives 15 for Sun/Planets and Aries and 14 for Moon.
    txtDeg_->SetLimit([this] { return noon::IncrementDegreesLimit(ReadEntries().object); });
    for (FieldWidget* box : {txtDeg_.data(), txtMin_.data()})
        box->SetClearHook([this] { ClearSurface(); });
    txtDeg_->SetHook([this] { IncrementCalc(); });
    // The minutes box goes through txtMin_Change, which also tests the degrees-and-minutes pair as
    // a whole before recomputing.
    txtMin_->SetHook([this] { txtMin_Change(); });
}

noon::Form19Entries Form19::ReadEntries() const
{
    noon::Form19Entries e;
    if (!IsLoaded())
        return e;
    e.backwards = optBack_->isChecked();
    // The first checked option wins; none checked gives None.
    e.object = optSunPlanets_->isChecked() ? noon::IncrementObject::SunPlanets
               : optAries_->isChecked()    ? noon::IncrementObject::Aries
               : optMoon_->isChecked()     ? noon::IncrementObject::Moon
                                           : noon::IncrementObject::None;
    e.txtUTm = ToStd(txtUTm_->text());
    e.txtUTs = ToStd(txtUTs_->text());
    e.txtvd = ToStd(txtvd_->text());
    e.txtDeg = ToStd(txtDeg_->text());
    e.txtMin = ToStd(txtMin_->text());
    return e;
}

// ---- Activation --------------------------------------------------------------

bool Form19::event(QEvent* e)
{
    // The base class handles the event first; the flag work follows, and the base's result is
    // returned unchanged.
    const bool handled = ToolWindow::event(e);
    if (e->type() == QEvent::WindowDeactivate) {
        // Losing activation to one of its own windows, such as a message box parented to it, is
        // remembered. When that box closes, the reactivation then does not recompute and raise the
        // same message again.
        lostToOwnMessage_ = OwnsActiveWindow();
    } else if (e->type() == QEvent::WindowActivate) {
        // The flag serves one activation only; it is cleared before Form_Activate can raise a new
        // message that would set it again.
        const bool backFromOwnMessage = lostToOwnMessage_;
        lostToOwnMessage_ = false;
        if (!backFromOwnMessage)
            Form_Activate();
    }
    return handled;
}

bool Form19::OwnsActiveWindow() const
{
    // While the window is deactivated the new active window is already set.
    const QWidget* active = QApplication::activeWindow();
    // The window itself does not count as owning; a null active window skips the loop below and
    // gives false.
    if (active == this)
        return false;
    for (const QWidget* w = active; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void Form19::FocusWindowChanged(QWindow* window)
{
    // Another window of the program took over after the message box closed:
    // coming back from it is a new activation. (No window at all means
    // another program, or the box closing without handing the focus back.)
    if (!window || !lostToOwnMessage_)
        return;
    // Finds the top-level widget behind the new focus window. If it is neither this window nor one
    // parented under it, the flag is dropped, so coming back counts as a new activation. A window
    // that matches no top-level widget leaves the flag as it is.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window)
            continue;
        bool ours = top == this;
        for (const QWidget* w = top; w && !ours; w = w->parentWidget())
            ours = w == this;
        if (!ours)
            lostToOwnMessage_ = false;
        return;
    }
}

void Form19::Form_Activate()
{
    // Recomputes from the boxes as they stand, but only while the controls exist.
    if (IsLoaded())
        IncrementCalc();
}

// ---- Options and entries -----------------------------------------------------

void Form19::optFwd_Click()
{
    // Switching direction empties the results and swaps the two entry groups; the box texts are
    // kept.
    ClearSurface();
    SetShown({Label1_, Label2_, Label3_, Label4_, Label5_, Label6_, txtUTm_, txtUTs_, txtvd_}, true);
    SetShown({Label7_, Label8_, Label9_, txtDeg_, txtMin_}, false);
}

void Form19::optBack_Click()
{
    ClearSurface();
    SetShown({Label1_, Label2_, Label3_, Label4_, Label5_, Label6_, txtUTm_, txtUTs_, txtvd_}, false);
    SetShown({Label7_, Label8_, Label9_, txtDeg_, txtMin_}, true);
}

void Form19::optObject_Click()
{
    // The backwards entries' checks run whatever mode is shown: their limits
    // depend on the object. A box a check marks keeps its value out of the
    // computation that follows.
    txtDeg_->RunChangeCheck();
    // A check can end with the window no longer loaded; the boxes are gone then, so the rest is
    // skipped.
    if (!IsLoaded())
        return;
    txtMin_->RunChangeCheck();
    if (!IsLoaded())
        return;
    // Recomputes for the new object, leaving out any box a check marked.
    IncrementCalc();
}

void Form19::txtMin_Change()
{
    const noon::Form19Entries e = ReadEntries();
    // noon::IllegalIncrement judges the degrees and minutes together for the chosen object. A
    // legal pair recomputes as any other box does; an illegal one clears the results, marks the
    // minutes red and shows kIllegalValue.
    if (!noon::IllegalIncrement(e.object, e.txtDeg, e.txtMin)) {
        IncrementCalc();
        return;
    }
    ClearSurface();
    txtMin_->SetColour(BoxColour::Red);
    gui::frame::ShowMessage(this, FromStd(noon::kIllegalValue));
}

void Form19::IncrementCalc()
{
    if (!IsLoaded())
        return;
    // Fills vars_ and the canvas record in one call. The repaint comes before any message, so the
    // new or cleared results are already shown behind the box.
    const noon::IncrementOutcome outcome = noon::IncrementCalc(ReadEntries(), vars_, canvas_->Record());
    canvas_->ShowChanges();
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, FromStd(outcome.message));
}

void Form19::ClearSurface()
{
    // canvas_ is null before Load and after the window closes, and then there is nothing to clear.
    if (!canvas_)
        return;
    canvas_->Record().Clear();
    canvas_->ShowChanges();
}

} // namespace gui::tools::noon
