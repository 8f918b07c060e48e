/*
 * Builds the maneuvering-board window, which solves one of three problems. These are the closest
 * point of approach from two range-and-bearing observations, the same from both vessels' courses
 * and speeds with one observation, and true wind from apparent wind. The three sets of labels and
 * boxes share one grid of positions, so SelectProblem shows only the chosen set, chains its tab
 * order to Calculate and empties the results. Calculate dispatches on the checked option to a
 * routine that reads that set's boxes, asks the piloting core for the solution and prints it into
 * the canvas record. The long option captions are separate labels that pass clicks to their
 * options through eventFilter.
 */
#include "gui/tools/piloting/form20.h"

#include "core/tools/piloting/moboard.h"
#include "core/tools/piloting/piloting_fields.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace gui::tools::piloting {

namespace {

namespace pl = core::tools::piloting;
using core::frame::BoxColour;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::Put;
using gui::frame::Rect;

// Four-digit clock times, directions up to 359.9 and speeds up to 99.9, each matching a tooltip
// below.
const FieldSpec kClock{.family = FieldFamily::ClockTimeField, .length = 4};
const FieldSpec kDirection{.family = FieldFamily::DecimalField, .limit = 359.9};
const FieldSpec kSpeed{.family = FieldFamily::DecimalField, .limit = 99.9};
// Ranges only warn: the focus may leave and the value is used as typed.
const FieldSpec kRange{.family = FieldFamily::DecimalField, .limit = 99.99, .leaveCheck = false};
// Marked by its absolute value; held only above +359.9 (the window's leave rule).
const FieldSpec kWindDirection{.family = FieldFamily::SignedField, .limit = 359.9, .lowerBound = -359.9,
                               .decimalPoint = true};

constexpr const char* kClockTip = "Range 0000 to 2359";
constexpr const char* kDirectionTip = "Range 0 to 359.9";
constexpr const char* kSpeedTip = "Range 0 to 99.9";
constexpr const char* kRangeTip = "Range 0 to 99.99";

// The three columns of entries: a label, then its box.
constexpr int kLabelLeft[] = {240, 3120, 6000};
// In column 1 the label runs from 3120 across 1740 to 4860, just left of its box at 4890.
constexpr int kLabelWidth = 1740;
constexpr int kBoxLeft[] = {2010, 4890, 7770};
// Box tops of the three grid rows; each label sits 45 lower, so a row-1 label is at 2805.
constexpr int kRowTop[] = {2400, 2760, 3120};
constexpr int kHeadingTop = 2130;

std::string ToStd(const QString& text) { return text.toStdString(); }

QString Caption(const char* text) { return QString::fromUtf8(text); }

/// One labelled entry of the type A and type B grids: its label left of its
/// box, at a column and row of the grid.
struct EntryRow {
    const char* label;
    const char* caption;
    const char* box;
    const FieldSpec& spec;
    int maxLength;
    const char* tip;
    int column, row;
    QPointer<FieldWidget>* field;
};

// The array size comes from the argument, so each table is passed whole; labels are collected for
// the visibility switch while boxes are stored through field.
template <std::size_t N>
void MakeEntryRows(QWidget* s, const EntryRow (&rows)[N], std::vector<QPointer<QLabel>>& labels)
{
    for (const EntryRow& r : rows) {
        labels.push_back(MakeLabel(s, r.label, Caption(r.caption),
                                   {kLabelLeft[r.column], kRowTop[r.row] + 45, kLabelWidth, 195}));
        *r.field = MakeField(s, r.box, r.spec, r.maxLength, {kBoxLeft[r.column], kRowTop[r.row], 615, 285}, r.tip);
    }
}

} // namespace

Form20::Form20(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form20) {}

void Form20::Load(QWidget* surface)
{
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);
    // The vectors are members kept between openings; without emptying them here they would still
    // list the previous opening's labels when the new ones are appended.
    labelsA_.clear();
    labelsB_.clear();
    labelsWind_.clear();
    captions_.clear();
    MakeTypeFrame(surface);
    MakeTypeAEntries(surface);
    MakeTypeBEntries(surface);
    MakeWindEntries(surface);
    MakeButtons(surface);
    canvas_->lower();
    // Type A is checked before the handlers are connected, so no handler has run yet and the first
    // layout is chosen here.
    SelectProblem(Problem::TypeA);
}

