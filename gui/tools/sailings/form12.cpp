/*
 * Builds and runs the sailings window: a choice of sailing (Mid-Latitude, Mercator, Accurate Rhumb
 * Line or Great Circle) and of calculation, boxes for the two positions, course, run data, a prior
 * fix and a CLS mid-latitude, and the Calculate, clear and route buttons. Load makes the controls,
 * wires their field rules and checks Course and Distance, whose handler empties every box. The
 * option handlers only show and hide named groups of controls. Calculate reads every control into
 * a Form12Controls record, hands it with vars_ and the canvas record to sl::Calculate, then
 * applies the outcome. keepInputs_ lets a sailing change rerun a calculation handler without Clear
 * All, and routeIsDestination_ carries the last Calculate's kind to the Points on Great Circle
 * Route window.
 */
#include "gui/tools/sailings/form12.h"

#include "core/frame/field_value.h"
#include "core/tools/sailings/calculate.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/tools/sailings/points_on_gcr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <string_view>

namespace gui::tools::sailings {

namespace {

namespace sl = core::tools::sailings;
using core::frame::BoxColour;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using gui::frame::Choose;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeCheck;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::SetShown;

// The rules of the window's boxes (the latitude degrees and the run-time
// minutes take theirs from sailings_inputs.h, as they follow other controls).
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
// One rule for every minutes box of the window, positions and prior fix alike: a decimal up to
// 59.9.
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9};
// Whole degrees only, at most 89; the hook in WireFieldRules restores the minutes' colour for
// values up to this limit.
const FieldSpec kPriorFixLatitude{.family = FieldFamily::IntegerField, .limit = 89};
const FieldSpec kCourse{.family = FieldFamily::DecimalField, .limit = 359.9};
// The run-data boxes grey the other sources first, then check their range.
const FieldSpec kDistance{.family = FieldFamily::DecimalField, .limit = 10800, .leaveCheck = false,
                          .hookOrder = HookOrder::ClearFirst};
// Log readings, speed, clock times and run hours all grey the other run-data sources before their
// own check, through the clear hook set in WireFieldRules.
const FieldSpec kLog{.family = FieldFamily::DecimalField, .limit = 9999.9, .hookOrder = HookOrder::ClearFirst};
const FieldSpec kSpeed{.family = FieldFamily::DecimalField, .limit = 99.9, .hookOrder = HookOrder::ClearFirst};
// A four-character clock time; the tips give its range as 0000 to 2359.
const FieldSpec kClock{.family = FieldFamily::ClockTimeField, .length = 4, .hookOrder = HookOrder::ClearFirst};
const FieldSpec kRunHours{.family = FieldFamily::IntegerField, .limit = 99, .hookOrder = HookOrder::ClearFirst};
// The CLS mid-latitude degrees carry two limits, 55 and a leaveLimit of 90; the tip names only 0
// to 55.
const FieldSpec kClsDegrees{.family = FieldFamily::IntegerField, .limit = 55, .leaveLimit = 90};

// The ranges named here are those that ApplyLatitudeLimits sets, through LatitudeDegreesSpec, on
// both latitude degree boxes whenever the sailing changes.
constexpr const char* kLatitudeTip =
    "Range 0 to 90 for Great Circle, 0 to 89 for Mercator or Accurate Rhumb Line, 0 to 84 for Mid-Latitude";
constexpr const char* kMinutesTip = "Range 0 to 59.9";
// North and South for every latitude list, West and East for every longitude list; Choose picks an
// entry by this text.
constexpr std::string_view kLatitudeNames[] = {sl::kNorth, sl::kSouth};
constexpr std::string_view kLongitudeNames[] = {sl::kWest, sl::kEast};
// The CLS minutes list offers only ten-minute steps; an index of -1 leaves it with no entry
// chosen.
constexpr std::string_view kClsMinutes[] = {"00", "10", "20", "30", "40", "50"};
const QString kDegree = QStringLiteral("\u00B0");

/// The degree and minute signs between the boxes of an angle.
QLabel* Sign(QWidget* s, const char* name, const QString& text, Rect r) { return MakeLabel(s, name, text, r); }

/// A group of controls shown and hidden together.
std::vector<QPointer<QWidget>> Of(std::initializer_list<QWidget*> controls)
{
    // Each widget is held by a QPointer, so a control deleted later reads as null in the group.
    return {controls.begin(), controls.end()};
}

// Null entries are skipped, so a group may outlive the controls of its load.
void Show(const std::vector<QPointer<QWidget>>& group, bool shown)
{
    for (const auto& w : group)
        if (w)
            w->setVisible(shown);
}

std::string ToStd(const QString& text) { return text.toStdString(); }
// Both overloads return an empty string for a null control, which lets ReadControls and the hooks
// read boxes after they are gone.
std::string Text(const FieldWidget* box) { return box ? ToStd(box->text()) : std::string(); }
std::string Text(const QComboBox* list) { return list ? ToStd(list->currentText()) : std::string(); }

} // namespace

// Only the window's identity is registered here; the controls are made by Load on every opening.
Form12::Form12(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form12) {}

Form12::~Form12() = default;

