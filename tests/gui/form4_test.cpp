// "Establish Fix": two star sights reduced and saved as the Sight Reduction
// window does, the window opened from that store, both ticked, the fix read
// from the window's canvas and checked against the crossing of the two lines
// of position worked independently.

#include "core/frame/field_value.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/fix.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "core/tools/sight_reduction/saved_sights.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/sight_reduction/form4.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace sr = core::tools::sight_reduction;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::sight_reduction::Form4;

constexpr double kToRad = std::numbers::pi / 180;

int BodyCode(std::string_view name)
{
    for (const sr::BodyListEntry& e : sr::kBodyList)
        if (e.name == name)
            return e.code;
    ADD_FAILURE() << "no body " << name;
    return 0;
}

/// A star sight from 40 deg N 70 deg W on the evening of 14 March 2024, its
/// sextant altitude set a few miles off the computed one.
sr::Form1Controls StarSight(const char* star, const char* time, double offsetArcmin, sr::Form1Variables& vars)
{
    sr::Form1Controls c;
    c.cboDay = "14";
    c.cboMonth = 3;
    c.txtYear = "2024";
    c.txtTime = time;
    c.txtLDeg = "40";
    c.txtLMin = "00.0";
    c.txtLoDeg = "70";
    c.txtLoMin = "00.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtHE = "10";
    c.cboBody = star;
    c.Body = BodyCode(star);
    c.txtHsDeg = "30";
    c.txtHsMin = "0";
    EXPECT_EQ(sr::ReduceSight(c, vars).status, sr::ReductionStatus::Reduced) << star;
    // Take hs as the altitude the star has, give or take the offset.
    const double hsArcmin = vars.Hc * 60 + (vars.Hs - vars.Ho) + offsetArcmin;
    c.txtHsDeg = std::to_string(static_cast<int>(hsArcmin / 60));
    c.txtHsMin = std::to_string(std::round((hsArcmin - 60 * static_cast<int>(hsArcmin / 60)) * 10) / 10).substr(0, 4);
    EXPECT_EQ(sr::ReduceSight(c, vars).status, sr::ReductionStatus::Reduced) << star;
    return c;
}

/// Degrees from a printed "dd°mm.m'X" after the given prefix.
double PrintedAngle(const std::string& line, const std::string& prefix)
{
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::string rest = line.substr(prefix.size());
    const auto deg = rest.find("\u00B0");
    const double d = core::frame::FieldValue(rest.substr(0, deg));
    const double m = core::frame::FieldValue(rest.substr(deg + 2));
    const char name = rest.back();
    return (name == 'S' || name == 'E' ? -1 : 1) * (d + m / 60);
}

struct Form4Fixture : ::testing::Test {
    Program program{[] {}};
    sr::SavedSights store;  // Form1's, for the whole run
    sr::Form1Variables first, second;

    void SetUp() override
    {
        const sr::Form1Controls sirius = StarSight("Sirius", "190000", 3.0, first);
        EXPECT_TRUE(sr::SaveForFix(store, sr::SightOfReduction(sirius, first)).saved);
        const sr::Form1Controls capella = StarSight("Capella", "191000", -2.0, second);
        EXPECT_TRUE(sr::SaveForFix(store, sr::SightOfReduction(capella, second)).showFix);
    }
    void TearDown() override
    {
        program.Window(WindowId::Form4).close();
        QCoreApplication::processEvents();
    }

    Form4& Window() { return program.Get<Form4>(WindowId::Form4); }
    QCheckBox* Check(int k) { return Window().findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k)); }
    std::vector<std::string> Printed()
    {
        std::vector<std::string> lines;
        for (const core::frame::TextLine& line : Window().Canvas()->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

TEST_F(Form4Fixture, TicksBothSightsAndPrintsTheirFix)
{
    Window().EstablishFix(store);
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Establish Fix"));
    for (int k = 1; k <= 10; ++k) {
        ASSERT_NE(Check(k), nullptr);
        EXPECT_EQ(Check(k)->isVisible(), k <= 2) << "Check" << k;
        EXPECT_FALSE(Check(k)->isChecked());
    }
    std::vector<std::string> lines = Printed();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sirius"), std::string::npos);
    EXPECT_NE(lines[1].find("Capella"), std::string::npos);

    Check(1)->click();
    Check(2)->click();
    auto* cmdFix = Window().findChild<QPushButton*>(QStringLiteral("cmdFix"));
    ASSERT_NE(cmdFix, nullptr);
    cmdFix->click();

    lines = Printed();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Fix at ZT = 19-10-00");

    // The crossing of the two lines, worked here: with n, e the fix's miles
    // north and east of the DR, each line is n cos Zn + e sin Zn = -a.
    const double z1 = first.ZN * kToRad, z2 = second.ZN * kToRad;
    const double det = std::cos(z1) * std::sin(z2) - std::sin(z1) * std::cos(z2);
    ASSERT_GT(std::fabs(det), 0.2) << "the two lines cut too finely for a check";
    const double n = (-first.a * std::sin(z2) + second.a * std::sin(z1)) / det;
    const double e = (-second.a * std::cos(z1) + first.a * std::cos(z2)) / det;
    const double fixL = 40 + n / 60;
    const double fixLo = 70 - e / 60 / std::cos(40 * kToRad);

    constexpr double kPrintedTenth = 0.051 / 60;
    EXPECT_NEAR(PrintedAngle(lines[3], "Fix L  =  "), fixL, kPrintedTenth) << lines[3];
    EXPECT_NEAR(PrintedAngle(lines[4], "Fix Lo = "), fixLo, kPrintedTenth) << lines[4];
    const std::string fixIs = "Fix is ";
    ASSERT_EQ(lines[5].rfind(fixIs, 0), 0u) << lines[5];
    EXPECT_NEAR(core::frame::FieldValue(lines[5].substr(fixIs.size())), std::hypot(n, e), 0.051) << lines[5];
    EXPECT_NE(lines[5].find(" nautical miles from 19-10-00 DR, at a bearing of "), std::string::npos) << lines[5];

    // The ticks stay; one tick only asks for a second.
    EXPECT_TRUE(Check(1)->isChecked());
    test::DialogCatcher catcher;
    Check(2)->click();
    cmdFix->click();
    EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("You must select at least two sights.")});
    EXPECT_EQ(Printed().size(), 2u);
}

TEST_F(Form4Fixture, EstablishFixAgainClearsTheTicksAndListsNewSights)
{
    Window().EstablishFix(store);
    Check(1)->click();
    Check(2)->click();
    sr::Form1Controls third = StarSight("Procyon", "192000", 1.0, first);
    ASSERT_TRUE(sr::SaveForFix(store, sr::SightOfReduction(third, first)).saved);
    Window().EstablishFix(store);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_FALSE(Check(k)->isChecked()) << "Check" << k;
        EXPECT_EQ(Check(k)->isVisible(), k <= 3) << "Check" << k;
    }
    EXPECT_EQ(Printed().size(), 3u);
    EXPECT_EQ(store.FixData[2].ZTm, 20);
}

} // namespace
