#pragma once

#include "core/tools/tides/tidal_current.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::tides {

/// "Set & Drift of Tidal Current at Desired Time": the tidal-current
/// worksheet. The student copies a reference station's slack and maximum
/// times, velocities and sets from the tidal-current tables and a
/// substation's Table 2 differences and multipliers, and presses
/// "&Calculate". The window prints the localised data and, when more than one
/// slack or maximum was entered, waits for the student to tick the slack and
/// the maximum that bracket the desired time; then it prints the work form.
///
/// The wait is a pending state, not a loop: the calculation's first phase
/// returns with the four check boxes shown, and the tick that completes a
/// selection (one slack and one maximum ticked at that moment) finishes it.
/// Clear, closing the window and a new calculation (also by a method option)
/// abandon a pending one.
class Form24 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form24(gui::frame::Program& program);
    ~Form24() override;

    /// "&Calculate", also run by each method option's Click.
    void cmdCurrents_Click();
    /// "Clea&r": empties the boxes and the work form and unticks the check
    /// boxes; the method, the boxes' visibility and the worksheet values stay.
    void cmdClear_Click();

    /// A calculation waits for the selection of a slack and a maximum.
    bool SelectionPending() const { return pending_; }

    /// The worksheet's values.
    const core::tools::tides::Form24Variables& Variables() const { return vars_; }

protected:
    void Load(QWidget* surface) override;
    void Unloading() override;

private:
    void MakeLocationAndDate(QWidget* surface);
    void MakeMethodFrame(QWidget* surface);
    void MakeColumns(QWidget* surface);
    void MakeCheckBoxes(QWidget* surface);
    void MakeDesignLines(QWidget* surface);

    core::tools::tides::Form24Entries ReadEntries() const;
    core::tools::tides::CurrentEvents Ticked() const;
    void WriteFillIns(const core::tools::tides::Form24Entries& entries);

    /// The pair rule, run at every change of a check box: a ticked box
    /// disables its partner; a pair with neither ticked is enabled; an
    /// unticked box then disables (and unticks) the boxes of empty times.
    void PairRule(QCheckBox* box, QCheckBox* partner);
    void DisableBlankChecks();
    /// Finishes a pending calculation once one slack and one maximum are ticked.
    void SelectionCheck();

    core::tools::tides::Form24Variables vars_;
    bool pending_ = false;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QLineEdit> txtLocation_, txtRefSta_, txtTab2Diff_, txtSubStaNo_;
    QPointer<QComboBox> cboDay_, cboMonth_;
    QPointer<gui::frame::FieldWidget> txtLocNo_, txtDesTime_, txtYear_, txtSetFlood_, txtSetEbb_,
        txtTimeSlackBeforeFlood_, txtTimeFlood_, txtVelFlood_, txtTimeSlackBeforeEbb_, txtTimeEbb_, txtVelEbb_,
        txtTab2SlackFHour_, txtTab2SlackFMin_, txtTab2FloodHour_, txtTab2FloodMin_, txtTab2FloodMult_,
        txtTab2SlackEHour_, txtTab2SlackEMin_, txtTab2EbbHour_, txtTab2EbbMin_, txtTab2EbbMult_;
    QPointer<QRadioButton> optCalc_, optA_, optRule_, optB_;
    QPointer<QCheckBox> chkSBF_, chkF_, chkSBE_, chkE_;
    QPointer<QPushButton> cmdClear_, cmdCurrents_;
};

} // namespace gui::tools::tides
