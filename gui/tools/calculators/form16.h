#pragma once

#include "core/tools/calculators/speed_time_distance.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QPushButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::calculators {

/// "60D = ST": two of distance, speed and time typed, the third computed
/// into its box by its button. Time is typed either as minutes or as hours
/// and minutes: text in one form disables the other.
class Form16 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form16(gui::frame::Program& program);
    ~Form16() override;

    void cmdDistance_Click();
    void cmdSpeed_Click();
    void cmdTime_Click();
    void cmdClear_Click();

protected:
    void Load(QWidget* surface) override;

private:
    core::tools::calculators::Form16Entries ReadEntries() const;
    /// Writes the set texts, then shows the messages (LimitExceeded among them).
    void Apply(const core::tools::calculators::Form16Outcome& outcome);
    void txtTime_Change();
    void txthm_Change(bool minutesBox);

    core::tools::calculators::Form16Variables vars_;
    bool busy_ = false;        // BusyFlag: a button is writing the boxes
    bool timeChange_ = false;  // TimeChangeFlag: txtTime's change is coupling the boxes

    QPointer<gui::frame::FieldWidget> txtSpeed_, txtTime_, txth_, txtm_, txtDistance_;
    QPointer<QPushButton> cmdSpeed_, cmdTime_, cmdDistance_, cmdClear_;
};

} // namespace gui::tools::calculators
