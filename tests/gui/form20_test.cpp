// The maneuvering board driven as a student drives it: the three problem
// types, their boxes' rules, the day question and the printed results.

#include "gui/tools/piloting/form20.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMessageBox>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::piloting::Form20;

using Form20Fixture = test::WindowFixture<Form20, WindowId::Form20>;

// Entry boxes shown for each problem type: eight for Type A, six for Type B and four for the wind.
// Each visibility check walks one of these lists, so a box added to the form is covered only once
// it is listed here.
const char* const kTypeA[] = {"txtTime1", "txtBearing1", "txtRange1", "txtTime2",
                              "txtBearing2", "txtRange2", "txtV1Course", "txtV1Speed"};
const char* const kTypeB[] = {"txtCourse1", "txtSpeed1", "txtCourse2", "txtSpeed2", "txtBearing", "txtRange"};
const char* const kWind[] = {"txtCourse", "txtSpeed", "txtWindSpeed", "txtWindDir"};

// Type A is the checked option on opening. Only its eight boxes are visible, and the Vessel 1
// caption, which Type B shows, stays hidden.
TEST_F(Form20Fixture, OpensOnTypeAWithItsBoxesOnly)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MoBoard"));
    EXPECT_TRUE(Control<QRadioButton>("optCPATypeA")->isChecked());
    for (const char* box : kTypeA)
        EXPECT_TRUE(Box(box)->isVisible()) << box;
    for (const char* box : kTypeB)
        EXPECT_FALSE(Box(box)->isVisible()) << box;
    for (const char* box : kWind)
        EXPECT_FALSE(Box(box)->isVisible()) << box;
    EXPECT_FALSE(Control<QLabel>("lblVessel1")->isVisible());
    EXPECT_EQ(Control<QLabel>("lblBearing1")->text(), QStringLiteral("Bearing at Time1 (°)"));
    // The focus starts in Time1, the first Type A box.
    EXPECT_EQ(QApplication::focusWidget(), Box("txtTime1"));
}

