/*
 * Names the reduction methods and their option controls, and runs one method through a fixed order
 * of steps. MethodChain keeps at most one step per Method value, in a slot indexed by the enum.
 * Run converts the typed values with DecimalDegrees, lets the step reduce, and works the position
 * the step asks for. It then lets the step write its form, gathering control changes and messages
 * into one ChainOutcome. MakeMethodChain registers one step for each of the nine methods.
 */
#include "core/tools/methods/method_chain.h"

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/ho208.h"
#include "core/tools/methods/ho211.h"
#include "core/tools/methods/ho214.h"
#include "core/tools/methods/law_of_cosines.h"
#include "core/tools/methods/nasr.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/pub229.h"
#include "core/tools/methods/pub249.h"
#include "core/tools/methods/s_table.h"
#include "core/tools/methods/sadler.h"
#include "core/tools/sight_reduction/fix.h"

#include <cmath>

namespace core::tools::methods {

namespace {

// The enum's value is the step's slot in steps_.
std::size_t Index(Method method) { return static_cast<std::size_t>(method); }

} // namespace

std::string_view MethodName(Method method)
{
    switch (method) {
    case Method::LawOfCosines: return "Law of Cosines";
    case Method::NASR: return "NASR";
    case Method::Pub249: return "Pub. 249";
    case Method::Pub229: return "Pub. 229";
    case Method::HO211: return "H.O. 211";
    case Method::HO214: return "H.O. 214";
    case Method::HO208: return "H.O. 208";
    case Method::STable: return "S-Table";
    case Method::Sadler: return "Sadler";
    }
    // Reached only for a value outside the listed methods.
    return "";
}

std::string NotBuiltMessage(Method method)
{
    return "The " + std::string(MethodName(method)) + " method is not built yet. No reduction was made.";
}

std::string_view ControlName(Control control)
{
    switch (control) {
    case Control::chkDSD: return "chkDSD";
    case Control::chkSadler: return "chkSadler";
    case Control::frameNASRUsing: return "frameNASRUsing";
    case Control::frame211: return "frame211";
    case Control::frame214: return "frame214";
    case Control::Label9: return "Label9";
    case Control::frameS: return "frameS";
    case Control::Shape1: return "Shape1";
    case Control::Shape2: return "Shape2";
    case Control::Shape3: return "Shape3";
    case Control::Line4: return "Line4";
    case Control::Line6: return "Line6";
    case Control::Line7: return "Line7";
    case Control::Line8: return "Line8";
    case Control::Line9: return "Line9";
    case Control::Line10: return "Line10";
    case Control::Line11: return "Line11";
    case Control::Line12: return "Line12";
    case Control::Line13: return "Line13";
    case Control::Line14: return "Line14";
    case Control::Line15: return "Line15";
    case Control::Line16: return "Line16";
    case Control::cmdSave: return "cmdSave";
    case Control::cmdFix: return "cmdFix";
    }
    return "";
}

// Hides only the seven option controls; the shapes, lines and the save and fix buttons are left as
// they are.
std::vector<Shown> HideAllOptions()
{
    return {{Control::chkDSD, false},   {Control::chkSadler, false}, {Control::frameNASRUsing, false},
            {Control::frame211, false}, {Control::frame214, false},  {Control::Label9, false},
            {Control::frameS, false}};
}

void MethodChain::Add(std::unique_ptr<MethodStep> step)
{
    // A null step is ignored, and a step with an Id already present replaces the earlier one.
    if (step)
        steps_[Index(step->Id())] = std::move(step);
}

const MethodStep* MethodChain::Find(Method method) const { return steps_[Index(method)].get(); }

ChainOutcome MethodChain::Run(Method method, const MethodsControls& controls, MethodsVariables& vars,
                              core::frame::Canvas& canvas)
{
    ChainOutcome out;
    MethodStep* step = steps_[Index(method)].get();
    // A method without a step makes no reduction and changes no variables.
    if (!step) {
        out.messages.push_back(NotBuiltMessage(method));
        return out;
    }

    // The option changes come first, ahead of the changes from the reduction and the form.
    out.controls = step->OptionControls();
    vars.FlagSRFLoCNASR = -1;
    // Conversion must come before Reduce, since every step reads the decimal values it leaves.
    DecimalDegrees(controls, vars);

    MethodResult result = step->Reduce(controls, vars, canvas);
    out.messages = std::move(result.messages);
    out.controls.insert(out.controls.end(), result.controls.begin(), result.controls.end());
    // A refused sight gets no position work and no form, but its messages, control changes and
    // follow-up still reach the caller.
    if (result.refused) {
        out.status = ChainOutcome::Status::Refused;
        out.then = result.then;
        return out;
    }

    switch (result.position) {
    case PositionStep::FromDR:
        EstimatedPosition(vars);
        break;
    case PositionStep::FromAssumedLatitudeAndDRLongitude:
        // This position step keeps the assumed latitude but takes the DR longitude, so AsmLo is
        // set from |Lo| before the AP results are worked.
        vars.AsmLo = std::fabs(vars.Lo);
        AssumedPositionResults(vars);
        break;
    case PositionStep::FromAssumedPosition:
        AssumedPositionResults(vars);
        break;
    }

    const std::vector<Shown> form = step->WriteForm(controls, vars, canvas);
    out.controls.insert(out.controls.end(), form.begin(), form.end());
    out.enabled = step->EnabledControls();
    // An undefined EP longitude is always reported; an undefined AP/EP longitude is reported only
    // when the position came from an assumed latitude.
    if (vars.EPLoUndefined || (result.position != PositionStep::FromDR && vars.APEPLoUndefined))
        out.messages.emplace_back(core::tools::sight_reduction::kLongitudeUndefined);
    // The save button is offered only for a step that says its sights can be saved.
    out.saveShown = step->Savable();
    out.status = ChainOutcome::Status::Completed;
    return out;
}

MethodChain MakeMethodChain()
{
    MethodChain chain;
    chain.Add(std::make_unique<LawOfCosinesStep>());
    chain.Add(std::make_unique<NasrStep>());
    chain.Add(std::make_unique<Pub249Step>());
    chain.Add(std::make_unique<Pub229Step>());
    chain.Add(std::make_unique<HO214Step>());
    chain.Add(std::make_unique<HO211Step>());
    chain.Add(std::make_unique<SadlerStep>());
    chain.Add(std::make_unique<STableStep>());
    chain.Add(std::make_unique<HO208Step>());
    return chain;
}

} // namespace core::tools::methods
