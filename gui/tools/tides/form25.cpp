/*
 * Computes vertical clearance and depth under keel from the height of tide and the charted figures
 * typed in. Load builds the boxes, section headings and rules over a full-window canvas. Calculate
 * reads the seven boxes as raw text and hands them to VerticalClearances, which prints into the
 * canvas record. Form23's hand-over fills the height box; Clear empties every box and the printed
 * work.
 */
#include "gui/tools/tides/form25.h"

#include "core/tools/tides/vertical_clearance.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace gui::tools::tides {

namespace {

namespace td = core::tools::tides;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeHeading;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;

// The tide height may be negative, from -99.9 to 99.9, with a decimal point and only a minus sign
// allowed.
const FieldSpec kTideHeight{.family = FieldFamily::SignedField, .limit = 99.9, .lowerBound = -99.9,
                            .decimalPoint = true, .signs = "-"};
const FieldSpec kUpTo99{.family = FieldFamily::DecimalField, .limit = 99.9};
const FieldSpec kUpTo999{.family = FieldFamily::DecimalField, .limit = 999.9};

// A null box reads as an empty string.
std::string ToStd(const FieldWidget* box) { return box ? box->text().toStdString() : std::string(); }

} // namespace

Form25::Form25(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form25) {}

Form25::~Form25() = default;

void Form25::Load(QWidget* s)
{
    // The canvas is created first and lowered after the controls, so the fields and buttons stay
    // above the printed formulas.
    canvas_ = new gui::frame::CanvasWidget(s);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, s->width(), s->height());
    // The formulas print in the window's default face, which it never sets.
    canvas_->Record().SetFont({"MS Sans Serif", 8.25});

    ToolWindow::Load(s);  // cmdPrint
    MakeLabel(s, "lblHeight", QStringLiteral("Height of tide at desired time"), {120, 120, 2400, 195});
    txtHeight_ = MakeField(s, "txtHeight", kTideHeight, 5, {2640, 75, 615, 285}, "Range -99.9 to 99.9");

    MakeHeading(s, "lblVertical", "Vertical Clearance", {120, 600, 1500, 195});
    MakeLabel(s, "lblCH", QStringLiteral("Charted Height of object (above MHW)"), {120, 930, 3000, 195});
    txtCH_ = MakeField(s, "txtCH", kUpTo999, 5, {3240, 885, 615, 285}, "Range 0 to 999.9");
    MakeLabel(s, "lblMTR", QStringLiteral("Mean Tidal Range (from Table 2)"), {120, 1290, 3000, 195});
    txtMTR_ = MakeField(s, "txtMTR", kUpTo99, 4, {3240, 1245, 615, 285}, "Range 0 to 99.9");
    MakeLabel(s, "lblMTL", QStringLiteral("Mean Tide Level (from Table 2)"), {120, 1650, 3000, 195});
    txtMTL_ = MakeField(s, "txtMTL", kUpTo99, 4, {3240, 1605, 615, 285}, "Range 0 to 99.9");
    MakeLabel(s, "lblBH", QStringLiteral("Boat (mast) height"), {120, 2010, 3000, 195});
    txtBH_ = MakeField(s, "txtBH", kUpTo999, 5, {3240, 1965, 615, 285}, "999.9");

    MakeHeading(s, "lblDepth", "Depth Under Keel", {120, 3840, 1500, 195});
    MakeLabel(s, "lblCD", QStringLiteral("Charted Depth"), {120, 4170, 3000, 195});
    txtCD_ = MakeField(s, "txtCD", kUpTo99, 4, {3240, 4125, 615, 285}, "Range 0 to 99.9");
    MakeLabel(s, "lblDraft", QStringLiteral("Boat's Draft"), {120, 4530, 3000, 195});
    txtDraft_ = MakeField(s, "txtDraft", kUpTo99, 4, {3240, 4485, 615, 285}, "Range 0 to 99.9");

    cmdCalcVert_ = MakeButton(s, "cmdCalcVert", "Calculate &Vertical Clearances", {120, 5670, 2775, 375});
    cmdClear_ = MakeButton(s, "cmdClear", "&Clear", {3120, 5670, 1095, 375});

    // The three rules are 2 units thick and span the full width, setting apart the height, the
    // clearance and the keel sections.
    MakeLine(s, "Line1", 0, 480, 7215, 480, 2);
    MakeLine(s, "Line2", 0, 3720, 7215, 3720, 2);
    MakeLine(s, "Line3", 0, 5520, 7215, 5520, 2);
    canvas_->lower();

    connect(cmdCalcVert_, &QPushButton::clicked, this, &Form25::cmdCalcVert_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &Form25::cmdClear_Click);
}

void Form25::cmdCalcVert_Click()
{
    // Does nothing while the controls are gone.
    if (!IsLoaded())
        return;
    // The text goes over unparsed, so VerticalClearances decides how empty or partial entries are
    // handled.
    const td::Form25Entries entries{.txtHeight = ToStd(txtHeight_), .txtCH = ToStd(txtCH_), .txtMTR = ToStd(txtMTR_),
                                    .txtMTL = ToStd(txtMTL_), .txtBH = ToStd(txtBH_), .txtCD = ToStd(txtCD_),
                                    .txtDraft = ToStd(txtDraft_)};
    td::VerticalClearances(entries, canvas_->Record());
    // The record only reaches the screen through ShowChanges.
    canvas_->ShowChanges();
}

void Form25::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Clears the record and shows the change before emptying the boxes. This also empties the
    // height that Form23 handed over.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (FieldWidget* box : std::initializer_list<FieldWidget*>{txtHeight_, txtCH_, txtMTR_, txtMTL_, txtBH_, txtCD_,
                                                                txtDraft_})
        box->clear();
}

} // namespace gui::tools::tides
