/*
 * Runs the tide-height worksheet: boxes for the location, desired time and date, the high and low
 * tide times and heights with their Table 2 differences, a choice of correction method, and a
 * canvas for the worked form. Calculate reads the boxes into a Form23Entries record and lets
 * HeightOfTide work on it, on vars_ and on the canvas record. It writes the changed entries back,
 * then either stops or focuses the box at fault and shows the message. vars_.Flag links the calls:
 * Load and Clear set it to 0, and Vertical Clearances hands on the tide height only while it is
 * -1.
 */
#include "gui/tools/tides/form23.h"

#include "core/frame/number_format.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/tools/tides/tide_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
using gui::frame::WindowId;

// The rules of the window's boxes.
const FieldSpec kDigitsOnly{.family = FieldFamily::IntegerField, .check = FieldCheck::None};
const FieldSpec kClockTime{.family = FieldFamily::ClockTimeField, .length = 4};
// Heights: a sign at the start, one "."; no range.
const FieldSpec kHeight{.family = FieldFamily::SignedField, .decimalPoint = true, .check = FieldCheck::None};
// A Table 2 height difference may be a ratio written "*r".
const FieldSpec kTable2Height{.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-+*",
                              .check = FieldCheck::None};
// The hour of a Table 2 difference carries its sign; any value is taken.
const FieldSpec kTable2Hour{.family = FieldFamily::SignedField, .check = FieldCheck::NormalColourOnly};
// Minutes are limited to 59 and two characters, with markOnlyAtFullLength set for the field's
// mark.
const FieldSpec kTable2Minutes{.family = FieldFamily::IntegerField, .limit = 59, .length = 2,
                               .markOnlyAtFullLength = true};

constexpr const char* kClockTip = "Range 0000 to 2359";
constexpr const char* kMinutesTip = "Range 0 to 59";

// A missing box reads as an empty string.
std::string ToStd(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

} // namespace

Form23::Form23(gui::frame::Program& program) : ToolWindow(program, WindowId::Form23) {}

Form23::~Form23() = default;

void Form23::Load(QWidget* surface)
{
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont({"Tahoma", 8.25});

    ToolWindow::Load(surface);  // cmdPrint
    // The location boxes must exist before MakeTideColumns ties the Table 2 line to them, so this
    // order matters.
    MakeLocationAndDate(surface);
    MakeMethodFrame(surface);
    MakeTideColumns(surface);
    MakeDesignLines(surface);
    // Lowered after all controls, so the worksheet drawing lies under every box and label.
    canvas_->lower();
    // Each load starts without a finished tide, so Vertical Clearances sends no height until Flag
    // is -1 again.
    vars_.Flag = 0;
}

void Form23::MakeLocationAndDate(QWidget* s)
{
    MakeLabel(s, "lblLocation", QStringLiteral("LOCATION"), {120, 75, 855, 195});
    txtLocation_ = MakeTextBox(s, "txtLocation", {1000, 30, 3255, 285});
    MakeLabel(s, "lblLocNumber", QStringLiteral("(#"), {4320, 75, 240, 195});
    // Up to 7 digits of substation number.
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
    cmdClear_ = MakeButton(s, "cmdClear", "Clea&r", {7560, 360, 1095, 330});

    connect(cmdClear_, &QPushButton::clicked, this, &Form23::cmdClear_Click);
}

void Form23::MakeMethodFrame(QWidget* s)
{
    const Rect frameRect{60, 750, 3600, 690};
    // Option rectangles are given in window coordinates inside frameRect: optCalc's 180,990 lies
    // 120 right of and 240 below the frame's corner at 60,750.
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame1", "Use correction from", frameRect);
    optCalc_ = MakeOption(frame, "optCalc", "Calculation", {180, 990, 1320, 210}, frameRect);
    optTable3_ = MakeOption(frame, "optTable3", "Table 3", {1620, 990, 1200, 210}, frameRect);
    optAltRule_ = MakeOption(frame, "optAltRule", "Alt.Rule of 12ths", {180, 1200, 1560, 210}, frameRect);
    optRule_ = MakeOption(frame, "optRule", "Rule of  12ths", {1800, 1200, 1500, 210}, frameRect);
    // Checked before the toggled handlers are connected, so setting the default starts no
    // calculation.
    optCalc_->setChecked(true);
    cmdTides_ = MakeButton(s, "cmdTides", "&Calculate", {3840, 870, 1215, 375});

    connect(cmdTides_, &QPushButton::clicked, this, &Form23::cmdTides_Click);
    // Choosing a method redraws the worksheet with it.
    for (QRadioButton* option : {optCalc_.data(), optTable3_.data(), optAltRule_.data(), optRule_.data()})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                cmdTides_Click();
        });
}

