/*
 * Builds and runs a window with three piloting problems: distance off by two bearings on the left,
 * a fix from cross bearings at upper right, and course made good at lower right. Load creates a
 * full-size canvas, then each problem's entries, its Calculate and Clear buttons, and the
 * separating lines. Each Calculate handler copies its boxes' texts into a core entries struct and
 * passes it to a core::tools::piloting function. An error message is shown and nothing else
 * changes; otherwise results go to the canvas (distance) or to read-only result boxes (fix, CMG).
 * Every handler does nothing until IsLoaded is true.
 */
#include "gui/tools/piloting/form21.h"

#include "core/tools/piloting/bearings.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace gui::tools::piloting {

namespace {

namespace pl = core::tools::piloting;
using core::frame::BoxColour;
using core::frame::ChangeOutcome;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using gui::frame::Choose;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::SetShown;
using pl::RunBox;

// The boxes' rules. The run-distance group runs its rule before each box's
// own check (the rule is the window's clearing hook).
const FieldSpec kCourse{.family = FieldFamily::DecimalField, .limit = 359};
// The 359 limit comes from the spec, but bearingRules later installs change and leave checks that
// read SelectedType on every edit. Switching the option therefore changes what a bearing box
// accepts without rebuilding it.
const FieldSpec kBearing{.family = FieldFamily::DecimalField, .limit = 359};  // the window's rules by type
// The log, clock, tenths and whole specs are used only by the eight run-distance boxes, so only
// that group has HookOrder::ClearFirst.
const FieldSpec kLog{.family = FieldFamily::DecimalField, .limit = 9999.9, .hookOrder = HookOrder::ClearFirst};
// Four characters for the hhmm clock entry, matching the maxLength of 4 given to txtTime1 and
// txtTime2.
const FieldSpec kRunClock{.family = FieldFamily::ClockTimeField, .length = 4, .hookOrder = HookOrder::ClearFirst};
const FieldSpec kRunTenths{.family = FieldFamily::DecimalField, .limit = 99.9, .hookOrder = HookOrder::ClearFirst};
const FieldSpec kRunWhole{.family = FieldFamily::IntegerField, .limit = 99, .hookOrder = HookOrder::ClearFirst};
const FieldSpec kTrueBearing{.family = FieldFamily::DecimalField, .limit = 359.9};
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90};
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
// The fix reads a "," in the minutes as ".", so a pasted "30,5" is 30.5'.
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true};
// Whole degrees for the three CMG bearings, unlike the decimal fix bearings (kTrueBearing, up to
// 359.9).
const FieldSpec kWholeBearing{.family = FieldFamily::IntegerField, .limit = 359};
// The CMG intervals may be times or distances, so they take a plain decimal up to 99999 and get no
// tooltip (nullptr at MakeField).
const FieldSpec kInterval{.family = FieldFamily::DecimalField, .limit = 99999};

// Entries for the hemisphere lists; Load then chooses "N" and "W" as the starting values of both
// columns.
constexpr std::string_view kLatitudeNames[] = {"N", "S"};
constexpr std::string_view kLongitudeNames[] = {"W", "E"};

constexpr const char* kDistanceDescription =
    "    Calculates the distance of a fixed object by two bearings and              the distance and time to "
    "object when object is abeam.          Assumes a constant course and speed, moving towards object.";
constexpr const char* kFixDescription = "Calculates a fix from two cross bearings on charted objects.";
constexpr const char* kCmgDescription =
    "Calculates the course made good (CMG) given three bearings on the same object at different times and the time "
    "or distance intervals between them.  Bearings in whole degrees.  Intervals in time or distance (see Help).";

/// The caption of the course row's unit and of the bearing rows, by type.
struct TypeCaptions {
    // Rows are indexed by the integer value of BearingType in SelectBearingType, so the order must
    // be Relative, True, Magnetic, Compass. Row 0 also supplies the starting bearing captions,
    // because Relative is checked at build time.
    const char* course;   // nullptr: unchanged (the row is hidden)
    const char* bearing;
};
// Example: selecting Magnetic uses row 2, which sets the course unit and both bearing captions to
// "° Magnetic".
constexpr TypeCaptions kCaptions[] = {
    {nullptr, "\u00B0 Relative (off the bow)"},
    {"\u00B0 True", "\u00B0 True"},
    {"\u00B0 Magnetic", "\u00B0 Magnetic"},
    {"\u00B0 Compass", "\u00B0 Compass"},
};

