/*
 * Runs the tidal-current worksheet in two phases. Load builds the boxes, the method options and
 * four hidden check boxes over a full-window canvas. Calculate reads the boxes into Form24Entries
 * and lets BeginCurrents print the localised data. It then shows the check boxes, enabling those
 * whose event was entered, and sets pending_. Each later toggle runs PairRule and then
 * SelectionCheck. Once one slack and one maximum are ticked, SelectionCheck calls FinishCurrents
 * with fresh entries and clears pending_. Clear, unloading and a new calculation reset pending_
 * first, so no stale selection can finish.
 */
#include "gui/tools/tides/form24.h"

#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/tools/tides/tide_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace gui::tools::tides {

namespace {

namespace td = core::tools::tides;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeOption;
using gui::frame::Rect;

// The rules of the window's boxes.
const FieldSpec kDigitsOnly{.family = FieldFamily::IntegerField, .check = FieldCheck::None};
// Clock times are four digits, hhmm.
const FieldSpec kClockTime{.family = FieldFamily::ClockTimeField, .length = 4};
const FieldSpec kDecimalOnly{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// Table 2 hour differences take a sign; the minute boxes below only go up to 59.
const FieldSpec kTable2Hour{.family = FieldFamily::SignedField, .check = FieldCheck::None};
const FieldSpec kTable2Minutes{.family = FieldFamily::IntegerField, .limit = 59};
// A set takes any key; only its value is checked.
const FieldSpec kSet{.family = FieldFamily::IntegerField, .limit = 359, .keyFilter = false};

constexpr const char* kClockTip = "Range 0000 to 2359";
constexpr const char* kMinutesTip = "Range 0 to 59";

// A null box, as happens while the window is not loaded, reads as an empty string.
std::string ToStd(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

/// The dotted line that sets Table 3B apart from the other methods.
class DottedLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws a one-pixel dotted vertical stroke down the left edge, at x = 0, over the widget's
    // full height; the widget is placed 15 units wide.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawLine(0, 0, 0, height());
    }
};

} // namespace

Form24::Form24(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form24) {}

Form24::~Form24() = default;

void Form24::Load(QWidget* surface)
{
    // The canvas covers the whole surface and is created before any control. It is lowered at the
    // end so the controls stay above the printed worksheet.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont({"Tahoma", 8.25});

    ToolWindow::Load(surface);  // cmdPrint
    MakeLocationAndDate(surface);
    MakeMethodFrame(surface);
    MakeColumns(surface);
    MakeCheckBoxes(surface);
    MakeDesignLines(surface);
    canvas_->lower();
    // Fresh boxes: whatever waited on the old ones is gone.
    pending_ = false;
}

// Clears the pending state before the base class tears the controls down, so no late toggle can
// finish a calculation on boxes that are going away.
void Form24::Unloading()
{
    pending_ = false;
    ToolWindow::Unloading();
}

void Form24::MakeLocationAndDate(QWidget* s)
{
    MakeLabel(s, "lblLocation", QStringLiteral("LOCATION"), {120, 75, 855, 195});
    txtLocation_ = MakeTextBox(s, "txtLocation", {1000, 30, 3255, 285});
    MakeLabel(s, "lblLocNumber", QStringLiteral("(#"), {4320, 75, 240, 195});
    // The seven is the box's length; the other MakeField calls pass the length the same way.
    txtLocNo_ = MakeField(s, "txtLocNo", kDigitsOnly, 7, {4560, 30, 855, 285});
    MakeLabel(s, "Label1", QStringLiteral(")  Substation # from Table 2"), {5430, 75, 2280, 195});

    MakeLabel(s, "lblDesTime", QStringLiteral("DESIRED TIME (hhmm)"), {120, 420, 1770, 195});
    txtDesTime_ = MakeField(s, "txtDesTime", kClockTime, 4, {1920, 375, 555, 285}, kClockTip);
    MakeLabel(s, "lblDate", QStringLiteral("Date"), {2580, 420, 375, 195});
    MakeLabel(s, "lblDay", QStringLiteral("Day"), {3030, 420, 300, 195});
    cboDay_ = gui::frame::MakeDayList(s, {3345, 375, 630, 315});
    MakeLabel(s, "lblMonth", QStringLiteral("Mo."), {4065, 420, 315, 195});
    cboMonth_ = gui::frame::MakeMonthList(s, {4395, 375, 735, 315});
    MakeLabel(s, "lblYear", QStringLiteral("Yr."), {5205, 420, 255, 195});
    txtYear_ = MakeField(s, "txtYear", kDigitsOnly, 4, {5475, 375, 555, 285}, "Range 1901 to 2099");

    cmdCurrents_ = MakeButton(s, "cmdCurrents", "&Calculate", {8640, 360, 1095, 330});
    cmdClear_ = MakeButton(s, "cmdClear", "Clea&r", {9840, 360, 1095, 330});
    connect(cmdCurrents_, &QPushButton::clicked, this, &Form24::cmdCurrents_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &Form24::cmdClear_Click);
}