void Form23::MakeTideColumns(QWidget* s)
{
    MakeLabel(s, "lblRefSta", QStringLiteral("Ref. Station:"), {120, 1500, 975, 195});
    txtRefSta_ = MakeTextBox(s, "txtRefSta", {1100, 1455, 4080, 285});
    MakeLabel(s, "Label9", QStringLiteral("+ Table 2 Diff:"), {120, 1795, 1095, 195});
    txtTab2Diff_ = MakeEchoBox(s, "txtTab2Diff", {1220, 1750, 2940, 285});
    MakeLabel(s, "Label10", QStringLiteral("(#"), {4200, 1795, 240, 195});
    txtSubStaNo_ = MakeEchoBox(s, "txtSubStaNo", {4440, 1750, 600, 285});
    MakeLabel(s, "Label11", QStringLiteral(")"), {5070, 1795, 120, 195});
    // Ties the Table 2 line's echo boxes to the location name and number typed above.
    Echo(txtLocation_, txtTab2Diff_);
    Echo(txtLocNo_, txtSubStaNo_);

    // HIGH from the rule at 5280, LOW from the rule at 7200; the boxes stand
    // above the worksheet's columns of line 1.
    MakeLabel(s, "lblHigh", QStringLiteral("HIGH"), {5400, 780, 1680, 195})->setAlignment(Qt::AlignHCenter);
    MakeLabel(s, "lblTimeHigh", QStringLiteral("Time (hhmm)"), {5340, 1140, 1020, 195});
    MakeLabel(s, "lblHtHigh", QStringLiteral("Ht (ft)"), {6450, 1140, 660, 195});
    // High-tide time and height go on the first row, with the Table 2 hour, minutes and height
    // difference under them; the LOW column below repeats the same layout.
    txtTimeHigh_ = MakeField(s, "txtTimeHigh", kClockTime, 4, {5520, 1455, 615, 285}, kClockTip);
    txtHtHigh_ = MakeField(s, "txtHtHigh", kHeight, 5, {6480, 1455, 615, 285});
    txtTab2HighHour_ = MakeField(s, "txtTab2HighHour", kTable2Hour, 2, {5340, 1750, 375, 285});
    MakeLabel(s, "lblHighHour", QStringLiteral("h"), {5730, 1795, 120, 195});
    txtTab2HighMin_ = MakeField(s, "txtTab2HighMin", kTable2Minutes, 2, {5880, 1750, 375, 285}, kMinutesTip);
    MakeLabel(s, "lblHighMin", QStringLiteral("m"), {6270, 1795, 180, 195});
    txtTab2HtHigh_ = MakeField(s, "txtTab2HtHigh", kTable2Height, 5, {6480, 1750, 615, 285});

    MakeLabel(s, "lblLow", QStringLiteral("LOW"), {7320, 780, 1680, 195})->setAlignment(Qt::AlignHCenter);
    MakeLabel(s, "lblTimeLow", QStringLiteral("Time (hhmm)"), {7260, 1140, 1020, 195});
    MakeLabel(s, "lblHtLow", QStringLiteral("Ht (ft)"), {8370, 1140, 660, 195});
    txtTimeLow_ = MakeField(s, "txtTimeLow", kClockTime, 4, {7470, 1455, 615, 285}, kClockTip);
    txtHtLow_ = MakeField(s, "txtHtLow", kHeight, 5, {8370, 1455, 615, 285});
    txtTab2LowHour_ = MakeField(s, "txtTab2LowHour", kTable2Hour, 2, {7260, 1750, 375, 285});
    MakeLabel(s, "lblLowHour", QStringLiteral("h"), {7650, 1795, 120, 195});
    txtTab2LowMin_ = MakeField(s, "txtTab2LowMin", kTable2Minutes, 2, {7800, 1750, 375, 285}, kMinutesTip);
    MakeLabel(s, "lblLowMin", QStringLiteral("m"), {8190, 1795, 180, 195});
    txtTab2HtLow_ = MakeField(s, "txtTab2HtLow", kTable2Height, 5, {8370, 1750, 615, 285});

    cmdVertical_ = MakeButton(s, "cmdVertical", "&Vertical Clearances", {6960, 4815, 2040, 375});
    connect(cmdVertical_, &QPushButton::clicked, this, &Form23::cmdVertical_Click);
}

void Form23::MakeDesignLines(QWidget* s)
{
    // The paper form's rules; the worksheet's lines fall into the bands between them.
    int n = 1;
    // Names Line1 to Line7 in order of height: n++ gives Line1 to y 720 and Line7 to y 4440.
    for (const int y : {720, 2040, 2280, 2880, 3660, 3860, 4440})
        MakeLine(s, QStringLiteral("Line%1").arg(n++).toLatin1().constData(), 0, y, 9120, y);
    // Line8 is the only rule drawn with the extra argument 2.
    MakeLine(s, "Line8", 0, 4680, 9120, 4680, 2);
    // Line9 marks off the HIGH column between the first and third rules; Line10 marks off the LOW
    // column and runs down past Line8 at 4680.
    MakeLine(s, "Line9", 5280, 720, 5280, 2280);
    MakeLine(s, "Line10", 7200, 720, 7200, 4700);
}

