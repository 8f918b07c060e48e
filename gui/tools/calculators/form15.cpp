/*
 * Builds the "Navigation Math" window in three stacked areas: an interpolation grid, a sexagesimal
 * converter that prints to a canvas, and an angle adder. Load makes the canvas first, then the
 * base window's controls, the three areas and two dividing lines, and last lowers the canvas under
 * the controls. Each handler reads box texts into a core entries struct, calls the core function
 * and writes its texts back. The converter's values stay in converted_ from one conversion to the
 * next, and the angle result is recomputed by hooks and option toggles rather than by a button.
 * Every handler returns at once while the window is not loaded.
 */
#include "gui/tools/calculators/form15.h"

#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <initializer_list>

namespace gui::tools::calculators {

namespace {

namespace calc = core::tools::calculators;
using core::frame::ClockHours;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeFrame;
using gui::frame::MakeHeading;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeOption;
using gui::frame::Rect;
using gui::frame::SetShown;

// The rules of the window's boxes.
const FieldSpec kArgument{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// Table values may carry a decimal point and only a minus sign, so negative tabulated values can
// be typed.
const FieldSpec kTableValue{.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-",
                            .check = FieldCheck::None};
const FieldSpec kDigitsOnly{.family = FieldFamily::IntegerField, .check = FieldCheck::None};
// The minutes box's range depends on the format options; SetDmsMode in MakeConverter tells it
// which format is chosen.
const FieldSpec kDmsMinutes{.family = FieldFamily::DmsMinutesField};
const FieldSpec kSeconds{.family = FieldFamily::IntegerField, .limit = 59};
// Six characters for hhmmss; the hours are not checked, so the tooltip's range runs up to 995959.
const FieldSpec kTime{.family = FieldFamily::ClockTimeField, .length = 6, .clockHours = ClockHours::NotTested};
const FieldSpec kAngleDegrees{.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly};
// Minutes of an addend may carry one decimal, up to 59.9.
const FieldSpec kAngleMinutes{.family = FieldFamily::DecimalField, .limit = 59.9};

// Shown in a word-wrapped label; the long runs of spaces set where the wrapped lines break.
constexpr const char* kInstructions =
    "Double interpolation:  Fill in C1, C2, C3, R1, R2, R3, K1, K2, K3, K4.          Single interpolation:    "
    "Fill in C1, C2, C3, K1, K3, or R1, R2, R3, K1, K2.                                         Unused Ks must be "
    "left blank.                          Calculated outputs appear in shaded, unlabeled boxes.";

// The grid's columns under C1, C2 and C3, and its rows R1, R2 and R3.
constexpr std::array<int, 3> kColumns{1560, 3120, 4680};
constexpr std::array<int, 3> kRows{1740, 2220, 2700};
// With columns 1560 apart and cells 1200 wide, each gap is 360, which fits the 255-wide label set
// 300 left of the next box: C1's box ends at 2760 and C2's label starts at 2820.
constexpr int kCellWidth = 1200;

/// A shaded output box: disabled, locked, light grey (E0E0E0), no label.
QLineEdit* MakeOutputBox(QWidget* parent, const char* name, Rect r)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // Disabled as well as read-only, so the user cannot focus or type into an output.
    box->setEnabled(false);
    QPalette pal = box->palette();
    // All three palette groups get the same colours because a disabled box draws with the Disabled
    // group; without this the outputs would show greyed text on the default background.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        pal.setColor(group, QPalette::Text, Qt::black);
    }
    box->setPalette(pal);
    gui::frame::Put(box, r);
    return box;
}

// A null QPointer gives an empty string instead of a dereference; FieldWidget boxes pass here as
// QLineEdits too.
std::string ToStd(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

} // namespace

Form15::Form15(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form15) {}

Form15::~Form15() = default;

void Form15::Load(QWidget* s)
{
    // The canvas covers the whole surface so converter output can be printed anywhere on it.
    canvas_ = new gui::frame::CanvasWidget(s);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, s->width(), s->height());
    canvas_->Record().SetFont({"Tahoma", 8.25});

    // The base Load must run before the areas are added.
    ToolWindow::Load(s);  // cmdPrint
    MakeInterpolation(s);
    MakeConverter(s);
    MakeAngleAddition(s);
    // The lines at 4080 and 6240 divide the areas: interpolation buttons sit at 3360, the
    // converter heading at 4200 and the angle heading at 6360.
    MakeLine(s, "Line1", 0, 4080, 6300, 4080, 2);
    MakeLine(s, "Line2", 0, 6240, 6300, 6240, 2);
    // Lowered last so the full-size canvas lies under every control made above and does not cover
    // them.
    canvas_->lower();
}

