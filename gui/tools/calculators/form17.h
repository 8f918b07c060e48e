#pragma once

#include "core/tools/calculators/compass.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::calculators {

/// "TVMDC": true, variation, magnetic, deviation and compass kept consistent
/// at every keystroke (left), and the chart's variation brought up to a year
/// of interest (right, "Chart Data"). No compute button: each key in one of
/// the five boxes runs its key-down and character steps, which rewrite the
/// other boxes; Backspace and Delete queue an Enter keystroke that recomputes
/// from the shortened text.
class Form17 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form17(gui::frame::Program& program);
    ~Form17() override;

    const core::tools::calculators::CompassValues& Values() const { return values_; }

    /// "&Clear": the five boxes emptied and the five values 0.
    void cmdClear_Click();
    /// Recomputes the corrected variation into its two grey (or yellow) boxes.
    void VariationCalc();

protected:
    void Load(QWidget* surface) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeConversion(QWidget* surface);
    void MakeChartData(QWidget* surface);

    core::tools::calculators::CompassControls Controls() const;
    gui::frame::FieldWidget* Box(core::tools::calculators::CompassBox box) const;
    /// Writes the boxes, beeps and queues the Enter keystroke, in that order.
    void Apply(const core::tools::calculators::KeyOutcome& outcome, QWidget* box);
    void cboV_Click();
    void cboD_Click();

    core::tools::calculators::CompassValues values_;

    QPointer<gui::frame::FieldWidget> txtTrue_, txtVariation_, txtMagnetic_, txtDeviation_, txtCompass_;
    QPointer<QComboBox> cboV_, cboD_;
    QPointer<QRadioButton> optDown_, optUp_;
    QPointer<QPushButton> cmdClear_;
    QPointer<gui::frame::FieldWidget> txtCVDeg_, txtCVMin_, txtCY_, txtChange_, txtYI_;
    QPointer<QComboBox> cboCV_, cboIncDec_;
    QPointer<QLineEdit> txtCorrVar_, txtEW_;
};

} // namespace gui::tools::calculators
