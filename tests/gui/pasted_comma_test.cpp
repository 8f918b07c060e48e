// The position minutes of the windows whose readers take a "," as the
// decimal point take one pasted in place of the "." the keys type: the box
// is not marked, the keyboard leaves it, and every result equals that of the
// same minutes typed with ".". A box whose reader ends a number at a "," is
// the control: there the pasted text is out of range.

#include "dialog_catcher.h"
#include "program_fixture.h"
#include "student_steps.h"
#include "gui/frame/canvas_widget.h"
#include "tests/core/box_colour_name.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::WindowId;
using test::Choose;
using test::Click;
using test::Open;
using test::Select;
using test::Step;
using test::Steps;
using test::Type;

struct CommaCase {
    const char* label;
    WindowId window;
    const char* box;             // the minutes box under test
    std::vector<Step> prepare;   // every other input
    std::vector<Step> run;       // the presses whose results are compared
    bool readAsPoint;            // the reader takes "," as the point
    friend void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.label; }
};

using PastedCommaTest = test::StepsFixture<CommaCase>;

TEST_P(PastedCommaTest, IsTheTypedPoint)
{
    const CommaCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(student.Do(c.prepare));
    auto* box = student.Control<FieldWidget>(c.window, c.box);
    ASSERT_NE(box, nullptr);
    auto* canvas = student.Control<gui::frame::CanvasWidget>(c.window, "canvas");
    ASSERT_NE(canvas, nullptr);
    // The printed lines and the messages of the run after the minutes, or
    // nothing where the minutes themselves brought a message.
    const auto results = [&](const char* script) {
        catcher.Clear();
        student.Do(Type(c.window, c.box, script));
        std::string printed;
        if (!catcher.Texts().isEmpty())
            return printed;
        student.Do(c.run);
        for (const auto& line : canvas->Record().TextLines())
            printed += line.text + '\n';
        return printed + catcher.Texts().join(" | ").toStdString();
    };
    const std::string whole = results("12");
    const std::string typed = results("12.5");
    ASSERT_NE(typed, whole) << "the minutes feed no result";

    const std::string pasted = results("{paste:12,5}");
    ASSERT_EQ(box->text(), QStringLiteral("12,5"));
    EXPECT_STREQ(test::ColourName(box->Colour()),
                 test::ColourName(c.readAsPoint ? BoxColour::Normal : BoxColour::Red));
    if (c.readAsPoint) {
        EXPECT_EQ(pasted, typed);
    } else {
        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    }
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget() != box, c.readAsPoint) << "where the keyboard went";
}

constexpr WindowId kForm1 = WindowId::Form1, kForm2 = WindowId::Form2, kForm5 = WindowId::Form5,
                   kForm12 = WindowId::Form12;

// Vega at hs 30 from 41 S, 70 W on the window's own date and time.
const std::vector<Step> kVegaSight = {Open(kForm1), Choose(kForm1, "cboBody", "Vega"), Type(kForm1, "txtLDeg", "41"),
                                      Choose(kForm1, "cboL", "S"), Type(kForm1, "txtLoDeg", "70"),
                                      Type(kForm1, "txtLoMin", "0"), Type(kForm1, "txtLMin", "0"),
                                      Type(kForm1, "txtHsDeg", "30")};
const std::vector<Step> kReduce = {Click(kForm1, "cmdReduce")};

const std::vector<Step> kHomePort = {Open(kForm2), Type(kForm2, "txtLDeg", "41"), Type(kForm2, "txtLMin", "0"),
                                     Type(kForm2, "txtLoDeg", "71"), Type(kForm2, "txtLoMin", "0")};
// The twilight table, then the data sheet below it.
const std::vector<Step> kTablesAndDataSheet = {Click(kForm2, "cmdTwilights"), Type(kForm2, "txtTime", "1900"),
                                               Click(kForm2, "cmdData")};

// A noon sight from a DR latitude, its zone time of LAN from the longitude.
const std::vector<Step> kNoonInputs = {Open(kForm5), Type(kForm5, "txtLoDeg", "70"), Type(kForm5, "txtLoMin", "0"),
                                       Select(kForm5, "optDRL"), Type(kForm5, "txtDRLDeg", "41"),
                                       Type(kForm5, "txtDRLMin", "0"), Type(kForm5, "txtHsDeg", "45"),
                                       Type(kForm5, "txtHsMin", "0"), Type(kForm5, "txtHE", "10")};
const std::vector<Step> kNoonSight = {Click(kForm5, "cmdLAN"), Click(kForm5, "cmdNoonSight")};

const std::vector<Step> kTwoPositions = {Open(kForm12), Type(kForm12, "txtL1Deg", "41"), Type(kForm12, "txtL1Min", "0"),
                                         Type(kForm12, "txtLo1Deg", "70"), Type(kForm12, "txtLo1Min", "0"),
                                         Type(kForm12, "txtL2Deg", "32"), Type(kForm12, "txtL2Min", "0"),
                                         Type(kForm12, "txtLo2Deg", "64"), Type(kForm12, "txtLo2Min", "0")};

INSTANTIATE_TEST_SUITE_P(PositionMinutes, PastedCommaTest, ::testing::Values(
    CommaCase{"Sight Reduction latitude", kForm1, "txtLMin", kVegaSight, kReduce, true},
    CommaCase{"Sight Reduction longitude", kForm1, "txtLoMin", kVegaSight, kReduce, true},
    CommaCase{"Sight Planner latitude", kForm2, "txtLMin", kHomePort, kTablesAndDataSheet, true},
    CommaCase{"Sight Planner longitude", kForm2, "txtLoMin", kHomePort, kTablesAndDataSheet, true},
    CommaCase{"Noon Sight DR latitude", kForm5, "txtDRLMin", kNoonInputs, kNoonSight, true},
    CommaCase{"Noon Sight longitude", kForm5, "txtLoMin", kNoonInputs, kNoonSight, true},
    CommaCase{"Sailings, whose reader ends the number at a comma", kForm12, "txtL1Min", kTwoPositions,
              {Click(kForm12, "cmdCalculate")}, false}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace
