#pragma once

#include "core/tools/sailings/form12_state.h"
#include "core/tools/sailings/route_points.h"
#include "core/tools/sailings/sailings_inputs.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::sailings {

/// "The Sailings": mid-latitude, Mercator, accurate rhumb-line and
/// great-circle sailing; course and distance, destination, and set and drift
/// (rhumb-line sailings only). The chosen sailing and calculation show their
/// boxes; "Calculate" prints the results below the line that ends the inputs.
///
/// The window object lives for the whole run and keeps its variables; closing
/// discards the controls, and the next opening loads them afresh (Mid-Latitude,
/// Course and Distance, every box empty).
class Form12 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form12(gui::frame::Program& program);
    ~Form12() override;

    core::tools::sailings::Form12Variables& Variables() { return vars_; }
    const core::tools::sailings::Form12Variables& Variables() const { return vars_; }

    /// "Calculate".
    void cmdCalculate_Click();
    /// "Points on Great Circle Route": lists the last great-circle route on
    /// frmPointsOnGCR and shows it; that window's "Point Latitude" runs it
    /// again to redraw the list.
    void cmdPoints_Click();

    /// The position boxes as the route window reads them; while this window
    /// is closed, its positions as the boxes would have held them.
    core::tools::sailings::RouteBoxes CurrentRouteBoxes() const;

    /// The controls as Calculate reads them (an empty record when not loaded).
    core::tools::sailings::Form12Controls ReadControls() const;

protected:
    void Load(QWidget* surface) override;

private:
    void MakeSailingFrames(QWidget* surface);
    void MakeFirstPosition(QWidget* surface);
    void MakeCourseAndRunData(QWidget* surface);
    void MakePriorFixAndCls(QWidget* surface);
    void MakeSecondPositionAndButtons(QWidget* surface);
    void WireFieldRules();

    // Sailing and calculation buttons: optMidLat, optMercator and
    // optAccurateRhumb share one handler.
    void RhumbLineOption_Click();
    void optGreatCircle_Click();
    enum class Mode { CD, L2Lo2, SD, ICD, L2Lo2GC };
    void Calculation_Click(Mode mode);
    void ShowModeControls(Mode mode);

    void cmdClearAll_Click();
    void cmdClearSwap_Click();
    void chkDriftAngle_Click();

    core::tools::sailings::Sailing SelectedSailing() const;
    bool DestinationSelected() const;

    /// The latitude boxes' rules for the selected sailing, and their change
    /// checks run again.
    void ApplyLatitudeLimits();
    /// A latitude degrees box's rule for its minutes box.
    void LatitudeMinutesRule(gui::frame::FieldWidget* degrees, gui::frame::FieldWidget* minutes);
    /// The run-data locks a change of one of its boxes applies.
    void RunDataLocks(core::tools::sailings::RunBox changed);
    gui::frame::FieldWidget* RunBoxWidget(core::tools::sailings::RunBox box) const;

    /// Empties a box; an empty one runs its change check all the same, so
    /// that colours and locks end as for an emptied box.
    static void Empty(gui::frame::FieldWidget* box);
    /// Writes an angle into its degrees and minutes boxes, the minutes first:
    /// degrees at their limit (90, 180) written beside the old minutes would
    /// be marked "Out of Range" for a valid position, and the degrees' check,
    /// run last, leaves the minutes box locked or free as the new degrees want.
    static void WriteAngle(const QPointer<gui::frame::FieldWidget>& degrees,
                           const QPointer<gui::frame::FieldWidget>& minutes, const QString& degreesText,
                           const QString& minutesText);
    void ClearResults();
    void ShowMessages(const core::tools::sailings::Messages& messages);

    core::tools::sailings::Form12Variables vars_;
    bool keepInputs_ = false;
    /// The last great-circle calculation was a destination: the route
    /// window's second position is then the computed one.
    bool routeIsDestination_ = false;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QGroupBox> frameCalculate_, frameCalculateGC_;
    QPointer<QRadioButton> optMidLat_, optMercator_, optAccurateRhumb_, optGreatCircle_;
    QPointer<QRadioButton> optCD_, optL2Lo2_, optSD_, optICD_, optL2Lo2GC_;
    QPointer<gui::frame::FieldWidget> txtL1Deg_, txtL1Min_, txtLo1Deg_, txtLo1Min_, txtL2Deg_, txtL2Min_, txtLo2Deg_,
        txtLo2Min_, txtCourse_, txtDist_, txtSpeed_, txtTimeh_, txtTimem_, txtLog1_, txtLog2_, txtTime1_, txtTime2_,
        txtMLDeg_, txtFix1LD_, txtFix1LM_, txtFix1LoD_, txtFix1LoM_;
    QPointer<QComboBox> cboL1_, cboLo1_, cboL2_, cboLo2_, cboMLmin_, cboML_, cboFix1L_, cboFix1Lo_;
    QPointer<QCheckBox> chkML_, chkDriftAngle_;
    QPointer<QLabel> lblL1_, lblLo1_, lblL2_, lblLo2_, lblDRL_, lblDRLo_, lblFixL_, lblFixLo_, lblInitial_, lblor_,
        lblor2_;
    QPointer<QPushButton> cmdCalculate_, cmdClearAll_, cmdPoints_, cmdClearSwap_;

    using Group = std::vector<QPointer<QWidget>>;
    Group secondPosition_, course_, distance_, speed_, runTime_, log_, clock_, runBox_, line5_, clsGroup_, priorFix_;
};

} // namespace gui::tools::sailings
