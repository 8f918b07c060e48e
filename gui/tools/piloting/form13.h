#pragma once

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

namespace gui::tools::piloting {

/// "CTS/TR/SOA": the current-and-leeway triangle, either way. From the
/// intended course and cruising speed, the current and the leeway it gives
/// the course to steer and the speed of advance; from the heading and speed
/// it gives the intended track. Results are printed below the entries.
class Form13 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form13(gui::frame::Program& program);

    /// "Calculate": a refusal's message, or the results (or the "cannot
    /// achieve" text) in place of the last ones.
    void cmdCalculate_Click();
    /// "Clear": the results, the five boxes and the wind choice; the mode stays.
    void cmdClear_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeModeFrame(QWidget* surface);
    void MakeEntries(QWidget* surface);
    void optCTSSOA_Click();
    void optTRSOA_Click();
    /// A drift angle other than 0 offers the wind list; 0 takes it away.
    void txtDriftAngle_Change();

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optCTSSOA_, optTRSOA_;
    QPointer<QLabel> Label2_, Label14_, Label4_, Label1_;
    QPointer<gui::frame::FieldWidget> txtDC_, txtCS_, txtSet_, txtDrift_, txtDriftAngle_;
    QPointer<QComboBox> cboWind_;
};

} // namespace gui::tools::piloting