TEST_F(Form20Fixture, ATypeShowsItsBoxesAndKeepsTheOthersEntries)
{
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtTime2", "1006"));
    ASSERT_TRUE(Type("txtBearing1", "15"));
    ASSERT_TRUE(Type("txtBearing2", "25"));
    ASSERT_TRUE(Type("txtRange1", "5"));
    ASSERT_TRUE(Type("txtRange2", "4"));
    // A calculation prints lines, and switching to Type B wipes them even though Type A's entries
    // survive the switch.
    Click("cmdCalculate");
    ASSERT_FALSE(Printed().empty());

    Select("optCPATypeB");
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(Control<QLabel>("lblVessel2")->isVisible());
    EXPECT_FALSE(Box("txtTime1")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtCourse1"));
    // Tab runs through the type's boxes to Calculate.
    Box("txtRange")->setFocus();
    QTest::keyClick(Box("txtRange"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>("cmdCalculate"));

    ASSERT_TRUE(Type("txtCourse1", "90"));
    Select("optWind");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtCourse"));
    ASSERT_TRUE(Type("txtCourse", "10"));
    // Clear empties only the boxes of the shown type. The wind's Course goes, but Type A's Time1
    // and Type B's Course1, checked after switching back, keep what was typed.
    Click("cmdClear");
    EXPECT_EQ(Box("txtCourse")->text(), QString());
    Select("optCPATypeA");
    EXPECT_EQ(Box("txtTime1")->text(), QStringLiteral("1000"));
    Box("txtV1Speed")->setFocus();
    // Type A's tab order also ends at Calculate, reached from its last box, V1 Speed.
    QTest::keyClick(Box("txtV1Speed"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>("cmdCalculate"));
    Select("optCPATypeB");
    EXPECT_EQ(Box("txtCourse1")->text(), QStringLiteral("90"));
}

TEST_F(Form20Fixture, ACaptionClickSelectsItsOption)
{
    // The caption label beside a radio button acts as its click target. The point (10, 5) lies
    // inside the label.
    QLabel* caption = Control<QLabel>("lbloptWind");
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(Control<QRadioButton>("optWind")->isChecked());
    EXPECT_TRUE(Box("txtWindDir")->isVisible());

    // Not while a box refuses to be left.
    ASSERT_TRUE(Type("txtCourse", "3599"));
    // 3599 puts Course above its limit, which makes the box hold the focus. The click on Type B's
    // caption therefore leaves Wind selected.
    QTest::mouseClick(Control<QLabel>("lbloptCPATypeB"), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(Control<QRadioButton>("optWind")->isChecked());
}

TEST_F(Form20Fixture, BoxRules)
{
    // A range above its limit only warns.
    ASSERT_TRUE(Type("txtRange1", "150"));
    // The warning appears as one message, and the box turns red but still lets Tab move on.
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtRange1")->Colour(), BoxColour::Red);
    EXPECT_TRUE(TabLeaves("txtRange1"));

    // A bearing above its limit holds the focus until mended.
    ASSERT_TRUE(Type("txtBearing1", "3599"));
    EXPECT_EQ(Box("txtBearing1")->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves("txtBearing1"));
    // A point typed after the third digit turns 3599 into 359.9, which is within the limit. The
    // red clears and the focus can leave.
    Box("txtBearing1")->setCursorPosition(3);
    QTest::keyClick(Box("txtBearing1"), '.');
    EXPECT_EQ(Box("txtBearing1")->text(), QStringLiteral("359.9"));
    EXPECT_EQ(Box("txtBearing1")->Colour(), BoxColour::Normal);
    EXPECT_TRUE(TabLeaves("txtBearing1"));

    // The apparent wind: a sign at the start, one point, marked by its size,
    // held only above +359.9.
    Select("optWind");
    catcher.Clear();
    ASSERT_TRUE(Type("txtWindDir", "-50"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    // -400 is marked red but, being below the limit rather than above +359.9, does not hold the
    // focus. 400 is both red and held.
    ASSERT_TRUE(Type("txtWindDir", "-400"));
    EXPECT_EQ(Box("txtWindDir")->Colour(), BoxColour::Red);
    EXPECT_TRUE(TabLeaves("txtWindDir"));
    ASSERT_TRUE(Type("txtWindDir", "400"));
    EXPECT_EQ(Box("txtWindDir")->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves("txtWindDir"));
    // A second point is refused, so the text stays 4.5. The test expects exactly one beep since
    // the Clear above.
    ASSERT_TRUE(Type("txtWindDir", "4.5"));
    QTest::keyClick(Box("txtWindDir"), '.');
    EXPECT_EQ(Box("txtWindDir")->text(), QStringLiteral("4.5"));
    EXPECT_EQ(catcher.Beeps(), 1);
}

TEST_F(Form20Fixture, TypeAPrintsTheWorkedExampleAndAsksAboutTheNextDay)
{
    // Worked: ranges 5 and 4 with bearings 10° apart give a relative movement of sqrt(25 + 16 - 40
    // cos 10°) ≈ 1.27 nm in the six minutes, hence SRM 12.7 knots. Time of CPA is 1006 plus 13.8
    // minutes, rounded to 1020.
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtBearing1", "15"));
    ASSERT_TRUE(Type("txtRange1", "5"));
    ASSERT_TRUE(Type("txtTime2", "1006"));
    ASSERT_TRUE(Type("txtBearing2", "25"));
    ASSERT_TRUE(Type("txtRange2", "4"));
    Click("cmdCalculate");
    const std::vector<std::string> expected = {
        "CPA = 2.74 nm in 13.8 minutes", "Bearing at CPA = 071.8°", "Time of CPA = 1020", "DRM = 161.8°",
        "SRM = 12.7 knots",              "Vessel 2 Course = 161.8°", "Vessel 2 Speed = 12.7 knots",
    };
    EXPECT_EQ(Printed(), expected);
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Shot("Form20-typeA");

    // Time2 before Time1: No marks Time2 and prints nothing.
    ASSERT_TRUE(Type("txtTime1", "2350"));
    // 0005 is earlier than 2350 on the clock, so Calculate asks whether Time2 falls on the next
    // day. The answer is preset before each click.
    ASSERT_TRUE(Type("txtTime2", "0005"));
    catcher.Answer(QMessageBox::No);
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{"Is Time2 on the day after Time1?"});
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(Box("txtTime2")->Colour(), BoxColour::Red);
    EXPECT_EQ(QApplication::focusWidget(), Box("txtTime2"));
    // Yes: the interval runs over midnight; the next Calculate asks again.
    catcher.Answer(QMessageBox::Yes);
    Click("cmdCalculate");
    // The question count grows to two here and to three at the next click, so a Yes answer is not
    // remembered between calculations.
    EXPECT_EQ(catcher.Texts().size(), 2);
    ASSERT_FALSE(Printed().empty());
    // With Yes the interval is the 15 minutes over midnight. The same 1.27 nm then gives SRM 1.27
    // / 0.25 ≈ 5.1 knots, the fifth printed line.
    EXPECT_EQ(Printed()[4], "SRM = 5.1 knots");
    catcher.Answer(QMessageBox::Yes);
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts().size(), 3);
    // Clear empties the boxes and the red goes.
    Click("cmdClear");
    EXPECT_EQ(Box("txtTime2")->Colour(), BoxColour::Normal);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtTime1"));
}

TEST_F(Form20Fixture, TypeARefusesZeroRangesAndTellsWhenNotClosing)
{
    // Range2 is left blank, so the calculation is refused before anything is printed.
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtTime2", "1006"));
    ASSERT_TRUE(Type("txtRange1", "5"));
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{"Ranges cannot be zero or blank."});
    EXPECT_TRUE(Printed().empty());

    // The range grows from 4 to 5, so the vessels are opening and there is no CPA ahead.
    ASSERT_TRUE(Type("txtRange1", "4"));
    ASSERT_TRUE(Type("txtRange2", "5"));
    ASSERT_TRUE(Type("txtBearing1", "10"));
    ASSERT_TRUE(Type("txtBearing2", "20"));
    Click("cmdCalculate");
    // The surface record holds five text lines. The no-closure message comes first at 4400 twips,
    // and the next line sits 200 twips below it.
    const auto texts = Canvas()->Record().Texts();
    ASSERT_EQ(texts.size(), 5U);
    EXPECT_EQ(texts[0].text, "No further closure between vessels.");
    Shot("Form20-noclosure");
    EXPECT_DOUBLE_EQ(texts[0].yTwips, 4400);
    EXPECT_DOUBLE_EQ(texts[1].yTwips, 4600);
}

TEST_F(Form20Fixture, TypeBAndTheTrueWind)
{
    // Worked: 10 knots at 300° less 10 knots at 000° is 10 knots toward 240°, which gives DRM and
    // SRM. Bearing 45° lies 15° off the reversed DRM of 060°, so CPA = 5 sin 15° ≈ 1.29 nm. It
    // comes after 5 cos 15° ≈ 4.83 nm, 29.0 minutes at 10 knots, at bearing 240° + 90° = 330°.
    Select("optCPATypeB");
    for (const auto& [box, text] : {std::pair{"txtCourse1", "0"}, {"txtSpeed1", "10"}, {"txtCourse2", "300"},
                                    {"txtSpeed2", "10"}, {"txtBearing", "45"}, {"txtRange", "5"}})
        ASSERT_TRUE(Type(box, QString::fromLatin1(text)));
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), (std::vector<std::string>{"CPA = 1.29 nm in 29.0 minutes", "Bearing at CPA = 330.0°",
                                                   "DRM = 240.0°", "SRM = 10.0 knots"}));
    Shot("Form20-typeB");

    // Worked: a WindDir of -50, 50° on the port bow, is an apparent wind from 310° true, blowing
    // toward 130° as (7.66, -6.43). Adding the ship's own motion (0, 10) gives (7.66, 3.57), 8.45
    // knots toward 065°, so the true wind is from 245° at 8.5 knots.
    Select("optWind");
    for (const auto& [box, text] :
         {std::pair{"txtCourse", "0"}, {"txtSpeed", "10"}, {"txtWindSpeed", "10"}, {"txtWindDir", "-50"}})
        ASSERT_TRUE(Type(box, QString::fromLatin1(text)));
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), std::vector<std::string>{"True wind from 245.0° at 8.5 knots"});
    Shot("Form20-wind");
    const auto text = Canvas()->Record().Texts().front();
    // The single line is printed 4400 twips down and 50 character columns across, with the column
    // width taken from the record's cell.
    EXPECT_DOUBLE_EQ(text.yTwips, 4400);
    EXPECT_DOUBLE_EQ(text.xTwips, 50 * Canvas()->Record().Cell().columnWidthTwips);
}

} // namespace