void Form12::Load(QWidget* surface)
{
    // The drawing surface covers the whole window, and its record takes the window's design font
    // before anything is drawn.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont(core::frame::CanvasFont{WindowDesignValues().fontName, WindowDesignValues().fontPoints});

    ToolWindow::Load(surface);  // cmdPrint
    // Every group of shown-and-hidden controls starts empty before the Make functions below fill
    // it again with this load's controls.
    for (auto* group : {&secondPosition_, &course_, &distance_, &speed_, &runTime_, &log_, &clock_, &runBox_, &line5_,
                        &clsGroup_, &priorFix_})
        group->clear();
    MakeSailingFrames(surface);
    MakeFirstPosition(surface);
    MakeCourseAndRunData(surface);
    MakePriorFixAndCls(surface);
    MakeSecondPositionAndButtons(surface);
    // Comes after all Make calls, as the rules join boxes made by different ones (the run-data
    // boxes, the CLS minutes list, the prior fix).
    WireFieldRules();
    // Labels and design lines under the controls they touch, the drawing
    // surface under everything.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children are lowered: labels, every control named Line-something and the
        // run-data box Shape1, so the boxes and lists stay above them.
        if (qobject_cast<QLabel*>(child) || child->objectName().startsWith(QStringLiteral("Line")) ||
            child->objectName() == QStringLiteral("Shape1"))
            child->lower();
    }
    // Lowered last, so it ends below every control lowered before it.
    canvas_->lower();

    // Form_Load: Mid-Latitude, Course and Distance, every box empty.
    SetShown({lblInitial_, lblor2_, lblDRL_, lblDRLo_, lblFixL_, lblFixLo_}, false);
    Show(secondPosition_, false);
    Show(priorFix_, false);
    SetShown({optICD_, optL2Lo2GC_, cmdPoints_, chkDriftAngle_}, false);
    frameCalculate_->show();
    frameCalculateGC_->hide();
    // The lists start on North and West, the values Clear All also restores.
    for (QComboBox* list : {cboL1_.data(), cboL2_.data(), cboFix1L_.data(), cboML_.data()})
        Choose(list, sl::kNorth);
    for (QComboBox* list : {cboLo1_.data(), cboLo2_.data(), cboFix1Lo_.data()})
        Choose(list, sl::kWest);
    optCD_->setChecked(true);  // its handler: Clear All and the Course and Distance boxes
}

void Form12::MakeSailingFrames(QWidget* s)
{
    // The four sailing options are placed inside this frame from their design places on the
    // window, so the frame's rectangle is passed with each.
    const Rect sailingRect{1200, 240, 5895, 735};
    auto* frame1 = new QGroupBox(QStringLiteral("Select Sailing"), s);
    frame1->setObjectName(QStringLiteral("Frame1"));
    Put(frame1, sailingRect);
    // The design's places leave "  Accurate Rhumb Line" too little room: the
    // four options share the frame by the widths of their captions.
    optMidLat_ = MakeOption(frame1, "optMidLat", "Mid-Latitude", {1440, 540, 1230, 255}, sailingRect);
    optMercator_ = MakeOption(frame1, "optMercator", "Mercator", {2700, 540, 1050, 255}, sailingRect);
    optAccurateRhumb_ =
        MakeOption(frame1, "optAccurateRhumb", "  Accurate Rhumb Line", {3780, 540, 1965, 255}, sailingRect);
    optGreatCircle_ = MakeOption(frame1, "optGreatCircle", "Great Circle", {5775, 540, 1260, 255}, sailingRect);
    // Checked before any toggled signal is connected, so no handler runs for this default.
    optMidLat_->setChecked(true);

    // Both Calculate frames share one place; RhumbLineOption_Click and optGreatCircle_Click show
    // one and hide the other.
    const Rect calcRect{480, 1200, 7335, 615};
    frameCalculate_ = new QGroupBox(QStringLiteral("Calculate"), s);
    frameCalculate_->setObjectName(QStringLiteral("frameCalculate"));
    Put(frameCalculate_, calcRect);
    optCD_ = MakeOption(frameCalculate_, "optCD", "Course and Distance", {720, 1470, 2415, 255}, calcRect);
    optL2Lo2_ = MakeOption(frameCalculate_, "optL2Lo2", "Destination L and Lo", {3480, 1470, 2415, 255}, calcRect);
    optSD_ = MakeOption(frameCalculate_, "optSD", "Set and Drift", {6280, 1470, 1455, 255}, calcRect);

    frameCalculateGC_ = new QGroupBox(QStringLiteral("Calculate"), s);
    frameCalculateGC_->setObjectName(QStringLiteral("frameCalculateGC"));
    Put(frameCalculateGC_, calcRect);
    optICD_ = MakeOption(frameCalculateGC_, "optICD", "Initial Course and Distance", {1680, 1470, 2775, 255}, calcRect);
    optL2Lo2GC_ =
        MakeOption(frameCalculateGC_, "optL2Lo2GC", "Destination L and Lo", {4800, 1470, 2415, 255}, calcRect);
    optICD_->setChecked(true);  // for the first change to Great Circle

    // A radio change emits toggled for the option turned off and the one turned on; acting only on
    // true gives one call per change.
    for (QRadioButton* option : {optMidLat_.data(), optMercator_.data(), optAccurateRhumb_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) RhumbLineOption_Click(); });
    connect(optGreatCircle_, &QRadioButton::toggled, this, [this](bool on) { if (on) optGreatCircle_Click(); });
    // Joins each calculation option to Calculation_Click with its own Mode.
    const auto mode = [this](QRadioButton* option, Mode m) {
        connect(option, &QRadioButton::toggled, this, [this, m](bool on) { if (on) Calculation_Click(m); });
    };
    mode(optCD_, Mode::CD);
    mode(optL2Lo2_, Mode::L2Lo2);
    mode(optSD_, Mode::SD);
    mode(optICD_, Mode::ICD);
    mode(optL2Lo2GC_, Mode::L2Lo2GC);
}

