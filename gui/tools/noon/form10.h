#pragma once

#include "core/tools/noon/arc_time.h"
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

namespace gui::tools::noon {

/// "Arc-Time, LMT-ZT Conversion": an arc into time or a time into arc on the
/// left, LMT into ZT or ZT into LMT for a longitude on the right; "&Convert"
/// converts both and prints them below the horizontal line.
class Form10 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form10(gui::frame::Program& program);
    ~Form10() override;

    const core::tools::noon::Form10Variables& Variables() const { return vars_; }

    /// The entries as the conversion reads them (empty record when not loaded).
    core::tools::noon::Form10Entries ReadEntries() const;

    void cmdConvert_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeArcTime(QWidget* surface);
    void MakeLmtZt(QWidget* surface);

    void optArcToTime_Click();
    void optTimeToArc_Click();
    void optLMTtoZT_Click();
    void optZTtoLMT_Click();
    void ClearSurface();

    core::tools::noon::Form10Variables vars_;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optArcToTime_, optTimeToArc_, optLMTtoZT_, optZTtoLMT_;
    QPointer<gui::frame::FieldWidget> txtDeg_, txtMin_, txtTime_, txtLoDeg_, txtLoMin_, txtTime2_;
    QPointer<QLabel> lblArc_, lblDeg_, lblMin_, lblTime_, lblLMT_, lblZT_;
    QPointer<QComboBox> cboLo_;
    QPointer<QPushButton> cmdConvert_;
};

} // namespace gui::tools::noon