void Form15::MakeInterpolation(QWidget* s)
{
    MakeHeading(s, "lblInterpolation", "Interpolation", {120, 60, 1200, 195});
    QLabel* instructions = MakeLabel(s, "lblInstructions", QString::fromUtf8(kInstructions), {120, 330, 5760, 810});
    instructions->setWordWrap(true);

    const auto argument = [&](const char* label, const char* name, Rect r) {
        // name + 3 drops the "txt" prefix, so "txtC1" gets the label "C1", placed 300 left of the
        // box and 45 lower: 1260, 1305 for C1.
        MakeLabel(s, label, QString::fromLatin1(name + 3), {r.left - 300, r.top + 45, 255, 195});
        return MakeField(s, name, kArgument, 0, r);
    };
    txtC1_ = argument("lblC1", "txtC1", {kColumns[0], 1260, kCellWidth, 285});
    txtC2_ = argument("lblC2", "txtC2", {kColumns[1], 1260, kCellWidth, 285});
    txtC3_ = argument("lblC3", "txtC3", {kColumns[2], 1260, kCellWidth, 285});
    // The row arguments use their own narrower column at 420, left of the grid's first column.
    txtR1_ = argument("lblR1", "txtR1", {420, kRows[0], 780, 285});
    txtR2_ = argument("lblR2", "txtR2", {420, kRows[1], 780, 285});
    txtR3_ = argument("lblR3", "txtR3", {420, kRows[2], 780, 285});

    const auto value = [&](const char* label, const char* name, int column, int row) {
        MakeLabel(s, label, QString::fromLatin1(name + 3), {kColumns[column] - 300, kRows[row] + 45, 255, 195});
        return MakeField(s, name, kTableValue, 0, {kColumns[column], kRows[row], kCellWidth, 285});
    };
    // The four K values take the grid's corners: K1 at (C1,R1), K3 at (C3,R1), K2 at (C1,R3), K4
    // at (C3,R3).
    txtK1_ = value("lblK1", "txtK1", 0, 0);
    txtK3_ = value("lblK3", "txtK3", 2, 0);
    txtK2_ = value("lblK2", "txtK2", 0, 2);
    txtK4_ = value("lblK4", "txtK4", 2, 2);
    const auto output = [&](const char* name, int column, int row) {
        return MakeOutputBox(s, name, {kColumns[column], kRows[row], kCellWidth, 285});
    };
    // The five outputs fill the remaining cells: U1 top middle, U3 middle left, U5 centre, U4
    // middle right, U2 bottom middle.
    txtU1_ = output("txtU1", 1, 0);
    txtU3_ = output("txtU3", 0, 1);
    txtU5_ = output("txtU5", 1, 1);
    txtU4_ = output("txtU4", 2, 1);
    txtU2_ = output("txtU2", 1, 2);

    cmdInterpolate_ = MakeButton(s, "cmdInterpolate", "&Interpolate", {kColumns[0], 3360, 1335, 375});
    cmdClear_ = MakeButton(s, "cmdClear", "&Clear", {kColumns[1], 3360, 1215, 375});
    connect(cmdInterpolate_, &QPushButton::clicked, this, &Form15::cmdInterpolate_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &Form15::cmdClear_Click);
}