void Form12::MakeFirstPosition(QWidget* s)
{
    // lblL1_ and lblDRL_ share one place; ShowModeControls shows DR L only in Set and Drift.
    lblL1_ = MakeLabel(s, "lblL1", QStringLiteral("L1"), {120, 1960, 495, 255});
    lblDRL_ = MakeLabel(s, "lblDRL", QStringLiteral("DR L"), {120, 1960, 555, 255});
    // Starts with the Mid-Latitude latitude rule, matching the default sailing;
    // ApplyLatitudeLimits replaces it when the sailing changes.
    txtL1Deg_ = MakeField(s, "txtL1Deg", sl::LatitudeDegreesSpec(sl::Sailing::MidLatitude), 2, {720, 1920, 375, 285},
                          kLatitudeTip);
    Sign(s, "lblL1Deg", kDegree, {1095, 1920, 105, 255});
    txtL1Min_ = MakeField(s, "txtL1Min", kArcmin, 4, {1200, 1920, 495, 285}, kMinutesTip);
    Sign(s, "lblL1Min", QStringLiteral("'"), {1695, 1920, 105, 255});
    cboL1_ = MakeList(s, "cboL1", kLatitudeNames, {1800, 1920, 615, 315});

    lblLo1_ = MakeLabel(s, "lblLo1", QStringLiteral("Lo1"), {120, 2320, 435, 255});
    lblDRLo_ = MakeLabel(s, "lblDRLo", QStringLiteral("DR Lo"), {120, 2320, 465, 255});
    txtLo1Deg_ = MakeField(s, "txtLo1Deg", kLongitudeDegrees, 3, {600, 2280, 495, 285}, "Range 0 to 180");
    Sign(s, "lblLo1Deg", kDegree, {1095, 2280, 105, 255});
    txtLo1Min_ = MakeField(s, "txtLo1Min", kArcmin, 4, {1200, 2280, 495, 285}, kMinutesTip);
    Sign(s, "lblLo1Min", QStringLiteral("'"), {1695, 2280, 105, 255});
    cboLo1_ = MakeList(s, "cboLo1", kLongitudeNames, {1800, 2280, 615, 315});
}

