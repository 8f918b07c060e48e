/*
 * Builds the noon-sight tool window, in which the navigator first gets the zone time of local
 * apparent noon (LAN) and then reduces a noon sight from the observed time, sextant altitude,
 * horizon and atmosphere entries. Load creates every control, wires each one's change to a
 * handler, and then runs OpeningSteps, whose writes fire those handlers as typing would.
 * ReadControls copies every control into one Form5Controls record. The core noon functions read
 * that record together with vars_, the state the window shares with them, and draw into the canvas
 * record. Changing any input of the zone time of LAN calls ClearResults, which empties the drawing
 * and the observed time and hides the Noon Sight button. That button shows again only after
 * cmdLAN_Click succeeds or an observed time passes its check.
 */
#include "gui/tools/noon/form5.h"

#include "core/tools/noon/noon_form.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "core/tools/sight_reduction/altitude.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace gui::tools::noon {

namespace {

namespace noon = core::tools::noon;
namespace sr = core::tools::sight_reduction;
using core::frame::BoxColour;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using core::frame::UnitCheck;
using gui::frame::Choose;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeField;
using gui::frame::MakeFrame;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::SetShown;

// The rules of the window's boxes. The inputs of the zone time of LAN clear
// every result before their own check.
const FieldSpec kYear{.family = FieldFamily::YearField, .keyFilter = false, .hookOrder = HookOrder::ClearFirst};
// The longitude degrees run from 0 to 180, and a change clears the results before the box's own
// check runs.
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180, .keyFilter = false,
                                  .hookOrder = HookOrder::ClearFirst};
// The position readers read a "," in the minutes as ".", so a pasted "12,5" is 12.5'.
const FieldSpec kLongitudeMinutes{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true,
                                  .hookOrder = HookOrder::ClearFirst};
// The zone hours run from -13 to +12. They are checked only while the Manual option is on (see
// SetOption in MakeZoneTimeOfLAN), because in Auto mode the box is written from the longitude.
const FieldSpec kZoneHours{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13,
                           .checkOnlyWhileOption = true, .hookOrder = HookOrder::ClearFirst};
// The observed time has its own check and leave rule (noon_inputs.h).
const FieldSpec kObservedTime{.family = FieldFamily::ClockTimeField, .length = 6, .check = FieldCheck::HookOnly};
// The DR latitude is checked only while the "DR L was" option is selected (see MakeSunAndBearing).
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90, .checkOnlyWhileOption = true};
const FieldSpec kLatitudeMinutes{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true};
// The sextant altitude degrees allow up to 140.
const FieldSpec kHsDegrees{.family = FieldFamily::IntegerField, .limit = 140};
const FieldSpec kDmsMinutes{.family = FieldFamily::DmsMinutesField};
const FieldSpec kSeconds{.family = FieldFamily::IntegerField, .limit = 59};
// The index error degrees run from 0 to 9.
const FieldSpec kIEDegrees{.family = FieldFamily::IntegerField, .limit = 9};
// The height of eye has no range check; only its field length of 4 limits it.
const FieldSpec kHeightOfEye{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
const FieldSpec kDipShortDistance{.family = FieldFamily::DecimalField, .commaAlso = true, .check = FieldCheck::None};
// The temperature allows only a leading "-" and a decimal point. It is not checked on leaving the
// box, and its range depends on the unit that SetUnit reports.
const FieldSpec kTemperature{.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-",
                             .leaveCheck = false, .unitCheck = UnitCheck::Temperature};
// The pressure range depends on the unit, and a value outside it shows the given out-of-range
// text.
const FieldSpec kPressure{.family = FieldFamily::DecimalField, .leaveCheck = false, .unitCheck = UnitCheck::Pressure,
                          .outOfRangeText = "OutofRange"};

// The list contents, in display order. Choose in OpeningSteps selects the opening entries by text.
constexpr std::string_view kLongitudeNames[] = {noon::kWest, noon::kEast};
constexpr std::string_view kLatitudeNames[] = {noon::kNorth, noon::kSouth};
// Auto zone mode forces "00"; only Manual shows this list.
constexpr std::string_view kZoneMinutes[] = {"00", "30", "45"};
constexpr std::string_view kIndexError[] = {sr::kIeOnTheArc, sr::kIeOffTheArcReading, sr::kIeOffTheArcValue};
constexpr std::string_view kHeightUnits[] = {sr::kHeFeet, sr::kHeInches, sr::kHeMetres, sr::kHeCentimetres};
constexpr std::string_view kDipShortUnits[] = {sr::kDsFeet, sr::kDsYards, sr::kDsMeters, sr::kDsStatuteMiles,
                                               sr::kDsNauticalMiles};
constexpr std::string_view kTemperatureUnits[] = {noon::kFahrenheit, noon::kCelsius};
constexpr std::string_view kPressureUnits[] = {noon::kInchesHg, noon::kMillibars};

// Converts Qt text into the std::string fields of Form5Controls.
std::string ToStd(const QString& text) { return text.toStdString(); }

/// A captioned frame whose options form one group.
/// Connects an option's selection (not its deselection) to a handler.
template <class Handler>
void OnSelected(QRadioButton* option, QObject* context, Handler handler)
{
    // An exclusive group emits toggled for the button that goes off as well as the one that comes
    // on. Filtering on "on" runs one handler per change. setChecked calls made before this
    // connection run no handler.
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool on) {
        if (on)
            handler();
    });
}

} // namespace