// Every box text goes through here before reaching the core functions, which take std::string.
std::string ToStd(const QString& text) { return text.toStdString(); }

/// A result box: borderless, read-only, on the window's background.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, Rect r)
{
    // The box is parented to the surface, which owns it as a Qt child; the raw pointer is only
    // kept in a QPointer member.
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrame(false);
    box->setReadOnly(true);
    // No focus keeps the result out of the tab order and out of keyboard editing.
    box->setFocusPolicy(Qt::NoFocus);
    QPalette pal = box->palette();
    // The base colour is copied from the parent's window colour, so the read-only box reads like a
    // caption.
    pal.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    box->setPalette(pal);
    Put(box, r);
    // Hidden until a successful Calculate shows it.
    box->hide();
    return box;
}

} // namespace

// Only the window id is set here; all controls are built later in Load, which is why the handlers
// test IsLoaded.
Form21::Form21(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form21) {}

void Form21::Load(QWidget* surface)
{
    // The canvas is created first and sized to the whole surface; lower() at the end of Load puts
    // it beneath every control built after it.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);
    MakeDistanceProblem(surface);
    MakeFixProblem(surface);
    MakeCourseMadeGoodProblem(surface);
    // The thick lines between the three problems.
    MakeLine(surface, "Line1", 5640, 0, 5640, 6255, 2);
    MakeLine(surface, "Line2", 5640, 3240, 11310, 3240, 2);
    canvas_->lower();

    // Done after both problems exist, because the lists are made in MakeFixProblem.
    Choose(cboL1_, "N");
    Choose(cboLo1_, "W");
    Choose(cboL2_, "N");
    Choose(cboLo2_, "W");
}

// ---- Distance by two bearings ---------------------------------------------------