void Form12::MakeCourseAndRunData(QWidget* s)
{
    // The course group is shown only for the two Destination modes; lblInitial_ beneath it only
    // for the Great Circle one.
    QLabel* lblCourse = MakeLabel(s, "lblCourse", QStringLiteral("True Course"), {2760, 1920, 915, 195});
    txtCourse_ = MakeField(s, "txtCourse", kCourse, 5, {3720, 1920, 615, 285}, "Range 0 to 359.9");
    QLabel* lblCourseDeg = Sign(s, "lblCourseDeg", kDegree, {4335, 1920, 135, 255});
    course_ = Of({lblCourse, txtCourse_, lblCourseDeg});
    lblInitial_ = MakeLabel(s, "lblInitial", QStringLiteral("(Initial)"), {2950, 2100, 615, 195});

    // Placed over the course area, which Set and Drift hides; ShowModeControls shows this box only
    // in that mode.
    chkDriftAngle_ = MakeCheck(s, "chkDriftAngle", "Prior fix available for\ndrift angle calculation",
                               {3260, 1920, 2040, 375});

    // The run-data box: log readings, clock times, distance, speed and run time.
    auto* shape = new QFrame(s);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    // Mouse events pass through the box's outline to what lies under it.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    Put(shape, {2760, 2355, 5415, 1095});

    QLabel* lblLog1 = MakeLabel(s, "lblLog1", QStringLiteral("Log1"), {3120, 2440, 435, 255});
    txtLog1_ = MakeField(s, "txtLog1", kLog, 6, {3600, 2400, 690, 285}, "Range 0 to 9999.9");
    QLabel* nm1 = MakeLabel(s, "lblLog1nm", QStringLiteral("nm"), {4295, 2440, 250, 195});
    QLabel* lblLog2 = MakeLabel(s, "lblLog2", QStringLiteral("Log2"), {3120, 2800, 435, 255});
    txtLog2_ = MakeField(s, "txtLog2", kLog, 6, {3600, 2760, 690, 285}, "Range 0 to 9999.9");
    QLabel* nm2 = MakeLabel(s, "lblLog2nm", QStringLiteral("nm"), {4295, 2800, 250, 195});
    log_ = Of({lblLog1, txtLog1_, nm1, lblLog2, txtLog2_, nm2});

    QLabel* lblTime1 = MakeLabel(s, "lblTime1", QStringLiteral("Time1 (hhmm)"), {6300, 2440, 1125, 255});
    txtTime1_ = MakeField(s, "txtTime1", kClock, 4, {7440, 2400, 495, 285}, "Range 0000 to 2359");
    QLabel* lblTime2 = MakeLabel(s, "lblTime2", QStringLiteral("Time2 (hhmm)"), {6300, 2800, 1125, 255});
    txtTime2_ = MakeField(s, "txtTime2", kClock, 4, {7440, 2760, 495, 285}, "Range 0000 to 2359");
    clock_ = Of({lblTime1, txtTime1_, lblTime2, txtTime2_});

    // The two "OR"s sit on the lines that join the sources, clear of the "nm" above.
    lblor_ = MakeLabel(s, "lblor", QStringLiteral("OR"), {4440, 3000, 240, 195});
    lblor2_ = MakeLabel(s, "lblor2", QStringLiteral("OR"), {5760, 3000, 240, 195});

    QLabel* lblDistance = MakeLabel(s, "lblDistance", QStringLiteral("Distance"), {2800, 3160, 675, 255});
    txtDist_ = MakeField(s, "txtDist", kDistance, 7, {3480, 3120, 810, 285}, "Range 0 to 10800");
    QLabel* lblnm = MakeLabel(s, "lblnm", QStringLiteral("nm"), {4295, 3160, 250, 255});
    distance_ = Of({lblDistance, txtDist_, lblnm});
    QLabel* lblSpeed = MakeLabel(s, "lblSpeed", QStringLiteral("Speed"), {4800, 3160, 465, 255});
    txtSpeed_ = MakeField(s, "txtSpeed", kSpeed, 4, {5280, 3120, 495, 285}, "Range 0 to 99.9");
    QLabel* lblkn = MakeLabel(s, "lblkn", QStringLiteral("kn"), {5780, 3160, 240, 255});
    speed_ = Of({lblSpeed, txtSpeed_, lblkn});
    QLabel* lblTime = MakeLabel(s, "lblTime", QStringLiteral("Run Time"), {6120, 3160, 705, 255});
    txtTimeh_ = MakeField(s, "txtTimeh", kRunHours, 2, {6840, 3120, 375, 285}, "Range 0 to 99");
    QLabel* lblh = MakeLabel(s, "lblh", QStringLiteral("h"), {7220, 3160, 135, 255});
    // The minutes rule is built from an empty hours text here; the hours box's hook rebuilds it
    // from each new hours text.
    txtTimem_ = MakeField(s, "txtTimem", sl::RunMinutesSpec(""), 3, {7440, 3120, 495, 285}, "Range 0 to 999 or 59");
    QLabel* lblm = MakeLabel(s, "lblm", QStringLiteral("m"), {7940, 3160, 180, 255});
    runTime_ = Of({lblTime, txtTimeh_, lblh, txtTimem_, lblm});

    MakeLine(s, "Line4", 2760, 3075, 4400, 3075);
    MakeLine(s, "Line6", 4680, 3075, 6000, 3075);
    MakeLine(s, "Line5", 6045, 3075, 8155, 3075);
    MakeLine(s, "Line2", 4560, 2355, 4560, 2980);
    MakeLine(s, "Line3", 4560, 3180, 4560, 3455);
    // MakeLine keeps no pointer, so Line6 is looked up by name to replace its background brush
    // with a dotted black pattern.
    auto* line6 = s->findChild<QWidget*>(QStringLiteral("Line6"), Qt::FindDirectChildrenOnly);
    QPalette dotted = line6->palette();
    dotted.setBrush(QPalette::Window, QBrush(Qt::black, Qt::Dense4Pattern));
    line6->setPalette(dotted);
    runBox_ = Of({shape, line6});
    for (const char* name : {"Line2", "Line3", "Line4"})
        runBox_.push_back(s->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    line5_ = Of({s->findChild<QWidget*>(QStringLiteral("Line5"), Qt::FindDirectChildrenOnly)});
}

void Form12::MakePriorFixAndCls(QWidget* s)
{
    // The prior fix shares the area of the log and clock boxes; it is shown only in Set and Drift
    // with the drift-angle box checked.
    QLabel* lblFixL = MakeLabel(s, "lblPriorFixL", QStringLiteral("Prior fix L"), {2745, 2440, 915, 255});
    txtFix1LD_ = MakeField(s, "txtFix1LD", kPriorFixLatitude, 2, {3720, 2400, 375, 285}, "Range 0 to 89");
    QLabel* deg1 = Sign(s, "lblFix1LDeg", kDegree, {4095, 2400, 120, 255});
    txtFix1LM_ = MakeField(s, "txtFix1LM", kArcmin, 4, {4220, 2400, 495, 285}, kMinutesTip);
    QLabel* min1 = Sign(s, "lblFix1LMin", QStringLiteral("'"), {4715, 2400, 105, 255});
    cboFix1L_ = MakeList(s, "cboFix1L", kLatitudeNames, {4820, 2400, 615, 315});
    QLabel* lblFixLo = MakeLabel(s, "lblPriorFixLo", QStringLiteral("Prior fix Lo"), {2745, 2800, 870, 255});
    txtFix1LoD_ = MakeField(s, "txtFix1LoD", kLongitudeDegrees, 3, {3620, 2760, 495, 285}, "Range 0 to 180");
    QLabel* deg2 = Sign(s, "lblFix1LoDeg", kDegree, {4115, 2760, 105, 255});
    txtFix1LoM_ = MakeField(s, "txtFix1LoM", kArcmin, 4, {4220, 2760, 495, 285}, kMinutesTip);
    QLabel* min2 = Sign(s, "lblFix1LoMin", QStringLiteral("'"), {4715, 2760, 105, 255});
    cboFix1Lo_ = MakeList(s, "cboFix1Lo", kLongitudeNames, {4820, 2760, 615, 315});
    priorFix_ = Of({lblFixL, txtFix1LD_, deg1, txtFix1LM_, min1, cboFix1L_,
                 lblFixLo, txtFix1LoD_, deg2, txtFix1LoM_, min2, cboFix1Lo_});
    // Only the prior fix's longitude is paired with its minutes; its latitude gets a colour hook
    // in WireFieldRules instead.
    txtFix1LoD_->SetPairedMinutes(txtFix1LoM_);

    // The CLS group is shown only while Mid-Latitude is selected.
    chkML_ = MakeCheck(s, "chkML", "Use this mid-latitude for CLS SAPS plot", {2760, 3480, 3135, 375});
    txtMLDeg_ = MakeField(s, "txtMLDeg", kClsDegrees, 2, {5880, 3480, 375, 285}, "Range 0 to 55");
    QLabel* mlDeg = Sign(s, "lblMLDeg", kDegree, {6255, 3480, 105, 255});
    cboMLmin_ = MakeList(s, "cboMLmin", kClsMinutes, {6360, 3480, 615, 315});
    QLabel* mlMin = Sign(s, "lblMLMin", QStringLiteral("'"), {6975, 3480, 105, 255});
    cboML_ = MakeList(s, "cboML", kLatitudeNames, {7080, 3480, 615, 315});
    clsGroup_ = Of({chkML_, txtMLDeg_, mlDeg, cboMLmin_, mlMin, cboML_});

    // One handler for both states of the box: checked shows the prior fix, unchecked hides and
    // empties it.
    connect(chkDriftAngle_, &QCheckBox::toggled, this, &Form12::chkDriftAngle_Click);
}

void Form12::MakeSecondPositionAndButtons(QWidget* s)
{
    lblL2_ = MakeLabel(s, "lblL2", QStringLiteral("L2"), {120, 3880, 495, 255});
    // lblL2_ and lblFixL_ share one place, as do lblLo2_ and lblFixLo_; Set and Drift shows the
    // Fix labels.
    lblFixL_ = MakeLabel(s, "lblFixL", QStringLiteral("Fix L"), {120, 3880, 495, 255});
    txtL2Deg_ = MakeField(s, "txtL2Deg", sl::LatitudeDegreesSpec(sl::Sailing::MidLatitude), 2, {720, 3840, 375, 285},
                          kLatitudeTip);
    QLabel* deg2 = Sign(s, "lblL2Deg", kDegree, {1095, 3840, 105, 255});
    txtL2Min_ = MakeField(s, "txtL2Min", kArcmin, 4, {1200, 3840, 495, 285}, kMinutesTip);
    QLabel* min2 = Sign(s, "lblL2Min", QStringLiteral("'"), {1695, 3840, 105, 255});
    cboL2_ = MakeList(s, "cboL2", kLatitudeNames, {1800, 3840, 615, 315});

    lblLo2_ = MakeLabel(s, "lblLo2", QStringLiteral("Lo2"), {120, 4240, 435, 255});
    lblFixLo_ = MakeLabel(s, "lblFixLo", QStringLiteral("Fix Lo"), {120, 4240, 465, 255});
    txtLo2Deg_ = MakeField(s, "txtLo2Deg", kLongitudeDegrees, 3, {600, 4200, 495, 285}, "Range 0 to 180");
    QLabel* lodeg2 = Sign(s, "lblLo2Deg", kDegree, {1095, 4200, 105, 255});
    txtLo2Min_ = MakeField(s, "txtLo2Min", kArcmin, 4, {1200, 4200, 495, 285}, kMinutesTip);
    QLabel* lomin2 = Sign(s, "lblLo2Min", QStringLiteral("'"), {1695, 4200, 105, 255});
    cboLo2_ = MakeList(s, "cboLo2", kLongitudeNames, {1800, 4200, 615, 315});
    secondPosition_ = Of({lblL2_, txtL2Deg_, deg2, txtL2Min_, min2, cboL2_, lblLo2_, txtLo2Deg_, lodeg2, txtLo2Min_, lomin2, cboLo2_});

    cmdCalculate_ = MakeButton(s, "cmdCalculate", "&Calculate", {4320, 4080, 1575, 375});
    MakeLine(s, "Line1", 0, 4560, 8250, 4560);
    cmdClearAll_ = MakeButton(s, "cmdClearAll", "Clear &All", {360, 5760, 1575, 375});
    cmdPoints_ = MakeButton(s, "cmdPoints", "&Points on Great Circle Route", {2040, 5760, 2535, 375});
    // Disabled until a Calculate outcome enables it; a listing of points disables it again.
    cmdPoints_->setEnabled(false);
    cmdClearSwap_ = MakeButton(s, "cmdClearSwap", "Clear But &Use L2, Lo2 For New L1, Lo1", {4680, 5760, 3255, 375});

    connect(cmdCalculate_, &QPushButton::clicked, this, &Form12::cmdCalculate_Click);
    connect(cmdClearAll_, &QPushButton::clicked, this, &Form12::cmdClearAll_Click);
    connect(cmdPoints_, &QPushButton::clicked, this, &Form12::cmdPoints_Click);
    connect(cmdClearSwap_, &QPushButton::clicked, this, &Form12::cmdClearSwap_Click);
}

void Form12::WireFieldRules()
{
    txtL1Deg_->SetPairedMinutes(txtL1Min_);
    txtL2Deg_->SetPairedMinutes(txtL2Min_);
    txtLo1Deg_->SetPairedMinutes(txtLo1Min_);
    txtLo2Deg_->SetPairedMinutes(txtLo2Min_);
    // The latitude minutes' enabled state and colour follow both the sailing and the degrees text.
    txtL1Deg_->SetHook([this] { LatitudeMinutesRule(txtL1Deg_, txtL1Min_); });
    txtL2Deg_->SetHook([this] { LatitudeMinutesRule(txtL2Deg_, txtL2Min_); });

    // The prior fix's latitude never locks its minutes; it only restores their colour.
    txtFix1LD_->SetHook([this] {
        // Degrees above 89 leave the minutes' colour as it is.
        if (core::frame::FieldValue(Text(txtFix1LD_)) <= 89)
            txtFix1LM_->SetColour(BoxColour::Normal);
    });

    using enum sl::RunBox;
    // Each run-data box recomputes every lock with itself as the changed box.
    for (const sl::RunBox box : {Dist, Log1, Log2, Speed, Time1, Time2, Timeh, Timem})
        RunBoxWidget(box)->SetClearHook([this, box] { RunDataLocks(box); });
    // The minutes' limit follows the hours box; above 59 minutes the hours box is locked.
    txtTimeh_->SetHook([this] { txtTimem_->SetSpec(sl::RunMinutesSpec(Text(txtTimeh_))); });
    txtTimem_->SetHook([this] {
        // Whether hours may be typed is decided from the minutes text alone; a locked hours box is
        // also coloured Locked.
        const bool enabled = sl::RunHoursEnabled(Text(txtTimem_));
        txtTimeh_->setEnabled(enabled);
        txtTimeh_->SetColour(enabled ? BoxColour::Normal : BoxColour::Locked);
    });

    // The CLS minutes list is enabled by the degrees text and coloured red or given the style's
    // standard Button and Base colours in all three colour groups.
    txtMLDeg_->SetHook([this] {
        const sl::MidLatitudeMinutesState state = sl::MidLatitudeMinutes(Text(txtMLDeg_));
        cboMLmin_->setEnabled(state.enabled);
        QPalette pal = cboMLmin_->palette();
        const QPalette system = cboMLmin_->style()->standardPalette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Button, state.red ? QColor(255, 0, 0) : system.color(group, QPalette::Button));
            pal.setColor(group, QPalette::Base, state.red ? QColor(255, 0, 0) : system.color(group, QPalette::Base));
        }
        cboMLmin_->setPalette(pal);
    });
}

