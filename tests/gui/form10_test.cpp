// The "Arc-Time, LMT-ZT Conversion" window driven as a student drives it:
// both halves converted with one press, the options that switch a half's
// direction, and the longitude of 180 deg whose minutes must be 0.

#include "almanac_tools_fixture.h"
#include "core/frame/field_rules.h"
#include "gui/tools/noon/form10.h"

#include <QComboBox>
#include <QLabel>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::noon::Form10;

class Form10Test : public test::ToolFixture<Form10, WindowId::Form10> {
protected:
    // Tahoma 8.25 columns are 75 twips: the left half's lines are read back
    // from column 13 (x 940) or 12 (x 930), the right half's from 60 (x 4500).
    std::string Left(const std::string& text) const { return Blanks(13) + text; }
    std::string Right(const std::string& text) const { return Blanks(60) + text; }
};

TEST_F(Form10Test, OpensWithArcToTimeAndLmtToZt)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Arc-Time, LMT-ZT Conversion"));
    EXPECT_TRUE(Control<QRadioButton>("optArcToTime")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("optLMTtoZT")->isChecked());
    EXPECT_EQ(Control<QComboBox>("cboLo")->currentText(), QStringLiteral("W"));
    EXPECT_TRUE(Box("txtDeg")->isVisible());
    EXPECT_FALSE(Box("txtTime")->isVisible());
    EXPECT_TRUE(Control<QLabel>("lblLMT")->isVisible());
    EXPECT_FALSE(Control<QLabel>("lblZT")->isVisible());
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form10Test, BothHalvesConvertWithOnePress)
{
    ASSERT_TRUE(Type("txtDeg", "245"));
    ASSERT_TRUE(Type("txtLoDeg", "80"));
    ASSERT_TRUE(Type("txtLoMin", "00.0"));
    ASSERT_TRUE(Type("txtTime2", "000000"));
    Click("cmdConvert");
    const std::string left = Left("Time         16h20m00s");
    EXPECT_EQ(Printed(), (std::vector<std::string>{left + Blanks(60 - static_cast<int>(left.size())) +
                                                       "ZT         00h20m00s",
                                                   Right("ZM             75 °W")}));
    SaveShot(QStringLiteral("Form10-converted"));

    // The other direction keeps the inputs and clears the results until the
    // next press.
    Select("optZTtoLMT");
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(Control<QLabel>("lblZT")->isVisible());
    EXPECT_FALSE(Control<QLabel>("lblLMT")->isVisible());
    EXPECT_EQ(Box("txtTime2")->text(), QStringLiteral("000000"));
    Click("cmdConvert");
    EXPECT_EQ(Printed().back(), Right("ZM             75 °W"));
    EXPECT_NE(Printed().front().find("LMT        23h40m00s"), std::string::npos);

    // Time to arc empties its box and hides the arc entries.
    Select("optTimeToArc");
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(Box("txtTime")->isVisible());
    EXPECT_FALSE(Box("txtDeg")->isVisible());
    ASSERT_TRUE(Type("txtTime", "162000"));
    Click("cmdConvert");
    ASSERT_EQ(Printed().size(), 2u);  // the LMT-ZT half is converted again beside the arc
    EXPECT_EQ(Printed().front().rfind(Blanks(12) + " Arc          245°00.0'", 0), 0u) << Printed().front();
    EXPECT_TRUE(catcher.Texts().isEmpty());

    Select("optArcToTime");
    EXPECT_TRUE(Box("txtDeg")->text().isEmpty()) << "the arc entries are emptied";
}

TEST_F(Form10Test, Longitude180WithMinutesIsHeld)
{
    ASSERT_TRUE(Type("txtLoDeg", "179"));
    ASSERT_TRUE(Type("txtLoMin", "30"));
    ASSERT_TRUE(Type("txtLoDeg", "180"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtLoDeg")->Colour(), BoxColour::Red);
    EXPECT_FALSE(Box("txtLoMin")->isEnabled());
    EXPECT_FALSE(TabLeaves("txtLoDeg"));
    Click("cmdConvert");  // swallowed: the focus stays in the longitude
    EXPECT_TRUE(Printed().empty());

    // 180 deg 00.0' converts: ZM 180 W.
    ASSERT_TRUE(Type("txtLoDeg", "179"));
    ASSERT_TRUE(Type("txtLoMin", ""));
    ASSERT_TRUE(Type("txtLoDeg", "180"));
    EXPECT_TRUE(TabLeaves("txtLoDeg"));
    Click("cmdConvert");
    EXPECT_EQ(Printed().back(), Right("ZM             180 °W"));
}

TEST_F(Form10Test, AnArcBeyondItsRangeIsHeld)
{
    ASSERT_TRUE(Type("txtDeg", "360"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_FALSE(TabLeaves("txtDeg"));
    Click("cmdConvert");
    EXPECT_TRUE(Printed().empty());
    ASSERT_TRUE(Type("txtDeg", "1"));
    Click("cmdConvert");
    EXPECT_EQ(Printed(), std::vector<std::string>{Left("Time         00h04m00s")});
}

} // namespace