void Form20::MakeTypeFrame(QWidget* s)
{
    QLabel* title = MakeLabel(s, "Label1", QStringLiteral("Maneuvering Board"), {3255, 60, 3000, 255});
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* frame = new QGroupBox(QStringLiteral("Type of calculation"), s);
    frame->setObjectName(QStringLiteral("Frame1"));
    Put(frame, {120, 360, 9270, 1680});
    struct OptionDesign {
        const char* name;
        const char* caption;
        QPointer<QRadioButton>* option;
    };
    const OptionDesign options[] = {
        {"optCPATypeA",
         "Closest Point of Approach and related information if range and bearing from Vessel 1 (you) to Vessel 2 "
         "(contact) at two times are known",
         &optCPATypeA_},
        {"optCPATypeB",
         "Closest point of Approach and related information if course and speed of Vessel 1 (you) and Vessel 2 "
         "(contact) and bearing and range from Vessel 1 to Vessel 2 at one time are known",
         &optCPATypeB_},
        {"optWind", "Direction and speed of true wind if apparent wind direction (relative) and speed are known",
         &optWind_},
    };
    // Options stand 3060 apart, at 120, 3180 and 6240, each caption 285 right of its button.
    int left = 120;
    for (const OptionDesign& design : options) {
        // The long captions wrap beside their buttons; a click on a caption
        // is a click on its option, and gives the option the focus.
        auto* option = new QRadioButton(frame);
        option->setObjectName(QString::fromLatin1(design.name));
        Put(option, {left, 300, 255, 255});
        QLabel* caption = MakeLabel(frame, (std::string("lbl") + design.name).c_str(), Caption(design.caption),
                                    {left + 285, 270, 2700, 1380});
        caption->setWordWrap(true);
        caption->setAutoFillBackground(false);  // on the frame's background
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A click gives the caption focus, which the proxy passes to its option; eventFilter then
        // turns the release into a click.
        caption->setFocusPolicy(Qt::ClickFocus);
        caption->setFocusProxy(option);
        caption->installEventFilter(this);
        captions_.emplace_back(caption, option);
        *design.option = option;
        left += 3060;
    }
    optCPATypeA_->setChecked(true);
    // Only the option being turned on acts, so a change of problem runs SelectProblem once.
    connect(optCPATypeA_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SelectProblem(Problem::TypeA);
    });
    connect(optCPATypeB_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SelectProblem(Problem::TypeB);
    });
    connect(optWind_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SelectProblem(Problem::Wind);
    });
}

void Form20::MakeTypeAEntries(QWidget* s)
{
    const EntryRow rows[] = {
        {"lblTime1", "Time1 (hhmm)", "txtTime1", kClock, 4, kClockTip, 0, 0, &txtTime1_},
        {"lblBearing1", "Bearing at Time1 (\u00B0)", "txtBearing1", kDirection, 5, kDirectionTip, 0, 1, &txtBearing1_},
        {"lblRange1", "Range at Time1 (nm)", "txtRange1", kRange, 5, kRangeTip, 0, 2, &txtRange1_},
        {"lblTime2", "Time2 (hhmm)", "txtTime2", kClock, 4, kClockTip, 1, 0, &txtTime2_},
        {"lblBearing2", "Bearing at Time2 (\u00B0)", "txtBearing2", kDirection, 5, kDirectionTip, 1, 1, &txtBearing2_},
        {"lblRange2", "Range at Time2 (nm)", "txtRange2", kRange, 5, kRangeTip, 1, 2, &txtRange2_},
        {"lblV1Course", "Vessel 1 Course (\u00B0)", "txtV1Course", kDirection, 5, kDirectionTip, 2, 0, &txtV1Course_},
        {"lblV1Speed", "Vessel 1 Speed (kn)", "txtV1Speed", kSpeed, 4, kSpeedTip, 2, 1, &txtV1Speed_},
    };
    MakeEntryRows(s, rows, labelsA_);
}

void Form20::MakeTypeBEntries(QWidget* s)
{
    // The vessel headings stand 120 left of the boxes of columns 0 and 1, at 1890 and 4770, and
    // are listed with type B's labels.
    for (const auto& [name, caption, column] : {std::tuple{"lblVessel1", "Vessel 1", 0}, {"lblVessel2", "Vessel 2", 1}})
        labelsB_.push_back(
            MakeLabel(s, name, QString::fromLatin1(caption), {kBoxLeft[column] - 120, kHeadingTop, 855, 195}));
    const EntryRow rows[] = {
        {"lblCourse1", "Course1 (\u00B0)", "txtCourse1", kDirection, 5, kDirectionTip, 0, 0, &txtCourse1_},
        {"lblSpeed1", "Speed1 (kn)", "txtSpeed1", kSpeed, 4, kSpeedTip, 0, 1, &txtSpeed1_},
        {"lblCourse2", "Course2 (\u00B0)", "txtCourse2", kDirection, 5, kDirectionTip, 1, 0, &txtCourse2_},
        {"lblSpeed2", "Speed2 (kn)", "txtSpeed2", kSpeed, 4, kSpeedTip, 1, 1, &txtSpeed2_},
        {"lblBearing", "Bearing (\u00B0)", "txtBearing", kDirection, 5, kDirectionTip, 2, 0, &txtBearing_},
        {"lblRange", "Range (nm)", "txtRange", kRange, 5, kRangeTip, 2, 1, &txtRange_},
    };
    MakeEntryRows(s, rows, labelsB_);
}

