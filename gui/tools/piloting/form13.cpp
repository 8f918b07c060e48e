/*
 * Builds the current-and-leeway window and hands its entries to the piloting core. A mode frame
 * chooses between solving for course to steer and speed of advance or for the intended track. The
 * mode only swaps two pairs of captions drawn at the same places, and sets the flag passed to the
 * core. Calculate gathers five boxes and the wind choice into one entries record, then either
 * shows the core's refusal message or prints the result into the canvas record. Clear empties
 * both, and the wind list is enabled only while the drift angle is not 0.
 */
#include "gui/tools/piloting/form13.h"

#include "core/frame/field_value.h"
#include "core/tools/piloting/current_leeway.h"
#include "core/tools/piloting/piloting_fields.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace gui::tools::piloting {

namespace {

namespace pl = core::tools::piloting;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::Put;
using gui::frame::SetShown;

// Whole degrees for course and set, tenths of a knot for speeds, and up to 90 for the drift angle,
// matching the boxes' tooltips.
const FieldSpec kWholeDegrees{.family = FieldFamily::IntegerField, .limit = 359};
const FieldSpec kKnots{.family = FieldFamily::DecimalField, .limit = 99.9};
const FieldSpec kDriftAngle{.family = FieldFamily::IntegerField, .limit = 90};

constexpr const char* kDegree = "\u00B0";

std::string ToStd(const QString& text) { return text.toStdString(); }

} // namespace

Form13::Form13(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form13) {}

void Form13::Load(QWidget* surface)
{
    // The canvas covers the surface and is lowered after the controls are made, so the printed
    // results stay behind every control.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);
    MakeModeFrame(surface);
    MakeEntries(surface);
    canvas_->lower();
    optCTSSOA_Click();  // the course-to-steer labels at opening
}

void Form13::MakeModeFrame(QWidget* s)
{
    auto* frame = new QGroupBox(QStringLiteral("Determine"), s);
    frame->setObjectName(QStringLiteral("Frame1"));
    Put(frame, {120, 60, 4575, 1065});
    optCTSSOA_ = new QRadioButton(QStringLiteral("Course to Steer (CTS) and Speed of Advance (SOA)"), frame);
    optCTSSOA_->setObjectName(QStringLiteral("optCTSSOA"));
    Put(optCTSSOA_, {120, 240, 4335, 255});
    optTRSOA_ = new QRadioButton(QStringLiteral("Intended Track (TR) and Speed of Advance (SOA)"), frame);
    optTRSOA_->setObjectName(QStringLiteral("optTRSOA"));
    Put(optTRSOA_, {120, 510, 4335, 255});
    MakeLabel(frame, "Label3", QStringLiteral("Adjusting for current and leeway"), {360, 800, 3000, 195})
        ->setAutoFillBackground(false);  // on the frame's background
    // The option is checked before its toggled handler is connected, so no handler runs here; Load
    // calls optCTSSOA_Click itself afterwards.
    optCTSSOA_->setChecked(true);

    auto* calculate = MakeButton(s, "cmdCalculate", "&Calculate", {4920, 420, 1095, 375});
    auto* clear = MakeButton(s, "cmdClear", "Clea&r", {6120, 420, 1095, 375});
    connect(calculate, &QPushButton::clicked, this, &Form13::cmdCalculate_Click);
    connect(clear, &QPushButton::clicked, this, &Form13::cmdClear_Click);
    // Only the option being turned on acts; the other option's toggle-off is ignored.
    connect(optCTSSOA_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optCTSSOA_Click();
    });
    connect(optTRSOA_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optTRSOA_Click();
    });
}

