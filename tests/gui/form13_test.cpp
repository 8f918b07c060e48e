// "CTS/TR/SOA" driven as a student drives it: the two modes, the leeway's
// wind list, the refusals and the printed results.

#include "gui/tools/piloting/form13.h"
#include "key_script.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::piloting::Form13;

// The fixture base supplies the form, the catcher and the helpers Control, Box, Type, Printed,
// Canvas, Shot and TabLeaves.
struct Form13Fixture : test::WindowFixture<Form13, WindowId::Form13> {
    QComboBox* Wind() const { return Control<QComboBox>("cboWind"); }
    void Enter(const char* dc, const char* cs, const char* set, const char* drift)
    {
        // Types the direction of course, cruising speed, set and drift in that order. An ASSERT
        // fails only this helper and names the box that would not take the focus.
        for (const auto& [box, text] : {std::pair{"txtDC", dc}, {"txtCS", cs}, {"txtSet", set}, {"txtDrift", drift}})
            ASSERT_TRUE(Type(box, QString::fromLatin1(text))) << box;
    }
};

TEST_F(Form13Fixture, OpensForTheCourseToSteer)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("CTS/TR/SOA"));
    EXPECT_TRUE(Control<QRadioButton>("optCTSSOA")->isChecked());
    EXPECT_TRUE(Control<QLabel>("Label2")->isVisible());   // "Intended Values"
    EXPECT_TRUE(Control<QLabel>("Label4")->isVisible());   // "Intended Course"
    EXPECT_FALSE(Control<QLabel>("Label14")->isVisible());  // "Actual Values"
    EXPECT_FALSE(Control<QLabel>("Label1")->isVisible());   // "Heading"
    // The wind list starts disabled with nothing chosen; it holds 10 entries, and entry 5 carries
    // the data 135.
    EXPECT_FALSE(Wind()->isEnabled());
    EXPECT_EQ(Wind()->currentIndex(), -1);
    EXPECT_EQ(Wind()->count(), 10);
    EXPECT_EQ(Wind()->itemData(5).toInt(), 135);
}

TEST_F(Form13Fixture, CourseToSteerThenTheTrackKeepsTheResultsUntilCalculated)
{
    Enter("0", "6", "90", "3");
    // A course of 000 at 6 knots with a 3 knot current setting 090 gives a CTS of 330° and an SOA
    // of 5.2 knots. With no drift angle, the CTS is the same with and without leeway.
    Click("cmdCalculate");
    const std::vector<std::string> expected = {
        "Course to Steer (CTS) without leeway  330°",
        "Course to Steer (CTS) with leeway       330°",
        "Speed of Advance (SOA)  5.2 knots",
        "Speed required to achieve planned cruising speed  6.9 knots",
    };
    EXPECT_EQ(Printed(), expected);
    // The first result line is drawn at 2900 twips; the refusal below is drawn at 3500.
    EXPECT_DOUBLE_EQ(Canvas()->Record().Texts().front().yTwips, 2900);
    Shot("Form13-cts");

    // A change of mode swaps the labels but keeps the printout until the next Calculate.
    Select("optTRSOA");
    EXPECT_TRUE(Control<QLabel>("Label1")->isVisible());
    EXPECT_FALSE(Control<QLabel>("Label4")->isVisible());
    EXPECT_EQ(Printed(), expected);

    Enter("90", "6", "0", "2");
    // A drift angle other than 0 enables the wind list. With the wind from N, the track with
    // leeway, 077°, is 5° from the track without it, 072°.
    ASSERT_TRUE(Type("txtDriftAngle", "5"));
    EXPECT_TRUE(Wind()->isEnabled());
    Wind()->setCurrentIndex(Wind()->findText(QStringLiteral("N")));
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), (std::vector<std::string>{"Intended Track (TR) without leeway 072°",
                                                   "Intended Track (TR) with leeway 077°",
                                                   "Speed of Advance (SOA)  6.3 knots"}));
    Shot("Form13-track");
    // Clear empties the printout and the boxes, disables the wind list and clears its selection,
    // and leaves the chosen mode as it was.
    Click("cmdClear");
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(Box("txtDC")->text(), QString());
    EXPECT_FALSE(Wind()->isEnabled());
    EXPECT_EQ(Wind()->currentIndex(), -1);
    EXPECT_TRUE(Control<QRadioButton>("optTRSOA")->isChecked());
}