void Form20::MakeWindEntries(QWidget* s)
{
    // The wind entries reuse the first two grid rows.
    const int top0 = kRowTop[0], top1 = kRowTop[1];
    labelsWind_.push_back(MakeLabel(s, "lblCourse", QStringLiteral("Vessel Course (\u00B0 True)"),
                                    {kLabelLeft[0], top0 + 45, kLabelWidth, 195}));
    txtCourse_ = MakeField(s, "txtCourse", kDirection, 5, {kBoxLeft[0], top0, 615, 285}, kDirectionTip);
    labelsWind_.push_back(
        MakeLabel(s, "lblSpeed", QStringLiteral("Vessel Speed (kn)"), {kLabelLeft[0], top1 + 45, kLabelWidth, 195}));
    txtSpeed_ = MakeField(s, "txtSpeed", kSpeed, 4, {kBoxLeft[0], top1, 615, 285}, kSpeedTip);

    // The second column's captions are longer: their boxes stand further right.
    const Rect windSpeedLabel{kLabelLeft[1], top0 + 45, 2520, 195};
    const Rect windDirLabel{kLabelLeft[1], top1 + 45, 2520, 195};
    labelsWind_.push_back(MakeLabel(s, "lblWindSpeed", QStringLiteral("Apparent wind speed (kn)"), windSpeedLabel));
    // Box at 5700 clears the 2520-wide captions that start at 3120 and end at 5640.
    txtWindSpeed_ = MakeField(s, "txtWindSpeed", kSpeed, 4, {5700, top0, 615, 285}, kSpeedTip);
    labelsWind_.push_back(
        MakeLabel(s, "lblWindDir", QStringLiteral("Apparent wind from  (\u00B0 Relative)"), windDirLabel));
    txtWindDir_ = MakeField(s, "txtWindDir", kWindDirection, 6, {5700, top1, 735, 285}, "Range +/- 0 to 359.9");
    // The change rule is left empty; the leave rule comes from the core.
    txtWindDir_->SetRules({}, [](std::string_view text) { return pl::WindDirectionLeaveAllowed(text); });
}

void Form20::MakeButtons(QWidget* s)
{
    cmdCalculate_ = MakeButton(s, "cmdCalculate", "&Calculate", {4080, 3600, 1335, 375});
    auto* clear = MakeButton(s, "cmdClear", "Clea&r", {8160, 3840, 1095, 375});
    connect(cmdCalculate_, &QPushButton::clicked, this, &Form20::cmdCalculate_Click);
    connect(clear, &QPushButton::clicked, this, &Form20::cmdClear_Click);
    // Every result is printed below this line.
    MakeLine(s, "Line1", 0, 4320, 9510, 4320);
}

bool Form20::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release is handled here; presses and other buttons pass to the base
    // filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const auto& [caption, option] : captions_) {
            // The press gave the option the focus (a box that refuses to be
            // left swallowed it, and then the option has none).
            if (watched == caption && option && option->hasFocus()) {
                // click() checks the option and emits its signals as a user click would, so the
                // toggled handler selects the problem; returning true keeps the release from the
                // label.
                option->click();
                return true;
            }
        }
    }
    // Other objects, and a release on a caption whose option lacks the focus, go to the base
    // filter.
    return ToolWindow::eventFilter(watched, event);
}

Form20::Problem Form20::Selected() const
{
    // Type A is the fall-back whenever neither other option is checked, including when the
    // controls are not loaded.
    if (optCPATypeB_ && optCPATypeB_->isChecked())
        return Problem::TypeB;
    if (optWind_ && optWind_->isChecked())
        return Problem::Wind;
    return Problem::TypeA;
}

std::vector<FieldWidget*> Form20::Boxes(Problem problem) const
{
    // Each list's order is the tab order SelectProblem sets, and its first box takes the focus.
    switch (problem) {
    case Problem::TypeA:
        return {txtTime1_, txtBearing1_, txtRange1_, txtTime2_, txtBearing2_, txtRange2_, txtV1Course_, txtV1Speed_};
    case Problem::TypeB:
        return {txtCourse1_, txtSpeed1_, txtCourse2_, txtSpeed2_, txtBearing_, txtRange_};
    case Problem::Wind:
        return {txtCourse_, txtSpeed_, txtWindSpeed_, txtWindDir_};
    }
    return {};
}

