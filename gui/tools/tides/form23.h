#pragma once

#include "core/tools/tides/height_of_tide.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::tides {

/// "Height of Tide at Desired Time": laid out like the paper height-of-tide
/// worksheet. The student copies the bracketing high and low tides from
/// Table 1 and a substation's Table 2 differences, picks where the correction
/// comes from, and "&Calculate" prints the worked worksheet in the lower half
/// of the window. "&Vertical Clearances" hands the predicted height to Form25.
///
/// The window object lives for the whole run: its worksheet values, among them
/// the public TideHeight and Flag, survive closing; the controls are made
/// afresh, empty, at every opening.
class Form23 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form23(gui::frame::Program& program);
    ~Form23() override;

    /// The worksheet's values; TideHeight and Flag are read by Form25's hand-over.
    const core::tools::tides::Form23Variables& Variables() const { return vars_; }

    /// "&Calculate", also run by each method option's Click.
    void cmdTides_Click();
    /// "Clea&r": empties the boxes and the worksheet, Flag = 0; the method and
    /// TideHeight stay.
    void cmdClear_Click();
    /// "&Vertical Clearances": shows Form25 with the last complete height in
    /// its height box (empty when there is none).
    void cmdVertical_Click();

protected:
    void Load(QWidget* surface) override;

private:
    void MakeLocationAndDate(QWidget* surface);
    void MakeMethodFrame(QWidget* surface);
    void MakeTideColumns(QWidget* surface);
    void MakeDesignLines(QWidget* surface);

    core::tools::tides::Form23Entries ReadEntries() const;
    /// The fill-ins of a run, written back into the boxes that changed.
    void WriteFillIns(const core::tools::tides::Form23Entries& entries);

    core::tools::tides::Form23Variables vars_;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QLineEdit> txtLocation_, txtRefSta_, txtTab2Diff_, txtSubStaNo_;
    QPointer<QComboBox> cboDay_, cboMonth_;
    QPointer<gui::frame::FieldWidget> txtLocNo_, txtDesTime_, txtYear_, txtTimeHigh_, txtHtHigh_, txtTimeLow_,
        txtHtLow_, txtTab2HighHour_, txtTab2HighMin_, txtTab2HtHigh_, txtTab2LowHour_, txtTab2LowMin_, txtTab2HtLow_;
    QPointer<QRadioButton> optCalc_, optTable3_, optAltRule_, optRule_;
    QPointer<QPushButton> cmdClear_, cmdTides_, cmdVertical_;
};

} // namespace gui::tools::tides