// Only the base is set up here; the controls are created in Load.
Form5::Form5(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form5) {}

Form5::~Form5() = default;

// Creates the controls in layout order, then fixes the stacking, and last of all writes the
// opening values. The writes must come after every control exists, because their handlers reach
// across groups; AutoZDCalc, for example, reads the longitude and zone boxes.
void Form5::Load(QWidget* surface)
{
    // The persistent drawing surface lies below every control.
    canvas_ = new gui::frame::CanvasWidget(surface);
    // Other code can find the canvas by this object name.
    canvas_->setObjectName(QStringLiteral("canvas"));
    // The canvas spans the whole surface, so every drawn result lands beneath the controls.
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    // The base class creates the print button.
    ToolWindow::Load(surface);  // cmdPrint
    MakeZoneTimeOfLAN(surface);
    MakeObservedTime(surface);
    MakeSunAndBearing(surface);
    MakeAltitudeEntries(surface);
    MakeAtmosphereAndPresentation(surface);
    MakeDiagramLabels(surface);
    MakeDesignLines(surface);
    // Labels and design lines lie under the entry controls they touch, and
    // the drawing surface under everything.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Plain labels and the design lines are lowered. The N, S and Z diagram labels are left
        // alone so that they stay above the canvas and the lines.
        if ((qobject_cast<QLabel*>(child) && child != lblN_ && child != lblS_ && child != lblZ_) ||
            child->objectName().startsWith(QStringLiteral("Line")))
            child->lower();
    }
    // The canvas is lowered last, so it sits beneath everything that was lowered in the loop.
    canvas_->lower();
    // OpeningSteps runs last, once every control and connection exists.
    OpeningSteps();
}