void Form21::MakeDistanceProblem(QWidget* s)
{
    QLabel* description = MakeLabel(s, "Label1", QString::fromUtf8(kDistanceDescription), {120, 60, 4830, 600});
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Option coordinates below are relative to this group box, not to the surface.
    auto* frame = new QGroupBox(QStringLiteral("Bearings are"), s);
    frame->setObjectName(QStringLiteral("Frame1"));
    Put(frame, {120, 690, 5400, 555});
    const auto option = [frame](const char* name, const char* caption, Rect r) {
        auto* o = new QRadioButton(QString::fromUtf8(caption), frame);
        o->setObjectName(QString::fromLatin1(name));
        Put(o, r);
        return o;
    };
    // optRel is placed first and then checked below, before any toggled connection exists, so
    // building the options does not call SelectBearingType.
    optRel_ = option("optRel", "Relative (bow)", {120, 240, 1455, 255});
    optTrue_ = option("optTrue", "True", {1800, 240, 735, 255});
    optMag_ = option("optMag", "Magnetic", {2760, 240, 1095, 255});
    optComp_ = option("optComp", "Compass", {4080, 240, 1095, 255});
    optRel_->setChecked(true);
    const std::pair<QRadioButton*, pl::BearingType> types[] = {{optRel_, pl::BearingType::Relative},
                                                                {optTrue_, pl::BearingType::True},
                                                                {optMag_, pl::BearingType::Magnetic},
                                                                {optComp_, pl::BearingType::Compass}};
    for (const auto& [o, type] : types)
        connect(o, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on)
                SelectBearingType(type);
        });

    lblVesselCourse_ = MakeLabel(s, "lblVesselCourse", QStringLiteral("Vessel Course"), {120, 1350, 1935, 195});
    txtCourse_ = MakeField(s, "txtCourse", kCourse, 3, {2160, 1320, 495, 285}, "Range 0 to 359");
    lblCourse_ = MakeLabel(s, "lblCourse", QStringLiteral("\u00B0 True"), {2700, 1350, 2055, 195});
    // Hidden to start because Relative is the default type, and a relative bearing needs no vessel
    // course.
    SetShown({lblVesselCourse_, txtCourse_, lblCourse_}, false);

    // The lambdas capture this, not a type, so SelectedType is read at each check.
    const auto bearingRules = [this](FieldWidget* box) {
        box->SetRules([this](std::string_view text) { return pl::BearingChangeCheck(SelectedType(), text); },
                      [this](std::string_view text) { return pl::BearingLeaveAllowed(SelectedType(), text); });
    };
    const char* bearingTip = "Range 1 to 90 if relative; 0 to 359 otherwise";
    MakeLabel(s, "lblBearing1", QStringLiteral("First bearing to object"), {120, 1710, 1935, 195});
    txtBearing1_ = MakeField(s, "txtBearing1", kBearing, 3, {2160, 1680, 495, 285}, bearingTip);
    lblB1_ = MakeLabel(s, "lblB1", FromStd(kCaptions[0].bearing), {2700, 1710, 2055, 195});
    MakeLabel(s, "lblBearing2", QStringLiteral("Second bearing to object"), {120, 2070, 1935, 195});
    txtBearing2_ = MakeField(s, "txtBearing2", kBearing, 3, {2160, 2040, 495, 285}, bearingTip);
    lblB2_ = MakeLabel(s, "lblB2", FromStd(kCaptions[0].bearing), {2700, 2070, 2055, 195});
    // Applied after creation, replacing whatever the kBearing spec alone would enforce.
    bearingRules(txtBearing1_);
    bearingRules(txtBearing2_);

    MakeRunDistance(s);

    auto* calculate = MakeButton(s, "cmdCalculateD", "Calculate &Distance", {120, 3960, 1815, 375});
    auto* clear = MakeButton(s, "cmdClearD", "Clea&r", {2040, 3960, 855, 375});
    connect(calculate, &QPushButton::clicked, this, &Form21::cmdCalculateD_Click);
    connect(clear, &QPushButton::clicked, this, &Form21::cmdClearD_Click);
    // The distance results are printed below this line.
    MakeLine(s, "Line3", 0, 4440, 5640, 4440);
}

