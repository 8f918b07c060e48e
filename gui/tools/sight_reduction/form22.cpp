/*
 * Builds the meridian-diagram window and draws sights on it. Load lays a square canvas under a
 * colour legend, four point letters and an Ellipses/Circles frame. DisplayMerDiag loads the
 * controls if needed, keeps the sight, draws it in the checked mode and warns when the drawing
 * reports a bad sight. A change of option does not redraw the kept sight itself. It calls back the
 * registered source windows, and the one reporting the last reduction runs its own Meridian
 * Diagram command, which calls DisplayMerDiag again.
 */
#include "gui/tools/sight_reduction/form22.h"

#include "gui/frame/messages.h"
#include "gui/frame/program.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace gui::tools::sight_reduction {

namespace {

namespace sr = core::tools::sight_reduction;
using gui::frame::WindowId;

// All legend labels are placed at left 0 and height 255 in Load; top sets the row and colour sets
// the text colour.
struct LegendEntry {
    const char* name;
    const char* caption;
    int top;
    int width;
    core::frame::Rgb colour;
};
// The legend of the diagram's colours (the latitude's and the azimuth's a
// shade darker than their lines).
constexpr LegendEntry kLegend[] = {
    {"lblL", "Latitude (L)", 0, 1095, {0, 0, 192}},
    {"lvlLHA", "Local Hour Angle (LHA)", 240, 1950, sr::kHourCircleColour},
    {"lblDec", "Declination (Dec)", 480, 1575, sr::kDeclinationColour},
    {"lblHo", "Altitude (h)", 720, 975, sr::kAltitudeColour},
    {"lblZn", "Azimuth (Zn)", 960, 1130, {192, 0, 192}},
};

// A letter placed at a fixed spot on the diagram; all are 255 high.
struct PointLabel {
    const char* name;
    const char* caption;
    int left, top, width;
};
constexpr PointLabel kPointLabels[] = {
    {"lblZ", "Z", 3400, 0, 135},
    {"lblNa", "Na", 3300, 6700, 255},
    {"lblN", "N", 0, 3400, 135},
    {"lblS", "S", 6750, 3400, 135},
};

// The diagram's client area: a square, whatever room the print button takes.
constexpr int kDiagramTwips = 6885;

// Both the legend and the point letters are made here, so all of them are bold.
QLabel* MakeBoldLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

Form22::Form22(gui::frame::Program& program) : ToolWindow(program, WindowId::Form22) {}

void Form22::Load(QWidget* surface)
{
    // The canvas is made first but lowered at the end of Load, so every label and the option frame
    // created after it paint above the drawing.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    Place(canvas_, 0, 0, kDiagramTwips, kDiagramTwips);
    // Text that the drawing writes into the canvas record uses this font.
    canvas_->Record().SetFont({"Tahoma", 8.25});

    ToolWindow::Load(surface);

    for (const auto& entry : kLegend) {
        QLabel* label = MakeBoldLabel(surface, entry.name, entry.caption);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(entry.colour.r, entry.colour.g, entry.colour.b));
        label->setPalette(pal);
        // The legend stands on the window's background, above the drawing.
        label->setAutoFillBackground(true);
        Place(label, 0, entry.top, entry.width, 255);
    }
    for (const auto& point : kPointLabels)
        Place(MakeBoldLabel(surface, point.name, point.caption), point.left, point.top, point.width, 255);

    auto* frame = new QGroupBox(QStringLiteral("Use"), surface);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAutoFillBackground(true);
    Place(frame, 120, 6000, 1095, 800);
    optEllipse_ = new QRadioButton(QStringLiteral("Ellipses"), frame);
    optEllipse_->setObjectName(QStringLiteral("optEllipse"));
    Place(optEllipse_, 120, 275, 855, 200);
    optCircle_ = new QRadioButton(QStringLiteral("Circles"), frame);
    optCircle_->setObjectName(QStringLiteral("optCircle"));
    Place(optCircle_, 120, 500, 800, 200);
    // Checked before the toggled handlers are connected, so setting the default starts no redraw
    // during load.
    optEllipse_->setChecked(true);
    // A switch to Circles toggles Ellipses off and Circles on; the `on` test lets only the newly
    // checked button act, so one click makes one call.
    connect(optEllipse_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optEllipse_Click();
    });
    connect(optCircle_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optCircle_Click();
    });
    canvas_->lower();
}

void Form22::DisplayMerDiag(const sr::MeridianSight& sight)
{
    // Loading first makes sure canvas_ and the options exist; the optCircle_ test still falls back
    // to Ellipses if the option is absent.
    EnsureLoaded();
    // Kept before drawing, so a bad sight is still the one LastSight returns.
    lastSight_ = sight;
    const auto mode =
        optCircle_ && optCircle_->isChecked() ? sr::GreatCircleMode::Circles : sr::GreatCircleMode::Ellipses;
    const sr::MeridianDrawing drawing = sr::DrawMeridianDiagram(sight, mode, canvas_->Record());
    canvas_->ShowChanges();
    // The message comes after ShowChanges, so the bad-sight drawing is already on screen behind
    // it.
    if (drawing.badSight)
        gui::frame::ShowMessage(this,
                                QString::fromUtf8(sr::kBadSight.data(), static_cast<qsizetype>(sr::kBadSight.size())));
}

void Form22::SetSightSource(SourceWindow window, SightSource source)
{
    // Form1 goes to slot 0 and every other window to slot 1; registering the same window again
    // replaces its earlier source.
    sources_[window == SourceWindow::Form1 ? 0 : 1] = std::move(source);
}

void Form22::optEllipse_Click() { RedrawFromLastReduction(); }

void Form22::optCircle_Click() { RedrawFromLastReduction(); }

// A source with an empty function is skipped. When no source reports the last reduction, nothing
// is redrawn, and the new option only takes effect at the next DisplayMerDiag.
void Form22::RedrawFromLastReduction()
{
    // The Sight Reduction window first, then the workbench: only the one that
    // made the last reduction answers.
    for (const SightSource& source : sources_)
        if (source.madeLastReduction && source.cmdMerDiag_Click && source.madeLastReduction())
            source.cmdMerDiag_Click();
}

void ShowMeridianDiagram(gui::frame::Program& program, const sr::MeridianSight& sight)
{
    // The window is shown before drawing; DisplayMerDiag's own EnsureLoaded then finds the
    // controls in place.
    program.Show(WindowId::Form22);
    program.Get<Form22>(WindowId::Form22).DisplayMerDiag(sight);
}

} // namespace gui::tools::sight_reduction
