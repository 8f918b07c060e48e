#pragma once

// The methods workbench's state for the whole run (the Form8 window object):
// its variables, the method chain, the saved law-of-cosines sights and the
// fix entries of the last "Establish Fix". The window reads its controls into
// a MethodsControls, runs a chain here and applies the outcome.
//
// The meridian diagram and "Save for Fix" read the last completed
// reduction, kept whole when a chain completes: a run that a method refuses
// after DecimalDegrees has overwritten the inputs leaves them untouched, and
// boxes edited after the reduction change nothing a save stores.

#include "core/frame/canvas.h"
#include "core/tools/methods/loc_fix.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"
#include "core/tools/sight_reduction/meridian_diagram.h"

#include <optional>

namespace core::tools::methods {

class Workbench {
public:
    Workbench();

    MethodsVariables& Variables() { return vars_; }
    const MethodsVariables& Variables() const { return vars_; }
    MethodChain& Chain() { return chain_; }

    /// One chain for the trigger `method` (MethodChain::Run), printing on
    /// `canvas`; a completed one becomes the last completed reduction.
    ChainOutcome RunChain(Method method, const MethodsControls& controls, core::frame::Canvas& canvas);

    /// The last completed reduction's L, Htot, ZN, LHA and Dec for the
    /// meridian diagram; nullopt before the first.
    std::optional<core::tools::sight_reduction::MeridianSight> DiagramSight() const;

    /// "Save for Fix": the last completed reduction when it was a law of
    /// cosines, with the DR and time texts it was reduced from. Nothing is
    /// saved (saved false, no message) when there is none.
    core::tools::sight_reduction::SaveOutcome Save();
    const LoCSightStore& Store() const { return store_; }

    /// "Establish Fix": FixData1 ... FixData10 and the listed rows from the
    /// store as it is now, kept until the next "Establish Fix".
    const LoCFixList& EstablishFix();
    const LoCFixList& FixList() const { return fixList_; }

private:
    struct Completed {
        core::tools::sight_reduction::MeridianSight sight;
        /// A law-of-cosines reduction: what a save stores.
        struct Savable {
            LoCReduction reduction;
            LoCSaveTexts texts;
        };
        std::optional<Savable> lawOfCosines;
    };

    MethodsVariables vars_;
    MethodChain chain_;
    LoCSightStore store_;
    LoCFixList fixList_;
    std::optional<Completed> last_;
};

} // namespace core::tools::methods
