#pragma once

#include "core/tools/calculators/navigation_math.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::calculators {

/// "Navigation Math": three tools in three areas. Interpolation fills the
/// shaded boxes from a table's arguments and values ("&Interpolate"); the
/// sexagesimal converter prints decimal degrees and hours ("Con&vert"); the
/// angle addition recomputes its result at every change. The window object
/// keeps the converter's values for the whole run.
class Form15 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form15(gui::frame::Program& program);
    ~Form15() override;

    const core::tools::calculators::ConverterValues& Converted() const { return converted_; }

    void cmdInterpolate_Click();
    void cmdClear_Click();
    void cmdConvert_Click();
    void cmdClearConverter_Click();
    void AddSubtractAngles();
    void cmdClearAddSubtract_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeInterpolation(QWidget* surface);
    void MakeConverter(QWidget* surface);
    void MakeAngleAddition(QWidget* surface);
    /// The Click of a format option: the seconds shown or hidden, the minutes
    /// and seconds emptied, and the last converted hours printed again.
    void FormatOption_Click(bool dms);

    core::tools::calculators::ConverterValues converted_;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<gui::frame::FieldWidget> txtC1_, txtC2_, txtC3_, txtR1_, txtR2_, txtR3_, txtK1_, txtK2_, txtK3_, txtK4_;
    QPointer<QLineEdit> txtU1_, txtU2_, txtU3_, txtU4_, txtU5_;
    QPointer<QPushButton> cmdInterpolate_, cmdClear_;
    QPointer<QRadioButton> optHsDMm_, optHsDMS_;
    QPointer<gui::frame::FieldWidget> txtHsDeg_, txtHsMin_, txtHsSec_, txtTime_;
    QPointer<QLabel> lblHsSec_;
    QPointer<QPushButton> cmdConvert_, cmdClearConverter_;
    QPointer<gui::frame::FieldWidget> txtDeg1_, txtMin1_, txtDeg2_, txtMin2_;
    QPointer<QRadioButton> optAdd_, optSubtract_;
    QPointer<QLineEdit> txtResult_;
    QPointer<QPushButton> cmdClearAddSubtract_;
};

} // namespace gui::tools::calculators
