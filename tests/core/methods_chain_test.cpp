// The method chain and the workbench around it: what a run shows and hides,
// the marks it sets, a method that is not built, a method that refuses, and
// the last completed reduction that the diagram and the save keep to.

#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/workbench.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/fix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
namespace sr = core::tools::sight_reduction;
using core::frame::Canvas;
using Status = m::ChainOutcome::Status;

// Builds the sight that most tests here reduce: GHA 30, Dec 20, Ho 57°20.0' and L 40, with every
// other box left at its default. A law-of-cosines run of it gives L 40 and ZN 241, as the
// refused-run test checks.
m::MethodsControls WorkedSight()
{
    m::MethodsControls c;
    c.txtGHADeg = "30";
    c.txtDecDeg = "20";
    c.txtHoDeg = "57";
    c.txtHoMin = "20.0";
    c.txtLDeg = "40";
    return c;
}

/// The last visibility a run gives a control, if it gives one.
std::optional<bool> Last(const std::vector<m::Shown>& changes, m::Control control)
{
    // Each matching change overwrites the last, so the latest one wins. For example, {Shape1 true,
    // Shape1 false} gives false. A control that never appears gives nullopt, which lets a test
    // tell "left as it was" from "hidden".
    std::optional<bool> shown;
    for (const m::Shown& s : changes)
        if (s.control == control)
            shown = s.shown;
    return shown;
}

TEST(MethodChain, TheLawOfCosinesHidesTheOptionsAndOffersTheSave)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    const m::ChainOutcome out = bench.RunChain(m::Method::LawOfCosines, WorkedSight(), canvas);
    ASSERT_EQ(out.status, Status::Completed);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.saveShown);
    // A completed law-of-cosines run sets this flag to -1. A fresh MethodsVariables holds 0, as
    // the not-built test shows.
    EXPECT_EQ(bench.Variables().FlagSRFLoCNASR, -1);
    for (const m::Control c : {m::Control::chkDSD, m::Control::chkSadler, m::Control::frameNASRUsing,
                               m::Control::frame211, m::Control::frame214, m::Control::Label9, m::Control::frameS,
                               m::Control::Shape1, m::Control::Line4, m::Control::Line16})
        EXPECT_EQ(Last(out.controls, c), false) << m::ControlName(c);
    // The law of cosines leaves "Establish Fix" as it was.
    EXPECT_FALSE(Last(out.controls, m::Control::cmdFix).has_value());
    // The work form sets its own font and starts its first text line at the form's top.
    EXPECT_EQ(canvas.Font().name, m::kWorkFormFont);
    ASSERT_FALSE(canvas.TextLines().empty());
    EXPECT_EQ(canvas.TextLines().front().yTwips, m::kWorkFormTopTwips);
}

TEST(MethodChain, NASRShowsItsBoxesAndTheTableChoice)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    const m::ChainOutcome out = bench.RunChain(m::Method::NASR, WorkedSight(), canvas);
    ASSERT_EQ(out.status, Status::Completed);
    // Only the law of cosines offers the save, so NASR leaves it hidden and also hides cmdSave
    // itself.
    EXPECT_FALSE(out.saveShown);
    for (const m::Control c : {m::Control::Shape1, m::Control::Shape2, m::Control::Line4,
                               m::Control::frameNASRUsing})
        EXPECT_EQ(Last(out.controls, c), true) << m::ControlName(c);
    for (const m::Control c : {m::Control::Shape3, m::Control::Line6, m::Control::frame211, m::Control::cmdSave,
                               m::Control::cmdFix})
        EXPECT_EQ(Last(out.controls, c), false) << m::ControlName(c);
    // Every text line the NASR form prints is counted, so adding or dropping a form line changes
    // this number.
    EXPECT_EQ(canvas.TextLines().size(), 15u);
}

