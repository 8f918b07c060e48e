#include "core/help/help_topics.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "core/tools/sight_reduction/saved_sights.h"
#include "dialog_catcher.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Every numeric limit the General, Sight Planner, Sight Reduction & Fix and
// Noon Sight topics quote is the one the tool enforces: the topic holds the
// phrase, the window accepts the limit and refuses what lies beyond it.
namespace {

using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;

/// The topic's text as one line, so that a phrase broken over two lines
/// is still found.
std::string Flat(std::string_view key)
{
    std::string text = core::help::HelpText(key);
    std::string flat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        flat += text[i] == '\n' ? ' ' : text[i];
    }
    return flat;
}

/// A box's limit: typing `accepted` passes without a message; typing
/// `beyond` either shows "Out of Range" (a range) or cannot be typed whole
/// (a length).
struct BoxLimit {
    const char* topic;
    const char* phrase;
    WindowId window;
    const char* box;
    const char* accepted;
    const char* beyond;
    const char* option = nullptr;  // selected first, when the box depends on it
};

void PrintTo(const BoxLimit& c, std::ostream* os) { *os << c.topic << " \"" << c.phrase << "\" " << c.box; }

const BoxLimit kBoxLimits[] = {
    // General
    {"General", "from 1901 to 2099", WindowId::Form1, "txtYear", "2099", "2100"},
    {"General", "from 1901 to 2099", WindowId::Form1, "txtYear", "1901", "1900"},
    {"General", "range from -13 to +12 hours", WindowId::Form1, "txtZDh", "-13", "-14", "optZDManual"},
    {"General", "range from -13 to +12 hours", WindowId::Form1, "txtZDh", "+12", "+13", "optZDManual"},
    {"General", "MM.m (up to four characters, one decimal)", WindowId::Form1, "txtLMin", "59.9", "59.99"},
    {"General", "the dip-short distance takes at most five characters", WindowId::Form1, "txtDsDist", "12345",
     "123456"},
    // Sight Reduction & Fix
    {"SRF", "hhmmss, 000000 to 235959", WindowId::Form1, "txtTime", "235959", "240000"},
    {"SRF", "0 to 9 minutes and 0 to 59 seconds", WindowId::Form1, "txtWEMin", "9", "10"},
    {"SRF", "0 to 9 minutes and 0 to 59 seconds", WindowId::Form1, "txtWESec", "59", "60"},
    {"SRF", "height of eye (at most four characters)", WindowId::Form1, "txtHE", "1234", "12345"},
    {"SRF", "(at most five characters, not zero)", WindowId::Form1, "txtDsDist", "12345", "123456"},
    {"SRF", "sight number from 0 to 99", WindowId::Form1, "txtSightNo", "99", "100"},
    {"SRF", "(DM.m, minutes 0 to 59.9)", WindowId::Form1, "txtHsMin", "59.9", "60"},
    {"SRF", "(DMS, minutes and seconds 0 to 59)", WindowId::Form1, "txtHsMin", "59", "60", "optHsDMS"},
    {"SRF", "(DMS, minutes and seconds 0 to 59)", WindowId::Form1, "txtHsSec", "59", "60", "optHsDMS"},
    {"SRF", "Sextant altitudes range from 0° to 140°", WindowId::Form1, "txtHsDeg", "140", "141"},
    {"SRF", "The index error takes 0 to 9 degrees", WindowId::Form1, "txtIEdeg", "9", "10"},
    {"SRF", "°F (-40 to 130)", WindowId::Form1, "txtTemperature", "130", "131", "optStdTPNo"},
    {"SRF", "°F (-40 to 130)", WindowId::Form1, "txtTemperature", "-40", "-41", "optStdTPNo"},
    {"SRF", "inches of mercury (28 to 32)", WindowId::Form1, "txtPressure", "32", "32.1", "optStdTPNo"},
    {"SRF", "inches of mercury (28 to 32)", WindowId::Form1, "txtPressure", "28", "27.9", "optStdTPNo"},
    // Sight Planner
    {"Plan", "(hhmm, 0000 to 2359)", WindowId::Form2, "txtTime", "2359", "2400"},
    {"Plan", "(each 0 to 360; 0 to 360 by default)", WindowId::Form2, "txtLowAz", "360", "361"},
    {"Plan", "(each 0 to 360; 0 to 360 by default)", WindowId::Form2, "txtHighAz", "360", "361"},
    {"Plan", "whole degrees, 0 to 90 (15 by default)", WindowId::Form2, "txtMinimumAltitude", "90", "91"},
    // Noon Sight
    {"Noon", "the sextant altitude (0° to 140°)", WindowId::Form5, "txtHsDeg", "140", "141"},
};

