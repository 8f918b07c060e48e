/*
 * Builds the Establish Fix window and runs the fix over the saved sights that Form1 hands in. Load
 * puts a full-size canvas under underlined column headings, a column of hidden tick boxes and the
 * Calculate Fix button. EstablishFix keeps a pointer to the store, resets the boxes, shows the
 * ones FixBoxShown allows, prints the list and forms the fix entries. Calculate Fix then passes
 * the ticks and that same store to LeastSquaresFix, which writes onto the canvas.
 */
#include "gui/tools/sight_reduction/form4.h"

#include "core/tools/sight_reduction/fix.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace gui::tools::sight_reduction {

namespace sr = core::tools::sight_reduction;
using gui::frame::WindowId;

namespace {

struct LabelDesign {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool underlined;
};

constexpr LabelDesign kLabels[] = {
    {"lblSelect", "Select at least two sights for fix determination:", 120, 240, 3435, 255, false},
    {"lblBody", "Body", 720, 600, 495, 255, true},
    {"lblZT", "Zone Time", 1920, 600, 855, 255, true},
    {"lbla", "a (miles)", 3120, 600, 735, 255, true},
    {"lblZN", "Zn", 4200, 600, 375, 255, true},
    {"lblL", "DR L", 5040, 600, 495, 255, true},
    {"lbLo", "DR Lo", 6240, 600, 615, 255, true},
};

// Box k, counted from 0, sits 389 twips below box k-1: the third box (k = 2) has its top at 980 +
// 778 = 1758.
constexpr int kCheckLeftTwips = 240;
constexpr int kCheckTopTwips = 980;
constexpr int kCheckStepTwips = 389;
constexpr int kCheckSizeTwips = 255;

} // namespace

Form4::Form4(gui::frame::Program& program) : ToolWindow(program, WindowId::Form4) {}

void Form4::Load(QWidget* surface)
{
    // The drawing surface first, so that it lies below the controls.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont(core::frame::CanvasFont{WindowDesignValues().fontName, WindowDesignValues().fontPoints});

    ToolWindow::Load(surface);

    for (const LabelDesign& d : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(d.caption), surface);
        label->setObjectName(QString::fromLatin1(d.name));
        QFont font = label->font();
        font.setUnderline(d.underlined);
        label->setFont(font);
        Place(label, d.left, d.top, d.width, d.height);
    }

    // All boxes start hidden; only EstablishFix reveals those the list needs.
    for (int k = 0; k < sr::kFixEntryCount; ++k) {
        auto* box = new QCheckBox(surface);
        box->setObjectName(QStringLiteral("Check%1").arg(k + 1));
        Place(box, kCheckLeftTwips, kCheckTopTwips + kCheckStepTwips * k, kCheckSizeTwips, kCheckSizeTwips);
        box->hide();
        checks_[static_cast<std::size_t>(k)] = box;
    }

    auto* cmdFix = new QPushButton(QStringLiteral("Calculate &Fix"), surface);
    cmdFix->setObjectName(QStringLiteral("cmdFix"));
    Place(cmdFix, 2760, 4920, 1815, 375);
    connect(cmdFix, &QPushButton::clicked, this, &Form4::cmdFix_Click);
}

void Form4::EstablishFix(sr::SavedSights& store)
{
    store_ = &store;
    EnsureLoaded();
    // Every box is hidden and unticked first, so ticks and boxes from an earlier list do not carry
    // into this one.
    for (const auto& box : checks_) {
        box->hide();
        box->setChecked(false);
    }
    Owner().Show(WindowId::Form4);
    // Boxes 1 and 2 from the second saved sight on, then one per further sight.
    for (int k = 1; k <= sr::kFixEntryCount; ++k)
        checks_[static_cast<std::size_t>(k - 1)]->setVisible(sr::FixBoxShown(store.IU(), k));
    // The list is printed into the canvas record and shown; FixData then forms the entries in the
    // same store that Calculate Fix reads.
    sr::WriteFixScreen(store, canvas_->Record());
    canvas_->ShowChanges();
    sr::FixData(store);
}

void Form4::cmdFix_Click()
{
    std::array<bool, sr::kFixEntryCount> ticked{};
    // A box that no longer exists counts as unticked.
    for (std::size_t k = 0; k < ticked.size(); ++k)
        ticked[k] = checks_[k] && checks_[k]->isChecked();
    // Before any EstablishFix, store_ is null and the empty noStore_ is read instead, so the fix
    // sees nothing saved.
    const sr::FixOutcome outcome = sr::LeastSquaresFix(store_ ? *store_ : noStore_, ticked, canvas_->Record());
    canvas_->ShowChanges();
    // An empty message means the fix needs no dialog.
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, QString::fromStdString(outcome.message));
}

} // namespace gui::tools::sight_reduction
