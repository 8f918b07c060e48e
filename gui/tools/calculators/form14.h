#pragma once

#include "core/tools/calculators/distances.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::calculators {

/// "Distances": the distance of the horizon, the geographical range of
/// visibility and three distances by a sextant's vertical angle. The student
/// picks the problem, types the heights (and the angle with its index error)
/// into the boxes the problem shows, and "&Calculate" prints the distance,
/// with the corrected angle for the vertical-angle problems, below the rule.
class Form14 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form14(gui::frame::Program& program);
    ~Form14() override;

    const core::tools::calculators::Form14Variables& Variables() const { return vars_; }

    /// "&Calculate".
    void cmdCalculate_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeProblemFrame(QWidget* surface);
    void MakeHeightEntries(QWidget* surface);
    void MakeAngleEntries(QWidget* surface);

    /// The Click of a problem option: output and boxes cleared, the problem's
    /// input groups shown.
    void ProblemOption_Click();
    void optHsDMm_Click();
    void optHsDMS_Click();

    core::tools::calculators::DistanceProblem Problem() const;
    core::tools::calculators::Form14Entries ReadEntries() const;

    core::tools::calculators::Form14Variables vars_;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optDistHorizon_, optGeogRange_, optVertWaterTop_, optVertWaterSea_, optVertSeaTop_;
    QPointer<QRadioButton> optHsDMm_, optHsDMS_;
    QPointer<QLabel> lblHE_, lblHO_, lblHsFormat_, lblHs_, lblHsDeg_, lblHsMin_, lblHsSec_, lblIE_, lblIEdeg_,
        lblIEMin_, lblIEsec_;
    QPointer<gui::frame::FieldWidget> txtHE_, txtHO_, txtHsDeg_, txtHsMin_, txtHsSec_, txtIEdeg_, txtIEmin_,
        txtIESec_;
    QPointer<QComboBox> cboHE_, cboHO_, cboIE_;
    QPointer<QPushButton> cmdCalculate_;
};

} // namespace gui::tools::calculators
