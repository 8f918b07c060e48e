/*
 * Runs a method chain over the shared variables and, only when it completes, keeps the sight for
 * the meridian diagram and, when the outcome shows Save, the law-of-cosines reduction with its
 * entry texts.
 */
#include "core/tools/methods/workbench.h"

namespace core::tools::methods {

Workbench::Workbench() : chain_(MakeMethodChain()), store_(MakeLoCSightStore()) {}

ChainOutcome Workbench::RunChain(Method method, const MethodsControls& controls, core::frame::Canvas& canvas)
{
    ChainOutcome out = chain_.Run(method, controls, vars_, canvas);
    // An incomplete run returns before last_ is touched, so the diagram and Save keep using the
    // previous completed reduction.
    if (out.status != ChainOutcome::Status::Completed)
        return out;
    Completed done;
    done.sight = {.L = vars_.L, .Hc = vars_.Htot, .ZN = vars_.ZN, .LHA = vars_.LHA, .Dec = vars_.Dec};
    // Without saveShown the kept reduction has no savable part, and Save then returns an empty
    // outcome.
    if (out.saveShown)
        done.lawOfCosines = Completed::Savable{
            LoCReduction{vars_.a, vars_.ZN, vars_.L, vars_.Lo},
            LoCSaveTexts{controls.txtTime, controls.txtLDeg, controls.txtLMin, controls.cboL, controls.txtLoDeg,
                         controls.txtLoMin, controls.cboLo}};
    last_ = done;
    return out;
}

std::optional<core::tools::sight_reduction::MeridianSight> Workbench::DiagramSight() const
{
    if (!last_)
        return std::nullopt;
    return last_->sight;
}

core::tools::sight_reduction::SaveOutcome Workbench::Save()
{
    if (!last_ || !last_->lawOfCosines)
        return {};
    return SaveLoCSight(store_, last_->lawOfCosines->reduction, last_->lawOfCosines->texts);
}

const LoCFixList& Workbench::EstablishFix()
{
    // The list is rebuilt from the store on every call, so it includes each sight saved since the
    // previous call.
    fixList_ = FixData(store_);
    return fixList_;
}

} // namespace core::tools::methods
