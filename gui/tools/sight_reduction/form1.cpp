/*
 * Builds and runs the Sight Reduction window. Load creates every control on the surface, wires
 * their handlers, and then OpeningSteps writes the starting values through the controls so that
 * their own handlers run. cmdReduce_Click gathers the controls into a core Form1Controls value
 * with ReadControls and passes it, together with the shared vars_, to the core reduction. It then
 * turns the outcome into messages, box colours, control changes and drawing on canvas_. The
 * altitude_ piece handles the altitude-entry controls, the EqT button works through an event
 * filter, and the fix window, the meridian diagram and the methods workbench are reached through
 * Owner().
 */
#include "gui/tools/sight_reduction/form1.h"

#include "core/frame/twips.h"
#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "core/tools/sight_reduction/sr_form.h"
#include "core/tools/sight_reduction/time_diagram.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/tools/methods/form8.h"
#include "gui/tools/sight_reduction/form22.h"
#include "gui/tools/sight_reduction/form4.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace gui::tools::sight_reduction {

namespace {

namespace sr = core::tools::sight_reduction;
using core::frame::BoxColour;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::UnitCheck;
using gui::frame::FieldWidget;
using gui::frame::Rect;
using gui::frame::Put;
using gui::frame::FromStd;
using gui::frame::MakeLabel;
using gui::frame::MakeField;
using gui::frame::MakeList;
using gui::frame::MakeFrame;
using gui::frame::MakeOption;
using gui::frame::MakeButton;
using gui::frame::MakeLine;
using gui::frame::SetShown;
using gui::frame::Choose;

// The rules of the window's boxes.
const FieldSpec kYear{.family = FieldFamily::YearField};
// Six characters, hhmmss, so 235959 is the latest watch time.
const FieldSpec kTime{.family = FieldFamily::ClockTimeField, .length = 6};
const FieldSpec kWatchErrorMinutes{.family = FieldFamily::IntegerField, .limit = 9, .leaveCheck = false};
const FieldSpec kSeconds{.family = FieldFamily::IntegerField, .limit = 59};
// The check runs only while the option set with SetOption in MakeDateTimeZone returns true, that
// is, while Manual is chosen. In Auto mode the box holds the computed zone.
const FieldSpec kZoneHours{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13,
                           .checkOnlyWhileOption = true};
// Has no value check, only the field family's typing rules.
const FieldSpec kSightNumber{.family = FieldFamily::IntegerField, .check = FieldCheck::None};
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90};
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
// The position reader reads a "," in the minutes as ".", so a pasted "12,5" is 12.5'.
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true};
const FieldSpec kHsDegrees{.family = FieldFamily::IntegerField, .limit = 140};
// Its range follows the DM.m/DMS callback given with SetDmsMode: 59.9 in DM.m and 59 in DMS, as
// the tooltips state.
const FieldSpec kDmsMinutes{.family = FieldFamily::DmsMinutesField};
const FieldSpec kIEDegrees{.family = FieldFamily::IntegerField, .limit = 9};
const FieldSpec kDecimalFilterOnly{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// Only "-" is accepted as a sign, and a decimal point is allowed. The range depends on the unit
// that the SetUnit callback returns.
const FieldSpec kTemperature{.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-",
                             .leaveCheck = false, .unitCheck = UnitCheck::Temperature};
const FieldSpec kPressure{.family = FieldFamily::DecimalField, .leaveCheck = false,
                          .unitCheck = UnitCheck::Pressure};

// Each array fills its list in this order. OpeningSteps and the handlers choose items by these
// texts, so a text that is missing here cannot be chosen.
constexpr std::string_view kWatchError[] = {sr::kWeFast, sr::kWeSlow};
// Zone minutes for half- and three-quarter-hour zones. Auto mode always puts this list back to
// "00".
constexpr std::string_view kZoneMinutes[] = {"00", "30", "45"};
constexpr std::string_view kPolarisModes[] = {sr::kPolarisLatitude, sr::kPolarisFullReduction};
constexpr std::string_view kLatitudeNames[] = {sr::kNorth, sr::kSouth};
constexpr std::string_view kLongitudeNames[] = {sr::kWest, sr::kEast};
constexpr std::string_view kIndexError[] = {sr::kIeOnTheArc, sr::kIeOffTheArcValue, sr::kIeOffTheArcReading};
constexpr std::string_view kHeightUnits[] = {sr::kHeFeet, sr::kHeInches, sr::kHeMetres, sr::kHeCentimetres};
constexpr std::string_view kDipShortUnits[] = {sr::kDsFeet, sr::kDsYards, sr::kDsMeters, sr::kDsStatuteMiles,
                                               sr::kDsNauticalMiles};
constexpr std::string_view kTemperatureUnits[] = {sr::kFahrenheit, sr::kCelsius};
constexpr std::string_view kPressureUnits[] = {sr::kInchesHg, sr::kMillibars};

std::string ToStd(const QString& text) { return text.toStdString(); }

} // namespace

Form1::Form1(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form1) {}

Form1::~Form1() = default;