class HelpBoxLimit : public ::testing::TestWithParam<BoxLimit> {
protected:
    QTemporaryDir folder;
    Program program{[] {}};
    test::DialogCatcher catcher;

    /// Clicks into the box, selects its text and types over it; what the
    /// box then holds.
    QString TypeInto(FieldWidget* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        for (const QChar c : text)
            QTest::keyClick(box, c.toLatin1());
        return box->text();
    }
};

TEST_P(HelpBoxLimit, TheToolEnforcesTheLimitTheTopicQuotes)
{
    const BoxLimit& c = GetParam();
    EXPECT_NE(Flat(c.topic).find(c.phrase), std::string::npos) << "the topic does not say " << c.phrase;

    program.Show(WindowId::Form3);
    program.Show(c.window);
    QWidget& window = program.Window(c.window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (c.option) {
        auto* option = window.findChild<QRadioButton*>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr) << c.option;
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
    }
    auto* box = window.findChild<FieldWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;

    catcher.Clear();
    EXPECT_EQ(TypeInto(box, QString::fromUtf8(c.accepted)), QString::fromUtf8(c.accepted));
    EXPECT_FALSE(catcher.Texts().contains(QStringLiteral("Out of Range"))) << c.accepted;

    catcher.Clear();
    const QString beyond = QString::fromUtf8(c.beyond);
    const QString held = TypeInto(box, beyond);
    const bool refused = held != beyond || catcher.Texts().contains(QStringLiteral("Out of Range"));
    EXPECT_TRUE(refused) << c.beyond << " was taken without a word";
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpBoxLimit, ::testing::ValuesIn(kBoxLimits));

// Limits the windows hold in their core rules rather than in a box.
TEST(HelpCoreLimits, TheToolsKeepTheLimitsTheTopicsQuote)
{
    namespace sr = core::tools::sight_reduction;
    namespace noon = core::tools::noon;
    const std::string srf = Flat("SRF");
    EXPECT_NE(srf.find("up to 19 sights are kept"), std::string::npos);
    EXPECT_EQ(sr::kMaxSavedSights, 19);
    sr::SavedSights store;
    for (int i = 0; i < 19; ++i)
        sr::SaveForFix(store, sr::SavedSight{});
    EXPECT_EQ(store.II(), 19);
    sr::SaveForFix(store, sr::SavedSight{});
    EXPECT_EQ(store.II(), 19) << "a twentieth sight was kept";

    EXPECT_NE(srf.find("lists the ten most recent saved sights"), std::string::npos);
    EXPECT_EQ(sr::FixRowCount(store), 10);
    EXPECT_EQ(sr::FixRowSlot(store, 1), 10);
    EXPECT_EQ(sr::FixRowSlot(store, 10), 19);

    // The reduction refuses a DR latitude of 90 and takes one just below.
    EXPECT_NE(srf.find("The DR latitude must be less than 90°"), std::string::npos);
    sr::Form1Controls controls;
    controls.cboDay = "15";
    controls.cboMonth = 6;
    controls.txtYear = "2024";
    controls.txtTime = "120000";
    controls.txtHsDeg = "40";
    controls.txtLDeg = "90";
    sr::Form1Variables vars;
    const auto atPole = sr::ReduceSight(controls, vars);
    EXPECT_EQ(atPole.status, sr::ReductionStatus::Refused);
    EXPECT_EQ(atPole.messages, std::vector<std::string>{std::string(sr::kLatitude90)});
    controls.txtLDeg = "89";
    controls.txtLMin = "59.9";
    EXPECT_EQ(sr::ReduceSight(controls, vars).status, sr::ReductionStatus::Reduced);

    // 11:13:28 and 12:44:27 in the DR longitude's zone, an hour later with DST.
    const std::string noonText = Flat("Noon");
    EXPECT_NE(noonText.find("between 111328 and 124427"), std::string::npos);
    EXPECT_NE(noonText.find("(121328 and 134427 with DST)"), std::string::npos);
    EXPECT_EQ(noon::kObservedTimeFirst, 11 * 3600 + 13 * 60 + 28);
    EXPECT_EQ(noon::kObservedTimeLast, 12 * 3600 + 44 * 60 + 27);
}

} // namespace