// ---- Sailing and calculation buttons --------------------------------------------

sl::Sailing Form12::SelectedSailing() const
{
    // An unloaded window reports Mid-Latitude, the design default; with no rhumb-line option
    // checked the result is Great Circle.
    if (!IsLoaded() || optMidLat_->isChecked())
        return sl::Sailing::MidLatitude;
    if (optMercator_->isChecked())
        return sl::Sailing::Mercator;
    if (optAccurateRhumb_->isChecked())
        return sl::Sailing::AccurateRhumbLine;
    return sl::Sailing::GreatCircle;
}

bool Form12::DestinationSelected() const
{
    if (!IsLoaded())
        return false;
    // Each sailing reads the Destination option of its own Calculate frame.
    return SelectedSailing() == sl::Sailing::GreatCircle ? optL2Lo2GC_->isChecked() : optL2Lo2_->isChecked();
}

void Form12::RhumbLineOption_Click()
{
    frameCalculate_->show();
    frameCalculateGC_->hide();
    ClearResults();
    // Keeps Calculation_Click from running Clear All, so the typed values survive the change of
    // sailing.
    keepInputs_ = true;
    // Reruns the checked calculation's handler to show its controls; with no option checked the
    // shown controls are left as they are.
    if (optL2Lo2_->isChecked())
        Calculation_Click(Mode::L2Lo2);
    else if (optCD_->isChecked())
        Calculation_Click(Mode::CD);
    else if (optSD_->isChecked())
        Calculation_Click(Mode::SD);
    keepInputs_ = false;
    // Undoes what optGreatCircle_Click showed and hid.
    SetShown({optICD_, lblInitial_, optL2Lo2GC_}, false);
    SetShown({optL2Lo2_, optCD_, optSD_}, true);
    Show(clsGroup_, optMidLat_->isChecked());  // the CLS values stay while hidden
    cmdPoints_->hide();
    // Last, so the degree boxes are checked against the new sailing's range with the controls
    // already set.
    ApplyLatitudeLimits();
}