// Makes the eight run-distance boxes. Each one is stored in run_ at its RunBox index, and each
// gets a clearing hook that runs ApplyRunRule with that box's RunBox.
void Form21::MakeRunDistance(QWidget* s)
{
    MakeLabel(s, "lblRunDistance", QStringLiteral("Distance traveled between bearings"), {120, 2430, 3015, 195});
    auto* box = new QFrame(s);
    box->setObjectName(QStringLiteral("Frame2"));
    box->setFrameShape(QFrame::Box);
    Put(box, {120, 2640, 5400, 1200});

    // spec is a reference, which is safe here because every FieldSpec it names is a
    // namespace-level constant.
    struct Entry {
        RunBox box;
        const char* name;
        const FieldSpec& spec;
        int maxLength;
        Rect rect;
        const char* tip;
    };
    const Entry entries[] = {
        {RunBox::Log1, "txtLog1", kLog, 6, {660, 2730, 735, 285}, "Range 0 to 9999.9"},
        {RunBox::Log2, "txtLog2", kLog, 6, {2460, 2730, 735, 285}, "Range 0 to 9999.9"},
        {RunBox::Time1, "txtTime1", kRunClock, 4, {1380, 3090, 495, 285}, "Range 0000 to 2359"},
        {RunBox::Time2, "txtTime2", kRunClock, 4, {3240, 3090, 495, 285}, "Range 0000 to 2359"},
        {RunBox::Dist, "txtDist", kRunTenths, 4, {1020, 3450, 495, 285}, "Range 0 to 99.9"},
        {RunBox::Speed, "txtSpeed", kRunTenths, 4, {2820, 3450, 495, 285}, "Range 0 to 99.9"},
        {RunBox::Timeh, "txtTimeh", kRunWhole, 2, {4440, 3450, 375, 285}, "Range 0 to 99"},
        {RunBox::Timem, "txtTimem", kRunWhole, 2, {4950, 3450, 375, 285}, "Range 0 to 99 or 59"},
    };
    for (const Entry& e : entries) {
        FieldWidget* field = MakeField(s, e.name, e.spec, e.maxLength, e.rect, e.tip);
        // Copied out of the loop variable so the hook captures the value rather than a reference
        // to a temporary.
        const RunBox which = e.box;
        field->SetClearHook([this, which] { ApplyRunRule(which); });
        run_[static_cast<std::size_t>(which)] = field;
    }
    // The run time's hours are tested only on leaving, its minutes only on
    // change, against the limit the hours set.
    RunField(RunBox::Timeh)->SetRules(
        [](std::string_view) {
            // Changing the hours checks nothing itself; it only asks for the clearing hook, so the
            // run rule's greying updates as the hours are typed.
            ChangeOutcome out;
            out.runClearHook = true;
            return out;
        },
        [](std::string_view text) { return pl::RunHoursLeaveAllowed(text); });
    RunField(RunBox::Timem)->SetRules(
        [this](std::string_view text) {
            // A missing hours box is passed as an empty string, so the minutes check still gets a
            // text to compare against.
            const FieldWidget* hours = RunField(RunBox::Timeh);
            return pl::RunMinutesChangeCheck(text, hours ? ToStd(hours->text()) : std::string());
        },
        [](std::string_view) { return true; });

    const std::pair<const char*, Rect> captions[] = {
        {"Log1", {240, 2760, 375, 195}},         {"nm", {1440, 2760, 255, 195}},
        {"Log2", {2040, 2760, 375, 195}},        {"nm", {3240, 2760, 255, 195}},
        {"Time1 (hhmm)", {240, 3120, 1125, 195}}, {"Time2 (hhmm)", {2040, 3120, 1125, 195}},
        {"Distance", {240, 3480, 735, 195}},     {"nm", {1560, 3480, 255, 195}},
        {"OR", {1920, 3480, 255, 195}},          {"Speed", {2280, 3480, 495, 195}},
        {"kn", {3360, 3480, 195, 195}},          {"Run Time", {3660, 3480, 735, 195}},
        {"h", {4830, 3480, 120, 195}},           {"m", {5340, 3480, 165, 195}},
    };
    // Gives the fourteen captions the names lblRun1 through lblRun14 in table order.
    int n = 0;
    for (const auto& [caption, rect] : captions)
        MakeLabel(s, ("lblRun" + std::to_string(++n)).c_str(), QString::fromUtf8(caption), rect);
    // Lowered after the captions exist, so the frame's border does not cover the boxes and labels
    // inside it.
    box->lower();
}

// No range check: box must be one of the RunBox values used to fill run_.
FieldWidget* Form21::RunField(RunBox box) const { return run_[static_cast<std::size_t>(box)]; }

// Reads the texts of all eight run boxes, with any missing box given as empty, and asks
// RunDistanceRule which boxes to grey for the box that changed. Boxes marked Greyed are disabled
// and coloured Locked; the other listed boxes are enabled in the normal colour. Boxes that the
// rule does not return keep their current state.
void Form21::ApplyRunRule(RunBox changed)
{
    pl::RunTexts texts;
    for (std::size_t i = 0; i < run_.size(); ++i)
        texts[i] = run_[i] ? ToStd(run_[i]->text()) : std::string();
    // RunTexts is filled by position in run_, so its order must match the RunBox index order.
    for (const auto& [box, state] : pl::RunDistanceRule(changed, texts)) {
        FieldWidget* field = RunField(box);
        if (!field)
            continue;
        const bool greyed = state == pl::RunBoxState::Greyed;
        field->setEnabled(!greyed);
        field->SetColour(greyed ? BoxColour::Locked : BoxColour::Normal);
    }
}