void Form15::MakeConverter(QWidget* s)
{
    MakeHeading(s, "lblConverter", "Sexagesimal-to-Decimal Converter", {120, 4200, 3000, 195});
    MakeLabel(s, "lblHsFormat", QStringLiteral("Angle format"), {120, 4530, 1020, 195});
    const Rect formatFrame{1440, 4500, 1800, 255};
    QWidget* framehs = MakeFrame(s, "Framehs", formatFrame);
    // Option rectangles are given with the frame's rectangle so they can be placed inside the
    // frame.
    optHsDMm_ = MakeOption(framehs, "optHsDMm", "DM.m", {1440, 4530, 735, 195}, formatFrame);
    optHsDMS_ = MakeOption(framehs, "optHsDMS", "DMS", {2400, 4530, 735, 195}, formatFrame);
    // DM.m is the default, which is why the seconds box and its label are hidden below.
    optHsDMm_->setChecked(true);

    MakeLabel(s, "lblHs", QStringLiteral("Angle  to convert"), {120, 4935, 1290, 195});
    txtHsDeg_ = MakeField(s, "txtHsDeg", kDigitsOnly, 3, {1440, 4890, 495, 285}, "Range 0 to 999");
    MakeLabel(s, "lblHsDeg", QStringLiteral("\u00B0"), {1935, 4865, 135, 255});
    txtHsMin_ = MakeField(s, "txtHsMin", kDmsMinutes, 4, {2070, 4890, 495, 285}, "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    // The lambda is asked at check time, so a format switch changes the minutes range with no
    // further call; it tests the QPointer before use.
    txtHsMin_->SetDmsMode([this] { return optHsDMS_ && optHsDMS_->isChecked(); });
    MakeLabel(s, "lblHsMin", QStringLiteral("'"), {2565, 4890, 135, 255});
    txtHsSec_ = MakeField(s, "txtHsSec", kSeconds, 2, {2700, 4890, 375, 285}, "Range 0 to 59");
    lblHsSec_ = MakeLabel(s, "lblHsSec", QStringLiteral("\""), {3075, 4890, 135, 255});
    SetShown({txtHsSec_, lblHsSec_}, false);

    MakeLabel(s, "lblTime", QStringLiteral("Time to convert (hhmmss)"), {120, 5415, 1935, 195});
    txtTime_ = MakeField(s, "txtTime", kTime, 6, {2070, 5370, 735, 285}, "Range 000000 to 995959");

    cmdConvert_ = MakeButton(s, "cmdConvert", "Con&vert", {120, 5775, 1095, 375});
    cmdClearConverter_ = MakeButton(s, "cmdClearConverter", "Clea&r", {1320, 5775, 1095, 375});

    // toggled fires for the button losing the check as well as the one gaining it; filtering on on
    // makes one switch run FormatOption_Click once, with the new format.
    connect(optHsDMm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FormatOption_Click(false);
    });
    connect(optHsDMS_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FormatOption_Click(true);
    });
    connect(cmdConvert_, &QPushButton::clicked, this, &Form15::cmdConvert_Click);
    connect(cmdClearConverter_, &QPushButton::clicked, this, &Form15::cmdClearConverter_Click);
}

