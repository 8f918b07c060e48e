/*
 * Builds the Distances calculator window. Five radio options pick a distance problem, and the
 * boxes for heights, a sextant vertical angle and an index error are shown or hidden to suit it.
 * Load creates a drawing canvas covering the surface, adds the option frame, entries and Calculate
 * button, then runs the option handler once to lay out the starting problem. Calculate copies
 * every box's raw text into a Form14Entries record and passes it, with vars_ and the canvas
 * record, to calc::Calculate. That call draws into the record and may return a message. Switching
 * problem or angle format clears the affected entries.
 */
#include "gui/tools/calculators/form14.h"

#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace gui::tools::calculators {

namespace {

namespace calc = core::tools::calculators;
using calc::DistanceProblem;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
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
using gui::frame::Rect;
using gui::frame::SetShown;

// The rules of the window's boxes.
const FieldSpec kHeight{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// Whole degrees of the vertical angle, limited to 89 as the box's tip states.
const FieldSpec kHsDegrees{.family = FieldFamily::IntegerField, .limit = 89};
// Index error degrees fit one character, limited to 9.
const FieldSpec kIEDegrees{.family = FieldFamily::IntegerField, .limit = 9};
// Shared by both minutes boxes; each box's dms mode decides whether the DM.m or the DMS range
// applies.
const FieldSpec kDmsMinutes{.family = FieldFamily::DmsMinutesField};
const FieldSpec kSeconds{.family = FieldFamily::IntegerField, .limit = 59};

constexpr const char* kMinutesTip = "Range 0 to 59.9 (DM.m) or 59 (DMS)";

// Returns the text of a field, or the current item of a list, as a std::string. For any other
// widget, or a null pointer (qobject_cast yields null), it returns an empty string.
std::string ToStd(const QWidget* box)
{
    if (const auto* field = qobject_cast<const FieldWidget*>(box))
        return field->text().toStdString();
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText().toStdString();
    return {};
}

} // namespace

Form14::Form14(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form14) {}

Form14::~Form14() = default;

// The canvas is made first and sized to the whole surface so drawings can cover it. The controls
// are then built over it, and lower() afterwards keeps it beneath every one of them.
void Form14::Load(QWidget* s)
{
    canvas_ = new gui::frame::CanvasWidget(s);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, s->width(), s->height());
    // The record draws its text in the window's design font.
    canvas_->Record().SetFont({"Tahoma", 8.25});

    ToolWindow::Load(s);  // cmdPrint
    MakeProblemFrame(s);
    MakeHeightEntries(s);
    MakeAngleEntries(s);
    cmdCalculate_ = MakeButton(s, "cmdCalculate", "&Calculate", {240, 3300, 1215, 375});
    MakeLine(s, "Line1", 0, 3840, 9465, 3840, 2);
    canvas_->lower();

    // The default units are chosen before the first layout pass.
    Choose(cboIE_, core::tools::sight_reduction::kIeOnTheArc);
    Choose(cboHE_, core::tools::sight_reduction::kHeFeet);
    Choose(cboHO_, core::tools::sight_reduction::kHeFeet);
    // The default option was checked before its toggled signal was connected, so no handler has
    // run yet. This call applies the starting layout: height of eye shown, height of object
    // hidden, and the angle rows following IsVerticalAngle.
    ProblemOption_Click();

    connect(cmdCalculate_, &QPushButton::clicked, this, &Form14::cmdCalculate_Click);
}

void Form14::MakeProblemFrame(QWidget* s)
{
    const Rect frameRect{120, 75, 8880, 1710};
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame1", "Select function", frameRect);
    // Every option shares one left edge and width; only the top changes, in steps of 270 twips.
    const auto option = [&](const char* name, const char* caption, int top) {
        return MakeOption(frame, name, caption, {240, top, 8640, 240}, frameRect);
    };
    optDistHorizon_ = option("optDistHorizon", "Distance of the Horizon", 345);
    optGeogRange_ = option("optGeogRange", "Geographical Range of Visibility", 615);
    optVertWaterTop_ = option("optVertWaterTop",
                              "Distance by Vertical Angle Measured Between Waterline at Object and Top of Object", 885);
    optVertWaterSea_ = option(
        "optVertWaterSea",
        "Distance by Vertical Angle Measured Between Waterline at Object and      Sea Horizon Beyond Object", 1155);
    optVertSeaTop_ = option(
        "optVertSeaTop",
        "Distance by Vertical Angle Measured Between Sea Horizon and Top of Object Beyond Sea Horizon", 1425);
    // Checked before the connections below, so this does not trigger ProblemOption_Click.
    optDistHorizon_->setChecked(true);

    // A click toggles two buttons, the one checked and the one unchecked. Acting only on the true
    // toggle runs the handler once per change.
    for (QRadioButton* o : {optDistHorizon_.data(), optGeogRange_.data(), optVertWaterTop_.data(),
                            optVertWaterSea_.data(), optVertSeaTop_.data()})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ProblemOption_Click();
        });
}