// A current along the intended course faster than the vessel: the speed
// required is the speed through the water that makes good the cruising
// speed (tests/data/piloting_reference.txt), never a negative one.
TEST_F(Form13Fixture, ACurrentFasterThanTheVesselNeedsAPositiveSpeed)
{
    Enter("74", "12.3", "81", "15.1");
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), (std::vector<std::string>{"Course to Steer (CTS) without leeway  065°",
                                                   "Course to Steer (CTS) with leeway       065°",
                                                   "Speed of Advance (SOA)  27.1 knots",
                                                   "Speed required to achieve planned cruising speed  3.3 knots"}));
    Shot("Form13-fast-current");

    // A 3 knot current along a course of 000 at 2 knots gives an SOA of 5.0 and a required speed
    // of 1.0 knot.
    Enter("0", "2", "0", "3");
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), (std::vector<std::string>{"Course to Steer (CTS) without leeway  000°",
                                                   "Course to Steer (CTS) with leeway       000°",
                                                   "Speed of Advance (SOA)  5.0 knots",
                                                   "Speed required to achieve planned cruising speed  1.0 knots"}));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form13Fixture, RefusalsKeepTheResults)
{
    // A 3 knot current across the course at 2 knots cannot be overcome, so one refusal line is
    // printed in place of the results.
    Enter("0", "2", "90", "3");
    Click("cmdCalculate");
    ASSERT_EQ(Printed(), std::vector<std::string>{"You cannot achieve the desired course under these conditions."});
    EXPECT_DOUBLE_EQ(Canvas()->Record().Texts().front().yTwips, 3500);
    Shot("Form13-cannot");

    ASSERT_TRUE(Type("txtDriftAngle", "5"));
    // A drift angle with no wind chosen raises a dialog and leaves the printed refusal in place.
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{"'Wind from' cannot be blank if 'Drift Angle' is not zero."});
    EXPECT_EQ(Printed().size(), 1U);

    // A drift angle of 0 takes the wind list away again.
    Wind()->setCurrentIndex(0);
    ASSERT_TRUE(Type("txtDriftAngle", "0"));
    EXPECT_FALSE(Wind()->isEnabled());
    EXPECT_EQ(Wind()->currentIndex(), -1);

    catcher.Clear();
    // An empty cruising speed is refused at Calculate, the focus is put back in its box, and the
    // earlier printout is kept.
    ASSERT_TRUE(Type("txtCS", ""));
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{"Cruising Speed cannot be 0."});
    EXPECT_EQ(QApplication::focusWidget(), Box("txtCS"));
    EXPECT_EQ(Printed().size(), 1U);
}

TEST_F(Form13Fixture, BoxesAboveTheirLimitsHoldTheFocus)
{
    // 95 is red with a dialog and holds the focus; 9 is then typed over it.
    ASSERT_TRUE(Type("txtDriftAngle", "95"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtDriftAngle")->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves("txtDriftAngle"));
    ASSERT_TRUE(Type("txtDriftAngle", "9"));

    // The cruising speed: red only above 99.9; below 0.1 it keeps its colour.
    catcher.Clear();
    ASSERT_TRUE(Type("txtCS", "100"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtCS")->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves("txtCS"));
    // Two Backspaces reduce 100 to 1, which is within range, so the box goes back to its normal
    // colour without any new dialog.
    QTest::keyClick(Box("txtCS"), Qt::Key_Backspace);
    QTest::keyClick(Box("txtCS"), Qt::Key_Backspace);
    EXPECT_EQ(Box("txtCS")->text(), QStringLiteral("1"));
    EXPECT_EQ(Box("txtCS")->Colour(), BoxColour::Normal);

    // Its own rule judges values; a pasted letter is marked all the same.
    test::ExpectPastedLetterMarkedThenMended(Box("txtCS"), QStringLiteral("1x"), catcher);
}

} // namespace
