/*
 * Builds and drives the sight-averaging window: rows of watch time and sextant altitude over a
 * drawing surface, with hs entered as DM.m or DMS. Load creates the controls afresh at each
 * opening, while vars_ keeps window-level state such as each row's OutOfOrder mark. Typing a full
 * time opens the next row and compares it with the row above. Analyze, Calculate Averages and
 * Clear All read the boxes through ReadEntries and pass them, with vars_ and the canvas record, to
 * the core routines. The canvas is then redrawn and the ticks, headings and colours are set from
 * the outcome.
 */
#include "gui/tools/noon/form9.h"

#include "core/frame/field_rules.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace gui::tools::noon {

namespace {

namespace noon = core::tools::noon;
using core::frame::BoxColour;
using core::frame::ClockHours;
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
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::SetShown;

// Watch times may read hour 24 (a run across midnight).
const FieldSpec kWatchTime{.family = FieldFamily::ClockTimeField, .length = 6, .clockHours = ClockHours::UpTo24};
const FieldSpec kHsDegrees{.family = FieldFamily::IntegerField, .limit = 140};
const FieldSpec kHsMinutes{.family = FieldFamily::DmsMinutesField};
const FieldSpec kHsSeconds{.family = FieldFamily::IntegerField, .limit = 59};

constexpr Rect kNoFrame{0, 0, 0, 0};
constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 360;

std::string ToStd(const QString& text) { return text.toStdString(); }

/// "txtTime(3)": the name of a control array's element. The builders copy
/// the name, so a pointer into a temporary is enough.
struct Element {
    Element(const char* array, int i) : text(QByteArray(array) + "(" + QByteArray::number(i) + ")") {}
    operator const char*() const { return text.constData(); }
    QByteArray text;
};

} // namespace

Form9::Form9(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form9) {}

Form9::~Form9() = default;

void Form9::Load(QWidget* surface)
{
    // The canvas is made first and covers the whole surface; it is lowered at the end so every
    // control stays above it.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);  // cmdPrint
    QGroupBox* frame = MakeCaptionedFrame(surface, "Frame1", "hs format", {2280, 240, 1695, 615});
    optHsDMm_ = MakeOption(frame, "optHsDMm", "DM.m", {120, 240, 735, 195}, kNoFrame);
    optHsDMS_ = MakeOption(frame, "optHsDMS", "DMS", {960, 240, 700, 195}, kNoFrame);
    // DM.m is checked before its handler is connected, so nothing is emptied at opening; MakeRow
    // hides the seconds boxes to match.
    optHsDMm_->setChecked(true);
    // Each handler acts only on the toggle that turns its option on; the other option's toggle-off
    // is ignored, so one click runs one handler.
    connect(optHsDMm_, &QRadioButton::toggled, this, [this](bool on) { if (on) optHsDMm_Click(); });
    connect(optHsDMS_, &QRadioButton::toggled, this, [this](bool on) { if (on) optHsDMS_Click(); });

    MakeLabel(surface, "lblTime", QStringLiteral("WT (hhmmss)"), {720, 840, 1095, 255}, "Watch Time");
    MakeLabel(surface, "lblHs", QStringLiteral("hs"), {2760, 840, 255, 255}, "Sextant Altitude");
    for (int i = 0; i < noon::kSightRows; ++i)
        MakeRow(surface, i);
    MakeDifferenceHeadings(surface);

    cmdCalculate_ = MakeButton(surface, "cmdCalculate", "&Calculate Averages", {1440, 5040, 1575, 495});
    cmdAnalyze_ = MakeButton(surface, "cmdAnalyze", "&Analyze", {4800, 5040, 1575, 495});
    cmdClear_ = MakeButton(surface, "cmdClear", "Clea&r All", {2880, 6720, 1575, 495});
    connect(cmdCalculate_, &QPushButton::clicked, this, &Form9::cmdCalculate_Click);
    connect(cmdAnalyze_, &QPushButton::clicked, this, &Form9::cmdAnalyze_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &Form9::cmdClear_Click);

    // Labels are lowered beneath the other direct children, then the canvas beneath them all, so
    // boxes draw over any label they overlap and the canvas stays at the back.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child))
            child->lower();
    }
    canvas_->lower();
}

