// "Navigation Math" driven through its three areas: interpolation into the
// shaded boxes, the converter's printed lines and the angle addition that
// recomputes at every change.

#include "gui/frame/locale.h"
#include "gui/tools/calculators/form15.h"
#include "tests/core/decimal_separator_scope.h"
#include "tides_fixture.h"

#include <QLineEdit>
#include <QLocale>

namespace {

using core::frame::BoxColour;
using tides_gui::WindowId;

struct Form15Test : tides_gui::WindowFixture {
    Form15Test() : WindowFixture(WindowId::Form15) {}

    QStringList Outputs()
    {
        QStringList texts;
        for (const char* name : {"txtU1", "txtU2", "txtU3", "txtU4", "txtU5"})
            texts << Text(name)->text();
        return texts;
    }
    /// The printed lines without their leading blanks.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const auto& line : Printed())
            lines.push_back(line.substr(line.find_first_not_of(' ')));
        return lines;
    }
};

TEST_F(Form15Test, InterpolationFillsTheShadedBoxes)
{
    TypeAll({{"txtC1", "10"}, {"txtC2", "12"}, {"txtC3", "20"}, {"txtR1", "0"}, {"txtR2", "3"}, {"txtR3", "10"},
             {"txtK1", "100"}, {"txtK2", "110"}, {"txtK3", "120"}, {"txtK4", "140"}});
    Click("cmdInterpolate");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Outputs(), (QStringList{" 104", " 116", " 103", " 126", " 107.6"}));
    EXPECT_FALSE(Text("txtU1")->isEnabled());
    SavePicture(QStringLiteral("Form15-interpolated"), WindowId::Form15);

    // A message empties the outputs and leaves the inputs.
    ASSERT_TRUE(Type("txtC2", QStringLiteral("20")));
    Click("cmdInterpolate");
    EXPECT_EQ(catcher.Texts(), QStringList{"Check for incorrect C value(s)."});
    EXPECT_EQ(Outputs(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Text("txtC2")->text(), QStringLiteral("20"));

    Click("cmdClear");
    for (const char* name : {"txtC1", "txtR3", "txtK1", "txtK4"})
        EXPECT_TRUE(Text(name)->text().isEmpty()) << name;
    Click("cmdInterpolate");
    EXPECT_EQ(catcher.Texts().last(), QStringLiteral("Not enough data."));
}

// A value typed with more zeros after the point than a double can hold is
// 0, not the largest double: along row R1 from 0 to 1, halfway is .5.
TEST_F(Form15Test, AValueTooSmallForADoubleInterpolatesAsZero)
{
    TypeAll({{"txtC1", "0"}, {"txtC2", "0.5"}, {"txtC3", "1"}, {"txtK3", "1"}});
    ASSERT_TRUE(Type("txtK1", QStringLiteral("0.") + QString(330, QLatin1Char('0')) + QStringLiteral("1")));
    Click("cmdInterpolate");
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    EXPECT_EQ(Outputs(), (QStringList{" .5", "", "", "", ""}));

    // Too large for a double is still too large to be shown.
    ASSERT_TRUE(Type("txtK1", QStringLiteral("1") + QString(330, QLatin1Char('0'))));
    Click("cmdInterpolate");
    EXPECT_EQ(catcher.Texts(), QStringList{"A result is too large to be shown."});
}