void Form1::Load(QWidget* surface)
{
    // The persistent drawing surface lies below every control.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    // Runs after the canvas is created, so the print button is created later and lies above the
    // canvas.
    ToolWindow::Load(surface);  // cmdPrint
    MakeDateTimeZone(surface);
    MakeBodyAndPosition(surface);
    MakeAltitudeEntries(surface);
    MakeAtmosphereAndPresentation(surface);
    MakeLowerArea(surface);
    MakeDesignLines(surface);
    // Labels and design lines lie under the entry controls they touch, and
    // the drawing surface under everything.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child) || child->objectName().startsWith(QStringLiteral("Line")))
            child->lower();
    }
    // Lowered last, so the canvas ends up beneath the labels and lines that were lowered before
    // it.
    canvas_->lower();
    // Starting values are written only once every control exists, because their handlers read
    // other controls.
    OpeningSteps();
}

void Form1::MakeDateTimeZone(QWidget* s)
{
    MakeLabel(s, "lblDate", QStringLiteral("Date"), {120, 40, 375, 255});
    MakeLabel(s, "lblDay", QStringLiteral("Day"), {600, 40, 375, 255});
    cboDay_ = gui::frame::MakeDayList(s, {940, 0, 630, 315});
    MakeLabel(s, "lblMonth", QStringLiteral("Mo."), {1600, 40, 315, 255});
    cboMonth_ = gui::frame::MakeMonthList(s, {1920, 0, 735, 315});
    MakeLabel(s, "lblYear", QStringLiteral("Yr."), {2700, 40, 255, 255});
    // The year box runs the date check through the hook set below. The day and month lists run it
    // through their signals.
    txtYear_ = MakeField(s, "txtYear", kYear, 4, {2900, 30, 495, 285}, "Range 1901 to 2099");

    MakeLabel(s, "lblTime", QStringLiteral("WT (hhmmss)"), {120, 400, 1095, 195}, "Watch Time");
    txtTime_ = MakeField(s, "txtTime", kTime, 6, {1320, 360, 735, 285}, "Range 000000 to 235959");
    MakeLabel(s, "lblWE", QStringLiteral("WE"), {120, 760, 255, 255}, "Watch Error");
    txtWEMin_ = MakeField(s, "txtWEMin", kWatchErrorMinutes, 1, {600, 720, 255, 285}, "Range 0 to 9");
    MakeLabel(s, "lblWEmin", QStringLiteral("min"), {850, 760, 285, 255});
    txtWESec_ = MakeField(s, "txtWESec", kSeconds, 2, {1320, 720, 375, 285}, "Range 0 to 59");
    MakeLabel(s, "lblWEsec", QStringLiteral("sec"), {1690, 760, 255, 255});
    cboWE_ = MakeList(s, "cboWE", kWatchError, {2160, 720, 735, 315});

    MakeLabel(s, "lblZDAutoManual", QStringLiteral("ZD"), {120, 1200, 255, 255}, "Zone Description ");
    const Rect zoneFrame{480, 1080, 1575, 315};
    // Each option gets both its own rectangle and this frame rectangle, all given in the window's
    // coordinates.
    QWidget* fraZD = MakeFrame(s, "fraZDAutoManual", zoneFrame);
    optZDAuto_ = MakeOption(fraZD, "optZDAuto", "Auto", {480, 1200, 735, 195}, zoneFrame,
                            "ZD based on longitude alone");
    optZDManual_ = MakeOption(fraZD, "optZDManual", "Manual", {1200, 1200, 855, 195}, zoneFrame,
                              "ZD can be set for civil standard time zone");
    MakeLabel(s, "lblZD", QStringLiteral("ZD"), {120, 1480, 255, 255}, "Zone Description");
    txtZDh_ = MakeField(s, "txtZDh", kZoneHours, 3, {480, 1440, 375, 285}, "Range -13 to +12.  Lo E is -.");
    lblZDh_ = MakeLabel(s, "lblZDh", QStringLiteral("h"), {850, 1480, 135, 255});
    cboZDm_ = MakeList(s, "cboZDm", kZoneMinutes, {1080, 1440, 615, 315});
    lblZDm_ = MakeLabel(s, "lblZDm", QStringLiteral("m"), {1690, 1480, 165, 255});
    chkDST_ = new QCheckBox(s);
    chkDST_->setObjectName(QStringLiteral("chkDST"));
    chkDST_->setToolTip(QStringLiteral("Check if Dayslight Saving is in effect"));
    Put(chkDST_, {2040, 1470, 255, 255});
    MakeLabel(s, "lblZDDST", QStringLiteral("DST"), {2290, 1480, 495, 195});

    // Auto at opening: the zone box follows the longitude, the minutes are 00.
    optZDAuto_->setChecked(true);
    txtZDh_->setEnabled(false);
    txtZDh_->SetColour(BoxColour::Locked);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    // Choose selects an item by its text, so "00" must stay in kZoneMinutes.
    Choose(cboZDm_, "00");

    txtYear_->SetHook([this] { CheckDate(); });
    // Decides whether the zone box's range check runs. The QPointer test makes it return false
    // once the option is gone.
    txtZDh_->SetOption([this] { return optZDManual_ && optZDManual_->isChecked(); });
    // Day or month changes during construction reach CheckDate before the window counts as loaded,
    // and it returns at once.
    connect(cboDay_, &QComboBox::currentIndexChanged, this, &Form1::CheckDate);
    connect(cboMonth_, &QComboBox::currentIndexChanged, this, &Form1::CheckDate);
    // toggled fires for the option being turned off as well, so only the option turned on runs its
    // handler.
    connect(optZDAuto_, &QRadioButton::toggled, this, [this](bool on) { if (on) optZDAuto_Click(); });
    connect(optZDManual_, &QRadioButton::toggled, this, [this](bool on) { if (on) optZDManual_Click(); });
}

