// "Distances" driven as a student drives it: the problem options show their
// boxes, the hs/IE format switches the seconds, "&Calculate" prints the
// distance and the corrected angle, and a refusal prints nothing.

#include "gui/tools/calculators/form14.h"
#include "tides_fixture.h"

#include <QComboBox>
#include <QLabel>

namespace {

using core::frame::BoxColour;
using tides_gui::WindowId;

// Each test gets the calculator window through WindowFixture, opened for WindowId::Form14.
struct Form14Test : tides_gui::WindowFixture {
    Form14Test() : WindowFixture(WindowId::Form14) {}

    // isVisible is false when any parent is hidden, so a box inside a hidden frame counts as not
    // shown.
    bool Shown(const char* name) { return Control<QWidget>(name)->isVisible(); }
    // Compares the list's shown text, not its index, so the checks follow the wording of the
    // entries.
    QString Chosen(const char* list) { return Control<QComboBox>(list)->currentText(); }
};

TEST_F(Form14Test, OpensWithTheHorizonProblem)
{
    EXPECT_TRUE(Control<QRadioButton>("optDistHorizon")->isChecked());
    for (const char* name : {"lblHE", "txtHE", "cboHE", "Frame1", "cmdCalculate", "cmdPrint"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"lblHO", "txtHO", "cboHO", "lblHsFormat", "optHsDMm", "optHsDMS", "lblHs", "txtHsDeg",
                             "txtHsMin", "txtHsSec", "lblIE", "txtIEdeg", "txtIEmin", "txtIESec", "cboIE"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Chosen("cboHE"), QStringLiteral("ft"));
    EXPECT_EQ(Chosen("cboHO"), QStringLiteral("ft"));
    EXPECT_EQ(Chosen("cboIE"), QStringLiteral("on the arc"));
    EXPECT_TRUE(Printed().empty());

    Click("cmdCalculate");
    // The printed lines carry leading blanks, so the comparison starts at the first non-blank
    // character; an empty height of eye calculates as 0.
    EXPECT_EQ(Printed().back().substr(Printed().back().find_first_not_of(' ')), "0.0 nm = 0.0 mi");
    ASSERT_TRUE(Type("txtHE", QStringLiteral("10")));
    Click("cmdCalculate");
    // 3.7 nm × 1.1508 ≈ 4.26, printed as 4.3 mi.
    EXPECT_EQ(Printed().back().substr(Printed().back().find_first_not_of(' ')), "3.7 nm = 4.3 mi");
}

TEST_F(Form14Test, ProblemsShowTheirBoxesAndClearTheLastOne)
{
    ASSERT_TRUE(Type("txtHE", QStringLiteral("10")));
    Click("cmdCalculate");
    ASSERT_FALSE(Printed().empty());

    // Changing the problem empties both the printed surface and txtHE.
    Select("optVertWaterTop");
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(Box("txtHE")->text().isEmpty());
    EXPECT_FALSE(Shown("txtHE"));
    for (const char* name : {"txtHO", "optHsDMm", "optHsDMS", "txtHsDeg", "txtHsMin", "txtIEdeg", "txtIEmin", "cboIE"})
        EXPECT_TRUE(Shown(name)) << name;
    // The format starts as DM.m, so the seconds box stays hidden until DMS is chosen.
    EXPECT_FALSE(Shown("txtHsSec"));

    // DMS shows the seconds; back to DM.m hides them and empties both minutes
    // boxes, the degrees stay.
    Select("optHsDMS");
    for (const char* name : {"txtHsSec", "lblHsSec", "txtIESec", "lblIEsec"})
        EXPECT_TRUE(Shown(name)) << name;
    // TypeAll enters each pair in turn, leaving every box it fills.
    TypeAll({{"txtHsDeg", "1"}, {"txtHsMin", "30"}, {"txtHsSec", "20"}, {"txtIEmin", "2"}});
    Select("optHsDMm");
    EXPECT_FALSE(Shown("txtHsSec"));
    EXPECT_EQ(Box("txtHsDeg")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Box("txtHsMin")->text().isEmpty());
    EXPECT_TRUE(Box("txtIEmin")->text().isEmpty());

    // Another problem keeps the lists and the format.
    Control<QComboBox>("cboIE")->setCurrentIndex(1);
    Select("optHsDMS");
    Select("optVertSeaTop");
    EXPECT_TRUE(Shown("txtHE"));
    EXPECT_TRUE(Shown("txtHO"));
    EXPECT_TRUE(Shown("txtHsSec"));
    EXPECT_TRUE(Control<QRadioButton>("optHsDMS")->isChecked());
    EXPECT_EQ(Chosen("cboIE"), QStringLiteral("off the arc (val.)"));
    EXPECT_TRUE(Box("txtHsDeg")->text().isEmpty());

    Select("optVertWaterSea");
    EXPECT_TRUE(Shown("txtHE"));
    EXPECT_FALSE(Shown("txtHO"));
    Select("optGeogRange");
    EXPECT_TRUE(Shown("txtHE"));
    EXPECT_TRUE(Shown("txtHO"));
    // This problem hides the sextant boxes even with DMS still chosen.
    EXPECT_FALSE(Shown("txtHsDeg"));
    EXPECT_FALSE(Shown("txtHsSec"));
}

TEST_F(Form14Test, MinutesBoxesFollowTheFormat)
{
    Select("optVertWaterTop");
    ASSERT_TRUE(Type("txtIEmin", QStringLiteral("59.9")));
    // 59.9 is still accepted in DM.m; 60 turns the box red and raises "Out of Range".
    EXPECT_EQ(Box("txtIEmin")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtIEmin", QStringLiteral("60")));
    EXPECT_EQ(Box("txtIEmin")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    // Emptying the box takes the red mark away before the format changes.
    ASSERT_TRUE(Type("txtIEmin", QStringLiteral("")));

    Select("optHsDMS");
    // Clearing the catcher resets its counts, so the beeps below start from zero.
    catcher.Clear();
    ASSERT_TRUE(Type("txtHsMin", QStringLiteral("5.9")));
    // In DMS the minutes are whole numbers: the point is refused with a beep, and "5.9" becomes
    // "59".
    EXPECT_EQ(Box("txtHsMin")->text(), QStringLiteral("59"));
    EXPECT_EQ(catcher.Beeps(), 1);
    EXPECT_EQ(Box("txtHsMin")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtIEmin", QStringLiteral("5.9")));
    // The IE minutes follow the same format and refuse the point with a second beep.
    EXPECT_EQ(catcher.Beeps(), 2);
    ASSERT_TRUE(Type("txtHsMin", QStringLiteral("60")));
    EXPECT_EQ(Box("txtHsMin")->Colour(), BoxColour::Red);
}

TEST_F(Form14Test, SeaHorizonToTopPrintsTheCorrectedAngle)
{
    Select("optVertSeaTop");
    // Eye 10 ft, object 200 ft, sextant altitude 0°30'.
    TypeAll({{"txtHE", "10"}, {"txtHO", "200"}, {"txtHsDeg", "0"}, {"txtHsMin", "30"}});
    Click("cmdCalculate");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    auto lines = Printed();
    // Only the second and third lines are checked; the first line's text is not.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(lines[1].find_first_not_of(' ')), "3.8 nm = 4.3 mi");
    // The sextant's 30' comes out as 26.9' once corrected.
    EXPECT_EQ(lines[2].substr(lines[2].find_first_not_of(' ')), "(Corrected Vertical Angle 0\u00B026.9')");
    SavePicture(QStringLiteral("Form14-sea-horizon-to-top"), WindowId::Form14);

    // The eye above the object: the message, and the surface stays empty.
    ASSERT_TRUE(Type("txtHE", QStringLiteral("300")));
    Click("cmdCalculate");
    // 300 ft of eye is above the 200 ft object, so the calculation stops with the message.
    EXPECT_EQ(catcher.Texts(), QStringList{"Height of Eye cannot be greater than height of object."});
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form14Test, IndexErrorReadingOfZeroDegreesIsRefused)
{
    Select("optVertWaterSea");
    TypeAll({{"txtHE", "30"}, {"txtHsDeg", "0"}, {"txtHsMin", "10"}, {"txtIEmin", "58"}});
    // Index 2 is "off the arc (rdg.)", which refuses an IE reading of 0 degrees.
    Control<QComboBox>("cboIE")->setCurrentIndex(2);
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{"For IE off the arc (rdg.), degree value cannot be zero."});
    EXPECT_TRUE(Printed().empty());

    ASSERT_TRUE(Type("txtIEdeg", QStringLiteral("1")));
    Click("cmdCalculate");
    // The count stays at 1, so the successful calculation raised no message of its own.
    EXPECT_EQ(catcher.Texts().size(), 1);
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 3u);
    // IC = +2.0', so the waterline angle is 12.0'.
    EXPECT_EQ(lines[2].substr(lines[2].find_first_not_of(' ')), "(Corrected Vertical Angle 0\u00B012.0')");
}

} // namespace