TEST_F(Form15Test, TableValuesTakeAMinusOnlyAtTheStart)
{
    ASSERT_TRUE(Type("txtK3", QStringLiteral("-1-.5.")));
    EXPECT_EQ(Text("txtK3")->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(catcher.Beeps(), 2);
    ASSERT_TRUE(Type("txtC1", QStringLiteral("-3")));
    EXPECT_EQ(Text("txtC1")->text(), QStringLiteral("3"));
    EXPECT_EQ(catcher.Beeps(), 3);
}

TEST_F(Form15Test, ConverterPrintsDecimalDegreesAndHours)
{
    TypeAll({{"txtHsDeg", "12"}, {"txtHsMin", "30"}, {"txtTime", "013000"}});
    Click("cmdConvert");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12.5  degrees", "1.5 h or 1 h 30 m"}));
    SavePicture(QStringLiteral("Form15-converted"), WindowId::Form15);

    // The format switch prints only the hours, and empties the minutes.
    Select("optHsDMS");
    EXPECT_TRUE(Box("txtHsSec")->isVisible());
    EXPECT_TRUE(Box("txtHsMin")->text().isEmpty());
    EXPECT_EQ(Box("txtHsDeg")->text(), QStringLiteral("12"));
    EXPECT_EQ(Lines(), std::vector<std::string>{"1.5  hours"});

    TypeAll({{"txtHsMin", "30"}, {"txtHsSec", "36"}});
    Click("cmdConvert");
    EXPECT_EQ(Lines().front(), "12.51  degrees");

    // "Clea&r" keeps the converted hours: the next switch prints them again.
    Click("cmdClearConverter");
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(Box("txtTime")->text().isEmpty());
    Select("optHsDMm");
    EXPECT_FALSE(Box("txtHsSec")->isVisible());
    EXPECT_EQ(Lines(), std::vector<std::string>{"1.5  hours"});
}

// A user whose locale writes a decimal comma reads the converted degrees and
// hours with it, as the window's own result box and the patterned numbers.
TEST_F(Form15Test, TheConverterPrintsTheLocalesDecimalSeparator)
{
    test::DecimalSeparatorScope restore(".");
    gui::frame::UseLocaleDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    TypeAll({{"txtHsDeg", "12"}, {"txtHsMin", "30"}, {"txtTime", "013000"}});
    Click("cmdConvert");
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12,5  degrees", "1,5 h or 1 h 30 m"}));
}

TEST_F(Form15Test, TimeBoxTestsMinutesAndSecondsOnly)
{
    ASSERT_TRUE(Type("txtTime", QStringLiteral("995959")));
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Normal);
    Click("cmdConvert");
    EXPECT_EQ(Lines().back(), "99.99972 h or 99 h 59.98333 m");
    ASSERT_TRUE(Type("txtTime", QStringLiteral("006000")));
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_FALSE(Type("txtHsDeg", QStringLiteral("1")));  // the box keeps the focus
}

TEST_F(Form15Test, AngleAdditionRecomputesAtEveryChange)
{
    TypeAll({{"txtHsDeg", "1"}, {"txtTime", "013000"}});
    Click("cmdConvert");
    ASSERT_EQ(Printed().size(), 2u);

    ASSERT_TRUE(Type("txtDeg1", QStringLiteral("350")));
    EXPECT_TRUE(Printed().empty());  // the converter's lines go
    EXPECT_EQ(Text("txtResult")->text(), QStringLiteral(" 350\u00B000.0'"));
    TypeAll({{"txtMin1", "30.0"}, {"txtDeg2", "20"}, {"txtMin2", "45.5"}});
    EXPECT_EQ(Text("txtResult")->text(), QStringLiteral(" 11\u00B015.5'"));
    Select("optSubtract");
    EXPECT_EQ(Text("txtResult")->text(), QStringLiteral(" 329\u00B044.5'"));

    // A minutes value above 59.9 is marked and still used.
    ASSERT_TRUE(Type("txtMin2", QStringLiteral("60")));
    EXPECT_EQ(Box("txtMin2")->Colour(), BoxColour::Red);
    EXPECT_EQ(Text("txtResult")->text(), QStringLiteral(" 329\u00B030.0'"));
    ASSERT_TRUE(Type("txtMin2", QStringLiteral("")));

    Click("cmdClearAddSubtract");
    for (const char* name : {"txtDeg1", "txtMin1", "txtDeg2", "txtMin2", "txtResult"})
        EXPECT_TRUE(Text(name)->text().isEmpty()) << name;
}

} // namespace