// Returns the first checked option among True, Magnetic and Compass. Relative is the fallback,
// including when no option is checked or the options do not exist yet.
pl::BearingType Form21::SelectedType() const
{
    if (optTrue_ && optTrue_->isChecked())
        return pl::BearingType::True;
    if (optMag_ && optMag_->isChecked())
        return pl::BearingType::Magnetic;
    if (optComp_ && optComp_->isChecked())
        return pl::BearingType::Compass;
    return pl::BearingType::Relative;
}

// Ignored before Load completes, so captions are never set on controls that do not exist.
void Form21::SelectBearingType(pl::BearingType type)
{
    if (!IsLoaded())
        return;
    // Entries made under the old type are wiped first, since their values would be read under the
    // new type's rules.
    cmdClearD_Click();
    const TypeCaptions& captions = kCaptions[static_cast<std::size_t>(type)];
    // Example: going from True to Relative hides the course row and leaves lblCourse_ with "°
    // True", because row 0 has no course caption.
    SetShown({lblVesselCourse_, txtCourse_, lblCourse_}, type != pl::BearingType::Relative);
    if (captions.course)
        lblCourse_->setText(QString::fromUtf8(captions.course));
    lblB1_->setText(QString::fromUtf8(captions.bearing));
    lblB2_->setText(QString::fromUtf8(captions.bearing));
}

void Form21::cmdClearD_Click()
{
    if (!IsLoaded())
        return;
    // Clearing the record and calling ShowChanges removes the printed distance results from the
    // canvas.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (FieldWidget* box : {txtCourse_.data(), txtBearing1_.data(), txtBearing2_.data(), RunField(RunBox::Dist),
                             RunField(RunBox::Speed), RunField(RunBox::Timeh), RunField(RunBox::Timem),
                             RunField(RunBox::Log1), RunField(RunBox::Log2), RunField(RunBox::Time1),
                             RunField(RunBox::Time2)})
        box->clear();
    // All empty: every box of the run is enabled in the window's colour.
    for (const auto& field : run_) {
        field->setEnabled(true);
        field->SetColour(BoxColour::Normal);
    }
}

// Reads all eleven distance entries as raw text. All parsing and checking is done by
// DistanceByTwoBearings.
void Form21::cmdCalculateD_Click()
{
    if (!IsLoaded())
        return;
    pl::TwoBearingsEntries e;
    e.txtCourse = ToStd(txtCourse_->text());
    e.txtBearing1 = ToStd(txtBearing1_->text());
    e.txtBearing2 = ToStd(txtBearing2_->text());
    e.txtLog1 = ToStd(RunField(RunBox::Log1)->text());
    e.txtLog2 = ToStd(RunField(RunBox::Log2)->text());
    e.txtTime1 = ToStd(RunField(RunBox::Time1)->text());
    e.txtTime2 = ToStd(RunField(RunBox::Time2)->text());
    e.txtDist = ToStd(RunField(RunBox::Dist)->text());
    e.txtSpeed = ToStd(RunField(RunBox::Speed)->text());
    e.txtTimeh = ToStd(RunField(RunBox::Timeh)->text());
    e.txtTimem = ToStd(RunField(RunBox::Timem)->text());
    const pl::TwoBearingsResult result = pl::DistanceByTwoBearings(e);
    // A non-empty message means the entries were rejected; the canvas keeps what it showed before.
    if (!result.message.empty()) {
        gui::frame::ShowMessage(this, FromStd(result.message));
        return;
    }
    // The results are written into the canvas record and appear only once ShowChanges repaints.
    pl::PrintTwoBearings(result, canvas_->Record());
    canvas_->ShowChanges();
}

// ---- Fix by cross bearings ------------------------------------------------------