void Form24::MakeMethodFrame(QWidget* s)
{
    // Rects are given in surface coordinates. The frame's left and top are subtracted to place
    // children in it: the dotted line's 3780, 930 becomes 3720, 180.
    const Rect frameRect{60, 750, 4860, 540};
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame1", "Use Velocity Factor from", frameRect);
    optCalc_ = MakeOption(frame, "optCalc", "Calculation", {180, 990, 1200, 210}, frameRect);
    optA_ = MakeOption(frame, "optA", "Table 3A", {1440, 990, 1020, 210}, frameRect);
    optRule_ = MakeOption(frame, "optRule", "50-90  Rule", {2520, 990, 1200, 210}, frameRect);
    auto* dotted = new DottedLine(frame);
    dotted->setObjectName(QStringLiteral("Line13"));
    gui::frame::Put(dotted, {3780 - frameRect.left, 930 - frameRect.top, 15, 330});
    optB_ = MakeOption(frame, "optB", "Table 3B", {3900, 990, 960, 210}, frameRect);
    // Checked before the toggled handlers are connected, so opening the window does not run a
    // calculation.
    optCalc_->setChecked(true);
    // Choosing a method computes again at once.
    for (QRadioButton* option : {optCalc_.data(), optA_.data(), optRule_.data(), optB_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice emits toggled twice, off for the old option and on for the new
            // one, so only the "on" signal calculates and a switch runs once.
            if (on)
                cmdCurrents_Click();
        });
}

