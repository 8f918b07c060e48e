/*
 * Lists the great-circle route that the sailings window writes into this window, and finds the
 * latitude at which that great circle crosses a longitude typed here. Load puts a Courier New
 * canvas under underlined column headings, then a longitude entry (degrees, minutes, West or East)
 * and a "Point Latitude" button. Canvas and ClearRoute load the window first when it is closed, so
 * the sailings window can always reach a live record. cmdWaypoint_Click takes the route and
 * variables from Form12, has Form12 redraw the list, then appends the point's latitude.
 */
#include "gui/tools/sailings/points_on_gcr.h"

#include "core/tools/sailings/form12_state.h"
#include "core/tools/sailings/route_points.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/tools/sailings/form12.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace gui::tools::sailings {

namespace {

namespace sl = core::tools::sailings;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::Rect;

// These limits match the tooltips given in Load: degrees 0 to 180, minutes 0 to 59.9.
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9};
// Load picks West as the starting choice.
constexpr std::string_view kLongitudeNames[] = {sl::kWest, sl::kEast};

/// A caption of the list's headings, in the list's own face.
void Heading(QWidget* s, const char* name, const QString& text, Rect r, bool underlined, const char* face)
{
    QLabel* label = MakeLabel(s, name, text, r);
    // Headings use the canvas's 8.25 pt size, so their columns line up with the printed rows
    // beneath them.
    QFont font(QString::fromLatin1(face));
    font.setPointSizeF(8.25);
    font.setUnderline(underlined);
    label->setFont(font);
}

} // namespace

frmPointsOnGCR::frmPointsOnGCR(gui::frame::Program& program)
    : ToolWindow(program, gui::frame::WindowId::frmPointsOnGCR)
{
}

void frmPointsOnGCR::Load(QWidget* s)
{
    canvas_ = new gui::frame::CanvasWidget(s);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, s->width(), s->height());
    canvas_->Record().SetFont({"Courier New", 8.25});

    ToolWindow::Load(s);  // cmdPrint
    Heading(s, "Label1", QStringLiteral("Latitude"), {120, 240, 855, 255}, true, "Courier New");
    Heading(s, "Label2", QStringLiteral("Longitude"), {1320, 240, 975, 255}, true, "Courier New");
    Heading(s, "Label5", QStringLiteral("Rhumb line to next point"), {2640, 0, 2535, 255}, false, "Courier New");
    Heading(s, "Label6", QStringLiteral("Course (\u00BAT)"), {2640, 240, 1215, 255}, true, "Courier New");
    Heading(s, "Label7", QStringLiteral("Distance (nm)"), {3960, 240, 1455, 255}, true, "Courier New");
    MakeLine(s, "Line1", 5520, 0, 5520, 8500);
    Heading(s, "Label3", QStringLiteral("Individual Point on Great Circle"), {6000, 480, 2415, 255}, true, "Tahoma");
    Heading(s, "Label4", QStringLiteral("(not necessarily on route)"), {6120, 720, 1935, 255}, false, "Tahoma");
    QLabel* prompt = MakeLabel(s, "lblWaypointLo", QStringLiteral("Point Longitude"), {5640, 1005, 975, 435});
    prompt->setWordWrap(true);
    txtLoPointDeg_ = MakeField(s, "txtLoPointDeg", kLongitudeDegrees, 3, {6720, 1080, 495, 285}, "Range 0 to 180");
    MakeLabel(s, "lblLoDeg", QStringLiteral("\u00B0"), {7215, 1080, 105, 255});
    txtLoPointMin_ = MakeField(s, "txtLoPointMin", kArcmin, 4, {7320, 1080, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLoMin", QStringLiteral("'"), {7815, 1080, 105, 255});
    cboLoPoint_ = MakeList(s, "cboLoPoint", kLongitudeNames, {7920, 1080, 615, 315});
    // Pairing lets the degrees box's check govern its minutes box.
    txtLoPointDeg_->SetPairedMinutes(txtLoPointMin_);
    QPushButton* cmdWaypoint = MakeButton(s, "cmdWaypoint", "&Point Latitude", {6360, 1560, 1335, 495});
    connect(cmdWaypoint, &QPushButton::clicked, this, &frmPointsOnGCR::cmdWaypoint_Click);

    // Labels and lines go below the entry controls; the canvas is lowered last, so it sits beneath
    // everything and its text never covers a control.
    for (QWidget* child : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLabel*>(child) || child->objectName().startsWith(QStringLiteral("Line")))
            child->lower();
    canvas_->lower();
    gui::frame::Choose(cboLoPoint_, sl::kWest);
}

gui::frame::CanvasWidget* frmPointsOnGCR::Canvas()
{
    // A closed window is loaded here, so the caller never gets a null canvas.
    EnsureLoaded();
    return canvas_;
}

void frmPointsOnGCR::ClearRoute()
{
    // The window is loaded before clearing, because the record and boxes exist only while it is
    // loaded.
    EnsureLoaded();
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    txtLoPointDeg_->clear();
    txtLoPointMin_->clear();
}

void frmPointsOnGCR::cmdWaypoint_Click()
{
    // While the window is closed its controls are null, so the click does nothing.
    if (!IsLoaded())
        return;
    auto& sailings = Owner().Get<Form12>(gui::frame::WindowId::Form12);
    const auto lat = sl::PointLatitude(sailings.CurrentRouteBoxes(), sailings.Variables(),
                                       txtLoPointDeg_->text().toStdString(), txtLoPointMin_->text().toStdString(),
                                       cboLoPoint_->currentText().toStdString());
    // An empty result shows kNoGreatCircle and leaves the current list as it is.
    if (!lat) {
        gui::frame::ShowMessage(this, FromStd(sl::kNoGreatCircle));
        return;
    }
    // The latitude is computed before the redraw and printed after it, so it follows a fresh list
    // instead of piling onto earlier output.
    sailings.cmdPoints_Click();  // the list drawn again
    // The redraw runs Form12 code, so whether the window is loaded is checked again before canvas_
    // is used.
    if (!IsLoaded())
        return;
    sl::PrintPointLatitude(*lat, canvas_->Record());
    canvas_->ShowChanges();
}

} // namespace gui::tools::sailings