void Form21::MakeFixProblem(QWidget* s)
{
    MakeLabel(s, "Label20", QString::fromUtf8(kFixDescription), {5760, 60, 5160, 195});
    // The checkbox's state goes into the core entries as chkReciprocal and is unchecked again by
    // Clear.
    chkReciprocal_ = gui::frame::MakeCheck(s, "chkReciprocal", "Use reciprocal bearings", {5760, 330, 2535, 255});
    MakeLabel(s, "Label21", QStringLiteral("Bearing 1"), {6240, 660, 975, 195});
    MakeLabel(s, "Label22", QStringLiteral("Bearing 2"), {8880, 660, 975, 195});

    // Two columns, one per object; the second is the first moved right.
    struct Column {
        // dx is the horizontal shift of the second column (2640). The pointer-to-member fields let
        // one loop fill both columns' members.
        int dx;
        const char* bearing;
        const char* latName;
        const char* lonName;
        const char* latDeg;
        const char* latMin;
        const char* lat;
        const char* lonDeg;
        const char* lonMin;
        const char* lon;
        QPointer<FieldWidget>* bg;
        QPointer<FieldWidget>* fields[4];
        QPointer<QComboBox>* lists[2];
    };
    const Column columns[] = {
        {0, "txtBg1", "L1", "Lo1", "txtL1Deg", "txtL1Min", "cboL1", "txtLo1Deg", "txtLo1Min", "cboLo1", &txtBg1_,
         {&txtL1Deg_, &txtL1Min_, &txtLo1Deg_, &txtLo1Min_}, {&cboL1_, &cboLo1_}},
        {2640, "txtBg2", "L2", "Lo2", "txtL2Deg", "txtL2Min", "cboL2", "txtLo2Deg", "txtLo2Min", "cboLo2", &txtBg2_,
         {&txtL2Deg_, &txtL2Min_, &txtLo2Deg_, &txtLo2Min_}, {&cboL2_, &cboLo2_}},
    };
    int n = 0;
    // A single counter across both columns names the captions lblFix1, lblFix2, and so on, with no
    // repeats.
    const auto caption = [&n, s](const QString& text, Rect r) {
        MakeLabel(s, ("lblFix" + std::to_string(++n)).c_str(), text, r);
    };
    for (const Column& c : columns) {
        const int x = c.dx;
        *c.bg = MakeField(s, c.bearing, kTrueBearing, 5, {6240 + x, 900, 615, 285}, "Range 0 to 359.9");
        caption(QStringLiteral("\u00B0T"), {6870 + x, 930, 255, 195});

        // Latitude row: degrees up to 90, minutes, and an N/S list.
        caption(QString::fromLatin1(c.latName), {5760 + x, 1290, 375, 195});
        *c.fields[0] = MakeField(s, c.latDeg, kLatitudeDegrees, 2, {6360 + x, 1260, 375, 285}, "Range 0 to 90");
        caption(QStringLiteral("\u00B0"), {6750 + x, 1260, 135, 255});
        *c.fields[1] = MakeField(s, c.latMin, kArcmin, 4, {6885 + x, 1260, 495, 285}, "Range 0 to 59.9");
        caption(QStringLiteral("'"), {7395 + x, 1260, 135, 255});
        *c.lists[0] = MakeList(s, c.lat, kLatitudeNames, {7545 + x, 1260, 615, 315});

        // Longitude row: degrees up to 180, minutes, and a W/E list, with the same layout as the
        // latitude row.
        caption(QString::fromLatin1(c.lonName), {5760 + x, 1680, 375, 195});
        *c.fields[2] = MakeField(s, c.lonDeg, kLongitudeDegrees, 3, {6240 + x, 1650, 495, 285}, "Range 0 to 180");
        caption(QStringLiteral("\u00B0"), {6750 + x, 1650, 135, 255});
        *c.fields[3] = MakeField(s, c.lonMin, kArcmin, 4, {6885 + x, 1650, 495, 285}, "Range 0 to 59.9");
        caption(QStringLiteral("'"), {7395 + x, 1650, 135, 255});
        *c.lists[1] = MakeList(s, c.lon, kLongitudeNames, {7545 + x, 1650, 615, 315});

        (*c.fields[0])->SetPairedMinutes(*c.fields[1]);
        (*c.fields[2])->SetPairedMinutes(*c.fields[3]);
    }

    auto* calculate = MakeButton(s, "cmdCalculateF2", "Calculate &Fix from Cross Bearings", {5760, 2100, 2895, 375});
    auto* clear = MakeButton(s, "cmdClearF2", "Cle&ar", {10200, 2100, 855, 375});
    connect(calculate, &QPushButton::clicked, this, &Form21::cmdCalculateF2_Click);
    connect(clear, &QPushButton::clicked, this, &Form21::cmdClearF2_Click);

    // The fix captions and the separation warning are hidden until a fix is calculated.
    Label26_ = MakeLabel(s, "Label26", QStringLiteral("Fix L"), {5760, 2610, 495, 195});
    txtFixL_ = MakeResultBox(s, "txtFixL", {6300, 2580, 1215, 285});
    Label27_ = MakeLabel(s, "Label27", QStringLiteral("Fix Lo"), {7680, 2610, 555, 195});
    txtFixLo_ = MakeResultBox(s, "txtFixLo", {8280, 2580, 1335, 285});
    // The warning text comes from the core constant, so it matches the check that sets
    // separationWarning.
    Label28_ = MakeLabel(s, "Label28", FromStd(pl::kSeparationWarning), {5760, 2940, 5400, 195});
    SetShown({Label26_, Label27_, Label28_}, false);
}