void Form24::MakeColumns(QWidget* s)
{
    MakeLabel(s, "Label8", QStringLiteral("Ref. Station:"), {120, 1425, 975, 195});
    txtRefSta_ = MakeTextBox(s, "txtRefSta", {1100, 1380, 3840, 285});
    MakeLabel(s, "Label9", QStringLiteral("+ Table 2 Diff:"), {120, 1905, 1095, 195});
    txtTab2Diff_ = MakeEchoBox(s, "txtTab2Diff", {1220, 1860, 2700, 285});
    MakeLabel(s, "Label10", QStringLiteral("(#"), {3960, 1905, 240, 195});
    txtSubStaNo_ = MakeEchoBox(s, "txtSubStaNo", {4200, 1860, 600, 285});
    MakeLabel(s, "Label11", QStringLiteral(")"), {4830, 1905, 120, 195});
    // The location and substation number typed at the top are tied to the echo boxes on the Table
    // 2 row.
    Echo(txtLocation_, txtTab2Diff_);
    Echo(txtLocNo_, txtSubStaNo_);

    const QString timeHead = QStringLiteral("Time (hhmm)");
    const QString setHead = QStringLiteral("Set (\u00B0)");
    // The time boxes stand above the columns where line 1 prints the localised times.
    MakeLabel(s, "Label21", QStringLiteral("SLACK Before F"), {5100, 780, 1200, 195});
    MakeLabel(s, "Label24", timeHead, {5100, 1140, 1020, 195});
    // Each column's boxes share the left edge (5100, 6420, 8340, 9660) that the check boxes below
    // use.
    txtTimeSlackBeforeFlood_ = MakeField(s, "txtTimeSlackBeforeFlood", kClockTime, 4, {5445, 1380, 615, 285}, kClockTip);
    txtTab2SlackFHour_ = MakeField(s, "txtTab2SlackFHour", kTable2Hour, 2, {5100, 1860, 375, 285});
    MakeLabel(s, "Label20", QStringLiteral("h"), {5490, 1905, 120, 195});
    txtTab2SlackFMin_ = MakeField(s, "txtTab2SlackFMin", kTable2Minutes, 2, {5640, 1860, 375, 285}, kMinutesTip);
    MakeLabel(s, "Label19", QStringLiteral("m"), {6030, 1905, 180, 195});

    MakeLabel(s, "Label2", QStringLiteral("MAX. FLOOD"), {6390, 780, 975, 195});
    MakeLabel(s, "Label26", setHead, {7380, 780, 525, 195});
    txtSetFlood_ = MakeField(s, "txtSetFlood", kSet, 3, {7905, 735, 360, 285});
    MakeLabel(s, "Label4", timeHead, {6420, 1140, 1020, 195});
    MakeLabel(s, "Label6", QStringLiteral("Vel (kn)"), {7590, 1140, 660, 195});
    txtTimeFlood_ = MakeField(s, "txtTimeFlood", kClockTime, 4, {6645, 1380, 615, 285}, kClockTip);
    txtVelFlood_ = MakeField(s, "txtVelFlood", kDecimalOnly, 5, {7620, 1380, 615, 285});
    txtTab2FloodHour_ = MakeField(s, "txtTab2FloodHour", kTable2Hour, 2, {6420, 1860, 375, 285});
    MakeLabel(s, "Label12", QStringLiteral("h"), {6810, 1905, 120, 195});
    txtTab2FloodMin_ = MakeField(s, "txtTab2FloodMin", kTable2Minutes, 2, {6960, 1860, 375, 285}, kMinutesTip);
    MakeLabel(s, "Label13", QStringLiteral("m"), {7345, 1905, 150, 195});
    MakeLabel(s, "Label23", QStringLiteral("x"), {7560, 1905, 105, 195});
    txtTab2FloodMult_ = MakeField(s, "txtTab2FloodMult", kDecimalOnly, 5, {7680, 1860, 555, 285});

    MakeLabel(s, "Label22", QStringLiteral("SLACK Before E"), {8340, 780, 1200, 195});
    MakeLabel(s, "Label25", timeHead, {8340, 1140, 1020, 195});
    txtTimeSlackBeforeEbb_ = MakeField(s, "txtTimeSlackBeforeEbb", kClockTime, 4, {8670, 1380, 615, 285}, kClockTip);
    txtTab2SlackEHour_ = MakeField(s, "txtTab2SlackEHour", kTable2Hour, 2, {8340, 1860, 375, 285});
    MakeLabel(s, "Label18", QStringLiteral("h"), {8730, 1905, 120, 195});
    txtTab2SlackEMin_ = MakeField(s, "txtTab2SlackEMin", kTable2Minutes, 2, {8880, 1860, 375, 285}, kMinutesTip);
    MakeLabel(s, "Label17", QStringLiteral("m"), {9270, 1905, 180, 195});

    MakeLabel(s, "Label3", QStringLiteral("MAX. EBB"), {9660, 780, 840, 195});
    MakeLabel(s, "Label27", setHead, {10515, 780, 540, 195});
    txtSetEbb_ = MakeField(s, "txtSetEbb", kSet, 3, {11070, 735, 420, 285});
    MakeLabel(s, "Label5", timeHead, {9660, 1140, 1020, 195});
    MakeLabel(s, "Label7", QStringLiteral("Vel (kn)"), {10815, 1140, 660, 195});
    txtTimeEbb_ = MakeField(s, "txtTimeEbb", kClockTime, 4, {9870, 1380, 615, 285}, kClockTip);
    txtVelEbb_ = MakeField(s, "txtVelEbb", kDecimalOnly, 5, {10845, 1380, 615, 285});
    txtTab2EbbHour_ = MakeField(s, "txtTab2EbbHour", kTable2Hour, 2, {9660, 1860, 375, 285});
    MakeLabel(s, "Label14", QStringLiteral("h"), {10050, 1905, 120, 195});
    txtTab2EbbMin_ = MakeField(s, "txtTab2EbbMin", kTable2Minutes, 2, {10200, 1860, 375, 285}, kMinutesTip);
    MakeLabel(s, "Label15", QStringLiteral("m"), {10585, 1905, 150, 195});
    MakeLabel(s, "Label16", QStringLiteral("x"), {10785, 1905, 105, 195});
    txtTab2EbbMult_ = MakeField(s, "txtTab2EbbMult", kDecimalOnly, 5, {10905, 1860, 555, 285});
}

