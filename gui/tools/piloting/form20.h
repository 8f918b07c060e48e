#pragma once

#include "gui/frame/tool_window.h"

#include <QPointer>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::piloting {

/// "MoBoard": three maneuvering-board problems. Type A: the closest point of
/// approach of a contact from two ranges and bearings; type B: the same from
/// both vessels' courses and speeds and one range and bearing; and the true
/// wind from the apparent wind. Vessel 1 is the own ship, Vessel 2 the
/// contact. Results are printed below the line under the entries.
class Form20 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form20(gui::frame::Program& program);

    /// "Calculate": the selected problem, its results in place of the last.
    void cmdCalculate_Click();
    /// "Clear": the selected problem's boxes and the results.
    void cmdClear_Click();

protected:
    void Load(QWidget* surface) override;
    /// The options' wrapped captions select their option when clicked.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Problem { TypeA, TypeB, Wind };

    void MakeTypeFrame(QWidget* surface);
    void MakeTypeAEntries(QWidget* surface);
    void MakeTypeBEntries(QWidget* surface);
    void MakeWindEntries(QWidget* surface);
    void MakeButtons(QWidget* surface);
    /// What each option does: the problem's boxes shown, the focus and the
    /// place of "Calculate" in the tab order, the results cleared.
    void SelectProblem(Problem problem);

    void CalculateTypeA();
    void CalculateTypeB();
    void CalculateWind();

    Problem Selected() const;
    /// The problem's labels and boxes, in tab order (boxes only in the second).
    std::vector<QWidget*> Controls(Problem problem) const;
    std::vector<gui::frame::FieldWidget*> Boxes(Problem problem) const;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optCPATypeA_, optCPATypeB_, optWind_;
    QPointer<QPushButton> cmdCalculate_;
    // Type A.
    QPointer<gui::frame::FieldWidget> txtTime1_, txtBearing1_, txtRange1_, txtTime2_, txtBearing2_, txtRange2_,
        txtV1Course_, txtV1Speed_;
    // Type B.
    QPointer<gui::frame::FieldWidget> txtCourse1_, txtSpeed1_, txtCourse2_, txtSpeed2_, txtBearing_, txtRange_;
    // True wind.
    QPointer<gui::frame::FieldWidget> txtCourse_, txtSpeed_, txtWindSpeed_, txtWindDir_;
    std::vector<QPointer<QLabel>> labelsA_, labelsB_, labelsWind_;
    std::vector<std::pair<QPointer<QLabel>, QPointer<QRadioButton>>> captions_;
};

} // namespace gui::tools::piloting
