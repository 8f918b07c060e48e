/*
 * Builds the planner window's controls on a drawing surface, reads them into plain structs for the
 * core planner rules, and applies what those rules return. Each button handler reads the boxes
 * with ReadControls or ReadChartControls, passes them with the shared vars_ and the canvas record
 * to a core path function, and hands the result to ApplyOutcome, which shows or hides controls,
 * shows messages and repaints. Visibility changes made during a press are gathered by
 * DeferredShowing guards and applied together when the outermost guard ends, or earlier when a
 * message is about to appear. One timer polls the pointer every 100 ms for the chart read-out,
 * using tool tips built from the chart's name records; a second timer repeats the template
 * rotation while a rotate button is held.
 */
#include "gui/tools/planner/form2.h"

#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/twilights.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_tip.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QTimer>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <initializer_list>
#include <string_view>

namespace gui::tools::planner {

namespace {

namespace pl = core::tools::planner;
using core::frame::BoxColour;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using gui::frame::Choose;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeFrame;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::SetShown;

// The rules of the window's boxes.
const FieldSpec kYear{.family = FieldFamily::YearField};
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90};
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
// The position reader reads a "," in the minutes as ".", so a pasted "12,5" is 12.5'.
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true};
// Hours run from -13 to +12; the range applies only while the predicate given by SetOption in
// MakeZoneArea holds, that is, while Manual is chosen.
const FieldSpec kZoneHours{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13,
                           .checkOnlyWhileOption = true};
// Four clock digits; the hook set in MakePlanningArea runs txtTime_Change on edits.
const FieldSpec kPlanningTime{.family = FieldFamily::ClockTimeField, .length = 4,
                              .hookOrder = HookOrder::RecomputeOrClear};
const FieldSpec kMinimumAltitude{.family = FieldFamily::IntegerField, .limit = 90};
const FieldSpec kAzimuth{.family = FieldFamily::IntegerField, .limit = 360};

constexpr std::string_view kLatitudeNames[] = {pl::kNorth, pl::kSouth};
constexpr std::string_view kLongitudeNames[] = {pl::kWest, pl::kEast};
// The choices of the zone minutes list; Auto mode puts it back to "00".
constexpr std::string_view kZoneMinutes[] = {"00", "30", "45"};

/// The sky chart's controls, read-out labels and template frame: hidden with
/// every twilight table, whichever of them the window has.
constexpr std::array<const char*, 21> kChartControls = {
    "lblAltitude", "lblAzimuth", "lblAz",     "lblAlt",    "Label5",   "Label7",    "lblN",
    "lblE",        "lblS",       "lblW",      "lblBody",   "lblBodyName", "chkFirst", "chkSecond",
    "chkThird",    "chkNames",   "chkLimit",  "chkHelper", "FrameView", "FrameDirection", "FrameBest"};
/// The chart's check boxes, hidden when the lists are printed.
constexpr std::array<const char*, 5> kChartCheckBoxes = {"chkFirst", "chkSecond", "chkThird", "chkNames", "chkLimit"};

// Used only for the text of the latitude degrees box.
constexpr QRgb kDarkRedText = qRgb(0x5B, 0, 0);

// Converts through QString::toStdString, so the core rules get UTF-8 text.
std::string ToStd(const QString& text) { return text.toStdString(); }

// Sets any palette role, not only text roles: it is also used with QPalette::Window to set
// backgrounds. The palette is copied, changed in one role and written back, so the other roles
// stay as they were.
void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = control->palette();
    pal.setColor(role, colour);
    control->setPalette(pal);
}

} // namespace

// Counts nested presses in deferredShowing_; while the count is above zero, SetControlShown only
// records requests. Example: Direction_Click takes the count to 1, its RedrawSequence to 2 and the
// cmdTwilights_Click inside that to 3; only when Direction_Click's guard ends and the count
// returns to 0 are the gathered changes applied.
class Form2::DeferredShowing {
public:
    explicit DeferredShowing(Form2& form) : form_(form) { ++form_.deferredShowing_; }
    ~DeferredShowing()
    {
        if (--form_.deferredShowing_ == 0)
            form_.ApplyControlsShown();
    }
    // Copying is barred so that one press cannot lower the count twice.
    DeferredShowing(const DeferredShowing&) = delete;
    DeferredShowing& operator=(const DeferredShowing&) = delete;

private:
    Form2& form_;
};

// Each tool-tip list starts with one empty slot; KeepNameRecords later sizes a list to its record
// count plus one.
Form2::Form2(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form2)
{
    for (auto& tips : tips_)
        tips.resize(1);
}

Form2::~Form2() = default;

// The order matters: the canvas comes first and is lowered last, so it ends beneath every control,
// and OpeningSteps runs only after every control it writes or reads has been made.
void Form2::Load(QWidget* surface)
{
    // The persistent drawing surface lies below every control.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);  // cmdPrint
    MakeDateArea(surface);
    MakePositionArea(surface);
    MakeZoneArea(surface);
    MakeDesignLines(surface);
    MakePlanningArea(surface);
    MakeDisplayFrame(surface);
    MakeFixBox(surface);
    MakeChartControls(surface);
    MakeReadOut(surface);
    MakeBestBodiesFrame(surface);
    // Labels and design lines lie under the entry controls they touch, and
    // the drawing surface under everything.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Each lower() sends the child to the bottom in turn, so labels and lines end under the
        // entry controls; the canvas is lowered after them and goes beneath all.
        if (qobject_cast<QLabel*>(child) || child->objectName().startsWith(QStringLiteral("Line")))
            child->lower();
    }
    canvas_->lower();
    OpeningSteps();

    // The read-out timer polls the pointer position; see Timer1_Timer.
    Timer1_ = new QTimer(surface);
    Timer1_->setInterval(100);
    connect(Timer1_, &QTimer::timeout, this, &Form2::Timer1_Timer);
    Timer1_->start();
    // A rotation cut short by closing the window ends with it.
    vars_.Rotating = 0;
    // Made here but started only by BestBodies while a rotate button is held; each tick is one
    // RotationPass.
    rotationTimer_ = new QTimer(surface);
    rotationTimer_->setInterval(92);
    connect(rotationTimer_, &QTimer::timeout, this, &Form2::RotationPass);
}