void Form1::MakeBodyAndPosition(QWidget* s)
{
    MakeLabel(s, "lblSightNo", QStringLiteral("Sight No."), {3600, 40, 735, 255});
    txtSightNo_ = MakeField(s, "txtSightNo", kSightNumber, 2, {4560, 0, 375, 285}, "Range 0 to 99");
    MakeLabel(s, "lblBody", QStringLiteral("Body"), {3600, 400, 405, 255});
    cboBody_ = new QComboBox(s);
    cboBody_->setObjectName(QStringLiteral("cboBody"));
    // Each item carries its body code as data, which ReadControls reads back as Body.
    for (const sr::BodyListEntry& entry : sr::kBodyList)
        cboBody_->addItem(FromStd(entry.name), entry.code);
    // No body is chosen at first. OpeningSteps later chooses "Sun L.L.", which runs cboBody_Click.
    cboBody_->setCurrentIndex(-1);
    Put(cboBody_, {4560, 360, 1455, 315});
    cboPolaris_ = MakeList(s, "cboPolaris", kPolarisModes, {3600, 720, 2415, 315});
    // Shown only while Polaris is the chosen body, by cboBody_Click.
    cboPolaris_->hide();

    MakeLabel(s, "lblDRL", QStringLiteral("DR L"), {3600, 1120, 375, 195});
    txtLDeg_ = MakeField(s, "txtLDeg", kLatitudeDegrees, 2, {4320, 1080, 375, 285}, "Range 0 to 90");
    MakeLabel(s, "lblLDeg", QStringLiteral("\u00B0"), {4690, 1080, 135, 255});
    txtLMin_ = MakeField(s, "txtLMin", kArcmin, 4, {4800, 1080, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLMin", QStringLiteral("'"), {5290, 1080, 135, 255});
    cboL_ = MakeList(s, "cboL", kLatitudeNames, {5400, 1080, 615, 315});
    txtLDeg_->SetPairedMinutes(txtLMin_);

    MakeLabel(s, "lblDRLo", QStringLiteral("DR Lo"), {3600, 1480, 495, 195});
    txtLoDeg_ = MakeField(s, "txtLoDeg", kLongitudeDegrees, 3, {4200, 1440, 495, 285}, "Range 0 to 180");
    MakeLabel(s, "lblLoDeg", QStringLiteral("\u00B0"), {4690, 1440, 135, 255});
    txtLoMin_ = MakeField(s, "txtLoMin", kArcmin, 4, {4800, 1440, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLoMin", QStringLiteral("'"), {5290, 1440, 135, 255});
    cboLo_ = MakeList(s, "cboLo", kLongitudeNames, {5400, 1440, 615, 315});
    txtLoDeg_->SetPairedMinutes(txtLoMin_);
    // Any edit to the longitude degrees or minutes, or a change of the E/W list below, recomputes
    // the zone description while Auto is chosen.
    txtLoDeg_->SetHook([this] { AutoZDCalc(); });
    txtLoMin_->SetHook([this] { AutoZDCalc(); });

    cmdReduce_ = MakeButton(s, "cmdReduce", "&Reduce Sight", {3600, 2100, 2415, 375});

    connect(cboBody_, &QComboBox::currentIndexChanged, this, &Form1::cboBody_Click);
    connect(cboLo_, &QComboBox::currentIndexChanged, this, &Form1::AutoZDCalc);
    connect(cmdReduce_, &QPushButton::clicked, this, &Form1::cmdReduce_Click);
}

void Form1::MakeAltitudeEntries(QWidget* s)
{
    MakeLabel(s, "lblHsFormat", QStringLiteral("hs/IE format"), {6240, 0, 975, 195},
              "Sextant Altitude/Index Error format");
    const Rect formatFrame{7320, -120, 1695, 315};
    QWidget* fraFormat = MakeFrame(s, "fraHsFormat", formatFrame);
    optHsDMm_ = MakeOption(fraFormat, "optHsDMm", "DM.m", {7320, 0, 735, 195}, formatFrame);
    optHsDMS_ = MakeOption(fraFormat, "optHsDMS", "DMS", {8280, 0, 735, 195}, formatFrame);
    optHsDMm_->setChecked(true);
    // The minutes boxes call this on every check, so their range follows the format option as it
    // changes.
    const auto dms = [this] { return optHsDMS_ && optHsDMS_->isChecked(); };

    MakeLabel(s, "lblHs", QStringLiteral("hs"), {6240, 225, 255, 255}, "Sextant Altitude");
    txtHsDeg_ = MakeField(s, "txtHsDeg", kHsDegrees, 3, {6720, 225, 495, 285}, "Range 0 to 140");
    MakeLabel(s, "lblHsDeg", QStringLiteral("\u00B0"), {7210, 200, 135, 255});
    txtHsMin_ = MakeField(s, "txtHsMin", kDmsMinutes, 4, {7320, 225, 495, 285}, "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    txtHsMin_->SetDmsMode(dms);
    MakeLabel(s, "lblHsMin", QStringLiteral("'"), {7810, 225, 135, 255});
    txtHsSec_ = MakeField(s, "txtHsSec", kSeconds, 2, {7920, 225, 495, 285}, "Range 0 to 59");
    lblHsSec_ = MakeLabel(s, "lblHsSec", QStringLiteral("\""), {8410, 225, 135, 255});

    MakeLabel(s, "lblIE", QStringLiteral("IE"), {6240, 550, 255, 255}, "Index Error");
    txtIEdeg_ = MakeField(s, "txtIEdeg", kIEDegrees, 1, {6960, 550, 255, 285}, "Range 0 to 9; to right of index mark");
    MakeLabel(s, "lblIEdeg", QStringLiteral("\u00B0"), {7210, 550, 135, 255});
    txtIEmin_ = MakeField(s, "txtIEmin", kDmsMinutes, 4, {7320, 550, 495, 285}, "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    txtIEmin_->SetDmsMode(dms);
    MakeLabel(s, "lblIEMin", QStringLiteral("'"), {7810, 550, 135, 255});
    txtIESec_ = MakeField(s, "txtIESec", kSeconds, 2, {7920, 550, 495, 285}, "Range 0 to 59");
    lblIEsec_ = MakeLabel(s, "lblIEsec", QStringLiteral("\""), {8410, 550, 135, 255});
    cboIE_ = MakeList(s, "cboIE", kIndexError, {8520, 550, 1575, 315});
    // DM.m starts chosen, so the seconds start hidden, just as optHsDMm_Click would leave them.
    SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, false);

    MakeLabel(s, "lblHorizon", QStringLiteral("Horizon"), {6240, 840, 735, 255});
    // A little wider than the design's 3075, so that "Dip Short", widened
    // for the faces drawn here, is not cut by the frame's edge.
    const Rect horizonFrame{6960, 840, 3105, 195};
    QWidget* fraHorizon = MakeFrame(s, "fraHorizon", horizonFrame);
    optHorizonNatural_ = MakeOption(fraHorizon, "optHorizonNatural", "Natural", {7080, 840, 975, 195}, horizonFrame);
    optHorizonArtificial_ =
        MakeOption(fraHorizon, "optHorizonArtificial", "Artificial", {8040, 840, 885, 195}, horizonFrame);
    optHorizonDipShort_ = MakeOption(fraHorizon, "optHorizonDipShort", "Dip Short", {9060, 840, 1005, 195}, horizonFrame);
    // Natural starts chosen, so only the height-of-eye row shows and the dip-short row is hidden
    // below.
    optHorizonNatural_->setChecked(true);

    lblHE_ = MakeLabel(s, "lblHE", QStringLiteral("HE"), {6240, 1150, 255, 255}, "Height of Eye");
    txtHE_ = MakeField(s, "txtHE", kDecimalFilterOnly, 4, {6600, 1080, 495, 285}, "Max. 4 characters");
    cboHE_ = MakeList(s, "cboHE", kHeightUnits, {7320, 1080, 615, 315});
    lblDsDist_ = MakeLabel(s, "lblDsDist", QStringLiteral("Ds distance"), {6240, 1455, 855, 255},
                           "Distance to dip short horizon");
    txtDsDist_ = MakeField(s, "txtDsDist", kDecimalFilterOnly, 5, {7200, 1405, 615, 285}, "Limited to five characters");
    cboDsUnit_ = MakeList(s, "cboDsUnit", kDipShortUnits, {7920, 1405, 1335, 315});
    SetShown({lblDsDist_, txtDsDist_, cboDsUnit_}, false);

    connect(optHsDMm_, &QRadioButton::toggled, this, [this](bool on) { if (on) altitude_.optHsDMm_Click(); });
    connect(optHsDMS_, &QRadioButton::toggled, this, [this](bool on) { if (on) altitude_.optHsDMS_Click(); });
    // One handler serves all three horizon options, and it works out which option is checked.
    for (QRadioButton* option : {optHorizonNatural_.data(), optHorizonArtificial_.data(), optHorizonDipShort_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) altitude_.optHorizon_Click(); });
}

void Form1::MakeAtmosphereAndPresentation(QWidget* s)
{
    MakeLabel(s, "lblStdT_P", QStringLiteral("Std. temp. and press."), {6240, 1720, 1575, 255});
    const Rect stdFrame{7920, 1750, 1335, 195};
    QWidget* fraStdTP = MakeFrame(s, "fraStdTP", stdFrame);
    optStdTPYes_ = MakeOption(fraStdTP, "optStdTPYes", "Yes", {7920, 1750, 615, 195}, stdFrame);
    optStdTPNo_ = MakeOption(fraStdTP, "optStdTPNo", "No", {8640, 1750, 615, 195}, stdFrame);
    // Yes starts chosen, so the temperature and pressure rows start hidden holding the standard
    // values, as OptStdTPYes_Click would leave them.
    optStdTPYes_->setChecked(true);

    lblTemperature_ = MakeLabel(s, "lblTemperature", QStringLiteral("Temp."), {6240, 2000, 495, 255});
    txtTemperature_ = MakeField(s, "txtTemperature", kTemperature, 4, {6720, 2000, 495, 285},
                                "Range -40 to 130 (F) or -40 to 55 (C)");
    lblTempDeg_ = MakeLabel(s, "lblTempDeg", QStringLiteral("\u00B0"), {7210, 2000, 135, 255});
    cboTemperature_ = MakeList(s, "cboTemperature", kTemperatureUnits, {7320, 2000, 495, 315});
    lblPressure_ = MakeLabel(s, "lblPressure", QStringLiteral("Press."), {7920, 2000, 495, 255});
    txtPressure_ = MakeField(s, "txtPressure", kPressure, 5, {8400, 2000, 615, 285},
                             "Range 28 to 32 (in Hg) or 950 to 1100 (mb)");
    cboPressure_ = MakeList(s, "cboPressure", kPressureUnits, {9120, 2000, 855, 315});
    // The boxes read their unit on each check, and get an empty text once the list is gone.
    txtTemperature_->SetUnit([this] { return cboTemperature_ ? cboTemperature_->currentText() : QString(); });
    txtPressure_->SetUnit([this] { return cboPressure_ ? cboPressure_->currentText() : QString(); });
    txtTemperature_->setText(FromStd(sr::kStandardTemperature));
    txtPressure_->setText(FromStd(sr::kStandardPressure));
    SetShown({lblTemperature_, txtTemperature_, lblTempDeg_, cboTemperature_, lblPressure_, txtPressure_,
              cboPressure_},
             false);

    MakeLabel(s, "lblHoCorrs", QStringLiteral("Show Ho corrections as"), {6240, 2300, 1740, 195});
    // The window's only options outside a frame.
    optHoSRForm_ = MakeOption(s, "optHoSRForm", "SR Form", {8010, 2320, 945, 195}, {0, 0, 0, 0}, "Main, Add'l, etc.");
    // Given an empty frame rectangle, these two options sit directly on the window.
    optHoParameters_ =
        MakeOption(s, "optHoParameters", "Parameters", {8970, 2320, 1125, 195}, {0, 0, 0, 0}, "Refraction, parallax, etc.");
    optHoSRForm_->setChecked(true);
    // A group of their own: left to the toolkit, options on the window would
    // also exclude the options inside the frames.
    auto* presentation = new QButtonGroup(s);
    presentation->addButton(optHoSRForm_);
    presentation->addButton(optHoParameters_);

    connect(optStdTPYes_, &QRadioButton::toggled, this, [this](bool on) { if (on) altitude_.OptStdTPYes_Click(); });
    connect(optStdTPNo_, &QRadioButton::toggled, this, [this](bool on) { if (on) altitude_.optStdTPNo_Click(); });
    // The unit-list changes go through altitude_, which skips the box checks while it writes the
    // standard atmosphere back.
    connect(cboTemperature_, &QComboBox::currentIndexChanged, this, [this] { altitude_.cboTemperature_Click(); });
    connect(cboPressure_, &QComboBox::currentIndexChanged, this, [this] { altitude_.cboPressure_Click(); });
    // Either presentation reduces the sight again at once, so the form is
    // redrawn in it.
    for (QRadioButton* option : {optHoSRForm_.data(), optHoParameters_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) { if (on) cmdReduce_Click(); });
}

void Form1::MakeLowerArea(QWidget* s)
{
    cmdEqT_ = MakeButton(s, "cmdEqT", "EqT", {5640, 5220, 495, 255});
    cmdEqT_->setToolTip(QStringLiteral("Press and hold to see \"other\" sun and EqT"));
    // No click handler: the mouse's press and release act, the keyboard not.
    cmdEqT_->installEventFilter(this);
    // Starts with no mouse button held. eventFilter keeps this set in step with the presses and
    // releases it sees.
    eqtHeld_ = {};

    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    // The two letters are drawn over the time diagram. They show only after a full reduction and
    // hide again for a Polaris latitude.
    lblM_ = MakeLabel(s, "lblM", QStringLiteral("M"), {4755, 3540, 135, 165});
    lblSmallm_ = MakeLabel(s, "lblSmallm", QStringLiteral("m"), {4755, 5280, 135, 165});
    for (QLabel* label : {lblM_.data(), lblSmallm_.data()}) {
        label->setFont(courier);
        label->setAutoFillBackground(false);  // transparent over the time diagram
        label->hide();
    }

    // These start hidden. A reduction shows Save and Meridian Diagram, and a save shows Establish
    // Fix.
    cmdSave_ = MakeButton(s, "cmdSave", "&Save for Fix", {4560, 8040, 1215, 375}, "MS Sans Serif");
    cmdFix_ = MakeButton(s, "cmdFix", "&Establish Fix", {5880, 8040, 1215, 375}, "MS Sans Serif");
    cmdMerDiag_ = MakeButton(s, "cmdMerDiag", "&Meridian Diagram", {8520, 8040, 1455, 375}, "MS Sans Serif");
    SetShown({cmdSave_, cmdFix_, cmdMerDiag_}, false);
    connect(cmdSave_, &QPushButton::clicked, this, &Form1::cmdSave_Click);
    connect(cmdFix_, &QPushButton::clicked, this, &Form1::cmdFix_Click);
    connect(cmdMerDiag_, &QPushButton::clicked, this, &Form1::cmdMerDiag_Click);
}

void Form1::MakeDesignLines(QWidget* s)
{
    // Fixed separator lines. Their names begin with "Line", which Load relies on when it lowers
    // them beneath the controls.
    MakeLine(s, "Line1", 3480, 2450, 3480, 0);
    MakeLine(s, "Line2", 6120, 2450, 6120, 0);
    MakeLine(s, "Line3", 0, 2530, 10200, 2530, 2);
    MakeLine(s, "Line4", 3480, 2530, 3480, 6460);
    MakeLine(s, "Line5", 6120, 2530, 6120, 6460);
    MakeLine(s, "Line6", 0, 6460, 10080, 6460);
    MakeLine(s, "Line7", 3480, 4200, 0, 4200);
    MakeLine(s, "Line8", 3480, 3550, 6120, 3550);
    MakeLine(s, "Line14", 3480, 5470, 6120, 5470);
}

void Form1::OpeningSteps()
{
    // Each write runs the control's handler, as typing or choosing would.
    const QDate today = today_.value_or(QDate::currentDate());
    // The lists are zero-based, so day 1 is index 0 and the first month is index 0.
    cboDay_->setCurrentIndex(today.day() - 1);       // the date check waits for the month
    cboMonth_->setCurrentIndex(today.month() - 1);   // and for the year
    txtYear_->setText(QString::number(today.year()));  // the year's range, then the date check

    // Starts at the first mode, the latitude one in kPolarisModes.
    cboPolaris_->setCurrentIndex(0);
    Choose(cboWE_, sr::kWeFast);
    Choose(cboL_, sr::kNorth);
    Choose(cboLo_, sr::kWest);  // the zone description: +0 while the longitude is empty
    Choose(cboIE_, sr::kIeOnTheArc);
    Choose(cboHE_, sr::kHeFeet);
    Choose(cboDsUnit_, sr::kDsYards);
    Choose(cboTemperature_, sr::kFahrenheit);
    Choose(cboPressure_, sr::kInchesHg);
    // Choosing the body runs cboBody_Click, which hides the Polaris list and resets it to the
    // latitude mode.
    Choose(cboBody_, "Sun L.L.");
}

// ---- Option groups and lists ----------------------------------------------

void Form1::optZDAuto_Click()
{
    // Back in Auto mode, the box is locked and the minutes are reset to 00 before the zone is
    // recomputed from the longitude.
    txtZDh_->setEnabled(false);
    txtZDh_->SetColour(BoxColour::Locked);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, false);
    Choose(cboZDm_, "00");
    AutoZDCalc();
}

void Form1::optZDManual_Click()
{
    // The box keeps its current text, so a manual entry starts from the last automatic value.
    txtZDh_->SetColour(BoxColour::Normal);
    txtZDh_->setEnabled(true);
    SetShown({lblZDh_, cboZDm_, lblZDm_}, true);
}

void Form1::cboBody_Click()
{
    // Compared against the item's text, so only an item named exactly "Polaris" shows the mode
    // list.
    if (cboBody_->currentText() == QStringLiteral("Polaris")) {
        cboPolaris_->show();
        return;
    }
    // The next choice of Polaris starts in the latitude mode.
    cboPolaris_->hide();
    Choose(cboPolaris_, sr::kPolarisLatitude);
}

// ---- Date check and zone description --------------------------------------

void Form1::CheckDate()
{
    // Returns before load, which covers the list changes made while the controls are being built.
    if (!IsLoaded())
        return;
    // Passes 0 when no month is chosen; otherwise it passes the chosen item's data, as
    // ReadControls also does.
    const int month = cboMonth_->currentIndex() < 0 ? 0 : cboMonth_->currentData().toInt();
    // Only an Invalid result warns. Every other DateCheck result passes silently.
    if (sr::CheckDate(ToStd(cboDay_->currentText()), month, ToStd(txtYear_->text())) != sr::DateCheck::Invalid)
        return;
    gui::frame::ShowMessage(this, FromStd(sr::kInvalidDate));
    // The flag is kept in vars_, the state that the core reduction also receives.
    vars_.FlagInvalidDate = -1;
}

void Form1::AutoZDCalc()
{
    // Does nothing in Manual mode, so longitude edits never overwrite a zone set by hand.
    if (!IsLoaded() || !optZDAuto_->isChecked())
        return;
    // The core receives the raw texts, so empty or half-typed boxes reach it unchanged. An empty
    // longitude gives a zone of +0.
    const sr::AutoZone zone =
        sr::AutoZDCalc(ToStd(txtLoDeg_->text()), ToStd(txtLoMin_->text()), ToStd(cboLo_->currentText()));
    // The longitude and zone go into vars_ for the reduction, as well as into the box's text.
    vars_.Lo = zone.Lo;
    vars_.ZD = zone.ZD;
    txtZDh_->setText(FromStd(zone.txtZDh));
    // The box's own check gave it the normal colour; in Auto mode it stays greyed.
    txtZDh_->SetColour(BoxColour::Locked);
}

// ---- Reduce Sight -------------------------------------------------------------

sr::Form1Controls Form1::ReadControls() const
{
    sr::Form1Controls c;
    // Before load, every field keeps its default value.
    if (!IsLoaded())
        return c;
    c.cboDay = ToStd(cboDay_->currentText());
    c.cboMonth = cboMonth_->currentIndex() < 0 ? 0 : cboMonth_->currentData().toInt();
    c.txtYear = ToStd(txtYear_->text());
    c.txtTime = ToStd(txtTime_->text());
    c.txtWEMin = ToStd(txtWEMin_->text());
    c.txtWESec = ToStd(txtWESec_->text());
    c.cboWE = ToStd(cboWE_->currentText());
    c.optZDManual = optZDManual_->isChecked();
    c.txtZDh = ToStd(txtZDh_->text());
    c.cboZDm = ToStd(cboZDm_->currentText());
    c.chkDST = chkDST_->isChecked();

    c.txtSightNo = ToStd(txtSightNo_->text());
    c.cboBody = ToStd(cboBody_->currentText());
    // No entry chosen is no body at all, which the reduction refuses.
    c.Body = cboBody_->currentIndex() < 0 ? -1 : cboBody_->currentData().toInt();
    c.cboPolaris = ToStd(cboPolaris_->currentText());
    c.txtLDeg = ToStd(txtLDeg_->text());
    c.txtLMin = ToStd(txtLMin_->text());
    c.cboL = ToStd(cboL_->currentText());
    c.txtLoDeg = ToStd(txtLoDeg_->text());
    c.txtLoMin = ToStd(txtLoMin_->text());
    c.cboLo = ToStd(cboLo_->currentText());

    c.optHsDMS = optHsDMS_->isChecked();
    c.txtHsDeg = ToStd(txtHsDeg_->text());
    c.txtHsMin = ToStd(txtHsMin_->text());
    c.txtHsSec = ToStd(txtHsSec_->text());
    c.txtIEdeg = ToStd(txtIEdeg_->text());
    c.txtIEmin = ToStd(txtIEmin_->text());
    c.txtIESec = ToStd(txtIESec_->text());
    c.cboIE = ToStd(cboIE_->currentText());
    // Dip short is tested first and artificial second. With neither checked, the horizon counts as
    // natural.
    c.horizon = optHorizonDipShort_->isChecked()     ? sr::Horizon::DipShort
                : optHorizonArtificial_->isChecked() ? sr::Horizon::Artificial
                                                     : sr::Horizon::Natural;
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

void Form1::cmdReduce_Click()
{
    if (!IsLoaded())
        return;
    const sr::Form1Controls input = ReadControls();
    // The reduction receives vars_ and can change it. The meridian diagram, the EqT press and Save
    // for Fix later read what it left.
    const sr::ReductionOutcome outcome = sr::ReduceSight(input, vars_);
    // This window now made the last reduction, even when the run stops at a
    // check: an open meridian diagram's options redraw its sight, and the
    // methods workbench's mark goes (a window never created has none).
    if (auto* form8 = static_cast<gui::tools::methods::Form8*>(Owner().Existing(gui::frame::WindowId::Form8)))
        form8->Variables().FlagSRFLoCNASR = 0;
    // Registered again on every run, so an open meridian diagram asks this window for its sight.
    RegisterMeridianSource();

    if (outcome.focusDsDist)
        txtDsDist_->setFocus();
    // While a message box is open the window may be closed, so the loaded test follows before any
    // control is touched.
    ShowOutcomeMessages(outcome.messages, outcome.temperatureRed, outcome.pressureRed);
    if (!IsLoaded())
        return;
    // A Polaris latitude is left to LatByPolaris with the same input. This path shows no Save or
    // diagram buttons.
    if (outcome.status == sr::ReductionStatus::PolarisLatitudeNotHandled) {
        LatByPolaris(input);
        return;
    }
    // Any other status means the reduction stopped at a check whose messages have already been
    // shown.
    if (outcome.status != sr::ReductionStatus::Reduced)
        return;

    // Kept for Save for Fix, which saves exactly this reduction.
    lastReduced_ = outcome.reducedSight;
    // Control changes come first, then the written form and the LOC drawing go into the canvas
    // record. ShowChanges then displays all of it at once.
    ApplyControlChanges(outcome.secondsBoxesEmptied, outcome.horizonFellBack);
    ShowWrittenForm(input);
    sr::DisplayLOC(input, vars_, canvas_->Record());
    SetShown({lblM_, lblSmallm_}, true);
    canvas_->ShowChanges();
    // Only a save shows the Establish Fix button. The diagram button is enabled again for each new
    // reduction.
    if (outcome.showSaveAndMerDiag) {
        cmdSave_->show();
        cmdMerDiag_->show();
        cmdMerDiag_->setEnabled(true);
    }
}

void Form1::LatByPolaris(const sr::Form1Controls& input)
{
    // A changeable copy: the core Polaris step receives it, and the written form below is drawn
    // from this copy, not from the input.
    sr::Form1Controls controls = input;
    const sr::PolarisOutcome outcome = sr::LatByPolaris(controls, vars_, polaris_);
    // Passes no red flags, so no box changes colour on this path.
    ShowOutcomeMessages(outcome.messages, false, false);
    if (!IsLoaded() || !outcome.found)
        return;
    ApplyControlChanges(outcome.secondsBoxesEmptied, outcome.horizonFellBack);
    // A latitude by Polaris is neither saved for a fix nor drawn on the
    // meridian diagram.
    lastReduced_.reset();
    // Hides what a previous full reduction showed, so the Save and diagram buttons cannot act on a
    // Polaris result.
    SetShown({cmdSave_, cmdMerDiag_, lblM_, lblSmallm_}, false);
    ShowWrittenForm(controls);
    sr::DisplayPolaris(controls, vars_, polaris_, canvas_->Record());
    canvas_->ShowChanges();
}

void Form1::ShowWrittenForm(const sr::Form1Controls& controls)
{
    // The core draws the written form into the canvas record and reports whether the EqT button
    // should be visible.
    const sr::SRFormEffects effects = sr::DisplaySR(controls, vars_, canvas_->Record());
    cmdEqT_->setVisible(effects.cmdEqTVisible);
}

void Form1::cmdSave_Click()
{
    // There is nothing to save before the first full reduction, or after a Polaris latitude
    // cleared lastReduced_.
    if (!IsLoaded() || !lastReduced_)
        return;
    // The core decides whether the save succeeds and which buttons change. A refusal shows only
    // its message.
    const sr::SaveOutcome outcome = sr::SaveForFix(fixStore_, *lastReduced_);
    if (!outcome.saved) {
        gui::frame::ShowMessage(this, FromStd(outcome.message));
        return;
    }
    if (outcome.hideSave)
        cmdSave_->hide();
    if (outcome.showFix)
        cmdFix_->show();
}

// Get creates the fix window if needed and hands it this window's fix store.
void Form1::cmdFix_Click() { Owner().Get<Form4>(gui::frame::WindowId::Form4).EstablishFix(fixStore_); }

void Form1::cmdMerDiag_Click()
{
    vars_.FlagMD = -1;
    if (auto* form8 = static_cast<gui::tools::methods::Form8*>(Owner().Existing(gui::frame::WindowId::Form8)))
        form8->Variables().FlagMD = 0;
    Owner().Get<Form22>(gui::frame::WindowId::Form22);  // created on its first reference
    RegisterMeridianSource();
    // The diagram receives the latitude, Hc, ZN, LHA and total declination from vars_, as the last
    // reduction left them.
    ShowMeridianDiagram(Owner(), {.L = vars_.Lat, .Hc = vars_.Hc, .ZN = vars_.ZN, .LHA = vars_.LHA, .Dec = vars_.TotDE});
    // Once per reduction; the diagram's options redraw without the button.
    if (IsLoaded())
        cmdMerDiag_->setEnabled(false);
}

void Form1::RegisterMeridianSource()
{
    // Only an existing diagram is told here. cmdMerDiag_Click creates one first and then
    // registers.
    auto* diagram = static_cast<Form22*>(Owner().Existing(gui::frame::WindowId::Form22));
    if (!diagram)
        return;
    // The diagram may outlive this window object at the end of the program.
    const QPointer<Form1> self(this);
    diagram->SetSightSource(Form22::SourceWindow::Form1,
                            {.madeLastReduction = [self] { return self && self->vars_.FlagSRFLoCNASR == -1; },
                             .cmdMerDiag_Click = [self] {
                                 if (self)
                                     self->cmdMerDiag_Click();
                             }});
}

// ---- EqT ----------------------------------------------------------------------

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse buttons are looked at: the button's other events arrive
    // while it is being destroyed too, when it is no longer a button.
    const QEvent::Type type = event->type();
    // A double click counts as a press, so a quick second press still shows the EqT drawing.
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                             type == QEvent::MouseButtonRelease;
    // Every other event, and every event for another object, goes to the base class unchanged.
    if (!mouseButton || watched != cmdEqT_)
        return ToolWindow::eventFilter(watched, event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // Buttons are tracked as a set. For example, a left press followed by a right release does
        // nothing, and only the left release acts.
        eqtHeld_ |= button;
        cmdEqT_MouseDown();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (eqtHeld_.testFlag(button)) {
            // Removing the button before acting means a second release of the same button cannot
            // reduce again.
            eqtHeld_ &= ~Qt::MouseButtons(button);
            cmdEqT_MouseUp();
        }
        break;
    }
    default: break;
    }
    // The button still shows itself pressed and released.
    return false;
}

void Form1::cmdEqT_MouseDown()
{
    // Before any reduction, or over a latitude by Polaris, there is no
    // diagram and the press adds nothing.
    if (IsLoaded() && sr::EqTPress(vars_, canvas_->Record()))
        canvas_->ShowChanges();
}

// Releasing the button reduces the sight again, which redraws the form from the controls.
void Form1::cmdEqT_MouseUp() { cmdReduce_Click(); }

void Form1::ApplyControlChanges(bool secondsBoxesEmptied, bool horizonFellBack)
{
    // Called after a full reduction, after a Polaris latitude, and when the dip-short message
    // appears.
    if (secondsBoxesEmptied) {
        txtHsSec_->clear();
        txtIESec_->clear();
    }
    // Checking Natural runs optHorizon_Click through its toggled signal, which hides the dip-short
    // row. The test skips the step when Natural is already checked, which also keeps the distance.
    if (horizonFellBack && !optHorizonNatural_->isChecked()) {
        optHorizonNatural_->setChecked(true);
        txtDsDist_->clear();
    }
}

void Form1::ShowOutcomeMessages(const std::vector<std::string>& messages, bool temperatureRed, bool pressureRed)
{
    // A warned box turns red just before its "Out of Range": the temperature's
    // comes first, the pressure's second.
    bool temperaturePending = temperatureRed;
    bool pressurePending = pressureRed;
    for (const std::string& message : messages) {
        // Example: with both flags set and two Out of Range messages, the first message reddens
        // the temperature box and the second the pressure box.
        if (message == sr::kOutOfRange) {
            if (temperaturePending) {
                txtTemperature_->SetColour(BoxColour::Red);
                temperaturePending = false;
            } else if (pressurePending) {
                txtPressure_->SetColour(BoxColour::Red);
                pressurePending = false;
            }
        }
        gui::frame::ShowMessage(this, FromStd(message));
        // The message box may close the window, so nothing more is touched once it is gone.
        if (!IsLoaded())
            return;
        // The dip-short distance lay beyond the natural horizon, which the
        // reduction used instead: the window shows that horizon at once.
        if (message == sr::kDipShortExceeded)
            ApplyControlChanges(false, true);
    }
    // A flag that had no matching Out of Range message still reddens its box after all messages
    // are shown.
    if (temperaturePending)
        txtTemperature_->SetColour(BoxColour::Red);
    if (pressurePending)
        txtPressure_->SetColour(BoxColour::Red);
}

} // namespace gui::tools::sight_reduction