void Form9::MakeRow(QWidget* s, int i)
{
    // For example row 2 lies at 1080 + 360 * 2 = 1800.
    const int top = kFirstRowTop + kRowStep * i;
    Row& row = rows_[i];
    // Each tick starts checked but hidden; ReadEntries reports the tick whether it is shown or
    // not.
    row.Check1 = new QCheckBox(s);
    row.Check1->setObjectName(QString::fromLatin1(Element("Check1", i).text));
    Put(row.Check1, {360, top, 255, 255});
    row.Check1->setChecked(true);
    row.Check1->hide();

    const auto name = [i](const char* array) { return Element(array, i); };
    row.txtTime = MakeField(s, name("txtTime"), kWatchTime, 6, {840, top, 735, 285}, "Range 000000 to 245959");
    row.txtHsDeg = MakeField(s, name("txtHsDeg"), kHsDegrees, 3, {2280, top, 495, 285}, "Range 0 to 140");
    row.lblHsDeg = MakeLabel(s, name("lblHsDeg"), QStringLiteral("\u00B0"), {2770, top, 135, 255});
    row.txtHsMin = MakeField(s, name("txtHsMin"), kHsMinutes, 4, {2880, top, 495, 285},
                             "Range 0 to 59.9 (DM.m) or 59 (DMS)");
    row.lblHsMin = MakeLabel(s, name("lblHsMin"), QStringLiteral("'"), {3370, top, 135, 255});
    row.txtHsSec = MakeField(s, name("txtHsSec"), kHsSeconds, 2, {3480, top, 495, 285}, "Range 0 to 59");
    row.lblHsSec = MakeLabel(s, name("lblHsSec"), QStringLiteral("\""), {3970, top, 135, 255});
    SetShown({row.txtHsSec, row.lblHsSec}, false);

    // The minutes box asks for the format at each check, so the answer follows the option as it is
    // now; the null test covers a check made after the option is gone.
    row.txtHsMin->SetDmsMode([this] { return optHsDMS_ && optHsDMS_->isChecked(); });
    row.txtTime->SetHook([this, i] { txtTime_Change(i); });
    // Row 0 has no row above, so it gets no veto; row i's veto answers true exactly while
    // txtTime_Change holds OutOfOrder[i] at -1.
    if (i > 0)
        row.txtTime->SetLeaveVeto([this, i] { return vars_.OutOfOrder[i] == -1; });
    // Row 0 is open from the start; the others open as the row above gets its time.
    OpenRow(i, i == 0);
}

void Form9::MakeDifferenceHeadings(QWidget* s)
{
    lblDifferences_ = MakeLabel(s, "lblDifferences", QStringLiteral("Differences"), {5160, 600, 975, 255});
    MakeLine(s, "Line1", 4200, 810, 7170, 810);
    // The line is looked up by name after MakeLine so it can be shown and hidden with the
    // headings; ShowDifferenceHeadings tests it for null in case the lookup found none.
    Line1_ = s->findChild<QWidget*>(QStringLiteral("Line1"), Qt::FindDirectChildrenOnly);
    lblTimeDiff_ = MakeLabel(s, "lblTimeDiff", QStringLiteral("WT (secs)"), {4200, 840, 735, 255});
    lblhsDiff_ = MakeLabel(s, "lblhsDiff", QStringLiteral("hs (')"), {5400, 840, 495, 255});
    lblhsWTDiff_ = MakeLabel(s, "lblhsWTDiff", QStringLiteral("hs/WT ('/sec)"), {6120, 840, 1215, 255});
    ShowDifferenceHeadings(false);
}

noon::Form9Entries Form9::ReadEntries() const
{
    noon::Form9Entries e;
    if (!IsLoaded())
        return e;
    for (int i = 0; i < noon::kSightRows; ++i) {
        const Row& row = rows_[i];
        e.rows[i].txtTime = ToStd(row.txtTime->text());
        e.rows[i].txtHsDeg = ToStd(row.txtHsDeg->text());
        e.rows[i].txtHsMin = ToStd(row.txtHsMin->text());
        e.rows[i].txtHsSec = ToStd(row.txtHsSec->text());
        e.rows[i].ticked = row.Check1->isChecked();
    }
    return e;
}

// ---- Entries -------------------------------------------------------------------