void Form2::MakeDateArea(QWidget* s)
{
    MakeLabel(s, "lblDate", QStringLiteral("Date"), {120, 50, 435, 255});
    MakeLabel(s, "lblDay", QStringLiteral("Day"), {600, 50, 345, 255});
    cboDay_ = gui::frame::MakeDayList(s, {960, 50, 615, 315});
    MakeLabel(s, "lblMonth", QStringLiteral("Mo."), {1650, 50, 270, 255});
    cboMonth_ = gui::frame::MakeMonthList(s, {1920, 50, 735, 315});
    MakeLabel(s, "lblYear", QStringLiteral("Yr."), {2760, 50, 225, 255});
    // The year hook and the two list signals below all run the same date check.
    txtYear_ = MakeField(s, "txtYear", kYear, 4, {3000, 50, 495, 285}, "Range 1901 to 2099");

    txtYear_->SetHook([this] { CheckDate(); });
    // The day list's key handler does nothing: the list's own choice by the
    // typed character applies.
    connect(cboDay_, &QComboBox::currentIndexChanged, this, &Form2::CheckDate);
    connect(cboMonth_, &QComboBox::currentIndexChanged, this, &Form2::CheckDate);
}

void Form2::MakePositionArea(QWidget* s)
{
    MakeLabel(s, "lblDRL", QStringLiteral("DR L"), {120, 410, 495, 255});
    txtLDeg_ = MakeField(s, "txtLDeg", kLatitudeDegrees, 2, {960, 410, 375, 285}, "Range 0 to 90");
    // Only the latitude degrees box gets this text colour.
    SetTextColour(txtLDeg_, QPalette::Text, QColor(kDarkRedText));
    MakeLabel(s, "lblLDeg", QStringLiteral("\u00B0"), {1335, 410, 105, 255});
    txtLMin_ = MakeField(s, "txtLMin", kArcmin, 4, {1440, 410, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLMin", QStringLiteral("'"), {1935, 410, 105, 255});
    cboL_ = MakeList(s, "cboL", kLatitudeNames, {2160, 410, 615, 315});
    txtLDeg_->SetPairedMinutes(txtLMin_);

    MakeLabel(s, "lblDRLo", QStringLiteral("DR Lo"), {120, 770, 615, 255});
    txtLoDeg_ = MakeField(s, "txtLoDeg", kLongitudeDegrees, 3, {840, 770, 495, 285}, "Range 0 to 180");
    MakeLabel(s, "lblLoDeg", QStringLiteral("\u00B0"), {1335, 770, 105, 255});
    txtLoMin_ = MakeField(s, "txtLoMin", kArcmin, 4, {1440, 770, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLoMin", QStringLiteral("'"), {1935, 770, 105, 255});
    cboLo_ = MakeList(s, "cboLo", kLongitudeNames, {2160, 770, 615, 315});
    txtLoDeg_->SetPairedMinutes(txtLoMin_);

    // Any change of longitude recomputes the Auto zone; AutoZDCalc returns at once while Manual is
    // chosen.
    txtLoDeg_->SetHook([this] { AutoZDCalc(); });
    txtLoMin_->SetHook([this] { AutoZDCalc(); });
    connect(cboLo_, &QComboBox::currentIndexChanged, this, &Form2::cboLo_Click);
}

void Form2::MakeZoneArea(QWidget* s)
{
    MakeLabel(s, "Label1", QStringLiteral("Select ZD of timepiece:"), {4320, 50, 2415, 255});
    const Rect zoneFrame{4680, 290, 1995, 375};
    QWidget* fraZD = MakeFrame(s, "fraZDAutoManual", zoneFrame);
    optZDAuto_ = MakeOption(fraZD, "optZDAuto", "Auto", {4680, 410, 705, 255}, zoneFrame,
                            "ZD based on longitude alone");
    optZDManual_ = MakeOption(fraZD, "optZDManual", "Manual", {5400, 410, 975, 255}, zoneFrame,
                              "ZD can be set for civil standard time zone");
    MakeLabel(s, "WEZDAutoManual", QStringLiteral("ZD"), {4320, 410, 345, 255}, "Zone Description ");
    MakeLabel(s, "lblWEZD", QStringLiteral("ZD"), {4320, 720, 345, 255}, "Zone Description");
    // The tool tip gives the sign rule: east longitude makes the zone negative.
    txtZDh_ = MakeField(s, "txtZDh", kZoneHours, 3, {4680, 720, 375, 285}, "Range -13 to +12.  Lo E is -.");
    lblZDh_ = MakeLabel(s, "lblZDh", QStringLiteral("h"), {5050, 720, 165, 255});
    cboZDm_ = MakeList(s, "cboZDm", kZoneMinutes, {5280, 720, 615, 315});
    lblZDm_ = MakeLabel(s, "lblZDm", QStringLiteral("m"), {5890, 720, 195, 255});
    chkDST_ = new QCheckBox(s);
    chkDST_->setObjectName(QStringLiteral("chkDST"));
    chkDST_->setToolTip(QStringLiteral("Check if Dayslight Saving is in effect"));
    Put(chkDST_, {6120, 720, 255, 255});
    MakeLabel(s, "lblZDDST", QStringLiteral("DST"), {6370, 720, 435, 255});

    // Auto at opening: the zone box follows the longitude; the minutes list
    // waits, disabled and without a choice, for Manual.
    optZDAuto_->setChecked(true);
    txtZDh_->setEnabled(false);
    txtZDh_->SetColour(BoxColour::Locked);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    cboZDm_->setEnabled(false);

    cmdTwilights_ = MakeButton(s, "cmdTwilights", "Get &Twilight Times/\nMoon Data", {7560, 302, 2175, 495});

    // The predicate the hours box consults because its spec has checkOnlyWhileOption; it also
    // guards against the option having been destroyed.
    txtZDh_->SetOption([this] { return optZDManual_ && optZDManual_->isChecked(); });
    // toggled fires for the option turned off as well as the one turned on; the filter runs each
    // handler once per switch.
    connect(optZDAuto_, &QRadioButton::toggled, this, [this](bool on) { if (on) optZDAuto_Click(); });
    connect(optZDManual_, &QRadioButton::toggled, this, [this](bool on) { if (on) optZDManual_Click(); });
    connect(cmdTwilights_, &QPushButton::clicked, this, &Form2::cmdTwilights_Click);
}

void Form2::MakeDesignLines(QWidget* s)
{
    MakeLine(s, "Line1", 0, 1100, 10455, 1100, 2);
    MakeLine(s, "Line4", 0, 2600, 10455, 2600, 2);
    MakeLine(s, "Line5", 0, 2350, 10455, 2350);
    MakeLine(s, "Line2", 3600, 0, 3600, 1100);
    MakeLine(s, "Line3", 6840, 0, 6840, 1100);
}

void Form2::MakePlanningArea(QWidget* s)
{
    // The whole planning row is hidden at the end of this method and shown by TwilightStage.
    lblEnterTime_ = MakeLabel(s, "lblEnterTime", QStringLiteral("Enter desired ZT for body visibility (hhmm)"),
                              {120, 2685, 3120, 255});
    txtTime_ = MakeField(s, "txtTime", kPlanningTime, 4, {3240, 2640, 495, 285}, "Range 0000 to 2359");
    txtTime_->SetHook([this] { txtTime_Change(); });

    // The class of the planning time, in a frame that takes no clicks.
    QWidget* frmWarning = MakeFrame(s, "frmWarning", {3840, 2610, 900, 380});
    // Clicks pass through the frame and its label to whatever lies beneath.
    frmWarning->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtWarning_ = new QLabel(frmWarning);
    txtWarning_->setObjectName(QStringLiteral("txtWarning"));
    txtWarning_->setAlignment(Qt::AlignCenter);
    txtWarning_->setAutoFillBackground(true);
    QFont warningFont(QStringLiteral("Tahoma"));
    warningFont.setPointSizeF(12);
    txtWarning_->setFont(warningFont);
    // Starting colours only; ShowTimeClass sets text and background for each class.
    SetTextColour(txtWarning_, QPalette::Window, QColor(0, 0, 255));
    SetTextColour(txtWarning_, QPalette::WindowText, QColor(0, 0, 0));
    Put(txtWarning_, {0, 0, 900, 380});

    // One pixel left of its design place, so that the caption ends before
    // the box in the faces drawn here.
    lblMinimumAltitude_ = MakeLabel(s, "lblMinimumAltitude", QStringLiteral("Enter minimum altitude for Sun-Moon Fix"),
                                    {6825, 2680, 3015, 255});
    txtMinimumAltitude_ = MakeField(s, "txtMinimumAltitude", kMinimumAltitude, 2, {9840, 2640, 375, 285},
                                    "Range 0 to 90");
    // The minimum altitude starts at 15 degrees.
    txtMinimumAltitude_->setText(QStringLiteral("15"));
    lblAltDeg_ = MakeLabel(s, "lblAltDeg", QStringLiteral("\u00B0"), {10210, 2640, 135, 255});
    SetShown({lblEnterTime_, txtTime_, txtWarning_, lblMinimumAltitude_, txtMinimumAltitude_, lblAltDeg_}, false);
}

void Form2::MakeDisplayFrame(QWidget* s)
{
    FrameDisplay_ = new QGroupBox(QStringLiteral("Select desired display:"), s);
    FrameDisplay_->setObjectName(QStringLiteral("FrameDisplay"));
    Put(FrameDisplay_, {0, 2895, 10455, 550});
    QWidget* f = FrameDisplay_;
    MakeLabel(f, "lblAz1", QStringLiteral("List/view visible bodies with azimuths from"), {120, 240, 3120, 255},
              "\"Clockwise\"");
    txtLowAz_ = MakeField(f, "txtLowAz", kAzimuth, 3, {3240, 200, 375, 285}, "Range 0 to 360");
    MakeLabel(f, "lblLowAzDeg", QStringLiteral("\u00B0"), {3615, 200, 105, 255});
    MakeLabel(f, "Label2", QStringLiteral("to"), {3720, 240, 225, 255});
    txtHighAz_ = MakeField(f, "txtHighAz", kAzimuth, 3, {3960, 200, 375, 285}, "Range 0 to 360");
    MakeLabel(f, "lblHighAzDeg", QStringLiteral("\u00B0"), {4335, 200, 105, 255});
    txtLowAz_->setText(QStringLiteral("0"));
    txtHighAz_->setText(QStringLiteral("360"));
    CmdVisible_ = MakeButton(f, "CmdVisible", "&List Visible Bodies/Sun-Moon Fix", {4560, 150, 2535, 315});
    CmdView_ = MakeButton(f, "CmdView", "&View Visible Bodies", {7200, 150, 1575, 315});
    MakeLine(f, "Line6", 8880, 100, 8880, 530);
    // Line6 takes the palette's Dark colour as its fill, when the line is found by name.
    if (QWidget* line6 = gui::frame::FindControl(f, QStringLiteral("Line6")))
        SetTextColour(line6, QPalette::Window, line6->palette().color(QPalette::Dark));
    cmdData_ = MakeButton(f, "cmdData", "Star Finder &Data", {9000, 150, 1335, 315});
    // Hidden until TwilightStage shows it with the planning row.
    FrameDisplay_->hide();

    connect(CmdVisible_, &QPushButton::clicked, this, &Form2::CmdVisible_Click);
    connect(CmdView_, &QPushButton::clicked, this, &Form2::CmdView_Click);
    connect(cmdData_, &QPushButton::clicked, this, &Form2::cmdData_Click);
}

void Form2::MakeFixBox(QWidget* s)
{
    // The box drawn round the Sun-Moon fix's lines; what is printed inside
    // shows through it.
    Shape1_ = new QFrame(s);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setFrameShape(QFrame::Box);
    Shape1_->setLineWidth(2);
    Shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden at opening; ApplyOutcome shows it when the core sets showFixBox and hides it on
    // hideFixBox.
    Put(Shape1_, {7245, 7680, 3000, 700});
    Shape1_->hide();
}

void Form2::MakeChartControls(QWidget* s)
{
    const Rect viewFrame{120, 3600, 1455, 1095};
    QGroupBox* FrameView = gui::frame::MakeCaptionedFrame(s, "FrameView", "View", viewFrame);
    optOverhead_ = MakeOption(FrameView, "optOverhead", "Overhead", {240, 3840, 1215, 255}, viewFrame);
    optStarFinder_ = MakeOption(FrameView, "optStarFinder", "\"Star Finder\"", {240, 4080, 1335, 255}, viewFrame);
    optHorizon_ = MakeOption(FrameView, "optHorizon", "Horizon", {240, 4320, 1215, 255}, viewFrame);
    // Overhead is the view at opening; South is the direction at opening.
    optOverhead_->setChecked(true);

    const Rect directionFrame{120, 4800, 1455, 1335};
    QGroupBox* FrameDirection = gui::frame::MakeCaptionedFrame(s, "FrameDirection", "View toward", directionFrame);
    optN_ = MakeOption(FrameDirection, "optN", "North", {240, 5040, 1215, 255}, directionFrame);
    optS_ = MakeOption(FrameDirection, "optS", "South", {240, 5280, 1215, 255}, directionFrame);
    optE_ = MakeOption(FrameDirection, "optE", "East", {240, 5520, 1215, 255}, directionFrame);
    optW_ = MakeOption(FrameDirection, "optW", "West", {240, 5760, 1215, 255}, directionFrame);
    optS_->setChecked(true);

    // The first box's caption takes two lines beside the chart.
    chkFirst_ = gui::frame::MakeCheck(s, "chkFirst", "Show 1st Mag. Stars\nand S.S. Objects", {8520, 3600, 1935, 375});
    chkSecond_ = gui::frame::MakeCheck(s, "chkSecond", "Show 2nd Mag. Stars", {8520, 3960, 1935, 255});
    chkThird_ = gui::frame::MakeCheck(s, "chkThird", "Show 3rd Mag. Stars", {8520, 4200, 1935, 255});
    chkNames_ = gui::frame::MakeCheck(s, "chkNames", "Show Names", {8520, 4440, 1935, 255});
    chkLimit_ = gui::frame::MakeCheck(s, "chkLimit", "Limit azimuth range", {8520, 4680, 1935, 255});
    chkHelper_ = gui::frame::MakeCheck(s, "chkHelper", "Show Helpers", {8520, 4920, 1935, 255});
    // The three magnitude classes start checked.
    for (QCheckBox* box : {chkFirst_.data(), chkSecond_.data(), chkThird_.data()})
        box->setChecked(true);

    // The compass letters: transparent, placed by the view and direction.
    for (const char* name : {"lblN", "lblE", "lblS", "lblW"}) {
        // Top-aligned, so that the letter under the chart ends inside the window.
        QLabel* letter = MakeLabel(s, name, QString::fromLatin1(name + 3), {0, 0, 195, 195});
        letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        letter->setAutoFillBackground(false);
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Every chart control is hidden at opening; lookup is by object name, so the names in
    // kChartControls must match those given above, and a name not found is passed over.
    for (const char* name : kChartControls)
        if (QWidget* control = gui::frame::FindControl(s, QString::fromLatin1(name)))
            control->hide();

    // Overhead and Star Finder share one handler; the one now checked chooses which click method
    // runs.
    for (QRadioButton* option : {optOverhead_.data(), optStarFinder_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optOverhead_->isChecked() ? optOverhead_Click() : optStarFinder_Click();
        });
    connect(optHorizon_, &QRadioButton::toggled, this, [this](bool on) { if (on) optHorizon_Click(); });
    for (QRadioButton* option : {optN_.data(), optS_.data(), optE_.data(), optW_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) Direction_Click(); });
    // These five boxes reset the chart scale and redraw; chkHelper has its own handler. A change
    // of check state by code emits toggled too, so chkHelper_Click's writes also run these
    // redraws.
    for (QCheckBox* box : {chkFirst_.data(), chkSecond_.data(), chkThird_.data(), chkNames_.data(), chkLimit_.data()})
        connect(box, &QCheckBox::toggled, this, [this] {
            canvas_->Record().ResetScale();
            RedrawSequence();
        });
    connect(chkHelper_, &QCheckBox::toggled, this, &Form2::chkHelper_Click);
}

void Form2::MakeReadOut(QWidget* s)
{
    // A boxed, vertically centred label with no text; Timer1_Timer fills these read-outs.
    const auto readOut = [s](const char* name, Rect r, Qt::Alignment alignment) {
        QLabel* label = MakeLabel(s, name, QString(), r);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    MakeLabel(s, "lblBody", QStringLiteral("Name"), {8400, 5760, 480, 255});
    lblBodyName_ = readOut("lblBodyName", {8880, 5760, 1215, 255}, Qt::AlignHCenter);
    MakeLabel(s, "lblAzimuth", QStringLiteral("Azimuth"), {9120, 6120, 600, 255});
    lblAz_ = readOut("lblAz", {9720, 6120, 375, 255}, Qt::AlignRight);
    MakeLabel(s, "Label7", QStringLiteral("\u00B0"), {10095, 6120, 135, 255});
    MakeLabel(s, "lblAltitude", QStringLiteral("Altitude"), {9120, 6480, 600, 255});
    lblAlt_ = readOut("lblAlt", {9720, 6480, 375, 255}, Qt::AlignRight);
    MakeLabel(s, "Label5", QStringLiteral("\u00B0"), {10095, 6480, 135, 255});
    // All eight read-out controls are in kChartControls, so ShowChartControls shows them with the
    // chart.
    for (const char* name : {"lblBody", "lblBodyName", "lblAzimuth", "lblAz", "Label7", "lblAltitude", "lblAlt", "Label5"})
        gui::frame::FindControl(s, QString::fromLatin1(name))->hide();
}

void Form2::MakeBestBodiesFrame(QWidget* s)
{
    const Rect frame{120, 6480, 2175, 1935};
    QGroupBox* FrameBest = gui::frame::MakeCaptionedFrame(s, "FrameBest", "Best Bodies Aid", frame);
    // Turns offsets inside the frame into surface positions: at(120, 240, 735, 255) gives {240,
    // 6720, 735, 255}.
    const auto at = [&frame](int left, int top, int width, int height) {
        return Rect{frame.left + left, frame.top + top, width, height};
    };
    optOff_ = MakeOption(FrameBest, "optOff", "Off", at(120, 240, 735, 255), frame);
    optTwo_ = MakeOption(FrameBest, "optTwo", "Two-body fix", at(120, 480, 1335, 255), frame);
    optThreeBoat_ = MakeOption(FrameBest, "optThreeBoat", "Three-body fix (boat)", at(120, 720, 1920, 255), frame,
                               "Most of horizon and sky available.");
    optThreeBeach_ = MakeOption(FrameBest, "optThreeBeach", "Three-body fix (beach)", at(120, 960, 2000, 255), frame,
                                "Limited horizon or sky available.");
    optOff_->setChecked(true);
    cmdCCW_ = MakeButton(FrameBest, "cmdCCW", "Rotate CCW", {120, 1320, 855, 495});
    cmdCW_ = MakeButton(FrameBest, "cmdCW", "Rotate CW", {1200, 1320, 855, 495});
    // The rotate buttons stay disabled while the template is Off; Template_Click and DisplayView
    // enable them, optOff_Click disables them.
    cmdCCW_->setEnabled(false);
    cmdCW_->setEnabled(false);
    FrameBest->hide();

    connect(optOff_, &QRadioButton::toggled, this, [this](bool on) { if (on) optOff_Click(); });
    for (QRadioButton* option : {optTwo_.data(), optThreeBoat_.data(), optThreeBeach_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) Template_Click(); });
    // A button reports presses of the left mouse button only; leaving it while
    // held counts as letting go.
    connect(cmdCCW_, &QPushButton::pressed, this, [this] { cmdRotate_MouseDown(static_cast<float>(vars_.Pi / 180)); });
    connect(cmdCW_, &QPushButton::pressed, this, [this] { cmdRotate_MouseDown(static_cast<float>(-vars_.Pi / 180)); });
    // Letting go of either button ends the rotation.
    connect(cmdCCW_, &QPushButton::released, this, &Form2::cmdRotate_MouseUp);
    connect(cmdCW_, &QPushButton::released, this, &Form2::cmdRotate_MouseUp);
}

void Form2::OpeningSteps()
{
    // Each write runs the control's handler, as typing or choosing would.
    const QDate today = today_.value_or(QDate::currentDate());
    // today_, when set, replaces the system date. The list index is the day minus one: the 17th is
    // index 16.
    cboDay_->setCurrentIndex(today.day() - 1);       // the date check waits for the month
    cboMonth_->setCurrentIndex(today.month() - 1);   // and for the year
    txtYear_->setText(QString::number(today.year()));  // the year's range, then the date check
    Choose(cboL_, pl::kNorth);
    Choose(cboLo_, pl::kWest);  // the zone description: +0 while the longitude is empty
}

// ---- Options and lists ------------------------------------------------------

void Form2::optZDAuto_Click()
{
    // Auto locks the hours box, hides and resets the minutes to "00", then takes the zone from the
    // longitude.
    txtZDh_->SetColour(BoxColour::Locked);
    txtZDh_->setEnabled(false);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    cboZDm_->setEnabled(false);
    Choose(cboZDm_, "00");
    AutoZDCalc();
}

void Form2::optZDManual_Click()
{
    // The hours stay as Auto left them.
    txtZDh_->SetColour(BoxColour::Normal);
    txtZDh_->setEnabled(true);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, true);
    cboZDm_->setEnabled(true);
}

void Form2::cboLo_Click()
{
    // AutoZDCalc returns at once in Manual mode, so a hemisphere change then leaves the zone as
    // typed.
    if (optZDAuto_->isChecked())
        txtZDh_->SetColour(BoxColour::Locked);
    AutoZDCalc();
}

// ---- Date check and zone description --------------------------------------

void Form2::CheckDate()
{
    // No message before loading or for a valid date; an invalid date shows the core's message and
    // marks vars_.DateError.
    if (!IsLoaded() || !pl::DateIsInvalid(ReadControls()))
        return;
    gui::frame::ShowMessage(this, FromStd(pl::kInvalidDate));
    vars_.DateError = -1;
}

void Form2::AutoZDCalc()
{
    if (!IsLoaded() || !optZDAuto_->isChecked())
        return;
    // The core reads the longitude text and hemisphere and returns the longitude, the zone value
    // and the text for the hours box.
    const core::tools::sight_reduction::AutoZone zone = core::tools::sight_reduction::AutoZDCalc(
        ToStd(txtLoDeg_->text()), ToStd(txtLoMin_->text()), ToStd(cboLo_->currentText()));
    vars_.Lo = zone.Lo;
    vars_.ZD = zone.ZD;
    txtZDh_->setText(FromStd(zone.txtZDh));
    // The box's own check gave it the normal colour; in Auto mode it stays greyed.
    txtZDh_->SetColour(BoxColour::Locked);
}

pl::Form2Controls Form2::ReadControls() const
{
    pl::Form2Controls c;
    // Before loading, the default struct is returned without touching any control.
    if (!IsLoaded())
        return c;
    c.cboDay = ToStd(cboDay_->currentText());
    // The month comes from the item's data, not its index; with no choice (index -1) it is 0.
    c.cboMonth = cboMonth_->currentIndex() < 0 ? 0 : cboMonth_->currentData().toInt();
    c.txtYear = ToStd(txtYear_->text());
    c.txtLDeg = ToStd(txtLDeg_->text());
    c.txtLMin = ToStd(txtLMin_->text());
    c.cboL = ToStd(cboL_->currentText());
    c.txtLoDeg = ToStd(txtLoDeg_->text());
    c.txtLoMin = ToStd(txtLoMin_->text());
    c.cboLo = ToStd(cboLo_->currentText());
    c.optZDManual = optZDManual_->isChecked();
    c.txtZDh = ToStd(txtZDh_->text());
    c.cboZDm = ToStd(cboZDm_->currentText());
    c.chkDST = chkDST_->isChecked();
    c.txtTime = ToStd(txtTime_->text());
    c.txtMinimumAltitude = ToStd(txtMinimumAltitude_->text());
    c.txtLowAz = ToStd(txtLowAz_->text());
    c.txtHighAz = ToStd(txtHighAz_->text());
    return c;
}

// ---- The planning time ---------------------------------------------------------

void Form2::txtTime_Change()
{
    const qsizetype length = txtTime_->text().size();
    // One to three digits is an entry in progress: the time class is hidden. An empty box or a
    // full entry such as "1230" goes to the core's Warning for a class.
    if (length >= 1 && length <= 3) {
        SetControlShown(txtWarning_, false);
        return;
    }
    ShowTimeClass(pl::Warning(ReadControls(), vars_));
}

void Form2::ShowTimeClass(const pl::WarningBox& box)
{
    // With show false the label keeps its state; Unchanged shows the label but keeps its earlier
    // text and colours.
    if (!box.show || !IsLoaded())
        return;
    SetControlShown(txtWarning_, true);
    QColor text;
    QColor background;
    switch (box.timeClass) {
    case pl::TimeClass::Night: text = Qt::white; background = Qt::black; break;
    case pl::TimeClass::Day: text = Qt::black; background = QColor(255, 255, 0); break;
    case pl::TimeClass::Twilight: text = Qt::white; background = QColor(0, 0, 255); break;
    case pl::TimeClass::Unchanged: return;
    }
    txtWarning_->setText(FromStd(pl::TimeClassText(box.timeClass)));
    SetTextColour(txtWarning_, QPalette::WindowText, text);
    SetTextColour(txtWarning_, QPalette::Window, background);
}

// ---- The buttons -------------------------------------------------------------

void Form2::SetControlShown(QWidget* control, bool shown)
{
    // A null control is ignored. Outside any guard the change applies at once; inside one, each
    // control keeps a single entry, the last request wins, and entries keep the order of their
    // first request.
    if (!control)
        return;
    if (deferredShowing_ == 0) {
        control->setVisible(shown);
        return;
    }
    for (auto& [kept, keptShown] : controlsShown_) {
        if (kept == control) {
            keptShown = shown;
            return;
        }
    }
    controlsShown_.emplace_back(control, shown);
}

void Form2::ApplyControlsShown()
{
    // The list is moved out and emptied first, so it is empty afterwards and ready for the next
    // press.
    auto changes = std::move(controlsShown_);
    controlsShown_.clear();
    for (const auto& [control, shown] : changes)
        if (control)
            control->setVisible(shown);
}

void Form2::cmdTwilights_Click()
{
    if (!IsLoaded())
        return;
    // One guard per press, so every show and hide from the core path lands together.
    const DeferredShowing press(*this);
    const pl::PathOutcome outcome = pl::TwilightPath(ReadControls(), vars_, canvas_->Record());
    ApplyOutcome(outcome);
}

void Form2::cmdData_Click()
{
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    const pl::PathOutcome outcome = pl::DataPath(ReadControls(), vars_, canvas_->Record());
    ApplyOutcome(outcome);
}

void Form2::CmdView_Click()
{
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    const pl::PathOutcome outcome = pl::ChartPath(ReadControls(), vars_, canvas_->Record());
    ApplyOutcome(outcome);
    // The chart is drawn only when the core computed a result and the window is still open after
    // any message.
    if (outcome.computed && IsLoaded())
        DisplayChart();
}

void Form2::CmdVisible_Click()
{
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    // The Sun-Moon fix scans the whole day.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const pl::PathOutcome outcome = pl::ListPath(ReadControls(), vars_, canvas_->Record());
    QApplication::restoreOverrideCursor();
    ApplyOutcome(outcome);
}

void Form2::DisplayChart()
{
    if (optHorizon_->isChecked())
        DisplayHorizon();
    else
        DisplayView();
}

void Form2::ApplyOutcome(const pl::PathOutcome& outcome)
{
    // Hides come first; before the first message the gathered changes are applied so the window is
    // up to date behind the modal box.
    if (outcome.hideTimeClass)
        SetControlShown(txtWarning_, false);
    if (outcome.hideChartCheckBoxes)
        for (const char* name : kChartCheckBoxes)
            SetControlShown(gui::frame::FindControl(this, QString::fromLatin1(name)), false);
    if (outcome.hideFixBox)
        SetControlShown(Shape1_, false);
    // The window shows what it has done so far while a message waits.
    if (!outcome.messages.empty())
        ApplyControlsShown();
    for (const std::string& message : outcome.messages) {
        gui::frame::ShowMessage(this, FromStd(message));
        // A message can end with the window closed; nothing after it may touch the controls then.
        if (!IsLoaded())
            return;
    }
    if (outcome.focusPlanningTime)
        txtTime_->setFocus();
    if (outcome.twilightStage)
        TwilightStage();
    if (outcome.clearPlanningTime)
        txtTime_->setText(QString());
    if (outcome.showFixBox)
        SetControlShown(Shape1_, true);
    ShowTimeClass(outcome.timeClass);
    canvas_->ShowChanges();
}

void Form2::TwilightStage()
{
    // Leaves the chart and shows the planning row: the position box and chart controls are hidden,
    // and the entry row and display frame are recoloured and shown.
    SetControlShown(Shape1_, false);
    for (const char* name : kChartControls) {
        // The template's frame stays while its rotate button is held (hiding
        // it would let go of the button); the chart shows it again at once.
        if (vars_.Rotating != 0 && std::string_view(name) == "FrameBest")
            continue;
        SetControlShown(gui::frame::FindControl(this, QString::fromLatin1(name)), false);
    }
    const QColor buttonText = palette().color(QPalette::ButtonText);
    // The time box is an edit, so its typed text uses the Text role; the label and frame use
    // WindowText.
    for (QWidget* control : {static_cast<QWidget*>(lblEnterTime_), static_cast<QWidget*>(txtTime_),
                             static_cast<QWidget*>(FrameDisplay_)})
        SetTextColour(control, control == txtTime_ ? QPalette::Text : QPalette::WindowText, buttonText);
    for (QWidget* control : std::initializer_list<QWidget*>{lblEnterTime_, txtTime_, FrameDisplay_, CmdVisible_,
                                                            cmdData_, lblMinimumAltitude_, txtMinimumAltitude_,
                                                            lblAltDeg_})
        SetControlShown(control, true);
}


// ---- The sky charts ------------------------------------------------------------

pl::ChartControls Form2::ReadChartControls() const
{
    pl::ChartControls c;
    if (!IsLoaded())
        return c;
    // Horizon takes precedence over Star Finder, and Overhead is the fallback; the direction falls
    // back to South and the template to Off.
    c.view = optHorizon_->isChecked()      ? pl::ChartView::Horizon
             : optStarFinder_->isChecked() ? pl::ChartView::StarFinder
                                           : pl::ChartView::Overhead;
    c.facing = optN_->isChecked()   ? pl::Facing::North
               : optE_->isChecked() ? pl::Facing::East
               : optW_->isChecked() ? pl::Facing::West
                                    : pl::Facing::South;
    c.chkFirst = chkFirst_->isChecked();
    c.chkSecond = chkSecond_->isChecked();
    c.chkThird = chkThird_->isChecked();
    c.chkNames = chkNames_->isChecked();
    c.chkLimit = chkLimit_->isChecked();
    c.chkHelper = chkHelper_->isChecked();
    c.template_ = optTwo_->isChecked()          ? pl::BestBodies::TwoBody
                  : optThreeBoat_->isChecked()  ? pl::BestBodies::ThreeBoat
                  : optThreeBeach_->isChecked() ? pl::BestBodies::ThreeBeach
                                                : pl::BestBodies::Off;
    c.txtLowAz = ToStd(txtLowAz_->text());
    c.txtHighAz = ToStd(txtHighAz_->text());
    return c;
}

void Form2::ShowChartControls(const pl::ChartControls& chart)
{
    for (const char* name : kChartControls)
        SetControlShown(gui::frame::FindControl(this, QString::fromLatin1(name)), true);
    for (const pl::CompassLetter& letter : pl::CompassLetters(chart.view, chart.facing)) {
        // Rebuilds the label name from the core's letter: 'E' gives "lblE". A letter is moved only
        // when shown, and names not found are passed over.
        const char name[] = {'l', 'b', 'l', letter.letter, '\0'};
        QWidget* label = gui::frame::FindControl(this, QString::fromLatin1(name));
        if (!label)
            continue;
        if (letter.shown)
            Place(label, letter.left, letter.top, 195, 195);
        SetControlShown(label, letter.shown);
    }
}

void Form2::DisplayView()
{
    if (!IsLoaded())
        return;
    ShowTimeClass(pl::Warning(ReadControls(), vars_));
    const pl::ChartControls chart = ReadChartControls();
    ShowChartControls(chart);
    // Rotation is enabled for any template but never disabled here.
    if (chart.template_ != pl::BestBodies::Off) {
        cmdCCW_->setEnabled(true);
        cmdCW_->setEnabled(true);
    }
    KeepNameRecords(pl::DisplayView(chart, vars_, canvas_->Record()));
    canvas_->ShowChanges();
}

void Form2::DisplayHorizon()
{
    if (!IsLoaded())
        return;
    ShowTimeClass(pl::Warning(ReadControls(), vars_));
    const pl::ChartControls chart = ReadChartControls();
    ShowChartControls(chart);
    // ShowChartControls asked for FrameBest to be shown; inside a guard this later request wins,
    // so the horizon chart hides it without a flash.
    SetControlShown(gui::frame::FindControl(this, QStringLiteral("FrameBest")), false);
    KeepNameRecords(pl::DisplayHorizon(chart, vars_, canvas_->Record()));
    canvas_->ShowChanges();
}

void Form2::KeepNameRecords(const pl::ChartRecords& records)
{
    // Each list's tips are dropped first. A null record list leaves that list's slots empty;
    // otherwise the list gets one slot per record plus one, and each tip is stored at its toolId,
    // which must be below that size: three records give slots 0 to 3.
    for (std::size_t list = 0; list < tips_.size(); ++list) {
        auto& tips = tips_[list];
        for (auto& tip : tips)
            tip.reset();
        if (!records[list])
            continue;
        tips.clear();
        tips.resize(records[list]->size() + 1);
        for (const pl::NameRecord& record : *records[list]) {
            auto tip = std::make_unique<gui::frame::ToolTip>();
            // The tip's parent is the surface only when TipParentFlag is set; width and height
            // come from the record's right-left and bottom-top.
            tip->CreateToolTip(TipParentFlag != 0 ? Surface() : nullptr, FromStd(record.name), record.toolId,
                               record.rect.left, record.rect.top, record.rect.right - record.rect.left,
                               record.rect.bottom - record.rect.top);
            tips[static_cast<std::size_t>(record.toolId)] = std::move(tip);
        }
    }
}

void Form2::RedrawSequence()
{
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    // TwilightsShown is reset before the twilight path reruns, then the chart of the current view
    // is drawn again.
    vars_.TwilightsShown = 0;
    cmdTwilights_Click();
    // The twilight path may show a message that closes the window.
    if (!IsLoaded())
        return;
    if (optHorizon_->isChecked())
        DisplayHorizon();
    else
        DisplayView();
}

// Both views only redraw; Horizon also reruns the chart path through CmdView_Click.
void Form2::optOverhead_Click() { Direction_Click(); }
void Form2::optStarFinder_Click() { Direction_Click(); }

void Form2::optHorizon_Click()
{
    Direction_Click();
    if (IsLoaded())
        CmdView_Click();
}

void Form2::Direction_Click()
{
    // The turn of the polar chart and the shift of the horizon chart follow
    // from the view and direction read at every drawing; the letters are
    // placed by the drawing too.
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    // Scale and drawing record are cleared so the redraw starts from an empty chart.
    canvas_->Record().ResetScale();
    canvas_->Record().Clear();
    SetControlShown(gui::frame::FindControl(this, QStringLiteral("FrameDirection")), true);
    RedrawSequence();
}

void Form2::chkHelper_Click()
{
    // Every helper class is drawn, so the three magnitude boxes are forced on
    // while the helpers show, and come back as they were afterwards.
    canvas_->Record().ResetScale();
    // The saved states live in vars_, so they outlast this call.
    const std::array<QCheckBox*, 3> boxes = {chkFirst_, chkSecond_, chkThird_};
    const std::array<bool*, 3> saved = {&vars_.SavedFirst, &vars_.SavedSecond, &vars_.SavedThird};
    if (chkHelper_->isChecked()) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            *saved[i] = boxes[i]->isChecked();
        for (QCheckBox* box : boxes) {
            // Each of these writes emits toggled, so a box that changes runs its own redraw before
            // the one at the end.
            box->setChecked(true);
            box->setEnabled(false);
        }
    } else {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->setEnabled(true);
            boxes[i]->setChecked(*saved[i]);
        }
    }
    if (IsLoaded())
        RedrawSequence();
}

void Form2::Template_Click()
{
    // The view is drawn first and the template on top of it, so the template stays visible.
    canvas_->Record().ResetScale();
    CmdView_Click();
    if (!IsLoaded())
        return;
    cmdCW_->setEnabled(true);
    cmdCCW_->setEnabled(true);
    pl::DrawTemplate(ReadChartControls().template_, vars_, canvas_->Record());
    canvas_->ShowChanges();
}

void Form2::optOff_Click()
{
    canvas_->Record().ResetScale();
    CmdView_Click();
    if (!IsLoaded())
        return;
    cmdCW_->setEnabled(false);
    cmdCCW_->setEnabled(false);
}

void Form2::cmdRotate_MouseDown(float step)
{
    // The step is kept in vars_ for every RotationPass of this press.
    vars_.RotateStep = step;
    BestBodies();
}

void Form2::cmdRotate_MouseUp()
{
    // Rotating at 0 makes the next RotationPass stop the timer even if a tick is already queued.
    vars_.Rotating = 0;
    if (rotationTimer_)
        rotationTimer_->stop();
    if (IsLoaded())
        canvas_->Record().ResetScale();
}

void Form2::BestBodies()
{
    if (!IsLoaded())
        return;
    const DeferredShowing press(*this);
    // The twilights are redrawn on a cleared canvas before the first turn of the template.
    core::frame::Canvas& canvas = canvas_->Record();
    canvas.ResetScale();
    canvas.Clear();
    pl::DisplayTwilights(ReadControls(), vars_, canvas);
    vars_.Rotating = -1;
    rotatingTemplate_ = ReadChartControls().template_;
    // With no template there is nothing to turn: the press ends at once.
    if (rotatingTemplate_ == pl::BestBodies::Off) {
        vars_.Rotating = 0;
        canvas_->ShowChanges();
        return;
    }
    // Every press turns the template at least one degree; the timer turns it
    // on while the button is held, and the events between two steps (the
    // button let go among them) are handled as they come.
    RotationPass();
    if (vars_.Rotating != 0 && rotationTimer_)
        rotationTimer_->start();
}

void Form2::RotationPass()
{
    // Stops when the button is released or the window is gone; the timer stays stopped until the
    // next press.
    if (vars_.Rotating == 0 || !IsLoaded()) {
        if (rotationTimer_)
            rotationTimer_->stop();
        return;
    }
    const DeferredShowing step(*this);
    // Only the chosen template's angle moves: with the clockwise step, -Pi/180 per tick every 92
    // ms, the two-body angle turns about 10.9 degrees a second.
    if (rotatingTemplate_ == pl::BestBodies::TwoBody)
        vars_.TwoBodyAngle += vars_.RotateStep;
    else
        vars_.ThreeBodyAngle += vars_.RotateStep;
    canvas_->Record().ResetScale();
    canvas_->Record().Clear();
    // Each step redraws everything: twilights first, then the view with the turned template.
    vars_.TwilightsShown = 0;
    cmdTwilights_Click();
    if (IsLoaded())
        DisplayView();
}

// ---- The mouse read-out ------------------------------------------------------------

int Form2::MouseX() const
{
    // Surface coordinates when the surface exists, otherwise screen coordinates.
    return Surface() ? Surface()->mapFromGlobal(QCursor::pos()).x() : QCursor::pos().x();
}

int Form2::MouseY() const
{
    return Surface() ? Surface()->mapFromGlobal(QCursor::pos()).y() : QCursor::pos().y();
}

void Form2::Timer1_Timer()
{
    if (!IsLoaded())
        return;
    const int x = MouseX();
    const int y = MouseY();
    const pl::ChartControls chart = ReadChartControls();
    // The core decides from the view and direction whether the pointer is over the chart and
    // returns the altitude and azimuth text.
    const pl::ReadOut readOut = pl::ChartReadOut(chart.view, chart.facing, vars_.ChartShown != 0, x, y, vars_.Pi);
    if (readOut.over)
        canvas_->setCursor(Qt::CrossCursor);
    else
        canvas_->unsetCursor();
    lblAlt_->setText(FromStd(readOut.altitude));
    lblAz_->setText(FromStd(readOut.azimuth));
    if (!readOut.over) {
        lblBodyName_->setText(QString());
        return;
    }
    // The pointer as the records take it, 16-bit.
    const int px = static_cast<std::int16_t>(x);
    const int py = static_cast<std::int16_t>(y);
    bool found = false;
    // Within a list the first tip holding the point wins, except in list 0 when horizonScanAll is
    // set, where the last one wins; the search stops after the first list with a hit, and no hit
    // clears the name.
    for (std::size_t list = 0; list < tips_.size(); ++list) {
        // On the horizon chart the first list is searched to its end, so the
        // last record holding the point names the body.
        const bool scanAll = readOut.horizonScanAll && list == 0;
        for (const auto& tip : tips_[list]) {
            if (!tip || !tip->PointInBounds(px, py))
                continue;
            lblBodyName_->setText(tip->GetToolTipText());
            found = true;
            if (!scanAll)
                return;
        }
        if (found)
            return;
    }
    lblBodyName_->setText(QString());
}

} // namespace gui::tools::planner
