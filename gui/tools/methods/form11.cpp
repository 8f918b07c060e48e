/*
 * Builds the "Establish LoC Fix" window: underlined column heads, a column of hidden tick boxes,
 * one per fix entry, and a Calculate Fix button over a drawing canvas. EstablishFix keeps a
 * pointer to the workbench, resets the boxes and shows the window. It then asks the workbench to
 * form its fix list, shows one box per listed sight and prints the rows to the canvas.
 * cmdFix_Click turns the ticks into a flag array and passes it, with the workbench's current fix
 * list, to the least-squares routine. That routine prints the fix to the same canvas and may
 * return a message to show. Until the first EstablishFix, bench_ is null.
 */
#include "gui/tools/methods/form11.h"

#include "core/tools/methods/loc_fix.h"
#include "core/tools/methods/workbench.h"
#include "gui/frame/controls.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace gui::tools::methods {

namespace {

namespace m = core::tools::methods;
namespace sr = core::tools::sight_reduction;
using gui::frame::Rect;
using gui::frame::WindowId;

// One static label: object name, caption, place on the surface, and whether its font is
// underlined.
struct LabelDesign {
    const char* name;
    const char* caption;
    Rect place;
    bool underlined;
};

// The column heads stand over the list's columns (the window's font).
constexpr LabelDesign kLabels[] = {
    {"lblSelect", "Select at least two sights for fix determination:", {120, 240, 3435, 255}, false},
    {"lbla", "a (miles)", {840, 600, 735, 255}, true},
    {"lblZN", "Zn", {1920, 600, 375, 255}, true},
    {"lblKPL", "DR L", {2760, 600, 495, 255}, true},
    {"lbKPLo", "DR Lo", {3960, 600, 615, 255}, true},
    {"lblTime", "Time", {5040, 600, 495, 255}, true},
};

// Tick box k, counted from 0, sits at top 980 + 389·k. For example, the third box (k = 2) is at
// 1758, 255 square, and the boxes step 389 apart, so they line up with the printed rows.
constexpr int kCheckLeftTwips = 240;
constexpr int kCheckTopTwips = 980;
constexpr int kCheckStepTwips = 389;
constexpr int kCheckSizeTwips = 255;

} // namespace

Form11::Form11(gui::frame::Program& program) : ToolWindow(program, WindowId::Form11) {}

void Form11::Load(QWidget* surface)
{
    // The drawing surface first, so that it lies below the controls.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont(core::frame::CanvasFont{WindowDesignValues().fontName, WindowDesignValues().fontPoints});

    ToolWindow::Load(surface);

    for (const LabelDesign& d : kLabels) {
        QLabel* label = gui::frame::MakeLabel(surface, d.name, QString::fromUtf8(d.caption), d.place);
        // The label paints no background, so the canvas below it stays visible.
        label->setAutoFillBackground(false);
        QFont font = label->font();
        font.setUnderline(d.underlined);
        label->setFont(font);
    }

    for (int k = 0; k < sr::kFixEntryCount; ++k) {
        auto* box = new QCheckBox(surface);
        // Object names run from Check1 upward, one-based, while checks_ is indexed from 0.
        box->setObjectName(QStringLiteral("Check%1").arg(k + 1));
        gui::frame::Put(box, {kCheckLeftTwips, kCheckTopTwips + kCheckStepTwips * k, kCheckSizeTwips, kCheckSizeTwips});
        // Every box starts hidden; EstablishFix shows only those that have a listed sight.
        box->hide();
        checks_[static_cast<std::size_t>(k)] = box;
    }

    QPushButton* cmdFix = gui::frame::MakeButton(surface, "cmdFix", "Calculate &Fix", {2040, 4920, 1815, 375});
    connect(cmdFix, &QPushButton::clicked, this, &Form11::cmdFix_Click);
}

void Form11::EstablishFix(m::Workbench& bench)
{
    bench_ = &bench;
    // The boxes exist only after Load, so the window is loaded before checks_ is touched.
    EnsureLoaded();
    for (const auto& box : checks_) {
        box->hide();
        box->setChecked(false);
    }
    Owner().Show(WindowId::Form11);
    // If showing the window did not leave it loaded, nothing is formed or printed.
    if (!IsLoaded())
        return;
    // The entries are formed from the saved sights as they stand at this call; later saves are not
    // seen until the next EstablishFix.
    const m::LoCFixList& list = bench.EstablishFix();
    // FixBoxShown takes the one-based entry number k; the box it controls is checks_[k − 1].
    for (int k = 1; k <= sr::kFixEntryCount; ++k)
        checks_[static_cast<std::size_t>(k - 1)]->setVisible(sr::FixBoxShown(list.saveCount, k));
    m::WriteLoCFixScreen(list.rows, canvas_->Record());
    canvas_->ShowChanges();
}

void Form11::cmdFix_Click()
{
    if (!IsLoaded())
        return;
    std::array<bool, sr::kFixEntryCount> ticked{};
    // A box that no longer exists counts as unticked.
    for (std::size_t k = 0; k < ticked.size(); ++k)
        ticked[k] = checks_[k] && checks_[k]->isChecked();
    // Before any "Establish Fix" there is nothing listed and nothing to tick.
    const m::LoCFixList none;
    // With no workbench yet, an empty list is passed, so the routine works with no entries at all.
    const m::LoCFixOutcome outcome = m::LoCLeastSquaresFix(bench_ ? bench_->FixList() : none, ticked,
                                                           canvas_->Record());
    canvas_->ShowChanges();
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, gui::frame::FromStd(outcome.message));
}

} // namespace gui::tools::methods
