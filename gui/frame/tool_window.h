#pragma once

#include "gui/frame/window_design.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>



namespace gui::frame {

class Program;

/// One window of the program. The object lives for the whole run and keeps
/// its member variables; its controls exist only while it is loaded. Closing
/// the window discards the controls; showing it again loads fresh ones from
/// their design values.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(Program& program, WindowId id);
    ~ToolWindow() override;

    WindowId Id() const { return id_; }
    const WindowDesign& WindowDesignValues() const { return Design(id_); }
    Program& Owner() const { return program_; }

    bool IsLoaded() const { return surface_ != nullptr; }
    /// Runs the load step when the window is not loaded; it stays hidden.
    void EnsureLoaded();
    /// The parent of every control while loaded (null when not loaded).
    QWidget* Surface() const { return surface_; }

protected:
    /// The load step: create the controls on `surface` at their design values.
    /// The base creates the print button where the design has one.
    virtual void Load(QWidget* surface);
    /// The print button's command; the base prints the window's image.
    virtual void PrintButton_Click();
    /// Runs at the start of closing, while the window is still shown; the
    /// base runs the end-of-program check for counted windows.
    virtual void Unloading();

    void closeEvent(QCloseEvent* event) override;
    /// Opening (not a restore by the windowing system): the box that has the
    /// keyboard gets its whole text selected, whatever the load step or
    /// another window put there, so that what is typed replaces it.
    void showEvent(QShowEvent* event) override;

    /// The buttons that Enter and Escape press when no control takes the key;
    /// Enter on a focused push button presses that button instead.
    void SetDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    void keyPressEvent(QKeyEvent* event) override;

    /// Places a control at a design rectangle given in twips.
    static void Place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips);

private:
    void Unload();
    /// Puts the keyboard into the first entry box in tab order (a list one can
    /// type into counts), unless the load step put it elsewhere; a window
    /// without entry boxes keeps the toolkit's choice.
    void FocusFirstEntryBox();

    Program& program_;
    WindowId id_;
    QPointer<QWidget> surface_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

/// Whether control is one of the controls a window's closing took off it,
/// which wait to be deleted until no handler may use them.
bool IsDiscarded(const QWidget* control);

} // namespace gui::frame