void Form12::optGreatCircle_Click()
{
    frameCalculate_->hide();
    frameCalculateGC_->show();
    ClearResults();
    // As in RhumbLineOption_Click: the current inputs stay while the Great Circle calculation's
    // controls are shown.
    keepInputs_ = true;
    if (optL2Lo2GC_->isChecked())
        Calculation_Click(Mode::L2Lo2GC);
    else if (optICD_->isChecked())
        Calculation_Click(Mode::ICD);
    keepInputs_ = false;
    cmdPoints_->show();  // its enabled state as the last Calculate left it
    SetShown({optL2Lo2_, optCD_, optSD_}, false);
    SetShown({optL2Lo2GC_, optICD_}, true);
    ClearResults();
    cmdClearSwap_->show();
    // The CLS mid-latitude applies only to Mid-Latitude, so it is hidden here whatever its
    // contents.
    Show(clsGroup_, false);
    ApplyLatitudeLimits();
}

void Form12::Calculation_Click(Mode mode)
{
    // Picking a calculation empties every box, unless a change of sailing is rerunning it.
    if (!keepInputs_)
        cmdClearAll_Click();
    ClearResults();
    ShowModeControls(mode);
}

void Form12::ShowModeControls(Mode mode)
{
    // Example for Set and Drift: the second position (as Fix L, Fix Lo), run time, clock times,
    // Line5, the second OR and the drift-angle box are shown; course, distance, speed, logs and
    // the run-data box hidden.
    const bool cd = mode == Mode::CD, dest = mode == Mode::L2Lo2, sd = mode == Mode::SD, icd = mode == Mode::ICD,
               destGC = mode == Mode::L2Lo2GC;
    Show(secondPosition_, cd || sd || icd);
    Show(course_, dest || destGC);
    lblInitial_->setVisible(destGC);
    Show(distance_, dest || destGC);
    lblor_->setVisible(dest);
    lblor2_->setVisible(sd);
    Show(speed_, dest);
    Show(runTime_, dest || sd);
    Show(log_, dest);
    Show(clock_, dest || sd);
    Show(runBox_, dest);
    Show(line5_, dest || sd);
    // In Set and Drift the first position is the DR position, the second the fix.
    SetShown({lblDRL_, lblDRLo_, lblFixL_, lblFixLo_}, sd);
    SetShown({lblL1_, lblLo1_}, !sd);
    // Only modes that show the second position switch its L2 and Lo2 labels; in Destination the
    // group hides them.
    if (cd || sd || icd)
        SetShown({lblL2_, lblLo2_}, !sd);
    cmdClearSwap_->setVisible(!sd);
    if (sd) {
        chkDriftAngle_->show();
    } else {
        chkDriftAngle_->hide();
        // Unchecking runs chkDriftAngle_Click through toggled; the lines below hide and empty the
        // prior fix also when the box was already unchecked.
        chkDriftAngle_->setChecked(false);
        Show(priorFix_, false);
        for (FieldWidget* box : {txtFix1LD_.data(), txtFix1LM_.data(), txtFix1LoD_.data(), txtFix1LoM_.data()})
            Empty(box);
    }
}

void Form12::chkDriftAngle_Click()
{
    if (chkDriftAngle_->isChecked()) {
        Show(priorFix_, true);
        return;
    }
    Show(priorFix_, false);
    // Emptying through Empty runs each box's check even when it was already empty.
    for (FieldWidget* box : {txtFix1LD_.data(), txtFix1LM_.data(), txtFix1LoD_.data(), txtFix1LoM_.data()})
        Empty(box);
}

// ---- Field rules that follow other controls -------------------------------------

void Form12::ApplyLatitudeLimits()
{
    // The sailing is read once; each degree box then takes that sailing's rule and checks its
    // current text again.
    const sl::Sailing sailing = SelectedSailing();
    for (FieldWidget* box : {txtL1Deg_.data(), txtL2Deg_.data()}) {
        box->SetSpec(sl::LatitudeDegreesSpec(sailing));
        box->RunChangeCheck();
        // A check may leave the window unloaded; the second box is then not touched.
        if (!IsLoaded())
            return;
    }
}

void Form12::LatitudeMinutesRule(FieldWidget* degrees, FieldWidget* minutes)
{
    // Either box may be null, as the hooks can run after the controls are gone.
    if (!degrees || !minutes)
        return;
    const sl::MinutesBoxState state = sl::LatitudeMinutesState(SelectedSailing(), Text(degrees));
    minutes->setEnabled(state.enabled);
    minutes->SetColour(state.colour);
}

// Null for a box of an unloaded window or a value outside the switch.
FieldWidget* Form12::RunBoxWidget(sl::RunBox box) const
{
    switch (box) {
    case sl::RunBox::Dist: return txtDist_;
    case sl::RunBox::Log1: return txtLog1_;
    case sl::RunBox::Log2: return txtLog2_;
    case sl::RunBox::Speed: return txtSpeed_;
    case sl::RunBox::Time1: return txtTime1_;
    case sl::RunBox::Time2: return txtTime2_;
    case sl::RunBox::Timeh: return txtTimeh_;
    case sl::RunBox::Timem: return txtTimem_;
    }
    return nullptr;
}