// Copies each worksheet box as text; of the location and date boxes, only txtTab2Diff is read.
td::Form23Entries Form23::ReadEntries() const
{
    td::Form23Entries e;
    e.txtDesTime = ToStd(txtDesTime_);
    e.txtTimeHigh = ToStd(txtTimeHigh_);
    e.txtHtHigh = ToStd(txtHtHigh_);
    e.txtTimeLow = ToStd(txtTimeLow_);
    e.txtHtLow = ToStd(txtHtLow_);
    e.txtTab2HighHour = ToStd(txtTab2HighHour_);
    e.txtTab2HighMin = ToStd(txtTab2HighMin_);
    e.txtTab2HtHigh = ToStd(txtTab2HtHigh_);
    e.txtTab2LowHour = ToStd(txtTab2LowHour_);
    e.txtTab2LowMin = ToStd(txtTab2LowMin_);
    e.txtTab2HtLow = ToStd(txtTab2HtLow_);
    e.txtTab2Diff = ToStd(txtTab2Diff_);
    // Table 3, Rule and Alt Rule are tested in turn; Calculation is the default, also when no
    // option is checked.
    e.method = optTable3_->isChecked()    ? td::TideMethod::Table3
               : optRule_->isChecked()    ? td::TideMethod::Rule
               : optAltRule_->isChecked() ? td::TideMethod::AltRule
                                          : td::TideMethod::Calculation;
    return e;
}

// Writes back only the heights and the Table 2 fields; the times and the desired time keep what
// was typed.
void Form23::WriteFillIns(const td::Form23Entries& e)
{
    Fill(txtHtHigh_, e.txtHtHigh);
    Fill(txtHtLow_, e.txtHtLow);
    Fill(txtTab2HighHour_, e.txtTab2HighHour);
    Fill(txtTab2HighMin_, e.txtTab2HighMin);
    Fill(txtTab2LowHour_, e.txtTab2LowHour);
    Fill(txtTab2LowMin_, e.txtTab2LowMin);
    Fill(txtTab2HtHigh_, e.txtTab2HtHigh);
    Fill(txtTab2HtLow_, e.txtTab2HtLow);
}

void Form23::cmdTides_Click()
{
    // The method options call this too; without loaded controls, ReadEntries and the canvas would
    // be null.
    if (!IsLoaded())
        return;
    td::Form23Entries entries = ReadEntries();
    // vars_ keeps Flag and TideHeight, which Vertical Clearances reads later; the worked form goes
    // into the canvas record.
    const td::TideOutcome outcome = td::HeightOfTide(entries, vars_, canvas_->Record());
    // The written-back entries and the drawing appear before any message, so the worksheet is on
    // screen behind it.
    WriteFillIns(entries);
    canvas_->ShowChanges();
    // A complete outcome shows no message and leaves the focus where it was.
    if (outcome.complete)
        return;
    // The box named by the outcome takes the focus; None leaves the focus unchanged, but the
    // message still shows.
    switch (outcome.focus) {
    case td::TideFocus::DesTime: txtDesTime_->setFocus(); break;
    case td::TideFocus::TimeHigh: txtTimeHigh_->setFocus(); break;
    case td::TideFocus::TimeLow: txtTimeLow_->setFocus(); break;
    case td::TideFocus::None: break;
    }
    gui::frame::ShowMessage(this, FromStd(outcome.message));
}

void Form23::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // The drawing is wiped and shown empty before the boxes are cleared.
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{
             txtLocation_, txtLocNo_, txtDesTime_, txtYear_, txtRefSta_, txtTimeHigh_, txtHtHigh_, txtTimeLow_,
             txtHtLow_, txtTab2Diff_, txtSubStaNo_, txtTab2HighHour_, txtTab2HighMin_, txtTab2HtHigh_,
             txtTab2LowHour_, txtTab2LowMin_, txtTab2HtLow_})
        gui::frame::ClearText(box);
    // Index -1 leaves the day and month lists with no selection.
    cboDay_->setCurrentIndex(-1);
    cboMonth_->setCurrentIndex(-1);
    // A cleared form has no result, so Vertical Clearances sends an empty height until Flag is -1
    // again.
    vars_.Flag = 0;
}

void Form23::cmdVertical_Click()
{
    // Form25 is created and loaded, hidden, on this first reference, so the
    // height is written after its load step.
    gui::frame::ToolWindow& clearances = Owner().Loaded(WindowId::Form25);
    // Only a finished calculation (Flag -1) passes its height, in the 0.0 pattern: a height of 4
    // becomes "4.0". Otherwise an empty string clears txtHeight.
    const QString height =
        vars_.Flag == -1 ? FromStd(core::frame::FormatNumber(vars_.TideHeight, "0.0", ".")) : QString();
    // Written by object name into the loaded Form25 before that window is shown.
    gui::frame::WriteControl(&clearances, QStringLiteral("txtHeight"), height);
    Owner().Show(WindowId::Form25);
}

} // namespace gui::tools::tides