void Form24::MakeCheckBoxes(QWidget* s)
{
    // In the localised-data row, each left of the time it selects.
    const auto make = [s](const char* name, int left) {
        // Each box is hidden and disabled until a calculation shows it and enables those whose
        // event was entered.
        QCheckBox* box = gui::frame::MakeCheck(s, name, "", {left, 2290, 240, 225});
        box->hide();
        box->setEnabled(false);
        return box;
    };
    chkSBF_ = make("chkSBF", 5100);
    chkF_ = make("chkF", 6420);
    chkSBE_ = make("chkSBE", 8340);
    chkE_ = make("chkE", 9660);
    // The rule runs at every change of a box, clicked or set by the window.
    const auto pair = [this](QCheckBox* box, QCheckBox* partner) {
        // The pointers are guarded, so a handler firing after its box is destroyed passes null and
        // PairRule returns at once.
        connect(box, &QCheckBox::toggled, this, [this, box = QPointer(box), partner = QPointer(partner)] {
            PairRule(box, partner);
            SelectionCheck();
        });
    };
    // Slack before flood is paired with slack before ebb, and maximum flood with maximum ebb. Each
    // box is connected once, with its partner second.
    pair(chkSBF_, chkSBE_);
    pair(chkSBE_, chkSBF_);
    pair(chkF_, chkE_);
    pair(chkE_, chkF_);
}

void Form24::MakeDesignLines(QWidget* s)
{
    int n = 1;
    for (const int y : {720, 2280, 2520, 3120, 3315, 3900, 4095, 4680})
        MakeLine(s, QStringLiteral("Line%1").arg(n++).toLatin1().constData(), 0, y, 11520, y);
    for (const int x : {5040, 6360, 9600})
        MakeLine(s, QStringLiteral("Line%1").arg(n++).toLatin1().constData(), x, 720, x, 2520);
    MakeLine(s, "Line12", 8280, 720, 8280, 4940);
}

td::Form24Entries Form24::ReadEntries() const
{
    td::Form24Entries e;
    e.txtDesTime = ToStd(txtDesTime_);
    e.txtTimeSlackBeforeFlood = ToStd(txtTimeSlackBeforeFlood_);
    e.txtTimeFlood = ToStd(txtTimeFlood_);
    e.txtVelFlood = ToStd(txtVelFlood_);
    e.txtTimeSlackBeforeEbb = ToStd(txtTimeSlackBeforeEbb_);
    e.txtTimeEbb = ToStd(txtTimeEbb_);
    e.txtVelEbb = ToStd(txtVelEbb_);
    e.txtTab2SlackFHour = ToStd(txtTab2SlackFHour_);
    e.txtTab2SlackFMin = ToStd(txtTab2SlackFMin_);
    e.txtTab2FloodHour = ToStd(txtTab2FloodHour_);
    e.txtTab2FloodMin = ToStd(txtTab2FloodMin_);
    e.txtTab2FloodMult = ToStd(txtTab2FloodMult_);
    e.txtTab2SlackEHour = ToStd(txtTab2SlackEHour_);
    e.txtTab2SlackEMin = ToStd(txtTab2SlackEMin_);
    e.txtTab2EbbHour = ToStd(txtTab2EbbHour_);
    e.txtTab2EbbMin = ToStd(txtTab2EbbMin_);
    e.txtTab2EbbMult = ToStd(txtTab2EbbMult_);
    e.txtSetFlood = ToStd(txtSetFlood_);
    e.txtSetEbb = ToStd(txtSetEbb_);
    e.txtTab2Diff = ToStd(txtTab2Diff_);
    // The options form one exclusive group. If none is checked, the method falls back to
    // Calculation.
    e.method = optA_->isChecked()      ? td::CurrentMethod::Table3A
               : optB_->isChecked()    ? td::CurrentMethod::Table3B
               : optRule_->isChecked() ? td::CurrentMethod::Rule5090
                                       : td::CurrentMethod::Calculation;
    return e;
}

