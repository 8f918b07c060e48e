#pragma once

#include "core/tools/noon/increments_tool.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

class QLabel;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::noon {

/// "Increments and Corrections": the almanac's increments pages. Forwards,
/// the GHA increment and the v or d correction for the minutes and seconds
/// past the hour; backwards, the time of an increment. It recomputes when an
/// entry changes, an object is chosen, and when the window becomes active,
/// but not when it becomes active again because one of its own message boxes
/// closed (which would show the same message again, without end).
class Form19 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form19(gui::frame::Program& program);
    ~Form19() override;

    const core::tools::noon::Form19Variables& Variables() const { return vars_; }

    /// The entries as IncrementCalc reads them (empty record when not loaded).
    core::tools::noon::Form19Entries ReadEntries() const;

protected:
    void Load(QWidget* surface) override;
    bool event(QEvent* event) override;

private:
    void MakeFrames(QWidget* surface);
    void MakeForwardsEntries(QWidget* surface);
    void MakeBackwardsEntries(QWidget* surface);

    void Form_Activate();
    void optFwd_Click();
    void optBack_Click();
    void optObject_Click();
    void txtMin_Change();
    void IncrementCalc();
    void ClearSurface();

    /// Whether the program's active window is one this window raised (a
    /// message box over it).
    bool OwnsActiveWindow() const;
    void FocusWindowChanged(QWindow* window);

    core::tools::noon::Form19Variables vars_;
    /// Set when the window lost the activation to a message box of its own:
    /// the activation that follows is that box closing, not a new one.
    bool lostToOwnMessage_ = false;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optFwd_, optBack_, optSunPlanets_, optAries_, optMoon_;
    QPointer<gui::frame::FieldWidget> txtUTm_, txtUTs_, txtvd_, txtDeg_, txtMin_;
    QPointer<QLabel> Label1_, Label2_, Label3_, Label4_, Label5_, Label6_, Label7_, Label8_, Label9_;
};

} // namespace gui::tools::noon
