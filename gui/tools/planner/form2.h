#pragma once

#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/sky_chart.h"
#include "gui/frame/tool_window.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
class ToolTip;
} // namespace gui::frame

namespace gui::tools::planner {

/// "Sight Planner": for a date, a DR position and the zone description of the
/// timepiece it prints the Sun's twilights, sunrise and sunset with their
/// azimuths and the Moon's rising, setting and illumination; for a zone time
/// typed afterwards it lists the bodies above the horizon by magnitude class
/// with the day's Sun-Moon fix, prints the star-finder data sheet, or computes
/// the bodies for a sky chart.
///
/// The window object lives for the whole run; its window-level variables
/// (the almanac copy, the table, the lists) survive closing, and the next
/// opening creates the controls afresh at their design values.
class Form2 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form2(gui::frame::Program& program);
    ~Form2() override;

    core::tools::planner::Form2Variables& Variables() { return vars_; }
    const core::tools::planner::Form2Variables& Variables() const { return vars_; }

    /// The date the next opening puts in the date controls instead of the
    /// system date (for tests); nullopt goes back to the system date.
    void SetToday(std::optional<QDate> today) { today_ = today; }

    /// "Get Twilight Times/Moon Data": the twilight table and the Moon's row.
    /// Also run by the chart's controls to reprint the table above a chart.
    void cmdTwilights_Click();
    /// "Star Finder Data".
    void cmdData_Click();
    /// "View Visible Bodies": the twilight table and the bodies of the
    /// planning time, then the chart of the selected view.
    void CmdView_Click();
    /// "List Visible Bodies/Sun-Moon Fix".
    void CmdVisible_Click();

    /// The date check: "Invalid date" and DateError = -1 when the day, month
    /// and four-digit year do not form a date.
    void CheckDate();
    /// The automatic zone description: in Auto mode, txtZDh, Lo and ZD from
    /// the DR longitude.
    void AutoZDCalc();

    /// The controls as the computations read them (empty record when not loaded).
    core::tools::planner::Form2Controls ReadControls() const;
    /// The chart's view, direction, boxes and template option.
    core::tools::planner::ChartControls ReadChartControls() const;

    /// The mouse read-out (every 100 ms while the window exists): altitude,
    /// azimuth and the name of the body under the pointer.
    void Timer1_Timer();
    /// The pointer in client pixels of the window (negative left of or above it).
    int MouseX() const;
    int MouseY() const;

    /// The polar chart (Overhead or Star Finder) and the horizon chart, over
    /// the twilight table, from the bodies of the last computation.
    void DisplayView();
    void DisplayHorizon();

    /// The name records of the last chart per list (first, second, third):
    /// element 0 always empty, element i the list's entry i or empty.
    const std::vector<std::unique_ptr<gui::frame::ToolTip>>& Tips(core::tools::planner::ChartList list) const
    {
        return tips_[static_cast<std::size_t>(list)];
    }

protected:
    void Load(QWidget* surface) override;

private:
    void MakeDateArea(QWidget* surface);
    void MakePositionArea(QWidget* surface);
    void MakeZoneArea(QWidget* surface);
    void MakeDesignLines(QWidget* surface);
    void MakePlanningArea(QWidget* surface);
    void MakeDisplayFrame(QWidget* surface);
    void MakeFixBox(QWidget* surface);
    void MakeChartControls(QWidget* surface);
    void MakeReadOut(QWidget* surface);
    void MakeBestBodiesFrame(QWidget* surface);
    void OpeningSteps();

    void optZDAuto_Click();
    void optZDManual_Click();
    void cboLo_Click();
    /// The planning time's change: the Day/Twilight/Night box follows it.
    void txtTime_Change();

    /// The chart of the selected view over the computed bodies.
    void DisplayChart();
    /// The chart's controls shown and the compass letters placed for the
    /// view and direction.
    void ShowChartControls(const core::tools::planner::ChartControls& chart);
    /// The name records of a drawing, as tool tips without a parent window
    /// (TipParentFlag is 0) that only hold rectangle and text.
    void KeepNameRecords(const core::tools::planner::ChartRecords& records);
    /// Clear the surface, reprint the twilight table, then the chart of the
    /// selected view (the end of every chart option's and box's handler).
    void RedrawSequence();

