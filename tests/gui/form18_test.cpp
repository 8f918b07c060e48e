// "Length of a degree": the table at opening, at every valid change and at
// every activation; out-of-range latitudes clear it.

#include "gui/tools/calculators/form18.h"
#include "tides_fixture.h"

namespace {

using core::frame::BoxColour;
using tides_gui::WindowId;

struct Form18Test : tides_gui::WindowFixture {
    Form18Test() : WindowFixture(WindowId::Form18) {}

    /// The "Feet" row of the latitude lengths, blanks squeezed.
    std::string LatitudeFeet()
    {
        const auto lines = Printed();
        if (lines.size() < 4)
            return {};
        std::string squeezed;
        for (const char c : lines[3])
            if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' '))
                squeezed += c;
        return squeezed;
    }
};

TEST_F(Form18Test, TableFollowsTheLatitude)
{
    // The first activation prints latitude 0.
    ASSERT_EQ(Printed().size(), 12u);
    EXPECT_EQ(LatitudeFeet(), "Feet 364567 362777");

    ASSERT_TRUE(Type("txtLDeg", QStringLiteral("45")));
    EXPECT_EQ(LatitudeFeet(), "Feet 364567 364605");
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // 90 locks the minutes box and prints the pole's table.
    ASSERT_TRUE(Type("txtLDeg", QStringLiteral("90")));
    EXPECT_FALSE(Box("txtLMin")->isEnabled());
    EXPECT_EQ(Box("txtLMin")->Colour(), BoxColour::Locked);
    EXPECT_EQ(LatitudeFeet(), "Feet 364567 366450");
    SavePicture(QStringLiteral("Form18-latitude-90"), WindowId::Form18);
}

TEST_F(Form18Test, OutOfRangeClearsTheTable)
{
    ASSERT_TRUE(Type("txtLMin", QStringLiteral("30")));
    ASSERT_EQ(Printed().size(), 12u);
    ASSERT_TRUE(Type("txtLDeg", QStringLiteral("90")));
    EXPECT_EQ(Box("txtLDeg")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_TRUE(Printed().empty());

    // Switching away and back does not print a table for 90 deg 30'.
    Activate(WindowId::Form3);
    Activate();
    EXPECT_TRUE(Printed().empty());

    ASSERT_TRUE(Type("txtLDeg", QStringLiteral("6")));
    EXPECT_EQ(Printed().size(), 12u);
    ASSERT_TRUE(Type("txtLMin", QStringLiteral("60")));
    EXPECT_EQ(Box("txtLMin")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Printed().empty());
    QTest::keyClick(Box("txtLMin"), Qt::Key_Backspace);
    EXPECT_EQ(Box("txtLMin")->text(), QStringLiteral("6"));
    EXPECT_EQ(Printed().size(), 12u);
}

TEST_F(Form18Test, ActivationReprintsTheTable)
{
    ASSERT_TRUE(Type("txtLDeg", QStringLiteral("45")));
    Control<gui::frame::CanvasWidget>("canvas")->Record().Clear();
    Activate(WindowId::Form3);
    Activate();
    EXPECT_EQ(LatitudeFeet(), "Feet 364567 364605");
}

} // namespace