void Form21::cmdCalculateF2_Click()
{
    if (!IsLoaded())
        return;
    // Hidden first, so a warning from an earlier fix does not stay up after a calculation that
    // fails or raises no warning.
    Label28_->hide();
    pl::CrossBearingsEntries e;
    e.txtBg1 = ToStd(txtBg1_->text());
    e.txtBg2 = ToStd(txtBg2_->text());
    e.chkReciprocal = chkReciprocal_->isChecked();
    e.txtL1Deg = ToStd(txtL1Deg_->text());
    e.txtL1Min = ToStd(txtL1Min_->text());
    e.cboL1 = ToStd(cboL1_->currentText());
    e.txtLo1Deg = ToStd(txtLo1Deg_->text());
    e.txtLo1Min = ToStd(txtLo1Min_->text());
    e.cboLo1 = ToStd(cboLo1_->currentText());
    e.txtL2Deg = ToStd(txtL2Deg_->text());
    e.txtL2Min = ToStd(txtL2Min_->text());
    e.cboL2 = ToStd(cboL2_->currentText());
    e.txtLo2Deg = ToStd(txtLo2Deg_->text());
    e.txtLo2Min = ToStd(txtLo2Min_->text());
    e.cboLo2 = ToStd(cboLo2_->currentText());
    const pl::CrossBearingsResult fix = pl::FixByCrossBearings(e);
    if (!fix.message.empty()) {
        gui::frame::ShowMessage(this, FromStd(fix.message));
        return;
    }
    // A successful fix clears the distance problem's drawing from the shared canvas.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    txtFixL_->setText(FromStd(fix.txtFixL));
    txtFixLo_->setText(FromStd(fix.txtFixLo));
    SetShown({Label26_, txtFixL_, Label27_, txtFixLo_}, true);
    // The warning line is shown only when the core reports it.
    Label28_->setVisible(fix.separationWarning);
}

// The hemisphere lists keep their current choice; only the text boxes, the result display and the
// reciprocal check are reset.
void Form21::cmdClearF2_Click()
{
    if (!IsLoaded())
        return;
    for (FieldWidget* box : {txtBg1_.data(), txtBg2_.data(), txtL1Deg_.data(), txtL1Min_.data(), txtLo1Deg_.data(),
                             txtLo1Min_.data(), txtL2Deg_.data(), txtL2Min_.data(), txtLo2Deg_.data(),
                             txtLo2Min_.data()})
        box->clear();
    SetShown({Label26_, Label27_, txtFixL_, txtFixLo_, Label28_}, false);
    chkReciprocal_->setChecked(false);
}

// ---- Course made good -----------------------------------------------------------

