#pragma once

// The method chain of the methods workbench (Form8). Every method button (and
// the option that re-runs it) runs the same steps in this order:
//  1. the option frames and check boxes of that method shown, the others
//     hidden (MethodStep::OptionControls);
//  2. the window marked as the source of the last reduction
//     (FlagSRFLoCNASR -1 here; the window sets the Sight Reduction window's
//     to 0);
//  3. DecimalDegrees;
//  4. the method procedure (MethodStep::Reduce), which may refuse the sight
//     after its messages: the chain then stops here;
//  5. the position step its result names: EstimatedPosition from the DR, or
//     the assumed-position results (AP/EP, DR-LOP distance, EP);
//  6. the method's work form (MethodStep::WriteForm), which shows its own
//     lines and boxes;
//  7. "Save for Fix" shown after a savable method (the law of cosines) and
//     hidden after the others; "Meridian Diagram" shown and enabled.
// A refused run hides "Save for Fix" and disables "Meridian Diagram", and
// the diagram and the save keep to the last completed reduction, so that
// they never mix two sights.
//
// Each method is one MethodStep in its own files, added to the chain by
// MakeMethodChain. A method without a step is listed by the window but not
// built: its button says so and computes nothing.

#include "core/frame/canvas.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::methods {

/// The triggers of a chain: the eight method buttons and the Sadler check box.
enum class Method : std::uint8_t {
    LawOfCosines,  ///< cmdLawOfCosines
    NASR,          ///< cmdNASR, optNATable, optYELMTable
    Pub249,        ///< cmd249
    Pub229,        ///< cmd229, chkDSD
    HO211,         ///< cmd211, optCompact, optOriginal, chkSadler unticked
    HO214,         ///< cmd214, optd, optdt, optdtL
    HO208,         ///< cmd208
    STable,        ///< cmdSTable, optPepperday, optFarley
    Sadler,        ///< chkSadler ticked
};
inline constexpr std::size_t kMethodCount = 9;

/// The method's name as the messages write it ("Pub. 249").
std::string_view MethodName(Method method);

/// The message of a method that is listed but not built.
std::string NotBuiltMessage(Method method);

/// The controls a chain shows or hides besides the method buttons: the
/// method options and the work forms' fixed lines and boxes. Names are the
/// controls' names in the window.
enum class Control : std::uint8_t {
    chkDSD, chkSadler, frameNASRUsing, frame211, frame214, Label9, frameS,
    Shape1, Shape2, Shape3, Line4, Line6, Line7, Line8, Line9, Line10, Line11, Line12, Line13, Line14, Line15, Line16,
    cmdSave, cmdFix,
};
std::string_view ControlName(Control control);

/// One visibility change; a chain's changes are applied in their order.
struct Shown {
    Control control;
    bool shown;
    friend bool operator==(const Shown&, const Shown&) = default;
};

/// One change of a control's enabled state; a chain's changes are applied in
/// their order, after the visibility changes.
struct Enabled {
    Control control;
    bool enabled;
    friend bool operator==(const Enabled&, const Enabled&) = default;
};

/// Step 1 for most methods: every option frame and method check box hidden
/// (chkDSD, chkSadler, frameNASRUsing, frame211, frame214, Label9, frameS).
std::vector<Shown> HideAllOptions();

/// How a method's reduction is carried to a position (step 5).
enum class PositionStep {
    FromDR,                             ///< EstimatedPosition
    FromAssumedPosition,                ///< AP/EP, DR-LOP distance, EP
    FromAssumedLatitudeAndDRLongitude,  ///< AsmLo = |Lo|, then as FromAssumedPosition
};

/// What a method procedure (step 4) did.
struct MethodResult {
    bool refused = false;               ///< stopped after its messages (the abort flags)
    std::vector<std::string> messages;  ///< message boxes, in order
    PositionStep position = PositionStep::FromDR;
    /// Visibility changes the procedure made itself (after step 1's), kept
    /// also when it refuses.
    std::vector<Shown> controls;
    /// A refusal that hands the sight to another method: its chain runs
    /// after the messages.
    std::optional<Method> then;
};

/// One method of the chain. A step object lives as long as the window object
/// and may keep what its procedure computed for its work form.
class MethodStep {
public:
    virtual ~MethodStep() = default;
    virtual Method Id() const = 0;
    /// Step 1: the option frames and check boxes shown and hidden, in order.
    virtual std::vector<Shown> OptionControls() const = 0;
    /// Step 4, after DecimalDegrees. It may clear and print on the canvas
    /// (a refused run leaves what it printed).
    virtual MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars,
                                core::frame::Canvas& canvas) = 0;
    /// Step 6: starts with BeginWorkForm (work_form.h) and prints the form;
    /// returns every visibility change it makes, in order.
    virtual std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                         core::frame::Canvas& canvas) const = 0;
    /// Step 6 too: the controls the work form enables or disables, in order
    /// (after WriteForm; none by default).
    virtual std::vector<Enabled> EnabledControls() const { return {}; }
    /// Whether a completed reduction may be saved for a fix.
    virtual bool Savable() const { return false; }
};

/// What one run of the chain did, for the window to apply.
struct ChainOutcome {
    enum class Status {
        NotBuilt,   ///< the method has no step: its message, nothing else changed
        Refused,    ///< stopped at step 4: hide "Save for Fix", disable "Meridian Diagram"
        Completed,  ///< steps 1 to 7 ran
    };
    Status status = Status::NotBuilt;
    std::vector<Shown> controls;        ///< step 1, then the work form's, in order
    std::vector<Enabled> enabled;       ///< Completed: the work form's enabled states, after the controls
    std::vector<std::string> messages;  ///< message boxes, in order, after the controls
    bool saveShown = false;             ///< Completed: "Save for Fix" shown (else hidden)
    std::optional<Method> then;         ///< Refused: the chain to run after the messages
};

/// The chain: the built methods by trigger.
class MethodChain {
public:
    /// Adds (or replaces) the step of its method.
    void Add(std::unique_ptr<MethodStep> step);
    const MethodStep* Find(Method method) const;

    /// Steps 1 to 7 for `method` on the window's variables and canvas.
    ChainOutcome Run(Method method, const MethodsControls& controls, MethodsVariables& vars,
                     core::frame::Canvas& canvas);

private:
    std::array<std::unique_ptr<MethodStep>, kMethodCount> steps_;
};

/// The chain with every method built so far.
MethodChain MakeMethodChain();

} // namespace core::tools::methods