std::vector<QWidget*> Form20::Controls(Problem problem) const
{
    std::vector<QWidget*> controls;
    // Type B's labels include the two vessel headings, so these hide and show with its boxes.
    const auto& labels = problem == Problem::TypeA ? labelsA_ : (problem == Problem::TypeB ? labelsB_ : labelsWind_);
    for (const auto& label : labels)
        controls.push_back(label);
    for (FieldWidget* box : Boxes(problem))
        controls.push_back(box);
    return controls;
}

void Form20::SelectProblem(Problem problem)
{
    if (!IsLoaded())
        return;
    // Every problem's controls are visited, so the other two sets are hidden whichever was shown
    // before.
    for (const Problem p : {Problem::TypeA, Problem::TypeB, Problem::Wind})
        for (QWidget* control : Controls(p))
            control->setVisible(p == problem);
    const std::vector<FieldWidget*> boxes = Boxes(problem);
    // Tab runs through the problem's boxes to Calculate.
    for (std::size_t i = 1; i < boxes.size(); ++i)
        setTabOrder(boxes[i - 1], boxes[i]);
    setTabOrder(boxes.back(), cmdCalculate_);
    boxes.front()->setFocus();
    // A change of problem discards the results printed for the last one.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
}

void Form20::cmdCalculate_Click()
{
    if (!IsLoaded())
        return;
    switch (Selected()) {
    case Problem::TypeA: CalculateTypeA(); break;
    case Problem::TypeB: CalculateTypeB(); break;
    case Problem::Wind: CalculateWind(); break;
    }
}

void Form20::CalculateTypeA()
{
    // Type A empties the record before reading, so a refusal or a No below leaves no results on
    // screen.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    const pl::TwoObservationsEntries entries{
        ToStd(txtTime1_->text()),    ToStd(txtTime2_->text()),   ToStd(txtBearing1_->text()),
        ToStd(txtRange1_->text()),   ToStd(txtBearing2_->text()), ToStd(txtRange2_->text()),
        ToStd(txtV1Course_->text()), ToStd(txtV1Speed_->text())};
    // The first pass leaves open whether Time2 is on the next day; the core refuses, asks, or
    // answers.
    pl::TwoObservationsResult result = pl::CpaFromTwoObservations(entries, pl::DayAfter::NotAnswered);
    if (result.status == pl::CpaStatus::Refused) {
        gui::frame::ShowMessage(this, FromStd(result.message));
        return;
    }
    if (result.status == pl::CpaStatus::AskDayAfter) {
        // The answer serves this calculation only: the next one asks again.
        const bool nextDay = gui::frame::AskYesNo(this, FromStd(result.message));
        // The question waits for an answer, and the controls may be gone when it returns; this
        // check keeps the boxes below from being touched then.
        if (!IsLoaded())
            return;
        // No marks Time2 red and puts the focus there; nothing is printed.
        if (!nextDay) {
            txtTime2_->SetColour(BoxColour::Red);
            txtTime2_->setFocus();
            return;
        }
        // Yes repeats the calculation with the same entries and Time2 taken as the next day.
        result = pl::CpaFromTwoObservations(entries, pl::DayAfter::Yes);
    }
    pl::PrintTwoObservations(result, canvas_->Record());
    canvas_->ShowChanges();
}

void Form20::CalculateTypeB()
{
    const pl::CoursesAndSpeedsEntries entries{ToStd(txtCourse1_->text()), ToStd(txtSpeed1_->text()),
                                              ToStd(txtCourse2_->text()), ToStd(txtSpeed2_->text()),
                                              ToStd(txtBearing_->text()), ToStd(txtRange_->text())};
    // Type B and the wind problem have no refusal branch here: the core's result goes straight to
    // the record.
    pl::PrintCoursesAndSpeeds(pl::CpaFromCoursesAndSpeeds(entries), canvas_->Record());
    canvas_->ShowChanges();
}

void Form20::CalculateWind()
{
    const pl::WindEntries entries{ToStd(txtCourse_->text()), ToStd(txtSpeed_->text()), ToStd(txtWindSpeed_->text()),
                                  ToStd(txtWindDir_->text())};
    pl::PrintTrueWind(pl::TrueWind(entries), canvas_->Record());
    canvas_->ShowChanges();
}

void Form20::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Only the chosen problem's boxes are emptied; the other problems' boxes keep their text for
    // when they are chosen again.
    const std::vector<FieldWidget*> boxes = Boxes(Selected());
    for (FieldWidget* box : boxes) {
        box->clear();
        box->RunChangeCheck();  // an emptied box's own rule restores its colour
    }
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    // The focus returns to the problem's first box, as after SelectProblem.
    boxes.front()->setFocus();
}

} // namespace gui::tools::piloting