TEST(MethodChain, ThePublishedTableMethodsShowTheirOwnOptionsAndBoxes)
{
    // Each case gives the controls whose last change must be shown or hidden, and the number of
    // text lines on the canvas.
    struct Case {
        m::Method method;
        m::HO214Solution solution;
        std::vector<m::Control> shown, hidden;
        std::size_t lines;
    };
    // The Pub. 249 and Pub. 229 cases also pass a 214 solution, since solution214 is set for every
    // case.
    const Case cases[] = {
        {m::Method::Pub249, m::HO214Solution::d, {m::Control::Shape3, m::Control::Line4},
         {m::Control::chkDSD, m::Control::frame214, m::Control::Shape1, m::Control::cmdSave}, 13},
        {m::Method::Pub229, m::HO214Solution::d, {m::Control::chkDSD},
         {m::Control::Shape3, m::Control::Line4, m::Control::frame214, m::Control::cmdSave}, 13},
        {m::Method::HO214, m::HO214Solution::d, {m::Control::frame214, m::Control::Label9},
         {m::Control::chkDSD, m::Control::frameS, m::Control::Shape3, m::Control::cmdSave}, 14},
        // Solved from the DR: no AP/EP and no DR-LOP distance.
        {m::Method::HO214, m::HO214Solution::dtL, {m::Control::frame214, m::Control::Label9},
         {m::Control::chkDSD, m::Control::Line4}, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(m::MethodName(k.method)));
        // A fresh workbench and canvas for each case keep one run's flags, variables and text from
        // reaching the next.
        m::Workbench bench;
        Canvas canvas(10080, 5445);
        m::MethodsControls c = WorkedSight();
        c.solution214 = k.solution;
        const m::ChainOutcome out = bench.RunChain(k.method, c, canvas);
        ASSERT_EQ(out.status, Status::Completed);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_FALSE(out.saveShown);
        for (const m::Control control : k.shown)
            EXPECT_EQ(Last(out.controls, control), true) << m::ControlName(control);
        for (const m::Control control : k.hidden)
            EXPECT_EQ(Last(out.controls, control), false) << m::ControlName(control);
        // The dtL case prints 12 lines against the d case's 14, because its two results are left
        // out.
        EXPECT_EQ(canvas.TextLines().size(), k.lines);
        EXPECT_EQ(canvas.Font().name, m::kWorkFormFont);
    }
}

TEST(MethodChain, AMethodWithoutAStepSaysSoAndChangesNothing)
{
    const m::Method all[] = {m::Method::LawOfCosines, m::Method::NASR, m::Method::Pub249,
                             m::Method::Pub229,       m::Method::HO211, m::Method::HO214,
                             m::Method::HO208,        m::Method::STable, m::Method::Sadler};
    // A default-built chain holds no steps, so every method finds none and stops with NotBuilt.
    m::MethodChain bare;
    m::MethodsVariables vars;
    Canvas canvas(10080, 5445);
    for (const m::Method method : all) {
        const m::ChainOutcome out = bare.Run(method, WorkedSight(), vars, canvas);
        EXPECT_EQ(out.status, Status::NotBuilt);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0], m::NotBuiltMessage(method));
        EXPECT_TRUE(out.controls.empty());
    }
    EXPECT_EQ(m::NotBuiltMessage(m::Method::Pub249), "The Pub. 249 method is not built yet. No reduction was made.");
    // After all nine refused runs, the variables still hold their defaults and nothing was drawn,
    // so a missing step touches no state.
    EXPECT_EQ(vars.FlagSRFLoCNASR, 0);
    EXPECT_EQ(vars.GHA, 0);
    EXPECT_TRUE(canvas.Ops().empty());

    // The window's chain has a step for every trigger.
    const m::MethodChain chain = m::MakeMethodChain();
    for (const m::Method method : all)
        EXPECT_NE(chain.Find(method), nullptr) << m::MethodName(method);
}

/// A method that stops after a message, having changed L as a method may.
class RefusingStep : public m::MethodStep {
public:
    // The refused-run test adds this step and then triggers HO211. It sees this step's frame211
    // option and its message, so the added step is the one run for that method.
    m::Method Id() const override { return m::Method::HO211; }
    std::vector<m::Shown> OptionControls() const override { return {{m::Control::frame211, true}}; }
    // Clearing the canvas and writing L before refusing shows that the chain must not take a
    // refused step's variables into the diagram or the save.
    m::MethodResult Reduce(const m::MethodsControls&, m::MethodsVariables& vars, Canvas& canvas) override
    {
        canvas.Clear();
        vars.L = 55;
        m::MethodResult r;
        r.refused = true;
        r.messages = {"Not in the tables."};
        return r;
    }
    // The chain must stop after a refusal, so any call here fails the test.
    std::vector<m::Shown> WriteForm(const m::MethodsControls&, const m::MethodsVariables&, Canvas&) const override
    {
        ADD_FAILURE() << "a refused run prints no work form";
        return {};
    }
};