td::CurrentEvents Form24::Ticked() const
{
    // The braces fill CurrentEvents in member order, so this order of slack before flood, flood,
    // slack before ebb and ebb must match its members.
    return {chkSBF_->isChecked(), chkF_->isChecked(), chkSBE_->isChecked(), chkE_->isChecked()};
}

void Form24::WriteFillIns(const td::Form24Entries& e)
{
    // Only the Table 2 boxes are written back: BeginCurrents may have filled entries in them
    // during the first phase.
    Fill(txtTab2SlackFHour_, e.txtTab2SlackFHour);
    Fill(txtTab2SlackFMin_, e.txtTab2SlackFMin);
    Fill(txtTab2FloodHour_, e.txtTab2FloodHour);
    Fill(txtTab2FloodMin_, e.txtTab2FloodMin);
    Fill(txtTab2FloodMult_, e.txtTab2FloodMult);
    Fill(txtTab2SlackEHour_, e.txtTab2SlackEHour);
    Fill(txtTab2SlackEMin_, e.txtTab2SlackEMin);
    Fill(txtTab2EbbHour_, e.txtTab2EbbHour);
    Fill(txtTab2EbbMin_, e.txtTab2EbbMin);
    Fill(txtTab2EbbMult_, e.txtTab2EbbMult);
}

void Form24::cmdCurrents_Click()
{
    // Also reached from a method option's toggle, which can happen while the controls are gone.
    if (!IsLoaded())
        return;
    // A new calculation replaces one that still waits for its selection.
    pending_ = false;
    // pending_ is already false here, so the toggled signals these unticks emit reach
    // SelectionCheck and return without finishing the old calculation.
    for (QCheckBox* box : {chkSBF_.data(), chkSBE_.data(), chkF_.data(), chkE_.data()})
        box->setEnabled(false);
    for (QCheckBox* box : {chkSBF_.data(), chkSBE_.data(), chkF_.data(), chkE_.data()})
        box->setChecked(false);

    td::Form24Entries entries = ReadEntries();
    // The first phase prints into the canvas record and updates vars_. The changes are shown
    // before the outcome is checked, so whatever it printed appears even when it stops.
    const td::CurrentStart start = td::BeginCurrents(entries, vars_, canvas_->Record());
    canvas_->ShowChanges();
    if (!start.proceed) {
        // On a stop, focus moves to the desired-time box only when that box is the cause, and the
        // check boxes stay disabled and unticked.
        if (start.focusDesTime)
            txtDesTime_->setFocus();
        gui::frame::ShowMessage(this, FromStd(start.message));
        return;
    }
    WriteFillIns(entries);
    for (QCheckBox* box : {chkSBF_.data(), chkF_.data(), chkSBE_.data(), chkE_.data()})
        box->show();

    // Pairs each box with whether its time was entered. Only those boxes are enabled, so an event
    // left blank can never be ticked.
    const std::pair<QCheckBox*, bool> entered[] = {{chkSBF_, start.entered.slackBeforeFlood},
                                                   {chkF_, start.entered.maxFlood},
                                                   {chkSBE_, start.entered.slackBeforeEbb},
                                                   {chkE_, start.entered.maxEbb}};
    for (const auto& [box, on] : entered)
        if (on)
            box->setEnabled(true);
    // With autoSelect, every enabled box is ticked. Each tick runs PairRule, which disables the
    // partner. pending_ is still false at this point, so these ticks cannot finish the
    // calculation.
    if (start.autoSelect)
        for (const auto& [box, on] : entered)
            if (box->isEnabled())
                box->setChecked(true);
    // Set only after the automatic ticks, so the explicit call below is the one that can finish.
    // For example, with one slack and one maximum both ticked, it completes at once.
    pending_ = true;
    // One slack and one maximum that ticked themselves finish at once.
    SelectionCheck();
}

