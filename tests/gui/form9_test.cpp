// The "Sight Averaging" window driven as a student drives it: rows opening as
// their times are typed, the chronological check, "&Analyze" with its ticks
// and headings, the averages of the ticked rows, and the refusals.

#include "almanac_tools_fixture.h"
#include "core/frame/field_rules.h"
#include "gui/tools/noon/form9.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::noon::Form9;

QString At(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

class Form9Test : public test::ToolFixture<Form9, WindowId::Form9> {
protected:
    /// Types one sight into row i ("DM.m": minutes with decimals).
    void Sight(int i, const char* time, const char* deg, const char* min)
    {
        ASSERT_TRUE(Type(At("txtTime", i), QString::fromLatin1(time)));
        ASSERT_TRUE(Type(At("txtHsDeg", i), QString::fromLatin1(deg)));
        ASSERT_TRUE(Type(At("txtHsMin", i), QString::fromLatin1(min)));
    }
    QCheckBox* Tick(int i) const { return Control<QCheckBox>(At("Check1", i)); }
    bool HeadingsShown() const { return Control<QLabel>("lblDifferences")->isVisible(); }
};

TEST_F(Form9Test, OpensWithOnlyTheFirstRowOpen)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sight Averaging"));
    EXPECT_TRUE(Control<QRadioButton>("optHsDMm")->isChecked());
    for (int i = 0; i < 10; ++i) {
        for (const char* name : {"txtTime", "txtHsDeg", "txtHsMin", "txtHsSec"}) {
            EXPECT_EQ(Box(At(name, i))->isEnabled(), i == 0) << name << i;
            EXPECT_EQ(Box(At(name, i))->Colour(), i == 0 ? BoxColour::Normal : BoxColour::Locked) << name << i;
        }
        EXPECT_FALSE(Box(At("txtHsSec", i))->isVisible());
        EXPECT_FALSE(Tick(i)->isVisible());
        EXPECT_TRUE(Tick(i)->isChecked());
    }
    EXPECT_FALSE(HeadingsShown());
}

TEST_F(Form9Test, AnalyzeThenAverage)
{
    Sight(0, "120000", "30", "10.0");
    EXPECT_TRUE(Box(At("txtTime", 1))->isEnabled()) << "six digits open the next row";
    EXPECT_FALSE(Box(At("txtTime", 2))->isEnabled());
    Sight(1, "120100", "30", "20.0");
    Click("cmdAnalyze");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(HeadingsShown());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Tick(i)->isVisible(), i < 2) << i;
        EXPECT_EQ(Tick(i)->isChecked(), i < 2) << i;
    }
    const std::string analysis = Blanks(59) + "60" + Blanks(11) + "10.0" + Blanks(10) + "0.17";
    EXPECT_EQ(Printed(), std::vector<std::string>{analysis});

    Click("cmdCalculate");
    EXPECT_EQ(Printed(), (std::vector<std::string>{analysis, Blanks(11) + "Average WT" + Blanks(11) + "Average hs",
                                                   Blanks(12) + "12-00-30" + Blanks(13) + "30°15.0'"}));
    SaveShot(QStringLiteral("Form9-averaged"));

    // Unticking every row leaves Calculate nothing to do.
    Tick(0)->setChecked(false);
    Tick(1)->setChecked(false);
    const auto before = Printed();
    Click("cmdCalculate");
    EXPECT_EQ(Printed(), before);
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form9Test, ATimeNotLaterThanTheRowAboveIsHeld)
{
    Sight(0, "120000", "30", "10.0");
    ASSERT_TRUE(Type(At("txtTime", 1), "120000"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of chronological order"});
    EXPECT_EQ(Box(At("txtTime", 1))->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves(At("txtTime", 1)));
    ASSERT_TRUE(Type(At("txtTime", 1), "120001"));
    EXPECT_EQ(Box(At("txtTime", 1))->Colour(), BoxColour::Normal);
    EXPECT_TRUE(TabLeaves(At("txtTime", 1)));

    // Hour 24 carries a run across midnight.
    catcher.Clear();
    ASSERT_TRUE(Type(At("txtTime", 0), "235959"));
    ASSERT_TRUE(Type(At("txtTime", 1), "240001"));
    ASSERT_TRUE(Type(At("txtHsDeg", 1), "30"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Click("cmdCalculate");
    EXPECT_NE(Printed().back().find("24-00-00"), std::string::npos);
}

TEST_F(Form9Test, AnalyzeRechecksTheOrderOfEveryRow)
{
    Sight(0, "120000", "30", "10.0");
    Sight(1, "120100", "30", "20.0");
    // Row 0 edited after row 1: the entry check compares row 1 with row 0
    // only when row 1 changes.
    ASSERT_TRUE(Type(At("txtTime", 0), "120200"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Click("cmdAnalyze");
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of chronological order"});
    EXPECT_EQ(Box(At("txtTime", 1))->Colour(), BoxColour::Red);
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(HeadingsShown());
}

TEST_F(Form9Test, RefusalsOfTheButtons)
{
    Sight(0, "120000", "30", "10.0");
    Sight(1, "120100", "30", "20.0");
    Click("cmdAnalyze");
    ASSERT_FALSE(Printed().empty());

    // Three times and two altitudes: Analyze leaves the canvas, Calculate clears it.
    ASSERT_TRUE(Type(At("txtTime", 2), "120200"));
    Click("cmdAnalyze");
    EXPECT_EQ(catcher.Texts(), QStringList{"Data mismatch - number of times does not equal number of altitudes"});
    EXPECT_FALSE(Printed().empty());
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts().size(), 2);
    EXPECT_TRUE(Printed().empty());

    // A time without altitude in row 2 and an altitude without time in row 3:
    // the counts match, but no empty altitude is ever averaged as 0.
    catcher.Clear();
    ASSERT_TRUE(Type(At("txtHsDeg", 3), "30"));
    Click("cmdAnalyze");
    EXPECT_EQ(catcher.Texts(), QStringList{"Missing data"});
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts().back(), QStringLiteral("Missing data.  Use Analyze to eliminate a line."));
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form9Test, DmsAndClearAll)
{
    Select("optHsDMS");
    EXPECT_TRUE(Box(At("txtHsSec", 0))->isVisible());
    Sight(0, "101010", "20", "10");
    ASSERT_TRUE(Type(At("txtHsSec", 0), "30"));
    Sight(1, "101020", "20", "10");
    ASSERT_TRUE(Type(At("txtHsSec", 1), "50"));
    Click("cmdCalculate");
    EXPECT_NE(Printed().back().find("20°10.7'"), std::string::npos);

    // Back to DM.m: the minutes and seconds are emptied, the rest stays.
    Select("optHsDMm");
    EXPECT_FALSE(Box(At("txtHsSec", 0))->isVisible());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Box(At("txtHsMin", i))->text().isEmpty());
        EXPECT_TRUE(Box(At("txtHsSec", i))->text().isEmpty());
        EXPECT_FALSE(Box(At("txtHsDeg", i))->text().isEmpty());
    }

    Click("cmdAnalyze");
    EXPECT_TRUE(HeadingsShown());
    Tick(1)->setChecked(false);
    Click("cmdClear");
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(HeadingsShown());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Box(At("txtTime", i))->text().isEmpty());
        EXPECT_EQ(Box(At("txtTime", i))->isEnabled(), i == 0);
        EXPECT_FALSE(Tick(i)->isVisible());
    }
    EXPECT_FALSE(Tick(1)->isChecked()) << "Clear All leaves the ticks";
    EXPECT_EQ(form->Variables().Analyzed, 0);
}

} // namespace