void Form15::MakeAngleAddition(QWidget* s)
{
    MakeHeading(s, "lblAngleAddition", "Angle Addition and Subtraction", {120, 6360, 2415, 195});
    MakeLabel(s, "lblResultRange", QStringLiteral(" (Result between 0\u00BA and 359\u00BA59.9')"),
              {2535, 6360, 2775, 195});

    // Both addends share this top so their boxes line up on one row.
    const int top = 6900;
    txtDeg1_ = MakeField(s, "txtDeg1", kAngleDegrees, 3, {120, top, 495, 285}, "Range 0 to 999");
    MakeLabel(s, "lblDeg1", QStringLiteral("\u00B0"), {615, top - 25, 135, 255});
    txtMin1_ = MakeField(s, "txtMin1", kAngleMinutes, 4, {750, top, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblMin1", QStringLiteral("'"), {1245, top, 135, 255});

    const Rect operationFrame{1440, 6720, 615, 540};
    QWidget* frame = MakeFrame(s, "FrameOperation", operationFrame);
    optAdd_ = MakeOption(frame, "optAdd", "+", {1440, 6750, 555, 240}, operationFrame);
    optSubtract_ = MakeOption(frame, "optSubtract", "-", {1440, 7005, 555, 240}, operationFrame);
    QFont bold = optSubtract_->font();
    bold.setBold(true);
    optSubtract_->setFont(bold);
    optAdd_->setChecked(true);

    txtDeg2_ = MakeField(s, "txtDeg2", kAngleDegrees, 3, {2160, top, 495, 285}, "Range 0 to 999");
    MakeLabel(s, "lblDeg2", QStringLiteral("\u00B0"), {2655, top - 25, 135, 255});
    txtMin2_ = MakeField(s, "txtMin2", kAngleMinutes, 4, {2790, top, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblMin2", QStringLiteral("'"), {3285, top, 135, 255});
    MakeLabel(s, "lblEquals", QStringLiteral("="), {3480, top + 45, 195, 195});
    txtResult_ = new QLineEdit(s);
    txtResult_->setObjectName(QStringLiteral("txtResult"));
    txtResult_->setFrame(false);
    gui::frame::Put(txtResult_, {3720, top, 1575, 285});

    cmdClearAddSubtract_ = MakeButton(s, "cmdClearAddSubtract", "C&lear", {120, 7455, 1095, 375});

    // data() gives raw pointers for the initializer list; each addend box recomputes the result
    // through its hook.
    for (FieldWidget* box : {txtDeg1_.data(), txtMin1_.data(), txtDeg2_.data(), txtMin2_.data()})
        box->SetHook([this] { AddSubtractAngles(); });
    // The same on filter as the format options: switching between plus and minus recomputes once.
    for (QRadioButton* option : {optAdd_.data(), optSubtract_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                AddSubtractAngles();
        });
    connect(cmdClearAddSubtract_, &QPushButton::clicked, this, &Form15::cmdClearAddSubtract_Click);
}

void Form15::cmdInterpolate_Click()
{
    if (!IsLoaded())
        return;
    // The array's order must match outcome.texts: texts[0] goes to U1 through texts[4] to U5,
    // whatever the boxes' places in the grid.
    const std::array<QLineEdit*, 5> outputs{txtU1_, txtU2_, txtU3_, txtU4_, txtU5_};
    // Outputs are emptied first, so no result from a previous run stays beside new entries.
    for (QLineEdit* box : outputs)
        box->clear();
    calc::InterpolationEntries e;
    e.txtC1 = ToStd(txtC1_), e.txtC2 = ToStd(txtC2_), e.txtC3 = ToStd(txtC3_);
    e.txtR1 = ToStd(txtR1_), e.txtR2 = ToStd(txtR2_), e.txtR3 = ToStd(txtR3_);
    e.txtK1 = ToStd(txtK1_), e.txtK2 = ToStd(txtK2_), e.txtK3 = ToStd(txtK3_), e.txtK4 = ToStd(txtK4_);
    const calc::InterpolationOutcome outcome = calc::Interpolate(e);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i]->setText(FromStd(outcome.texts[i]));
    // The message comes after the results are written, so any texts the core did return are
    // visible behind it.
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, FromStd(outcome.message));
}

void Form15::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Only the interpolation boxes are cleared; the canvas and the other two areas are left as
    // they are.
    for (FieldWidget* box : {txtC1_.data(), txtC2_.data(), txtC3_.data(), txtR1_.data(), txtR2_.data(), txtR3_.data(),
                             txtK1_.data(), txtK2_.data(), txtK3_.data(), txtK4_.data()})
        box->clear();
    for (QLineEdit* box : {txtU1_.data(), txtU2_.data(), txtU3_.data(), txtU4_.data(), txtU5_.data()})
        box->clear();
}

void Form15::cmdConvert_Click()
{
    if (!IsLoaded())
        return;
    const calc::ConverterEntries e{.optHsDMS = optHsDMS_->isChecked(), .txtHsDeg = ToStd(txtHsDeg_),
                                   .txtHsMin = ToStd(txtHsMin_), .txtHsSec = ToStd(txtHsSec_),
                                   .txtTime = ToStd(txtTime_)};
    // Convert updates converted_ and prints into the canvas record; ShowChanges then repaints what
    // was printed.
    calc::Convert(e, converted_, canvas_->Record());
    canvas_->ShowChanges();
}

void Form15::FormatOption_Click(bool dms)
{
    if (!IsLoaded())
        return;
    SetShown({txtHsSec_, lblHsSec_}, dms);
    // Minutes and seconds are emptied because their meaning changes with the format, for example
    // 30.5 is valid DM.m minutes but not DMS.
    txtHsMin_->clear();
    txtHsSec_->clear();
    calc::PrintConvertedHours(converted_, canvas_->Record());
    canvas_->ShowChanges();
}

void Form15::cmdClearConverter_Click()
{
    if (!IsLoaded())
        return;
    // Only the printed record and the converter boxes are cleared; converted_ keeps its values.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (FieldWidget* box : {txtHsDeg_.data(), txtHsMin_.data(), txtHsSec_.data(), txtTime_.data()})
        box->clear();
}

void Form15::AddSubtractAngles()
{
    if (!IsLoaded())
        return;
    const calc::AngleAdditionEntries e{.txtDeg1 = ToStd(txtDeg1_), .txtMin1 = ToStd(txtMin1_),
                                       .txtDeg2 = ToStd(txtDeg2_), .txtMin2 = ToStd(txtMin2_),
                                       .optSubtract = optSubtract_->isChecked()};
    // The core returns the result text and is given the canvas record as well, so the canvas is
    // repainted after it.
    txtResult_->setText(FromStd(calc::AddSubtractAngles(e, canvas_->Record())));
    canvas_->ShowChanges();
}

void Form15::cmdClearAddSubtract_Click()
{
    if (!IsLoaded())
        return;
    // Clears the four addends and the result; the canvas is left untouched.
    for (FieldWidget* box : {txtDeg1_.data(), txtMin1_.data(), txtDeg2_.data(), txtMin2_.data()})
        box->clear();
    txtResult_->clear();
}

} // namespace gui::tools::calculators