void Form12::RunDataLocks(sl::RunBox changed)
{
    sl::RunTexts texts{};
    // held owns the boxes' texts for the whole call while texts is handed to sl::RunDataLocks; box
    // i is read as RunBox value i.
    std::array<std::string, sl::kRunBoxCount> held;
    for (std::size_t i = 0; i < sl::kRunBoxCount; ++i) {
        held[i] = Text(RunBoxWidget(static_cast<sl::RunBox>(i)));
        texts[i] = held[i];
    }
    for (const sl::RunLock& lock : sl::RunDataLocks(changed, texts)) {
        FieldWidget* box = RunBoxWidget(lock.box);
        if (!box)
            continue;
        // Only the boxes in the returned locks change; each is greyed with the Locked colour or
        // ungreyed with the Normal one.
        box->setEnabled(!lock.grey);
        box->SetColour(lock.grey ? BoxColour::Locked : BoxColour::Normal);
    }
}

// ---- Calculate, clear and swap ------------------------------------------------------

sl::Form12Controls Form12::ReadControls() const
{
    // An unloaded window gives the default record.
    sl::Form12Controls c;
    if (!IsLoaded())
        return c;
    c.sailing = SelectedSailing();
    // Great Circle has only two calculations; a rhumb-line sailing falls back to Course and
    // Distance when neither Set and Drift nor Destination is checked.
    if (c.sailing == sl::Sailing::GreatCircle)
        c.calculation = optICD_->isChecked() ? sl::Calculation::CourseAndDistance : sl::Calculation::Destination;
    else
        c.calculation = optSD_->isChecked()       ? sl::Calculation::SetAndDrift
                        : optL2Lo2_->isChecked() ? sl::Calculation::Destination
                                                 : sl::Calculation::CourseAndDistance;
    c.txtL1Deg = Text(txtL1Deg_), c.txtL1Min = Text(txtL1Min_), c.cboL1 = Text(cboL1_);
    c.txtLo1Deg = Text(txtLo1Deg_), c.txtLo1Min = Text(txtLo1Min_), c.cboLo1 = Text(cboLo1_);
    c.txtL2Deg = Text(txtL2Deg_), c.txtL2Min = Text(txtL2Min_), c.cboL2 = Text(cboL2_);
    c.txtLo2Deg = Text(txtLo2Deg_), c.txtLo2Min = Text(txtLo2Min_), c.cboLo2 = Text(cboLo2_);
    c.txtCourse = Text(txtCourse_);
    c.txtDist = Text(txtDist_), c.txtSpeed = Text(txtSpeed_), c.txtTimeh = Text(txtTimeh_), c.txtTimem = Text(txtTimem_);
    c.txtLog1 = Text(txtLog1_), c.txtLog2 = Text(txtLog2_), c.txtTime1 = Text(txtTime1_), c.txtTime2 = Text(txtTime2_);
    c.chkML = chkML_->isChecked();
    c.txtMLDeg = Text(txtMLDeg_), c.cboMLmin = Text(cboMLmin_), c.cboML = Text(cboML_);
    c.chkDriftAngle = chkDriftAngle_->isChecked();
    c.txtFix1LD = Text(txtFix1LD_), c.txtFix1LM = Text(txtFix1LM_), c.cboFix1L = Text(cboFix1L_);
    c.txtFix1LoD = Text(txtFix1LoD_), c.txtFix1LoM = Text(txtFix1LoM_), c.cboFix1Lo = Text(cboFix1Lo_);
    return c;
}

void Form12::cmdCalculate_Click()
{
    if (!IsLoaded())
        return;
    const sl::Form12Controls input = ReadControls();
    // The calculation prints into the canvas record; ShowChanges puts the record on the screen
    // before any message appears.
    const sl::CalculateOutcome outcome = sl::Calculate(input, vars_, canvas_->Record());
    canvas_->ShowChanges();
    if (outcome.refusedBox) {
        // The refused box is found by the object name given in the Make functions, marked red and
        // focused; an unknown name changes nothing.
        auto* box = findChild<FieldWidget*>(FromStd(*outcome.refusedBox));
        if (box) {
            box->SetColour(BoxColour::Red);
            box->setFocus();
        }
    }
    ShowMessages(outcome.messages);
    // A message may leave the window unloaded, so the remaining steps run only while it is loaded.
    if (!IsLoaded())
        return;
    if (outcome.focusMLDeg)
        txtMLDeg_->setFocus();
    if (outcome.clearRoutePoints) {
        // Remembers whether the cleared route came from a Destination calculation, for
        // CurrentRouteBoxes.
        routeIsDestination_ = input.calculation == sl::Calculation::Destination;
        Owner().Get<frmPointsOnGCR>(gui::frame::WindowId::frmPointsOnGCR).ClearRoute();
    }
    // Without a value the button keeps its enabled state.
    if (outcome.pointsEnabled)
        cmdPoints_->setEnabled(*outcome.pointsEnabled);
}

sl::RouteBoxes Form12::CurrentRouteBoxes() const
{
    // An unloaded window builds the route from vars_ and the last Calculate's kind.
    if (!IsLoaded())
        return sl::RouteBoxesOf(vars_, routeIsDestination_);
    return {Text(txtL1Deg_), Text(txtL1Min_), Text(cboL1_), Text(txtLo1Deg_), Text(txtLo1Min_), Text(cboLo1_),
            Text(txtL2Deg_), Text(txtL2Min_), Text(cboL2_), Text(txtLo2Deg_), Text(txtLo2Min_), Text(cboLo2_),
            SelectedSailing() == sl::Sailing::GreatCircle ? optL2Lo2GC_->isChecked() : routeIsDestination_};
}