void Form14::MakeHeightEntries(QWidget* s)
{
    lblHE_ = MakeLabel(s, "lblHE", QStringLiteral("Height of Eye"), {240, 2010, 1335, 195}, "Height of Eye");
    txtHE_ = MakeField(s, "txtHE", kHeight, 4, {1680, 1965, 615, 285}, "Max. 4 characters");
    cboHE_ = MakeList(s, "cboHE", calc::kEyeHeightUnits, {2400, 1950, 735, 315});
    lblHO_ = MakeLabel(s, "lblHO", QStringLiteral("Height of Object"), {240, 2430, 1335, 195});
    txtHO_ = MakeField(s, "txtHO", kHeight, 4, {1680, 2385, 615, 285}, "Max. 4 characters");
    cboHO_ = MakeList(s, "cboHO", calc::kObjectHeightUnits, {2400, 2370, 735, 315});
}

void Form14::MakeAngleEntries(QWidget* s)
{
    lblHsFormat_ = MakeLabel(s, "lblHsFormat", QStringLiteral("hs/IE format"), {3720, 2010, 1095, 195},
                             "Sextant Altitude/Index Error format");
    const Rect formatFrame{6120, 1980, 1800, 255};
    QWidget* framehs = MakeFrame(s, "Framehs", formatFrame);
    optHsDMm_ = MakeOption(framehs, "optHsDMm", "DM.m", {6120, 2010, 735, 195}, formatFrame);
    optHsDMS_ = MakeOption(framehs, "optHsDMS", "DMS", {7080, 2010, 735, 195}, formatFrame);
    optHsDMm_->setChecked(true);
    // Reads the format option at each call, with a guard for a null pointer. Both minutes boxes
    // therefore follow whichever format is checked at the moment.
    const auto dms = [this] { return optHsDMS_ && optHsDMS_->isChecked(); };

    lblHs_ = MakeLabel(s, "lblHs", QStringLiteral("Uncorrected Vertical Angle (hs)"), {3720, 2430, 2295, 195},
                       "Sextant Altitude");
    txtHsDeg_ = MakeField(s, "txtHsDeg", kHsDegrees, 2, {6120, 2385, 375, 285}, "Range 0 to 89");
    lblHsDeg_ = MakeLabel(s, "lblHsDeg", QStringLiteral("\u00B0"), {6495, 2360, 135, 255});
    txtHsMin_ = MakeField(s, "txtHsMin", kDmsMinutes, 4, {6630, 2385, 495, 285}, kMinutesTip);
    txtHsMin_->SetDmsMode(dms);
    lblHsMin_ = MakeLabel(s, "lblHsMin", QStringLiteral("'"), {7125, 2385, 135, 255});
    txtHsSec_ = MakeField(s, "txtHsSec", kSeconds, 2, {7260, 2385, 375, 285}, "Range 0 to 59.");
    lblHsSec_ = MakeLabel(s, "lblHsSec", QStringLiteral("\""), {7635, 2385, 135, 255});

    lblIE_ = MakeLabel(s, "lblIE", QStringLiteral("Index Error (IE)"), {3720, 2850, 2295, 195}, "Index Error");
    txtIEdeg_ = MakeField(s, "txtIEdeg", kIEDegrees, 1, {6240, 2805, 255, 285}, "Range 0 to 9");
    lblIEdeg_ = MakeLabel(s, "lblIEdeg", QStringLiteral("\u00B0"), {6495, 2780, 135, 255});
    txtIEmin_ = MakeField(s, "txtIEmin", kDmsMinutes, 4, {6630, 2805, 495, 285}, kMinutesTip);
    txtIEmin_->SetDmsMode(dms);
    lblIEMin_ = MakeLabel(s, "lblIEMin", QStringLiteral("'"), {7125, 2805, 135, 255});
    txtIESec_ = MakeField(s, "txtIESec", kSeconds, 2, {7260, 2805, 375, 285}, "Range 0 to 59");
    lblIEsec_ = MakeLabel(s, "lblIEsec", QStringLiteral("\""), {7635, 2805, 135, 255});
    cboIE_ = MakeList(s, "cboIE", calc::kIndexErrorModes, {7800, 2790, 1575, 315});

    connect(optHsDMm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optHsDMm_Click();
    });
    connect(optHsDMS_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optHsDMS_Click();
    });
}