// Builds the date, the DR longitude, the zone description with its Auto/Manual mode and DST, and
// the button that gets the zone time of LAN.
void Form5::MakeZoneTimeOfLAN(QWidget* s)
{
    MakeLabel(s, "lblDate", QStringLiteral("Date"), {20, 40, 375, 255});
    MakeLabel(s, "lblDay", QStringLiteral("Day"), {480, 40, 345, 255});
    cboDay_ = gui::frame::MakeDayList(s, {840, 0, 615, 315});
    MakeLabel(s, "lblMonth", QStringLiteral("Mo."), {1500, 40, 270, 255});
    cboMonth_ = gui::frame::MakeMonthList(s, {1780, 0, 735, 315});
    MakeLabel(s, "lblYear", QStringLiteral("Yr."), {2535, 40, 225, 255});
    // A four-digit year; the tooltip gives its range as 1901 to 2099.
    txtYear_ = MakeField(s, "txtYear", kYear, 4, {2760, 30, 495, 285}, "Range 1901 to 2099");

    MakeLabel(s, "lblDRLo", QStringLiteral("DR Lo"), {20, 520, 615, 255});
    txtLoDeg_ = MakeField(s, "txtLoDeg", kLongitudeDegrees, 3, {720, 480, 375, 285}, "Range 0 to 180");
    MakeLabel(s, "lblLoDeg", QStringLiteral("\u00B0"), {1095, 480, 105, 255});
    txtLoMin_ = MakeField(s, "txtLoMin", kLongitudeMinutes, 4, {1200, 480, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLoMin", QStringLiteral("'"), {1695, 480, 105, 255});
    cboLo_ = MakeList(s, "cboLo", kLongitudeNames, {1800, 480, 615, 315});
    // Pairs the minutes box with the degrees box so that the degrees check can lock the minutes at
    // the limit, as optDRL_Click relies on for latitude.
    txtLoDeg_->SetPairedMinutes(txtLoMin_);

    MakeLabel(s, "lblSelectZD", QStringLiteral("Select ZD of timepiece:"), {20, 840, 2400, 255});
    MakeLabel(s, "lblZDAutoManual", QStringLiteral("ZD"), {120, 1080, 255, 255}, "Zone Description ");
    // Options receive surface coordinates together with their frame's rect. Fields inside a frame
    // are converted by hand instead (see inFrame in MakeSunAndBearing).
    const Rect zoneFrame{480, 1080, 1935, 255};
    QWidget* fraZD = MakeFrame(s, "fraZDAutoManual", zoneFrame);
    optZDAuto_ = MakeOption(fraZD, "optZDAuto", "Auto", {840, 1080, 735, 195}, zoneFrame,
                            "ZD based on longitude alone");
    optZDManual_ = MakeOption(fraZD, "optZDManual", "Manual", {1560, 1080, 855, 195}, zoneFrame,
                              "ZD can be set for civil standard time zone");
    MakeLabel(s, "lblZD", QStringLiteral("ZD"), {120, 1500, 255, 255}, "Zone Description");
    txtZDh_ = MakeField(s, "txtZDh", kZoneHours, 3, {480, 1440, 375, 285}, "Range -13 to +12.  Lo E is -.");
    lblZDh_ = MakeLabel(s, "lblZDh", QStringLiteral("h"), {855, 1480, 135, 255});
    cboZDm_ = MakeList(s, "cboZDm", kZoneMinutes, {1080, 1440, 615, 315});
    lblZDm_ = MakeLabel(s, "lblZDm", QStringLiteral("m"), {1695, 1480, 165, 255});
    chkDST_ = new QCheckBox(s);
    chkDST_->setObjectName(QStringLiteral("chkDST"));
    chkDST_->setToolTip(QStringLiteral("Check if Dayslight Saving is in effect"));
    Put(chkDST_, {1920, 1500, 255, 200});
    MakeLabel(s, "lblDST", QStringLiteral("DST"), {2175, 1500, 375, 255});

    cmdLAN_ = MakeButton(s, "cmdLAN", "Get &Zone Time of LAN", {480, 1920, 2415, 375});

    // Auto at opening: the zone box follows the longitude, the minutes are 00.
    optZDAuto_->setChecked(true);
    txtZDh_->setEnabled(false);
    txtZDh_->SetColour(BoxColour::Locked);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    Choose(cboZDm_, "00");

    // One clearing action, shared by every input of the zone time of LAN.
    const auto clear = [this] { ClearResults(); };
    txtYear_->SetClearHook(clear);
    // The year's ClearFirst order clears the results before this date check runs.
    txtYear_->SetHook([this] { CheckDate(); });
    for (FieldWidget* box : {txtLoDeg_.data(), txtLoMin_.data()}) {
        box->SetClearHook(clear);
        // A longitude edit recomputes the automatic zone description.
        box->SetHook([this] { AutoZDCalc(); });
    }
    txtZDh_->SetClearHook(clear);
    // Gates the zone hours check on Manual mode, matching kZoneHours' checkOnlyWhileOption.
    txtZDh_->SetOption([this] { return optZDManual_ && optZDManual_->isChecked(); });

    // A day or month change checks the date first and then clears the results.
    for (QComboBox* date : {cboDay_.data(), cboMonth_.data()}) {
        connect(date, &QComboBox::currentIndexChanged, this, [this] {
            CheckDate();
            ClearResults();
        });
    }
    // The hemisphere flips the sign of the automatic zone, so the zone is recomputed after
    // clearing.
    connect(cboLo_, &QComboBox::currentIndexChanged, this, [this] {
        ClearResults();
        AutoZDCalc();
    });
    // The zone minutes and the DST box change the zone time without touching the longitude, so
    // they only clear.
    connect(cboZDm_, &QComboBox::currentIndexChanged, this, &Form5::ClearResults);
    connect(chkDST_, &QCheckBox::toggled, this, &Form5::ClearResults);
    // Selecting Auto or Manual changes the zone mode; each selection runs its own handler.
    OnSelected(optZDAuto_, this, [this] { optZDAuto_Click(); });
    OnSelected(optZDManual_, this, [this] { optZDManual_Click(); });
    // Runs the full zone-time-of-LAN computation.
    connect(cmdLAN_, &QPushButton::clicked, this, &Form5::cmdLAN_Click);
}

// Builds the observed zone time box; its checks live in the core noon inputs.
void Form5::MakeObservedTime(QWidget* s)
{
    MakeLabel(s, "lblTime", QStringLiteral("Observed ZT of LAN (hhmmss)"), {120, 4200, 2385, 255});
    txtTime_ = MakeField(s, "txtTime", kObservedTime, 6, {2520, 4150, 735, 285},
                         "Range 111328 to 124427 (121328 to 134427 if DST) for Auto ZD");
    // Every change of the time re-checks it, which shows or hides the Noon Sight button.
    txtTime_->SetHook([this] { txtTime_Change(); });
    // Whether the focus may leave the box is decided by the core from all the controls and vars_.
    txtTime_->SetLeaveRule([this] { return noon::ObservedTimeLeaveAllowed(ReadControls(), vars_); });
}

void Form5::MakeSunAndBearing(QWidget* s)
{
    // The sun's limb; Lower is selected at opening.
    const Rect limbFrame{3480, 0, 3360, 390};
    QGroupBox* fraLimb = MakeCaptionedFrame(s, "fraSunLimb", "Sun Limb", limbFrame);
    optLower_ = MakeOption(fraLimb, "optLower", "Lower", {4440, 120, 855, 195}, limbFrame);
    optUpper_ = MakeOption(fraLimb, "optUpper", "Upper", {5640, 120, 855, 195}, limbFrame);
    optLower_->setChecked(true);

    // Nothing in this group is selected at opening, so ReadControls reports AtLAN::None until the
    // user picks one.
    const Rect lanFrame{3480, 400, 3720, 1020};
    QGroupBox* fraLAN = MakeCaptionedFrame(s, "fraAtLAN", "At LAN (select one)", lanFrame);
    optAzN_ = MakeOption(fraLAN, "optAzN", "sun was to north", {3600, 620, 1575, 195}, lanFrame);
    optAzS_ = MakeOption(fraLAN, "optAzS", "sun was to south", {3600, 850, 1575, 195}, lanFrame);
    optDRL_ = MakeOption(fraLAN, "optDRL", "DR L was", {3600, 1080, 1095, 195}, lanFrame);
    // Converts surface coordinates into coordinates within the frame. For example, {4800, 1080}
    // inside a frame at {3480, 400} becomes {1320, 680}.
    const auto inFrame = [&lanFrame](Rect r) {
        return Rect{r.left - lanFrame.left, r.top - lanFrame.top, r.width, r.height};
    };
    txtDRLDeg_ = MakeField(fraLAN, "txtDRLDeg", kLatitudeDegrees, 2, inFrame({4800, 1080, 375, 285}), "Range 0 to 90");
    MakeLabel(fraLAN, "lblDRLDeg", QStringLiteral("\u00B0"), inFrame({5175, 1080, 105, 255}));
    txtDRLMin_ = MakeField(fraLAN, "txtDRLMin", kLatitudeMinutes, 4, inFrame({5280, 1080, 495, 285}), "Range 0 to 59.9");
    MakeLabel(fraLAN, "lblDRLMin", QStringLiteral("'"), inFrame({5775, 1080, 105, 255}));
    cboDRL_ = MakeList(fraLAN, "cboDRL", kLatitudeNames, inFrame({5880, 1080, 615, 315}));
    txtDRLDeg_->SetPairedMinutes(txtDRLMin_);
    // Gates the latitude check so that it runs only while "DR L was" is selected.
    const auto drl = [this] { return optDRL_ && optDRL_->isChecked(); };
    txtDRLDeg_->SetOption(drl);
    // Their change check restores the window colour; while they are not read
    // they stay grey.
    for (FieldWidget* box : {txtDRLDeg_.data(), txtDRLMin_.data()}) {
        // A box's change check restores the normal colour. When the latitude is not in use, this
        // hook greys the boxes again.
        box->SetHook([this] {
            if (optDRL_ && !optDRL_->isChecked())
                LockDRLatitude();
        });
    }
    // The latitude starts locked, because "DR L was" is not selected at opening.
    LockDRLatitude();

    OnSelected(optAzN_, this, [this] { optAz_Click(); });
    OnSelected(optAzS_, this, [this] { optAz_Click(); });
    OnSelected(optDRL_, this, [this] { optDRL_Click(); });
}

// Builds the sextant altitude, the index error and the horizon entries; the handlers for their
// format and horizon changes belong to altitude_.
void Form5::MakeAltitudeEntries(QWidget* s)
{
    MakeLabel(s, "lblHsFormat", QStringLiteral("hs/IE format"), {3480, 1485, 915, 195},
              "Sextant Altitude/Index Error format");
    const Rect formatFrame{4440, 1485, 1935, 195};
    QWidget* fraFormat = MakeFrame(s, "fraHsFormat", formatFrame);
    optHsDMm_ = MakeOption(fraFormat, "optHsDMm", "DM.m", {4560, 1485, 735, 195}, formatFrame);
    optHsDMS_ = MakeOption(fraFormat, "optHsDMS", "DMS", {5520, 1485, 735, 195}, formatFrame);
    optHsDMm_->setChecked(true);
    // One predicate, shared by the hs and IE minutes boxes, so both follow the same format choice.
    const auto dms = [this] { return optHsDMS_ && optHsDMS_->isChecked(); };

    MakeLabel(s, "lblHs", QStringLiteral("hs"), {3480, 1750, 255, 255}, "Sextant Altitude");
    txtHsDeg_ = MakeField(s, "txtHsDeg", kHsDegrees, 3, {3840, 1710, 495, 285}, "Range 0 to 140");
    MakeLabel(s, "lblHsDeg", QStringLiteral("\u00B0"), {4335, 1710, 105, 255});
    txtHsMin_ = MakeField(s, "txtHsMin", kDmsMinutes, 4, {4440, 1710, 495, 285}, "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    txtHsMin_->SetDmsMode(dms);
    MakeLabel(s, "lblHsMin", QStringLiteral("'"), {4935, 1710, 105, 255});
    txtHsSec_ = MakeField(s, "txtHsSec", kSeconds, 2, {5040, 1710, 495, 285}, "Range 0 to 59");
    lblHsSec_ = MakeLabel(s, "lblHsSec", QStringLiteral("\""), {5535, 1710, 105, 255});

    MakeLabel(s, "lblIE", QStringLiteral("IE"), {3480, 2095, 255, 255}, "Index Error");
    txtIEdeg_ = MakeField(s, "txtIEdeg", kIEDegrees, 1, {4080, 2055, 255, 285}, "Range 0 to 9; to right of index mark");
    MakeLabel(s, "lblIEdeg", QStringLiteral("\u00B0"), {4335, 2055, 105, 255});
    txtIEmin_ = MakeField(s, "txtIEmin", kDmsMinutes, 4, {4440, 2055, 495, 285}, "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    txtIEmin_->SetDmsMode(dms);
    MakeLabel(s, "lblIEMin", QStringLiteral("'"), {4935, 2055, 105, 255});
    txtIESec_ = MakeField(s, "txtIESec", kSeconds, 0, {5040, 2055, 495, 285}, "Range 0 to 59");
    lblIEsec_ = MakeLabel(s, "lblIEsec", QStringLiteral("\""), {5535, 2055, 105, 255});
    cboIE_ = MakeList(s, "cboIE", kIndexError, {5640, 2055, 1575, 315});
    // The seconds boxes are hidden at opening, because DM.m is the opening format.
    SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, false);

    MakeLabel(s, "lblHorizon", QStringLiteral("Horizon"), {3480, 2400, 600, 255});
    const Rect horizonFrame{4080, 2400, 3180, 195};
    QWidget* fraHorizon = MakeFrame(s, "fraHorizon", horizonFrame);
    optHorizonNatural_ = MakeOption(fraHorizon, "optHorizonNatural", "Natural", {4200, 2400, 915, 195}, horizonFrame);
    optHorizonArtificial_ =
        MakeOption(fraHorizon, "optHorizonArtificial", "Artificial", {5160, 2400, 1035, 195}, horizonFrame);
    optHorizonDipShort_ =
        MakeOption(fraHorizon, "optHorizonDipShort", "Dip Short", {6240, 2400, 1020, 195}, horizonFrame);
    // Natural horizon is the opening choice, so the dip-short distance entries start hidden.
    optHorizonNatural_->setChecked(true);

    lblHE_ = MakeLabel(s, "lblHE", QStringLiteral("HE"), {3480, 2665, 255, 255}, "Height of Eye");
    txtHE_ = MakeField(s, "txtHE", kHeightOfEye, 4, {3840, 2625, 495, 285}, "Max. 4 characters");
    cboHE_ = MakeList(s, "cboHE", kHeightUnits, {4560, 2625, 615, 315});
    lblDsDist_ = MakeLabel(s, "lblDsDist", QStringLiteral("Ds distance"), {3480, 3010, 1035, 255},
                           "Distance to dip short horizon");
    txtDsDist_ = MakeField(s, "txtDsDist", kDipShortDistance, 5, {4560, 2970, 615, 285}, "Limited to five characters");
    cboDsUnit_ = MakeList(s, "cboDsUnit", kDipShortUnits, {5280, 2970, 1335, 315});
    SetShown({lblDsDist_, txtDsDist_, cboDsUnit_}, false);

    OnSelected(optHsDMm_, this, [this] { altitude_.optHsDMm_Click(); });
    OnSelected(optHsDMS_, this, [this] { altitude_.optHsDMS_Click(); });
    // All three horizon options share one handler.
    for (QRadioButton* option : {optHorizonNatural_.data(), optHorizonArtificial_.data(), optHorizonDipShort_.data()})
        OnSelected(option, this, [this] { altitude_.optHorizon_Click(); });
}

// Builds the temperature and pressure entries, the choice of how the Ho corrections are presented,
// and the Noon Sight button.
void Form5::MakeAtmosphereAndPresentation(QWidget* s)
{
    MakeLabel(s, "lblStdT_P", QStringLiteral("Std. temp. and press."), {3450, 3315, 1590, 255});
    const Rect stdFrame{5040, 3315, 1695, 195};
    QWidget* fraStdTP = MakeFrame(s, "fraStdTP", stdFrame);
    optStdTPYes_ = MakeOption(fraStdTP, "OptStdTPYes", "Yes", {5160, 3315, 735, 195}, stdFrame);
    optStdTPNo_ = MakeOption(fraStdTP, "optStdTPNo", "No", {6000, 3315, 615, 195}, stdFrame);
    // Standard temperature and pressure are the default, so their entries start hidden but already
    // hold the standard values.
    optStdTPYes_->setChecked(true);

    lblTemperature_ = MakeLabel(s, "lblTemperature", QStringLiteral("Temp."), {3480, 3580, 465, 255});
    txtTemperature_ = MakeField(s, "txtTemperature", kTemperature, 4, {3960, 3540, 495, 285},
                                "Range -40 to 130 (F) or -40 to 55 (C)");
    lblTempDeg_ = MakeLabel(s, "lblTempDeg", QStringLiteral("\u00B0"), {4455, 3540, 105, 255});
    cboTemperature_ = MakeList(s, "cboTemperature", kTemperatureUnits, {4560, 3540, 495, 315});
    lblPressure_ = MakeLabel(s, "lblPressure", QStringLiteral("Press."), {5160, 3580, 465, 255});
    txtPressure_ = MakeField(s, "txtPressure", kPressure, 5, {5640, 3540, 615, 285},
                             "Range 28 to 32 (in Hg) or 950 to 1100 (mb)");
    cboPressure_ = MakeList(s, "cboPressure", kPressureUnits, {6360, 3540, 855, 315});
    // The range checks read the unit currently chosen in the list. An empty text is returned once
    // the list is gone.
    txtTemperature_->SetUnit([this] { return cboTemperature_ ? cboTemperature_->currentText() : QString(); });
    txtPressure_->SetUnit([this] { return cboPressure_ ? cboPressure_->currentText() : QString(); });
    txtTemperature_->setText(FromStd(noon::kStandardTemperature));
    txtPressure_->setText(FromStd(noon::kStandardPressure));
    SetShown({lblTemperature_, txtTemperature_, lblTempDeg_, cboTemperature_, lblPressure_, txtPressure_,
              cboPressure_},
             false);

    MakeLabel(s, "lblHoCorrs", QStringLiteral("Show Ho corrections as"), {3480, 3855, 1710, 195});
    const Rect presentationFrame{5200, 3855, 2060, 195};
    QWidget* fraHo = MakeFrame(s, "fraHoCorrs", presentationFrame);
    optHoSRForm_ = MakeOption(fraHo, "optHoSRForm", "SR Form", {5200, 3855, 930, 195}, presentationFrame,
                              "Main, Add'l, etc.");
    optHoParameters_ = MakeOption(fraHo, "optHoParameters", "Parameters", {6135, 3855, 1125, 195}, presentationFrame,
                                  "Refraction, parallax, etc.");
    optHoSRForm_->setChecked(true);

    cmdNoonSight_ = MakeButton(s, "cmdNoonSight", "&Noon Sight", {4080, 4080, 2415, 375});
    // The button stays hidden until a zone time of LAN is computed or a usable observed time is
    // entered.
    cmdNoonSight_->hide();

    OnSelected(optStdTPYes_, this, [this] { altitude_.OptStdTPYes_Click(); });
    OnSelected(optStdTPNo_, this, [this] { altitude_.optStdTPNo_Click(); });
    connect(cboTemperature_, &QComboBox::currentIndexChanged, this, [this] { altitude_.cboTemperature_Click(); });
    connect(cboPressure_, &QComboBox::currentIndexChanged, this, [this] { altitude_.cboPressure_Click(); });
    // Either presentation option rewrites the form when a sight is already showing.
    OnSelected(optHoSRForm_, this, [this] { optHoCorrections_Click(); });
    OnSelected(optHoParameters_, this, [this] { optHoCorrections_Click(); });
    connect(cmdNoonSight_, &QPushButton::clicked, this, &Form5::cmdNoonSight_Click);
}

void Form5::MakeDiagramLabels(QWidget* s)
{
    // The compass letters of the meridian diagram are drawn in a fixed-width font and stay hidden
    // until a sight is reduced.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    lblN_ = MakeLabel(s, "lblN", QStringLiteral("N"), {4080, 7920, 135, 195});
    lblS_ = MakeLabel(s, "lblS", QStringLiteral("S"), {6900, 7920, 135, 195});
    lblZ_ = MakeLabel(s, "lblZ", QStringLiteral("Z"), {5505, 6240, 135, 195});
    for (QLabel* label : {lblN_.data(), lblS_.data(), lblZ_.data()}) {
        label->setFont(courier);
        label->setAutoFillBackground(false);  // transparent over the diagram
        label->hide();
    }
}

void Form5::MakeDesignLines(QWidget* s)
{
    // Line4 and Line7 span the full design width of the window.
    const int right = WindowDesignValues().widthTwips;
    MakeLine(s, "Line1", 3360, 0, 3360, 4500);
    MakeLine(s, "Line2", 0, 2400, 3360, 2400);
    MakeLine(s, "Line3", 0, 4080, 3360, 4080);
    MakeLine(s, "Line4", 0, 4500, right, 4500, 2);
    MakeLine(s, "Line5", 3840, 4500, 3840, 8300);
    MakeLine(s, "Line6", 0, 7200, 3840, 7200);
    MakeLine(s, "Line7", 0, 8300, right, 8300, 2);
}

// Writes the opening values. Each write runs the control's handler, so the order matters: the date
// check must wait until the day, month and year are all in place.
void Form5::OpeningSteps()
{
    // Each write runs the control's handler, as typing or choosing would.
    vars_.LANComputed = 0;
    vars_.LANBlockCurrent = false;
    // today_ can stand in for the current date; without it the system date is used.
    const QDate today = today_.value_or(QDate::currentDate());
    // The lists are indexed from the first day and from January, so the 15th selects index 14.
    cboDay_->setCurrentIndex(today.day() - 1);       // the date check waits for the month
    cboMonth_->setCurrentIndex(today.month() - 1);   // and for the year
    txtYear_->setText(QString::number(today.year()));  // the year's range, then the date check

    // Choose runs the hemisphere handler, which computes the automatic zone from the still-empty
    // longitude.
    Choose(cboLo_, noon::kWest);  // the zone description: +0 while the longitude is empty
    Choose(cboDRL_, noon::kNorth);
    Choose(cboIE_, sr::kIeOnTheArc);
    Choose(cboHE_, sr::kHeFeet);
    Choose(cboDsUnit_, sr::kDsYards);
    Choose(cboTemperature_, noon::kFahrenheit);
    Choose(cboPressure_, noon::kInchesHg);
}

// ---- The clearing step, date and zone ---------------------------------------------

void Form5::ClearResults()
{
    // Handlers can fire during Load, before the window counts as loaded, and then do nothing.
    if (!IsLoaded())
        return;
    // Marks the TIME OF LAN block as stale, so a later noon sight omits it (see
    // cmdNoonSight_Click).
    vars_.LANBlockCurrent = false;
    if (canvas_) {
        canvas_->Record().Clear();
        canvas_->ShowChanges();
    }
    if (txtTime_)
        txtTime_->clear();
    if (cmdNoonSight_)
        cmdNoonSight_->hide();
    for (QLabel* label : {lblN_.data(), lblS_.data(), lblZ_.data()}) {
        if (label)
            label->hide();
    }
}

// Checks only the date fields, so that an impossible date is reported as soon as it is entered.
void Form5::CheckDate()
{
    if (!IsLoaded() || !cboDay_ || !cboMonth_ || !txtYear_)
        return;
    noon::Form5Controls date;
    date.cboDay = ToStd(cboDay_->currentText());
    // The month number comes from the item's data; when nothing is selected (index -1) the month
    // is 0.
    date.cboMonth = cboMonth_->currentIndex() < 0 ? 0 : cboMonth_->currentData().toInt();
    date.txtYear = ToStd(txtYear_->text());
    if (noon::CheckDate(date) == noon::DateCheck::Invalid)
        gui::frame::ShowMessage(this, FromStd(sr::kInvalidDate));
}

// Works out the zone description from the DR longitude.
void Form5::AutoZDCalc()
{
    if (!IsLoaded() || !txtLoDeg_ || !txtLoMin_ || !cboLo_ || !txtZDh_ || !optZDAuto_)
        return;
    // Lo and ZD are stored in vars_ in both modes. Only Auto mode writes the result into the zone
    // box.
    const sr::AutoZone zone =
        sr::AutoZDCalc(ToStd(txtLoDeg_->text()), ToStd(txtLoMin_->text()), ToStd(cboLo_->currentText()));
    vars_.Lo = zone.Lo;
    vars_.ZD = zone.ZD;
    if (!optZDAuto_->isChecked())
        return;
    // A text the box already holds runs no check (it would clear the results).
    txtZDh_->setText(FromStd(zone.txtZDh));
    // The box's own check gave it the normal colour; in Auto mode it stays greyed.
    if (txtZDh_)
        txtZDh_->SetColour(BoxColour::Locked);
}

// Runs on every edit of the observed time.
void Form5::txtTime_Change()
{
    if (!IsLoaded() || !cmdNoonSight_)
        return;
    // The core decides both whether the button shows and whether the value is out of range.
    const noon::ObservedTimeOutcome outcome = noon::ObservedTimeCheck(ReadControls(), vars_);
    cmdNoonSight_->setVisible(outcome.buttonShown);
    // An out-of-range time turns red and reports it; any other value is given the normal colour.
    txtTime_->SetColour(outcome.outOfRange ? BoxColour::Red : BoxColour::Normal);
    if (outcome.outOfRange)
        gui::frame::ShowMessage(this, FromStd(core::frame::kOutOfRange));
}

// ---- Option groups and lists ---------------------------------------------------------

void Form5::optZDAuto_Click()
{
    // Returns to Auto mode: the box is locked and greyed, the minutes list is hidden and reset to
    // 00, and the zone is recomputed from the longitude.
    ClearResults();
    txtZDh_->setEnabled(false);
    txtZDh_->SetColour(BoxColour::Locked);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    Choose(cboZDm_, "00");
    AutoZDCalc();
}

// Manual mode unlocks the hours and shows the minutes list. The current hours value is kept.
void Form5::optZDManual_Click()
{
    ClearResults();
    txtZDh_->SetColour(BoxColour::Normal);
    txtZDh_->setEnabled(true);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, true);
}

// Disables and greys the DR latitude boxes and their hemisphere list.
void Form5::LockDRLatitude()
{
    for (FieldWidget* box : {txtDRLDeg_.data(), txtDRLMin_.data()}) {
        box->setEnabled(false);
        box->SetColour(BoxColour::Locked);
    }
    cboDRL_->setEnabled(false);
}

// Either bearing choice makes the DR latitude unused.
void Form5::optAz_Click() { LockDRLatitude(); }

// Enables the DR latitude entries.
void Form5::optDRL_Click()
{
    for (FieldWidget* box : {txtDRLDeg_.data(), txtDRLMin_.data()}) {
        box->setEnabled(true);
        box->SetColour(BoxColour::Normal);
    }
    cboDRL_->setEnabled(true);
    // The minutes follow the degrees' rule again: locked at 90.
    txtDRLDeg_->RunChangeCheck();
}

// Runs when the presentation of the Ho corrections changes.
void Form5::optHoCorrections_Click()
{
    // The form is written again in the other presentation, when there is a
    // sight to write: the button shows only for a usable observed time.
    if (IsLoaded() && cmdNoonSight_ && !cmdNoonSight_->isHidden())
        cmdNoonSight_Click();
}

// ---- The computations ------------------------------------------------------------------

noon::Form5Controls Form5::ReadControls() const
{
    // Until the window is loaded, this default record is returned as it is.
    noon::Form5Controls c;
    if (!IsLoaded())
        return c;
    c.cboDay = ToStd(cboDay_->currentText());
    c.cboMonth = cboMonth_->currentIndex() < 0 ? 0 : cboMonth_->currentData().toInt();
    c.txtYear = ToStd(txtYear_->text());
    c.txtLoDeg = ToStd(txtLoDeg_->text());
    c.txtLoMin = ToStd(txtLoMin_->text());
    c.cboLo = ToStd(cboLo_->currentText());
    c.optZDManual = optZDManual_->isChecked();
    c.txtZDh = ToStd(txtZDh_->text());
    c.cboZDm = ToStd(cboZDm_->currentText());
    c.chkDST = chkDST_->isChecked();
    c.txtTime = ToStd(txtTime_->text());

    c.optUpper = optUpper_->isChecked();
    // When no "At LAN" option is selected, the record holds AtLAN::None.
    c.atLAN = optAzN_->isChecked()   ? noon::AtLAN::SunToNorth
              : optAzS_->isChecked() ? noon::AtLAN::SunToSouth
              : optDRL_->isChecked() ? noon::AtLAN::DRLatitude
                                     : noon::AtLAN::None;
    c.txtDRLDeg = ToStd(txtDRLDeg_->text());
    c.txtDRLMin = ToStd(txtDRLMin_->text());
    c.cboDRL = ToStd(cboDRL_->currentText());
    c.optHsDMS = optHsDMS_->isChecked();
    c.txtHsDeg = ToStd(txtHsDeg_->text());
    c.txtHsMin = ToStd(txtHsMin_->text());
    c.txtHsSec = ToStd(txtHsSec_->text());
    c.txtIEdeg = ToStd(txtIEdeg_->text());
    c.txtIEmin = ToStd(txtIEmin_->text());
    c.txtIESec = ToStd(txtIESec_->text());
    c.cboIE = ToStd(cboIE_->currentText());
    // Dip short is tested first; when neither other option is on, the horizon counts as Natural.
    c.horizon = optHorizonDipShort_->isChecked()     ? noon::Horizon::DipShort
                : optHorizonArtificial_->isChecked() ? noon::Horizon::Artificial
                                                     : noon::Horizon::Natural;
    c.txtHE = ToStd(txtHE_->text());
    c.cboHE = ToStd(cboHE_->currentText());
    c.txtDsDist = ToStd(txtDsDist_->text());
    c.cboDsUnit = ToStd(cboDsUnit_->currentText());
    c.optStdTPYes = optStdTPYes_->isChecked();
    c.txtTemperature = ToStd(txtTemperature_->text());
    c.cboTemperature = ToStd(cboTemperature_->currentText());
    c.txtPressure = ToStd(txtPressure_->text());
    c.cboPressure = ToStd(cboPressure_->currentText());
    c.optHoSRForm = optHoSRForm_->isChecked();
    return c;
}

// Gets the zone time of LAN and draws the TIME OF LAN block.
void Form5::cmdLAN_Click()
{
    if (!IsLoaded())
        return;
    // 1: an impossible date stops everything.
    if (noon::CheckDate(ReadControls()) == noon::DateCheck::Invalid) {
        gui::frame::ShowMessage(this, FromStd(sr::kInvalidDate));
        return;
    }
    // 2-3: the old results go; the zone box follows the longitude.
    canvas_->Record().ResetScale();
    SetShown({lblN_, lblS_, lblZ_}, false);
    canvas_->Record().Clear();
    txtTime_->clear();
    // Refreshes Lo and ZD in vars_ before the computation reads them. The writes above can run box
    // hooks that show message boxes, and the window may close meanwhile, so its loaded state is
    // checked again.
    AutoZDCalc();
    if (!IsLoaded())
        return;

    // 4-9: the computation and the TIME OF LAN block.
    const noon::Form5Controls controls = ReadControls();
    // ZoneTimeOfLAN fills vars_. When it reports no result, the window stays cleared.
    const noon::LANOutcome outcome = noon::ZoneTimeOfLAN(controls, vars_);
    if (!outcome.computed)
        return;
    noon::DisplayLANTime(controls, vars_, canvas_->Record());
    canvas_->ShowChanges();

    // 10-11: the box holds the zone time of LAN, ready for the reduction.
    txtTime_->setText(FromStd(outcome.txtTime));
    if (!IsLoaded())
        return;
    cmdNoonSight_->show();
    // Set to -1 only here, after a completed computation; OpeningSteps sets it to 0.
    vars_.LANComputed = -1;
    vars_.LANBlockCurrent = true;
    txtTime_->setEnabled(true);
    txtTime_->SetColour(BoxColour::Normal);
}

// Reduces the noon sight and draws the whole work form.
void Form5::cmdNoonSight_Click()
{
    if (!IsLoaded())
        return;
    const noon::NoonSightOutcome outcome = noon::NoonSight(ReadControls(), vars_);
    // When the core flags the dip-short distance, focus moves to that box before the messages are
    // shown.
    if (outcome.focusDsDist)
        txtDsDist_->setFocus();
    ShowOutcomeMessages(outcome.messages);
    // Stops on anything short of a full reduction, and also when a message box let the window be
    // unloaded.
    if (!IsLoaded() || outcome.status != noon::NoonSightStatus::Reduced)
        return;
    // The controls are brought into line with what the reduction actually used, before they are
    // read again for drawing.
    ApplyControlChanges(outcome.secondsBoxesEmptied, outcome.horizonFellBack);

    // The work form with the TIME OF LAN block when it still holds, the
    // diagram, and the longitude line last.
    const noon::Form5Controls controls = ReadControls();
    core::frame::Canvas& record = canvas_->Record();
    record.ResetScale();
    record.Clear();
    // The LAN block is redrawn only while no input of the zone time of LAN has changed since it
    // was computed.
    if (vars_.LANBlockCurrent)
        noon::DisplayLANTime(controls, vars_, record);
    noon::DisplayNoonSight(controls, vars_, record);
    noon::DisplayMeridianDiagram(vars_, record);
    noon::DisplayLongitude(vars_, record);
    SetShown({lblN_, lblS_, lblZ_}, true);
    canvas_->ShowChanges();
}

// Applies the core's corrections to the controls.
void Form5::ApplyControlChanges(bool secondsBoxesEmptied, bool horizonFellBack)
{
    if (secondsBoxesEmptied) {
        txtHsSec_->clear();
        txtIESec_->clear();
    }
    // Selecting Natural fires optHorizon_Click through OnSelected. When Natural is already on,
    // nothing is done.
    if (horizonFellBack && !optHorizonNatural_->isChecked()) {
        optHorizonNatural_->setChecked(true);
        txtDsDist_->clear();
    }
}

// Shows each message in turn, and stops if a message box let the window be unloaded.
void Form5::ShowOutcomeMessages(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages) {
        gui::frame::ShowMessage(this, FromStd(message));
        if (!IsLoaded())
            return;
        // The dip-short distance lay beyond the natural horizon, which the
        // reduction used instead: the window shows that horizon at once.
        if (message == sr::kDipShortExceeded)
            ApplyControlChanges(false, true);
    }
}

} // namespace gui::tools::noon