void Form21::MakeCourseMadeGoodProblem(QWidget* s)
{
    QLabel* description = MakeLabel(s, "Label30", QString::fromUtf8(kCmgDescription), {5760, 3330, 5400, 795});
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // degrees selects each column's form: a bearing gets 3 characters, a width of 495, a range tip
    // and a trailing degree sign, while an interval gets 5 characters, a width of 615 and no tip.
    struct Column {
        const char* heading;
        const char* box;
        const FieldSpec& spec;
        int left;
        bool degrees;
        QPointer<FieldWidget>* field;
    };
    const Column columns[] = {
        {"1st Bearing", "txtB1", kWholeBearing, 5760, true, &txtB1_},
        {"1st Interval", "txtI1", kInterval, 6840, false, &txtI1_},
        {"2nd Bearing", "txtB2", kWholeBearing, 7920, true, &txtB2_},
        {"2nd Interval", "txtI2", kInterval, 9000, false, &txtI2_},
        {"3rd Bearing", "txtB3", kWholeBearing, 10080, true, &txtB3_},
    };
    // Headings and degree signs share one counter, so the five columns produce lblCmg1 through
    // lblCmg8.
    int n = 0;
    for (const Column& c : columns) {
        MakeLabel(s, ("lblCmg" + std::to_string(++n)).c_str(), QString::fromLatin1(c.heading),
                  {c.left, 4200, 975, 195});
        *c.field = MakeField(s, c.box, c.spec, c.degrees ? 3 : 5, {c.left, 4440, c.degrees ? 495 : 615, 285},
                             c.degrees ? "Range 0 to 359" : nullptr);
        if (c.degrees)
            MakeLabel(s, ("lblCmg" + std::to_string(++n)).c_str(), QStringLiteral("\u00B0"),
                      {c.left + 510, 4440, 135, 255});
    }

    auto* calculate = MakeButton(s, "cmdCalculateC", "Calculate &CMG", {5760, 4980, 1695, 375});
    auto* clear = MakeButton(s, "cmdClearC", "Cl&ear", {10200, 4980, 855, 375});
    connect(calculate, &QPushButton::clicked, this, &Form21::cmdCalculateC_Click);
    connect(clear, &QPushButton::clicked, this, &Form21::cmdClearC_Click);
    Label14_ = MakeLabel(s, "Label14", QStringLiteral("CMG"), {7680, 5070, 375, 195});
    txtResultCourse_ = MakeResultBox(s, "txtResultCourse", {8160, 5040, 735, 285});
    // txtResultCourse_ starts hidden from MakeResultBox, so only the caption needs hiding here.
    Label14_->hide();
}

void Form21::cmdCalculateC_Click()
{
    if (!IsLoaded())
        return;
    const pl::ThreeBearingsEntries e{ToStd(txtB1_->text()), ToStd(txtB2_->text()), ToStd(txtB3_->text()),
                                     ToStd(txtI1_->text()), ToStd(txtI2_->text())};
    // The first call passes false: bearings that are out of order are not yet taken as crossing
    // north.
    pl::CmgResult result = pl::CourseMadeGood(e, false);
    if (result.status == pl::CmgStatus::AskOutOfOrder) {
        // Yes: the bearings lie on both sides of north, for this calculation only.
        const bool overNorth = gui::frame::AskYesNo(this, FromStd(result.message));
        // IsLoaded is tested again after the question, so no box is read if the window was
        // unloaded while the question was open.
        if (!IsLoaded() || !overNorth)
            return;
        // Recomputed with the crossing allowed, for this calculation only.
        result = pl::CourseMadeGood(e, true);
    }
    // Any status other than Found, including AskOutOfOrder from the second call, ends in a message
    // with no result shown.
    if (result.status != pl::CmgStatus::Found) {
        gui::frame::ShowMessage(this, FromStd(result.message));
        return;
    }
    // As with the fix, a CMG result clears the distance drawing from the canvas.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    txtResultCourse_->setText(FromStd(result.txtResultCourse));
    SetShown({Label14_, txtResultCourse_}, true);
}

// Only the CMG boxes and result are cleared; the other two problems are left untouched.
void Form21::cmdClearC_Click()
{
    if (!IsLoaded())
        return;
    for (FieldWidget* box : {txtB1_.data(), txtB2_.data(), txtB3_.data(), txtI1_.data(), txtI2_.data()})
        box->clear();
    SetShown({Label14_, txtResultCourse_}, false);
}

} // namespace gui::tools::piloting
