// The "Increments and Corrections" window driven as a student drives it:
// options clicked, keys typed, the window activated; its recomputation on
// entry and on activation, and the activation that a closing message box of
// its own gives back, which must not compute (and show the message) again.

#include "almanac_tools_fixture.h"
#include "core/frame/field_rules.h"
#include "core/frame/twips.h"
#include "gui/tools/noon/form19.h"

#include <QLabel>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::noon::Form19;

class Form19Test : public test::ToolFixture<Form19, WindowId::Form19> {
protected:
    std::string Increment(const std::string& text) const { return Blanks(18) + "GHA Increment " + text; }
    std::string Correction(const std::string& text) const { return Blanks(29) + "corr  " + text; }
    std::string Time(const std::string& text) const { return Blanks(24) + "Time " + text; }
};

TEST_F(Form19Test, FirstShowingPrintsTheForwardsZeros)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Increments and Corrections"));
    EXPECT_EQ(form->size(), QSize(core::frame::TwipsToPixels(4635), core::frame::TwipsToPixels(3060)));
    EXPECT_TRUE(Control<QRadioButton>("optFwd")->isChecked());
    for (const char* name : {"optSunPlanets", "optAries", "optMoon"})
        EXPECT_FALSE(Control<QRadioButton>(name)->isChecked()) << name;
    for (const char* name : {"txtUTm", "txtUTs", "txtvd"})
        EXPECT_TRUE(Box(name)->isVisible()) << name;
    for (const char* name : {"txtDeg", "txtMin"})
        EXPECT_FALSE(Box(name)->isVisible()) << name;
    EXPECT_FALSE(Control<QLabel>("Label9")->isVisible());
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("0°00.0'"), Correction("0.0'")}));
}

TEST_F(Form19Test, ForwardsRecomputesOnEveryEntry)
{
    Select("optSunPlanets");
    ASSERT_TRUE(Type("txtUTm", "10"));
    ASSERT_TRUE(Type("txtUTs", "30"));
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("2°37.5'"), Correction("0.0'")}));
    ASSERT_TRUE(Type("txtvd", "2.0"));
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("2°37.5'"), Correction("0.4'")}));
    SaveShot(QStringLiteral("Form19-forwards"));

    // Another object recomputes at once.
    Select("optMoon");
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("2°30.3'"), Correction("0.4'")}));
    Select("optAries");
    ASSERT_TRUE(Type("txtUTm", "11"));
    ASSERT_TRUE(Type("txtUTs", "58"));
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("2°60.0'"), Correction("0.4'")}));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form19Test, NoObjectAsksOnceAndAgainOnlyOnANewActivation)
{
    ASSERT_TRUE(Type("txtUTm", "5"));
    // The box closes and gives the activation back to the window: that is
    // not a new activation, so the message does not come back.
    QCoreApplication::processEvents();
    EXPECT_EQ(catcher.Texts(), QStringList{"You must select an object."});
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("0°00.0'"), Correction("0.0'")}));

    ActivateMainWindow();
    Activate(*form);
    QCoreApplication::processEvents();
    EXPECT_EQ(catcher.Texts(), (QStringList{"You must select an object.", "You must select an object."}));

    // With an object chosen, the activation computes.
    catcher.Clear();
    Select("optSunPlanets");
    ActivateMainWindow();
    Canvas()->Record().Clear();
    Activate(*form);
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("1°15.0'"), Correction("0.0'")}));
}

TEST_F(Form19Test, AValueOutOfRangeIsNeverComputed)
{
    Select("optSunPlanets");
    ASSERT_TRUE(Type("txtUTs", "60"));  // the pages have a row for 60 s
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("0°15.0'"), Correction("0.0'")}));
    ASSERT_TRUE(Type("txtUTs", "61"));
    QCoreApplication::processEvents();
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtUTs")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(TabLeaves("txtUTs"));

    // A new activation while the box holds 61 computes nothing either.
    ActivateMainWindow();
    Activate(*form);
    EXPECT_TRUE(Printed().empty());

    QTest::keyClick(Box("txtUTs"), Qt::Key_End);
    QTest::keyClick(Box("txtUTs"), Qt::Key_Backspace);
    EXPECT_EQ(Box("txtUTs")->Colour(), BoxColour::Normal);
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("0°01.5'"), Correction("0.0'")}));

    catcher.Clear();
    ASSERT_TRUE(Type("txtvd", "18.0"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    ASSERT_TRUE(Type("txtvd", "18.1"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form19Test, BackwardsWithTheObjectsLimits)
{
    Select("optBack");
    EXPECT_TRUE(Printed().empty()) << "the mode change clears and does not compute";
    EXPECT_TRUE(Box("txtDeg")->isVisible());
    EXPECT_FALSE(Box("txtUTm")->isVisible());
    EXPECT_TRUE(Control<QLabel>("Label9")->isVisible());

    Select("optSunPlanets");
    ASSERT_TRUE(Type("txtDeg", "15"));
    EXPECT_EQ(Printed(), std::vector<std::string>{Time("60m00s")});
    ASSERT_TRUE(Type("txtDeg", "0"));
    ASSERT_TRUE(Type("txtMin", "14.9"));
    EXPECT_EQ(Printed(), std::vector<std::string>{Time("0m60s")});
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // The Moon's limit is 14 degrees: choosing it checks the degrees and
    // computes nothing for the marked box.
    ASSERT_TRUE(Type("txtDeg", "15"));
    ASSERT_TRUE(Type("txtMin", ""));
    Select("optMoon");
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtDeg")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(TabLeaves("txtDeg"));

    catcher.Clear();
    ASSERT_TRUE(Type("txtDeg", "14"));
    ASSERT_TRUE(Type("txtMin", "19.1"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Illegal value"});
    EXPECT_EQ(Box("txtMin")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TabLeaves("txtMin")) << "an illegal value does not hold the focus";

    catcher.Clear();
    ASSERT_TRUE(Type("txtMin", "19.0"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Printed(), std::vector<std::string>{Time("60m00s")});
    SaveShot(QStringLiteral("Form19-backwards"));
}

TEST_F(Form19Test, BackwardsBeforeAnyObjectShowsTheZeroTime)
{
    Select("optBack");
    ActivateMainWindow();
    Activate(*form);
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Printed(), std::vector<std::string>{Time("0m00s")});
    EXPECT_TRUE(std::isfinite(form->Variables().TimeForIncrement));
}

TEST_F(Form19Test, AnObjectClickChecksTheHiddenBackwardsEntries)
{
    Select("optBack");
    Select("optSunPlanets");
    ASSERT_TRUE(Type("txtDeg", "15"));
    Select("optFwd");
    ASSERT_TRUE(Type("txtUTm", "30"));
    catcher.Clear();
    Select("optMoon");
    // The hidden degrees are beyond the Moon's limit; the forwards entries are
    // sound and are computed.
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Printed(), (std::vector<std::string>{Increment("7°09.5'"), Correction("0.0'")}));
}

} // namespace
