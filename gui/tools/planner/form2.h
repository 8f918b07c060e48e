#pragma once

#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "gui/frame/tool_window.h"

#include <QDate>
#include <QPointer>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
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
    void OpeningSteps();

    void optZDAuto_Click();
    void optZDManual_Click();
    void cboLo_Click();
    /// The planning time's change: the Day/Twilight/Night box follows it.
    void txtTime_Change();

    /// The chart of the selected view over the computed bodies.
    void DisplayChart();
    /// Shows a path's messages and applies its effects on the controls.
    void ApplyOutcome(const core::tools::planner::PathOutcome& outcome);
    /// The controls of the twilight stage: the chart's controls and the fix
    /// box hidden, the planning controls shown.
    void TwilightStage();
    /// The Day/Twilight/Night box.
    void ShowTimeClass(const core::tools::planner::WarningBox& box);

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
};

} // namespace gui::tools::planner