TEST(MethodChain, ARefusedRunKeepsTheLastCompletedReductionWhole)
{
    m::Workbench bench;
    bench.Chain().Add(std::make_unique<RefusingStep>());
    Canvas canvas(10080, 5445);
    // The completed law-of-cosines run is the one the diagram and the save must keep to.
    ASSERT_EQ(bench.RunChain(m::Method::LawOfCosines, WorkedSight(), canvas).status, Status::Completed);
    const sr::MeridianSight before = *bench.DiagramSight();
    EXPECT_EQ(before.L, 40);
    EXPECT_EQ(before.ZN, 241);

    // Every input that matters differs from the worked sight, so a leak of any of them into the
    // diagram or the save would show.
    m::MethodsControls other = WorkedSight();
    other.txtGHADeg = "100";
    other.txtDecDeg = "5";
    other.txtLDeg = "41";
    other.txtTime = "1215";
    const m::ChainOutcome out = bench.RunChain(m::Method::HO211, other, canvas);
    EXPECT_EQ(out.status, Status::Refused);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Not in the tables."});
    EXPECT_EQ(Last(out.controls, m::Control::frame211), true);
    // The refused run leaves the flag at the -1 the completed law-of-cosines run set.
    EXPECT_EQ(bench.Variables().FlagSRFLoCNASR, -1);
    // The variables hold the refused run's inputs; the diagram and the save
    // keep to the law-of-cosines sight.
    EXPECT_EQ(bench.Variables().L, 55);
    const sr::MeridianSight after = *bench.DiagramSight();
    EXPECT_EQ(after.L, before.L);
    EXPECT_EQ(after.Dec, before.Dec);
    EXPECT_EQ(after.LHA, before.LHA);
    // The save still succeeds after a refusal, because the last completed reduction was a
    // law-of-cosines one.
    EXPECT_TRUE(bench.Save().saved);
    const m::SavedLoCSight& saved = bench.Store().Kept()[0];
    EXPECT_EQ(saved.L, 40);
    // 9.1 is the worked sight's intercept from the law-of-cosines run, not anything from the
    // refused inputs.
    EXPECT_EQ(saved.a, 9.1);
    // The texts too are the reduced sight's, not the refused one's.
    EXPECT_EQ(saved.LDegText, "40");
    // The worked sight set no time, so the refused run's "1215" must not appear here.
    EXPECT_EQ(saved.TimeHH, "");
}

TEST(Workbench, OnlyALawOfCosinesReductionCanBeSaved)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    // With no completed reduction yet, nothing can be saved.
    EXPECT_FALSE(bench.Save().saved);
    bench.RunChain(m::Method::NASR, WorkedSight(), canvas);
    EXPECT_FALSE(bench.Save().saved);
    // Neither refused save reached the store.
    EXPECT_EQ(bench.Store().SaveCount(), 0);
}

TEST(MethodChain, ADRAtThePoleReportsTheUndefinedLongitude)
{
    m::MethodsControls c = WorkedSight();
    // L 90 puts the DR on the pole, where the longitude has no value.
    c.txtLDeg = "90";
    for (const m::Method method : {m::Method::LawOfCosines, m::Method::NASR}) {
        m::Workbench bench;
        Canvas canvas(10080, 5445);
        const m::ChainOutcome out = bench.RunChain(method, c, canvas);
        ASSERT_EQ(out.status, Status::Completed);
        // The run still completes, and the only message is the undefined-longitude notice.
        EXPECT_EQ(out.messages, std::vector<std::string>{std::string(sr::kLongitudeUndefined)});
        bool printed = false;
        for (const core::frame::TextLine& line : canvas.TextLines())
            printed = printed || line.text.find("undefined") != std::string::npos;
        EXPECT_TRUE(printed);
    }
}

} // namespace