void Form24::SelectionCheck()
{
    // Returns when nothing waits, so toggles caused by Clear or a new calculation do nothing here.
    if (!pending_ || !IsLoaded())
        return;
    const td::CurrentEvents ticked = Ticked();
    if (!td::SelectionComplete(ticked))
        return;
    // Cleared before the second phase, so any toggle during or after it cannot run FinishCurrents
    // a second time.
    pending_ = false;
    // The entries are read afresh, so boxes edited between the two phases are used. An empty
    // message means there is nothing to report.
    const std::string message = td::FinishCurrents(ReadEntries(), ticked, vars_, canvas_->Record());
    canvas_->ShowChanges();
    if (!message.empty())
        gui::frame::ShowMessage(this, FromStd(message));
}

void Form24::PairRule(QCheckBox* box, QCheckBox* partner)
{
    // Null when a guarded box was destroyed before its signal was handled.
    if (!box || !partner)
        return;
    // For example, ticking chkSBF disables chkSBE, so only one slack can be chosen.
    if (box->isChecked())
        partner->setEnabled(false);
    // When both boxes of a pair are unticked, both are enabled again. This runs before
    // DisableBlankChecks, so boxes whose time is empty end up disabled.
    if (!box->isChecked() && !partner->isChecked()) {
        box->setEnabled(true);
        partner->setEnabled(true);
    }
    if (!box->isChecked())
        DisableBlankChecks();
}

void Form24::DisableBlankChecks()
{
    const std::pair<FieldWidget*, QCheckBox*> pairs[] = {{txtTimeSlackBeforeFlood_, chkSBF_},
                                                         {txtTimeFlood_, chkF_},
                                                         {txtTimeSlackBeforeEbb_, chkSBE_},
                                                         {txtTimeEbb_, chkE_}};
    for (const auto& [time, box] : pairs) {
        // A box whose time box is empty is disabled and unticked. Unticking a box that was ticked
        // emits toggled, which runs the pair rule for it again.
        if (time && box && time->text().isEmpty()) {
            box->setEnabled(false);
            box->setChecked(false);
        }
    }
}

void Form24::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Cleared first, so the unticks below cannot finish a waiting calculation.
    pending_ = false;
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    txtLocation_->clear();
    txtLocNo_->clear();
    txtDesTime_->clear();
    // An index of -1 leaves the day and month lists with no selection.
    cboDay_->setCurrentIndex(-1);
    cboMonth_->setCurrentIndex(-1);
    // The field boxes are passed as QLineEdit pointers here, alongside the plain text boxes.
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{
             txtYear_, txtRefSta_, txtTimeSlackBeforeFlood_, txtTimeFlood_, txtVelFlood_, txtTimeSlackBeforeEbb_,
             txtTimeEbb_, txtVelEbb_, txtTab2SlackFHour_, txtTab2SlackFMin_, txtTab2SlackEHour_, txtTab2SlackEMin_,
             txtTab2FloodHour_, txtTab2FloodMin_, txtTab2FloodMult_, txtTab2EbbHour_, txtTab2EbbMin_,
             txtTab2EbbMult_, txtSubStaNo_, txtSetFlood_, txtSetEbb_})
        gui::frame::ClearText(box);
    for (QCheckBox* box : {chkSBF_.data(), chkF_.data(), chkSBE_.data(), chkE_.data()})
        box->setChecked(false);
    // Boxes that were not ticked ran no rule: with every time gone, none can
    // be ticked.
    DisableBlankChecks();
}

} // namespace gui::tools::tides