    void optOverhead_Click();
    void optStarFinder_Click();
    void optHorizon_Click();
    void Direction_Click();
    void chkHelper_Click();
    void Template_Click();
    void optOff_Click();
    void cmdRotate_MouseDown(float step);
    void cmdRotate_MouseUp();
    /// Starts the rotation: the twilight table afresh, then one pass now and
    /// one more every 92 ms while the button is held.
    void BestBodies();
    /// One step of the rotation: one degree more, and the chart redrawn.
    void RotationPass();
    /// Shows a path's messages and applies its effects on the controls.
    void ApplyOutcome(const core::tools::planner::PathOutcome& outcome);
    /// The controls of the twilight stage: the chart's controls and the fix
    /// box hidden, the planning controls shown.
    void TwilightStage();
    /// The Day/Twilight/Night box.
    void ShowTimeClass(const core::tools::planner::WarningBox& box);

    /// Shows or hides a control of the displays. Within a press
    /// (DeferredShowing) the change waits for the press's end, and only the
    /// last one of each control is made: every chart redraw hides the
    /// chart's controls with the twilight table and shows them again with
    /// the chart, and a control hidden and shown again is painted again for
    /// nothing and loses the keyboard focus.
    void SetControlShown(QWidget* control, bool shown);
    /// Makes the changes that SetControlShown() kept back.
    void ApplyControlsShown();
    /// Keeps the showing and hiding back for as long as it lives; nests.
    class DeferredShowing;

    core::tools::planner::Form2Variables vars_;
    std::optional<QDate> today_;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QComboBox> cboDay_, cboMonth_, cboL_, cboLo_, cboZDm_;
    QPointer<gui::frame::FieldWidget> txtYear_, txtLDeg_, txtLMin_, txtLoDeg_, txtLoMin_, txtZDh_, txtTime_,
        txtMinimumAltitude_, txtLowAz_, txtHighAz_;
    QPointer<QRadioButton> optZDAuto_, optZDManual_;
    QPointer<QCheckBox> chkDST_;
    QPointer<QLabel> lblZDh_, lblZDm_, lblEnterTime_, lblMinimumAltitude_, lblAltDeg_, txtWarning_;
    QPointer<QGroupBox> FrameDisplay_;
    QPointer<QPushButton> cmdTwilights_, CmdVisible_, CmdView_, cmdData_;
    QPointer<QFrame> Shape1_;

    // The chart's controls.
    QPointer<QRadioButton> optOverhead_, optStarFinder_, optHorizon_, optN_, optS_, optE_, optW_;
    QPointer<QCheckBox> chkFirst_, chkSecond_, chkThird_, chkNames_, chkLimit_, chkHelper_;
    QPointer<QLabel> lblAlt_, lblAz_, lblBodyName_;
    QPointer<QRadioButton> optOff_, optTwo_, optThreeBoat_, optThreeBeach_;
    QPointer<QPushButton> cmdCCW_, cmdCW_;
    QPointer<QTimer> Timer1_;
    QPointer<QTimer> rotationTimer_;
    core::tools::planner::BestBodies rotatingTemplate_ = core::tools::planner::BestBodies::Off;
    int deferredShowing_ = 0;  // open DeferredShowing scopes
    std::vector<std::pair<QPointer<QWidget>, bool>> controlsShown_;  // kept back: control, shown

    /// FirstTips, SecondTips, ThirdTips: one empty element 0 from creation.
    std::array<std::vector<std::unique_ptr<gui::frame::ToolTip>>, 3> tips_;
    /// Non-zero would give the name records a real tip over the chart; the
    /// read-out shows the names instead, so it stays 0.
    static constexpr int TipParentFlag = 0;
};

} // namespace gui::tools::planner
