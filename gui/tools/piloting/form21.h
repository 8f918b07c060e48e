#pragma once

#include "core/tools/piloting/piloting_fields.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::piloting {

/// "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings":
/// three independent problems side by side. Left, the distance of a fixed
/// object from two bearings and the run between them, printed below the
/// entries; right, the fix from two cross bearings on charted objects and
/// the course made good from three bearings on one object, each shown in
/// its own result box.
class Form21 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form21(gui::frame::Program& program);

    /// "Calculate Distance": the distance results, or one message.
    void cmdCalculateD_Click();
    /// "Clear" of the distance problem: its boxes and the printed results.
    void cmdClearD_Click();
    /// "Calculate Fix from Cross Bearings": the fix, or one message.
    void cmdCalculateF2_Click();
    /// "Clear" of the fix problem: its boxes, the fix and the warning.
    void cmdClearF2_Click();
    /// "Calculate CMG": the course made good, the question for bearings over
    /// north, or one message.
    void cmdCalculateC_Click();
    /// "Clear" of the course-made-good problem.
    void cmdClearC_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeDistanceProblem(QWidget* surface);
    void MakeRunDistance(QWidget* surface);
    void MakeFixProblem(QWidget* surface);
    void MakeCourseMadeGoodProblem(QWidget* surface);

    /// The bearing-type options: the distance problem cleared, the course
    /// row and the bearing captions for the type.
    void SelectBearingType(core::tools::piloting::BearingType type);
    core::tools::piloting::BearingType SelectedType() const;
    /// The run-distance group's rule after a change of one of its boxes.
    void ApplyRunRule(core::tools::piloting::RunBox changed);
    gui::frame::FieldWidget* RunField(core::tools::piloting::RunBox box) const;

    QPointer<gui::frame::CanvasWidget> canvas_;
    // Distance by two bearings.
    QPointer<QRadioButton> optRel_, optTrue_, optMag_, optComp_;
    QPointer<QLabel> lblVesselCourse_, lblCourse_, lblB1_, lblB2_;
    QPointer<gui::frame::FieldWidget> txtCourse_, txtBearing1_, txtBearing2_;
    std::array<QPointer<gui::frame::FieldWidget>, core::tools::piloting::kRunBoxCount> run_;
    // Fix by cross bearings.
    QPointer<QCheckBox> chkReciprocal_;
    QPointer<gui::frame::FieldWidget> txtBg1_, txtBg2_, txtL1Deg_, txtL1Min_, txtLo1Deg_, txtLo1Min_, txtL2Deg_,
        txtL2Min_, txtLo2Deg_, txtLo2Min_;
    QPointer<QComboBox> cboL1_, cboLo1_, cboL2_, cboLo2_;
    QPointer<QLabel> Label26_, Label27_, Label28_;
    QPointer<QLineEdit> txtFixL_, txtFixLo_;
    // Course made good.
    QPointer<gui::frame::FieldWidget> txtB1_, txtB2_, txtB3_, txtI1_, txtI2_;
    QPointer<QLabel> Label14_;
    QPointer<QLineEdit> txtResultCourse_;
};

} // namespace gui::tools::piloting