void Form13::MakeEntries(QWidget* s)
{
    // Three groups side by side, each heading underlined.
    Label2_ = MakeLabel(s, "Label2", QStringLiteral("Intended Values"), {120, 1260, 1455, 195});
    // Label14_ sits on Label2_'s rectangle and Label1_ on Label4_'s; the two mode handlers keep
    // exactly one of each pair visible.
    Label14_ = MakeLabel(s, "Label14", QStringLiteral("Actual Values"), {120, 1260, 1455, 195});
    MakeLabel(s, "Label5", QStringLiteral("Current"), {2760, 1260, 855, 195});
    MakeLabel(s, "Label6", QStringLiteral("Leeway"), {5040, 1260, 855, 195});
    MakeLine(s, "Line1", 120, 1470, 1500, 1470);
    MakeLine(s, "Line2", 2760, 1470, 3360, 1470);
    MakeLine(s, "Line3", 5040, 1470, 5580, 1470);

    Label4_ = MakeLabel(s, "Label4", QStringLiteral("Intended Course"), {120, 1650, 1215, 195});
    Label1_ = MakeLabel(s, "Label1", QStringLiteral("Heading"), {120, 1650, 1215, 195});
    txtDC_ = MakeField(s, "txtDC", kWholeDegrees, 3, {1380, 1620, 495, 285}, "Range 0 to 359");
    MakeLabel(s, "Label7", FromStd(kDegree), {1890, 1620, 135, 255});
    MakeLabel(s, "Label8", QStringLiteral("Cruising Speed"), {120, 2070, 1215, 195});
    txtCS_ = MakeField(s, "txtCS", kKnots, 4, {1380, 2040, 495, 285}, "Range 0.1 to 99.9");
    // A change rule from the core is given for the cruising speed; the leave rule is left empty.
    txtCS_->SetRules([](std::string_view text) { return pl::CruisingSpeedChangeCheck(text); }, {});
    MakeLabel(s, "Label9", QStringLiteral("knots"), {1920, 2070, 495, 195});

    MakeLabel(s, "Label10", QStringLiteral("Set"), {2760, 1650, 735, 195});
    txtSet_ = MakeField(s, "txtSet", kWholeDegrees, 3, {3600, 1620, 495, 285}, "Range 0 to 359");
    MakeLabel(s, "Label11", FromStd(kDegree), {4110, 1620, 135, 255});
    MakeLabel(s, "Label12", QStringLiteral("Avg. Drift"), {2760, 2070, 735, 195});
    txtDrift_ = MakeField(s, "txtDrift", kKnots, 4, {3600, 2040, 495, 285}, "Range 0 to 99.9");
    MakeLabel(s, "Label13", QStringLiteral("knots"), {4140, 2070, 495, 195});

    MakeLabel(s, "Label15", QStringLiteral("Drift Angle"), {5040, 1650, 975, 195});
    txtDriftAngle_ = MakeField(s, "txtDriftAngle", kDriftAngle, 3, {6120, 1620, 495, 285}, "Range 0 to 90");
    // The hook is set before cboWind_ is created, which is why txtDriftAngle_Change tests it for
    // null.
    txtDriftAngle_->SetHook([this] { txtDriftAngle_Change(); });
    MakeLabel(s, "Label16", FromStd(kDegree), {6630, 1620, 135, 255});
    MakeLabel(s, "Label17", QStringLiteral("Wind from"), {5040, 2070, 975, 195});
    cboWind_ = new QComboBox(s);
    cboWind_->setObjectName(QStringLiteral("cboWind"));
    // Each entry keeps its degrees as item data, but Calculate passes the current index to the
    // core.
    for (const pl::WindFromEntry& entry : pl::kWindFrom)
        cboWind_->addItem(FromStd(entry.name), entry.degrees);
    // Index -1 is no wind chosen; the list starts empty and disabled until a drift angle other
    // than 0 is typed.
    cboWind_->setCurrentIndex(-1);
    cboWind_->setEnabled(false);
    cboWind_->setToolTip(QStringLiteral("If wind is nearly on the bow or stern, use Port or Starboard."));
    Put(cboWind_, {6120, 2040, 1215, 315});

    // The inputs above, the results below.
    MakeLine(s, "Line4", 0, 2640, 7510, 2640);
}

void Form13::optCTSSOA_Click()
{
    SetShown({Label2_, Label4_}, true);
    SetShown({Label14_, Label1_}, false);
}

void Form13::optTRSOA_Click()
{
    SetShown({Label14_, Label1_}, true);
    SetShown({Label2_, Label4_}, false);
}

void Form13::txtDriftAngle_Change()
{
    if (!cboWind_)
        return;
    // The text is read as a number: 0 disables the list and drops its choice, while 5 enables it
    // and keeps any choice already made.
    const bool leeway = core::frame::FieldValue(ToStd(txtDriftAngle_->text())) != 0;
    cboWind_->setEnabled(leeway);
    if (!leeway)
        cboWind_->setCurrentIndex(-1);
}

void Form13::cmdCalculate_Click()
{
    if (!IsLoaded())
        return;
    // The flag is true in the intended-track mode; the wind goes as its list index, -1 when none
    // is chosen.
    const pl::CurrentLeewayEntries entries{optTRSOA_->isChecked(),        ToStd(txtDC_->text()),
                                           ToStd(txtCS_->text()),         ToStd(txtSet_->text()),
                                           ToStd(txtDrift_->text()),      ToStd(txtDriftAngle_->text()),
                                           cboWind_->currentIndex()};
    const pl::CurrentLeewayResult result = pl::CurrentAndLeeway(entries);
    // A refusal prints nothing and leaves the canvas as it was; the message is shown, and the
    // focus moves to the cruising speed when the core flags that box.
    if (result.status == pl::CurrentLeewayStatus::Refused) {
        if (result.focusCruisingSpeed)
            txtCS_->setFocus();
        gui::frame::ShowMessage(this, FromStd(result.message));
        return;
    }
    pl::PrintCurrentAndLeeway(result, canvas_->Record());
    canvas_->ShowChanges();
}

void Form13::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Results are emptied and redrawn before the boxes; the mode option is left as it is.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (gui::frame::FieldWidget* box : {txtDC_.data(), txtCS_.data(), txtSet_.data(), txtDrift_.data(),
                                         txtDriftAngle_.data()})
        box->clear();
    cboWind_->setCurrentIndex(-1);
}

} // namespace gui::tools::piloting