void Form12::cmdPoints_Click()
{
    auto& route = Owner().Get<frmPointsOnGCR>(gui::frame::WindowId::frmPointsOnGCR);
    // The route window is loaded first, as the points are printed into its canvas record.
    route.EnsureLoaded();
    const sl::PointsOutcome outcome = sl::ListPoints(CurrentRouteBoxes(), vars_, route.Canvas()->Record());
    Owner().Show(gui::frame::WindowId::frmPointsOnGCR);
    route.Canvas()->ShowChanges();
    // The window may have been unloaded while the route window was shown.
    if (!IsLoaded())
        return;
    if (outcome.destinationBoxes) {
        // Beside its own minutes, not an earlier route's.
        const sl::DestinationBoxTexts& texts = *outcome.destinationBoxes;
        WriteAngle(txtL2Deg_, txtL2Min_, FromStd(texts.txtL2Deg), FromStd(texts.txtL2Min));
        WriteAngle(txtLo2Deg_, txtLo2Min_, FromStd(texts.txtLo2Deg), FromStd(texts.txtLo2Min));
        if (!IsLoaded())
            return;
    }
    cmdPoints_->setEnabled(false);  // until the next Calculate
}

// Empties every box, puts every list back on North or West and unchecks the CLS box; the sailing
// and calculation options stay.
void Form12::cmdClearAll_Click()
{
    if (!IsLoaded())
        return;
    ClearResults();
    for (FieldWidget* box : {txtL1Deg_.data(), txtL1Min_.data(), txtLo1Deg_.data(), txtLo1Min_.data(), txtL2Deg_.data(),
                             txtL2Min_.data(), txtLo2Deg_.data(), txtLo2Min_.data()})
        Empty(box);
    Choose(cboL1_, sl::kNorth);
    Choose(cboL2_, sl::kNorth);
    Choose(cboLo1_, sl::kWest);
    Choose(cboLo2_, sl::kWest);
    for (FieldWidget* box : {txtCourse_.data(), txtDist_.data(), txtSpeed_.data(), txtTimeh_.data(), txtTimem_.data(),
                             txtMLDeg_.data()})
        Empty(box);
    cboMLmin_->setCurrentIndex(-1);
    Choose(cboML_, sl::kNorth);
    chkML_->setChecked(false);
    for (FieldWidget* box : {txtLog1_.data(), txtLog2_.data(), txtTime1_.data(), txtTime2_.data(), txtFix1LD_.data(),
                             txtFix1LM_.data(), txtFix1LoD_.data(), txtFix1LoM_.data()})
        Empty(box);
}

void Form12::cmdClearSwap_Click()
{
    if (!IsLoaded())
        return;
    ClearResults();
    const bool greatCircle = SelectedSailing() == sl::Sailing::GreatCircle;
    // Destination takes the new first position from the printed result in vars_; Course and
    // Distance copies the L2 and Lo2 boxes and list entries; Set and Drift keeps L1 and Lo1.
    if (greatCircle ? optL2Lo2GC_->isChecked() : optL2Lo2_->isChecked()) {
        // The destination exactly as printed.
        const sl::FirstPositionTexts first = sl::DestinationAsFirstPosition(vars_);
        WriteAngle(txtL1Deg_, txtL1Min_, FromStd(first.txtL1Deg), FromStd(first.txtL1Min));
        WriteAngle(txtLo1Deg_, txtLo1Min_, FromStd(first.txtLo1Deg), FromStd(first.txtLo1Min));
        Choose(cboL1_, first.cboL1);
        Choose(cboLo1_, first.cboLo1);
    } else if (greatCircle ? optICD_->isChecked() : optCD_->isChecked()) {
        // Copied from the boxes, so the new L1 and Lo1 are exactly the texts typed as L2 and Lo2.
        WriteAngle(txtL1Deg_, txtL1Min_, txtL2Deg_->text(), txtL2Min_->text());
        WriteAngle(txtLo1Deg_, txtLo1Min_, txtLo2Deg_->text(), txtLo2Min_->text());
        cboL1_->setCurrentIndex(cboL2_->currentIndex());
        cboLo1_->setCurrentIndex(cboLo2_->currentIndex());
    }
    if (!IsLoaded())
        return;
    // The second position, course and run data are always emptied for the next leg.
    for (FieldWidget* box : {txtL2Deg_.data(), txtL2Min_.data(), txtLo2Deg_.data(), txtLo2Min_.data()})
        Empty(box);
    Choose(cboL2_, sl::kNorth);
    Choose(cboLo2_, sl::kWest);
    for (FieldWidget* box : {txtCourse_.data(), txtDist_.data(), txtSpeed_.data(), txtTime1_.data(), txtTime2_.data(),
                             txtTimeh_.data(), txtTimem_.data()})
        Empty(box);
    if (chkML_->isChecked())
        return;  // the CLS mid-latitude and the log readings stay for the next leg
    Empty(txtMLDeg_);
    cboMLmin_->setCurrentIndex(-1);
    Choose(cboML_, sl::kNorth);
    chkML_->setChecked(false);
    Empty(txtLog1_);
    Empty(txtLog2_);
}

// Writes the minutes before the degrees, so the degree box's change acts on the new minutes rather
// than an earlier value.
void Form12::WriteAngle(const QPointer<FieldWidget>& degrees, const QPointer<FieldWidget>& minutes,
                        const QString& degreesText, const QString& minutesText)
{
    minutes->setText(minutesText);
    degrees->setText(degreesText);
}

void Form12::Empty(FieldWidget* box)
{
    if (!box)
        return;
    // Emptying an empty box changes no text, so its check is run by hand.
    const bool wasEmpty = box->text().isEmpty();
    box->clear();
    if (wasEmpty)
        box->RunChangeCheck();
}

void Form12::ClearResults()
{
    // Nothing is drawn while the window has no canvas.
    if (!canvas_)
        return;
    canvas_->Record().Clear();
    canvas_->ShowChanges();
}

void Form12::ShowMessages(const sl::Messages& messages)
{
    // Each message is shown in turn; if a message leaves the window unloaded, the rest are not
    // shown.
    for (const std::string& message : messages) {
        gui::frame::ShowMessage(this, FromStd(message));
        if (!IsLoaded())
            return;
    }
}

} // namespace gui::tools::sailings
