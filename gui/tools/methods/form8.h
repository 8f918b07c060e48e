#pragma once

#include "core/tools/methods/entry_rules.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/workbench.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::methods {

/// "Sight Reduction Methods": reduces one sight from almanac values the
/// student worked out by hand (GHA or LHA, declination, Ho, DR) by the method
/// whose button is pressed, and prints that method's work form below the
/// entries. Law-of-cosines sights can be saved for a fix ("Establish LoC
/// Fix", Form11); any reduction can be shown on the meridian diagram (Form22).
///
/// The window object lives for the whole run with its workbench: the
/// variables the other windows read (L, Htot, ZN, LHA, Dec, FlagMD,
/// FlagSRFLoCNASR), the saved sights and the fix entries. Closing discards
/// the controls; the next opening creates them afresh at their design values.
class Form8 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form8(gui::frame::Program& program);

    core::tools::methods::Workbench& Bench() { return bench_; }
    /// The window-level variables and public results.
    core::tools::methods::MethodsVariables& Variables() { return bench_.Variables(); }

    /// A method button, or the option that re-runs its method: the method
    /// chain on the controls as they stand, then its work form.
    void RunChain(core::tools::methods::Method method);
    /// "Clear All" and "Clear except DR".
    void cmdClear_Click();
    void cmdClearSome_Click();
    /// "Save for Fix": the last law-of-cosines reduction with the DR and
    /// time texts it was reduced from.
    void cmdSave_Click();
    /// "Establish Fix": the saved sights on Form11.
    void cmdFix_Click();
    /// "Meridian Diagram": marks this window's sight as the one drawn, shows
    /// Form22 with the last completed reduction and disables the button until
    /// the next one. Also run by Form22's options when this window made the
    /// last reduction, loaded or not.
    void cmdMerDiag_Click();

    /// The controls as the chain reads them (the design's defaults when not loaded).
    core::tools::methods::MethodsControls ReadControls() const;
    /// The window's drawing surface while loaded, else null.
    gui::frame::CanvasWidget* Canvas() const { return canvas_; }

protected:
    void Load(QWidget* surface) override;

private:
    void MakeInputs(QWidget* surface);
    void MakeMethodButtons(QWidget* surface);
    void MakeMethodOptions(QWidget* surface);
    void MakeLowerButtons(QWidget* surface);
    void MakeWorkFormFurniture(QWidget* surface);
    void MakeLabels(QWidget* surface);
    void OpeningSteps();

    void txtHoDeg_Change();
    void txtHoMin_Change();
    void ApplyHoRule(const core::tools::methods::HoRuleOutcome& rule);
    /// Shows and hides the chain's controls, in order.
    void ApplyShown(const std::vector<core::tools::methods::Shown>& changes);
    /// Empties the boxes (all, or all but the DR) and returns the window to
    /// its loaded look, options kept.
    void ClearBoxes(bool keepDR);
    /// Makes this window known to the meridian diagram's options when that
    /// window exists; never creates it.
    void RegisterMeridianSource();

    core::tools::methods::Workbench bench_;

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<gui::frame::FieldWidget> txtGHADeg_, txtGHAMin_, txtDecDeg_, txtDecMin_, txtHoDeg_, txtHoMin_, txtLDeg_,
        txtLMin_, txtLoDeg_, txtLoMin_, txtTime_;
    QPointer<QComboBox> cboDec_, cboL_, cboLo_;
    QPointer<QPushButton> cmdLawOfCosines_, cmdNASR_, cmd229_, cmdSave_, cmdFix_, cmdMerDiag_;
    QPointer<QRadioButton> optNATable_, optOriginal_, optd_, optdt_, optdtL_, optFarley_;
    QPointer<QCheckBox> chkDSD_, chkSadler_;
};

} // namespace gui::tools::methods
