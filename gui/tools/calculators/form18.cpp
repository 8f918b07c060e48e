/*
 * Builds the "Length of a degree" window: a latitude degrees box and a minutes box over a drawing
 * canvas. An edit in either box runs either LengthOfDegree, which passes both box texts to the
 * core routine that writes the table into the canvas record, or ClearTable, which empties that
 * record. Both then repaint with ShowChanges. Load must build the canvas before the base controls
 * and the fields, and the window reprints the table each time it is activated.
 */
#include "gui/tools/calculators/form18.h"

#include "core/tools/calculators/length_of_degree.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"

#include <QEvent>

namespace gui::tools::calculators {

namespace {

using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;

// In range the change reprints the table; out of range it clears it first.
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90,
                                 .hookOrder = HookOrder::RecomputeOrClear};
// The minutes box has the same hook order as the degrees box, so an edit in either box leads to
// the same reprint or clear.
const FieldSpec kLatitudeMinutes{.family = FieldFamily::DecimalField, .limit = 59.9,
                                 .hookOrder = HookOrder::RecomputeOrClear};

} // namespace

Form18::Form18(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form18) {}

Form18::~Form18() = default;

void Form18::Load(QWidget* s)
{
    // The canvas is created first and covers the whole surface; the lower() call after the
    // controls are built keeps it beneath them.
    canvas_ = new gui::frame::CanvasWidget(s);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, s->width(), s->height());
    canvas_->Record().SetFont({"Tahoma", 8.25});

    ToolWindow::Load(s);  // cmdPrint
    MakeLabel(s, "lblDRL", QStringLiteral("Latitude"), {240, 165, 735, 195});
    txtLDeg_ = MakeField(s, "txtLDeg", kLatitudeDegrees, 2, {1080, 120, 375, 285}, "Range 0 to 90");
    MakeLabel(s, "lblLDeg", QStringLiteral("\u00B0"), {1455, 95, 135, 255});
    txtLMin_ = MakeField(s, "txtLMin", kLatitudeMinutes, 4, {1590, 120, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLMin", QStringLiteral("'"), {2085, 120, 135, 255});
    MakeLabel(s, "Label1", QStringLiteral("N/S"), {2280, 165, 375, 195});
    MakeLine(s, "Line1", 0, 600, 4965, 600);
    canvas_->lower();

    txtLDeg_->SetPairedMinutes(txtLMin_);
    // Both boxes get identical hooks, so the table is always rebuilt from the texts of both boxes,
    // whichever one changed.
    for (gui::frame::FieldWidget* box : {txtLDeg_.data(), txtLMin_.data()}) {
        box->SetHook([this] { LengthOfDegree(); });
        box->SetClearHook([this] { ClearTable(); });
    }
}

bool Form18::event(QEvent* event)
{
    // The base class handles the event first and its result is returned unchanged; activation only
    // adds a reprint on top of it.
    const bool handled = ToolWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        LengthOfDegree();
    return handled;
}

void Form18::LengthOfDegree()
{
    // Hooks and activation can arrive while the window is not loaded, when the boxes and the
    // canvas are not there to read.
    if (!IsLoaded())
        return;
    core::tools::calculators::LengthOfDegree(txtLDeg_->text().toStdString(), txtLMin_->text().toStdString(),
                                             canvas_->Record());
    canvas_->ShowChanges();
}

void Form18::ClearTable()
{
    canvas_->Record().Clear();
    canvas_->ShowChanges();
}

} // namespace gui::tools::calculators