void Form9::txtTime_Change(int i)
{
    // The box's own check has restored its colour and marked a value out of
    // range; any six digits open the next row, in range or not.
    FieldWidget* box = rows_[i].txtTime;
    const QString text = box->text();
    // The last row has no next row to open, and shortening the text later does not close a row
    // that was opened.
    if (text.size() == 6 && i + 1 < noon::kSightRows)
        OpenRow(i + 1, true);
    if (i == 0)
        return;
    // The mark is reset before the comparison, so correcting a time clears an earlier -1 and with
    // it the leave veto.
    vars_.OutOfOrder[i] = 0;
    // Only the row directly above is compared, so a later change to row i - 1 does not re-check
    // row i.
    if (noon::OutOfChronologicalOrder(ToStd(rows_[i - 1].txtTime->text()), ToStd(text))) {
        box->SetColour(BoxColour::Red);
        vars_.OutOfOrder[i] = -1;
        gui::frame::ShowMessage(this, FromStd(noon::kOutOfChronologicalOrder));
    }
}

void Form9::OpenRow(int i, bool open)
{
    const Row& row = rows_[i];
    for (FieldWidget* box : {row.txtTime.data(), row.txtHsDeg.data(), row.txtHsMin.data(), row.txtHsSec.data()}) {
        box->setEnabled(open);
        box->SetColour(open ? BoxColour::Normal : BoxColour::Locked);
    }
}

void Form9::optHsDMm_Click()
{
    // Minutes and seconds are emptied in every row because a DM.m minutes value (up to 59.9) need
    // not fit DMS minutes (up to 59).
    for (const Row& row : rows_)
        SetShown({row.txtHsSec, row.lblHsSec}, false);
    EmptyMinutesAndSeconds();
}

void Form9::optHsDMS_Click()
{
    for (const Row& row : rows_)
        SetShown({row.txtHsSec, row.lblHsSec}, true);
    EmptyMinutesAndSeconds();
}

void Form9::EmptyMinutesAndSeconds()
{
    for (const Row& row : rows_) {
        row.txtHsMin->clear();
        row.txtHsSec->clear();
    }
}

void Form9::ShowDifferenceHeadings(bool shown)
{
    SetShown({lblDifferences_, lblTimeDiff_, lblhsDiff_, lblhsWTDiff_}, shown);
    if (Line1_)
        Line1_->setVisible(shown);
}

// ---- Buttons -------------------------------------------------------------------

void Form9::cmdAnalyze_Click()
{
    if (!IsLoaded())
        return;
    // Analyze updates vars_ and writes into the canvas record; the widgets are then set from the
    // outcome and the canvas is redrawn once.
    const noon::AnalyzeOutcome outcome = noon::Analyze(ReadEntries(), vars_, canvas_->Record());
    for (int i = 0; i < noon::kSightRows; ++i) {
        // Empty rows lose their tick first, then the first tickedRows rows are shown ticked; with
        // tickedRows 4, rows 0 to 3 show ticks, and rows in neither group keep their previous
        // state.
        if (outcome.emptyRows[i]) {
            rows_[i].Check1->hide();
            rows_[i].Check1->setChecked(false);
        }
    }
    for (int i = 0; i < outcome.tickedRows; ++i) {
        rows_[i].Check1->show();
        rows_[i].Check1->setChecked(true);
    }
    if (outcome.showDifferences)
        ShowDifferenceHeadings(true);
    if (outcome.redTimeRow >= 0)
        rows_[outcome.redTimeRow].txtTime->SetColour(BoxColour::Red);
    canvas_->ShowChanges();
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, FromStd(outcome.message));
}

void Form9::cmdCalculate_Click()
{
    if (!IsLoaded())
        return;
    const noon::CalculateOutcome outcome = noon::Calculate(ReadEntries(), vars_, canvas_->Record());
    canvas_->ShowChanges();
    if (!outcome.message.empty())
        gui::frame::ShowMessage(this, FromStd(outcome.message));
}

void Form9::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    // Emptying runs each box's change check: colours back, OutOfOrder cleared.
    for (const Row& row : rows_) {
        for (FieldWidget* box : {row.txtTime.data(), row.txtHsDeg.data(), row.txtHsMin.data(), row.txtHsSec.data()})
            box->clear();
    }
    noon::ClearAll(vars_, canvas_->Record());
    canvas_->ShowChanges();
    for (const Row& row : rows_)
        row.Check1->hide();  // the ticks stay as they were
    // Row 0 stays open; every later row is locked until the row above gets a full time.
    for (int i = 1; i < noon::kSightRows; ++i)
        OpenRow(i, false);
    ShowDifferenceHeadings(false);
}

} // namespace gui::tools::noon
