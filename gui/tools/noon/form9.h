#pragma once

#include "core/tools/noon/sight_averaging.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::noon {

/// "Sight Averaging": up to ten sights, one row each (watch time, hs); rows
/// open one after the other as their times are typed. "&Analyze" shows the
/// differences and rates of successive sights and ticks the rows,
/// "&Calculate Averages" the mean watch time and hs of the ticked rows.
class Form9 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form9(gui::frame::Program& program);
    ~Form9() override;

    const core::tools::noon::Form9Variables& Variables() const { return vars_; }

    /// The rows and ticks as Analyze and Calculate read them (empty record
    /// when not loaded).
    core::tools::noon::Form9Entries ReadEntries() const;

    void cmdAnalyze_Click();
    void cmdCalculate_Click();
    void cmdClear_Click();

protected:
    void Load(QWidget* surface) override;

private:
    struct Row {
        QPointer<QCheckBox> Check1;
        QPointer<gui::frame::FieldWidget> txtTime, txtHsDeg, txtHsMin, txtHsSec;
        QPointer<QLabel> lblHsDeg, lblHsMin, lblHsSec;
    };

    void MakeRow(QWidget* surface, int i);
    void MakeDifferenceHeadings(QWidget* surface);

    void txtTime_Change(int i);
    void optHsDMm_Click();
    void optHsDMS_Click();
    /// Enables or disables the four boxes of a row, with their colour.
    void OpenRow(int i, bool open);
    void ShowDifferenceHeadings(bool shown);
    void EmptyMinutesAndSeconds();

    core::tools::noon::Form9Variables vars_;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optHsDMm_, optHsDMS_;
    std::array<Row, core::tools::noon::kSightRows> rows_;
    QPointer<QLabel> lblDifferences_, lblTimeDiff_, lblhsDiff_, lblhsWTDiff_;
    QPointer<QWidget> Line1_;
    QPointer<QPushButton> cmdCalculate_, cmdAnalyze_, cmdClear_;
};

} // namespace gui::tools::noon