// Checks four options in turn; DistHorizon is the result when none of them is checked.
DistanceProblem Form14::Problem() const
{
    if (optGeogRange_->isChecked())
        return DistanceProblem::GeogRange;
    if (optVertWaterTop_->isChecked())
        return DistanceProblem::VertWaterTop;
    if (optVertWaterSea_->isChecked())
        return DistanceProblem::VertWaterSea;
    if (optVertSeaTop_->isChecked())
        return DistanceProblem::VertSeaTop;
    return DistanceProblem::DistHorizon;
}

// Does nothing before the window is loaded. Otherwise it wipes the drawing and all eight entry
// boxes, then shows height of eye for every problem except VertWaterTop. Height of object is shown
// for GeogRange, VertWaterTop and VertSeaTop, so VertWaterSea shows only height of eye. The
// seconds boxes are hidden first, then shown again only for a vertical-angle problem in DMS
// format.
void Form14::ProblemOption_Click()
{
    if (!IsLoaded())
        return;
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (FieldWidget* box : {txtHE_.data(), txtHO_.data(), txtHsDeg_.data(), txtHsMin_.data(), txtHsSec_.data(),
                             txtIEdeg_.data(), txtIEmin_.data(), txtIESec_.data()})
        box->clear();

    const DistanceProblem p = Problem();
    const bool vertical = calc::IsVerticalAngle(p);
    SetShown({lblHE_, txtHE_, cboHE_}, p != DistanceProblem::VertWaterTop);
    SetShown({lblHO_, txtHO_, cboHO_}, p == DistanceProblem::GeogRange || p == DistanceProblem::VertWaterTop
                                           || p == DistanceProblem::VertSeaTop);
    SetShown({lblHsFormat_, optHsDMm_, optHsDMS_, lblHs_, txtHsDeg_, lblHsDeg_, txtHsMin_, lblHsMin_, lblIE_,
              txtIEdeg_, lblIEdeg_, txtIEmin_, lblIEMin_, cboIE_},
             vertical);
    SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, false);
    if (vertical && optHsDMS_->isChecked())
        SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, true);
}

// Minutes change meaning between formats, so both minutes boxes are cleared; degrees are kept. The
// seconds boxes are only hidden.
void Form14::optHsDMm_Click()
{
    SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, false);
    txtHsMin_->clear();
    txtIEmin_->clear();
}

// Clears minutes and seconds for both angles; degrees are kept.
void Form14::optHsDMS_Click()
{
    SetShown({txtHsSec_, lblHsSec_, txtIESec_, lblIEsec_}, true);
    for (FieldWidget* box : {txtHsMin_.data(), txtIEmin_.data(), txtHsSec_.data(), txtIESec_.data()})
        box->clear();
}

// Copies raw text only, with no parsing, hidden boxes included; checking the values is left to
// calc::Calculate.
calc::Form14Entries Form14::ReadEntries() const
{
    calc::Form14Entries e;
    e.problem = Problem();
    e.txtHE = ToStd(txtHE_);
    e.cboHE = ToStd(cboHE_);
    e.txtHO = ToStd(txtHO_);
    e.cboHO = ToStd(cboHO_);
    e.optHsDMS = optHsDMS_->isChecked();
    e.txtHsDeg = ToStd(txtHsDeg_);
    e.txtHsMin = ToStd(txtHsMin_);
    e.txtHsSec = ToStd(txtHsSec_);
    e.txtIEdeg = ToStd(txtIEdeg_);
    e.txtIEmin = ToStd(txtIEmin_);
    e.txtIESec = ToStd(txtIESec_);
    e.cboIE = ToStd(cboIE_);
    return e;
}

void Form14::cmdCalculate_Click()
{
    if (!IsLoaded())
        return;
    calc::Form14Entries entries = ReadEntries();
    // Calculate writes its drawing into the canvas record and may ask for both seconds boxes to be
    // emptied.
    const calc::DistancesOutcome outcome = calc::Calculate(entries, vars_, canvas_->Record());
    if (outcome.secondsEmptied) {
        txtHsSec_->clear();
        txtIESec_->clear();
    }
    // The repaint comes before the message, so the drawing is already up to date when the message
    // appears.
    canvas_->ShowChanges();
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, FromStd(outcome.message));
}

} // namespace gui::tools::calculators
