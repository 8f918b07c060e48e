// "Set & Drift of Tidal Current at Desired Time" driven as a student drives
// it. The selection of a slack and a maximum is a pending state that the tick
// boxes finish: these tests tick, untick and tick again, and abandon a
// pending calculation by Clear, by a new calculation and by closing the
// window (the sanitized run checks that nothing is left dangling).

#include "gui/tools/tides/form24.h"
#include "tides_fixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

using core::frame::BoxColour;
using gui::tools::tides::Form24;
using tides_gui::WindowId;

// Drives the tidal current window through the shared window fixture. Each test types the reference
// station's times, starts the calculation with the currents button or a method option, and then
// ticks the four slack and maximum boxes. It then checks SelectionPending, each box's ticked,
// enabled and visible state, the printed lines and the caught dialog texts. The helpers add access
// by name: Currents fetches the window, TypeFourTimes types a full day of events, and Bold
// searches the drawn texts for a bold run.
struct Form24Test : tides_gui::WindowFixture {
    // Names Form24 as the window that the fixture opens and that its control helpers work on.
    Form24Test() : WindowFixture(WindowId::Form24) {}

    // The window is fetched from the program on every call rather than kept, so each test reads
    // whatever window the program holds for this id at that moment.
    Form24& Currents() { return program.Get<Form24>(WindowId::Form24); }

    /// A day of all four events at the reference station.
    void TypeFourTimes()
    {
        // With all four events typed and both velocities above zero, there are two slacks and two
        // maxima. The calculation therefore has to wait until one of each is ticked. Later, 45 or
        // 225 appears at column 132 of the last printed line, depending on which maximum was
        // chosen.
        TypeAll({{"txtDesTime", "1400"}, {"txtTimeSlackBeforeFlood", "0800"}, {"txtTimeFlood", "1100"},
                 {"txtVelFlood", "1.8"}, {"txtTimeSlackBeforeEbb", "1300"}, {"txtTimeEbb", "1600"},
                 {"txtVelEbb", "2.4"}, {"txtSetFlood", "45"}, {"txtSetEbb", "225"}});
    }

    bool Ticked(const char* name) { return Check(name)->isChecked(); }
    bool Enabled(const char* name) { return Check(name)->isEnabled(); }
    // True only when a whole drawn text equals the string and its font is bold. A longer text that
    // contains it does not count, so "F" matches only a run that is exactly "F".
    bool Bold(const std::string& text)
    {
        // Texts() is taken once into a local, so the search runs over a single snapshot of the
        // surface.
        const auto texts = Surface().Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text && t.font.bold; });
    }
};

// Only one slack and one maximum are typed, so the calculation needs no choice. The matching boxes
// come up ticked, the boxes of the empty times stay disabled, and the work form prints at once.
TEST_F(Form24Test, OneSlackAndOneMaximumTickThemselvesAndFinishAtOnce)
{
    TypeAll({{"txtDesTime", "1400"}, {"txtTimeSlackBeforeEbb", "1300"}, {"txtTimeFlood", "1600"},
             {"txtVelFlood", "2.0"}, {"txtSetFlood", "45"}});
    Click("cmdCurrents");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_FALSE(Currents().SelectionPending());
    EXPECT_TRUE(Ticked("chkSBE"));
    EXPECT_TRUE(Ticked("chkF"));
    for (const char* name : {"chkSBF", "chkF", "chkSBE", "chkE"})
        EXPECT_TRUE(Check(name)->isVisible()) << name;
    EXPECT_FALSE(Enabled("chkSBF"));
    EXPECT_FALSE(Enabled("chkE"));
    const auto lines = Printed();
    // There are eleven lines: the localised data line that a waiting calculation prints alone,
    // plus the ten lines of the work form.
    ASSERT_EQ(lines.size(), 11u);
    // From column 132 on, the last line holds the flood set, with 45 padded to three digits and
    // followed by a degree sign.
    EXPECT_EQ(lines[10].substr(132), "045\u00B0");
    // Both "Max. F" and "F" are drawn bold, marking the flood maximum that was chosen; the ebb
    // heading stays plain.
    EXPECT_TRUE(Bold("Max. F"));
    EXPECT_TRUE(Bold("F"));
    EXPECT_FALSE(Bold("Max. E"));
    // The fill-ins.
    EXPECT_EQ(Text("txtTab2FloodMult")->text(), QStringLiteral("1"));
    EXPECT_EQ(Text("txtTab2FloodHour")->text(), QStringLiteral("+0"));
    EXPECT_EQ(Text("txtTab2SlackEMin")->text(), QStringLiteral("0"));
    SavePicture(QStringLiteral("Form24-calculated"), WindowId::Form24);
    ExpectNoOverprint(WindowId::Form24);
}

TEST_F(Form24Test, ALocationThatPassesTheSlacksColumnPushesItToTheNextLine)
{
    // The desired time of 1000 lies between the flood slack at 0800 and the flood maximum at 1100,
    // so the calculation completes without any tick.
    TypeAll({{"txtDesTime", "1000"}, {"txtTimeSlackBeforeFlood", "0800"}, {"txtTimeFlood", "1100"},
             {"txtVelFlood", "2.0"}, {"txtSetFlood", "45"}});
    // "  Localized Data:  " fills 19 columns; the slack before flood stands at column 74.
    const std::vector<LocationRow> rows = {
        {"a station name", QStringLiteral("CAPE COD CANAL, RAILROAD BRIDGE, MASSACHUSETTS"), true},
        {"capitals counted to the column itself", QString(54, u'M'), true},
        {"narrow letters counted past the column", QString(60, u'i'), false},
        {"narrow letters and stops counted past the flood's column", QStringLiteral("i.l.").repeated(20), false},
    };
    // The rows whose text runs past column 74 are marked false. For example, 19 + 54 = 73 capitals
    // stay short of it, while 19 + 60 = 79 and 19 + 80 = 99 characters (twenty copies of "i.l.")
    // pass it. The three strings are the slack time, the flood time and the flood velocity
    // expected after the location.
    ExpectLocationsPushTheTime(rows, "cmdCurrents", {"0800", "1100", "2.00 kn"}, 74);
}

TEST_F(Form24Test, HeadingsPrintedBoldAreDrawnBold)
{
    TypeFourTimes();
    Click("cmdCurrents");
    // Ticking one slack and one maximum completes the calculation, so the bold headings exist to
    // be checked.
    Tick("chkSBE");
    Tick("chkF");
    ASSERT_FALSE(Currents().SelectionPending());
    ExpectBoldHeadingsDrawnBold();
}

TEST_F(Form24Test, FourTimesWaitForASlackAndAMaximum)
{
    TypeFourTimes();
    Click("cmdCurrents");
    // The calculation is pending: nothing past the localised data is printed, and all four boxes
    // are free and unticked.
    EXPECT_TRUE(Currents().SelectionPending());
    EXPECT_EQ(Printed().size(), 1u);  // the localised data only
    for (const char* name : {"chkSBF", "chkF", "chkSBE", "chkE"}) {
        EXPECT_TRUE(Enabled(name)) << name;
        EXPECT_FALSE(Ticked(name)) << name;
    }
    SavePicture(QStringLiteral("Form24-waiting"), WindowId::Form24);

    Tick("chkSBE");
    EXPECT_TRUE(Ticked("chkSBE"));
    // Ticking one slack disables only the other slack; both maxima stay free.
    EXPECT_FALSE(Enabled("chkSBF"));  // the pair rule
    EXPECT_TRUE(Currents().SelectionPending());
    EXPECT_EQ(Printed().size(), 1u);

    Tick("chkE");
    EXPECT_FALSE(Currents().SelectionPending());
    EXPECT_FALSE(Enabled("chkF"));
    ASSERT_EQ(Printed().size(), 11u);
    // SlackTime and MaxTime hold minutes after midnight, so 1300 gives 13 × 60 = 780 and 1600
    // gives 960.
    EXPECT_EQ(Currents().Variables().SlackTime, 13 * 60);
    EXPECT_EQ(Currents().Variables().MaxTime, 16 * 60);
    // Because the ebb maximum was chosen, the set printed is txtSetEbb's 225.
    EXPECT_EQ(Printed()[10].substr(132), "225\u00B0");
    EXPECT_TRUE(Bold("Max. E"));
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // After the work form the ticks stay; clicking them only runs the pair rule.
    Tick("chkE");
    // The box is unticked and the other maximum is free again, but nothing is recomputed: the
    // printout keeps its eleven lines.
    EXPECT_FALSE(Ticked("chkE"));
    EXPECT_TRUE(Enabled("chkF"));
    EXPECT_EQ(Printed().size(), 11u);
}

TEST_F(Form24Test, TickUntickAndTickThePartnerSelectsThePartner)
{
    TypeFourTimes();
    Click("cmdCurrents");
    Tick("chkSBF");
    EXPECT_FALSE(Enabled("chkSBE"));
    // A second tick on the same box unticks it, and both slacks become selectable again.
    Tick("chkSBF");  // unticked: the pair is free again
    EXPECT_TRUE(Enabled("chkSBE"));
    EXPECT_TRUE(Enabled("chkSBF"));
    Tick("chkSBE");
    // Two ticks so far, but only one slack and no maximum: still waiting.
    EXPECT_TRUE(Currents().SelectionPending());
    EXPECT_EQ(Printed().size(), 1u);
    Tick("chkF");
    EXPECT_FALSE(Currents().SelectionPending());
    ASSERT_EQ(Printed().size(), 11u);
    EXPECT_EQ(Currents().Variables().SlackTime, 13 * 60);  // the slack before ebb
    // The flood maximum at 1100 is stored as 11 × 60 = 660 minutes.
    EXPECT_EQ(Currents().Variables().MaxTime, 11 * 60);
}

TEST_F(Form24Test, ClearAbandonsAPendingCalculation)
{
    TypeFourTimes();
    ASSERT_TRUE(Type("txtLocation", QStringLiteral("The Race")));
    // Picking option A starts the calculation just as the currents button does, so a selection is
    // pending before Clear.
    Select("optA");
    ASSERT_TRUE(Currents().SelectionPending());
    Tick("chkSBF");
    // After Clear, the boxes stay visible but are unticked and disabled, the typed times and
    // fill-ins are emptied, and the chosen option is kept.
    Click("cmdClear");
    EXPECT_FALSE(Currents().SelectionPending());
    EXPECT_TRUE(Printed().empty());
    for (const char* name : {"chkSBF", "chkF", "chkSBE", "chkE"}) {
        EXPECT_TRUE(Check(name)->isVisible()) << name;
        EXPECT_FALSE(Ticked(name)) << name;
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_TRUE(Text("txtTab2Diff")->text().isEmpty());
    EXPECT_TRUE(Text("txtTimeFlood")->text().isEmpty());
    EXPECT_TRUE(Control<QRadioButton>("optA")->isChecked());
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form24Test, ANewCalculationReplacesAPendingOne)
{
    TypeFourTimes();
    Click("cmdCurrents");
    Tick("chkSBF");
    // The method option runs the calculation again, from unticked boxes.
    Select("optB");
    // The boxes restart unticked and free, so chkSBE can be ticked even though chkSBF had locked
    // it before.
    EXPECT_TRUE(Currents().SelectionPending());
    EXPECT_FALSE(Ticked("chkSBF"));
    EXPECT_TRUE(Enabled("chkSBE"));
    Tick("chkSBE");
    Tick("chkE");
    ASSERT_EQ(Printed().size(), 11u);
    // The second printed line names the method of option B, the one chosen last.
    EXPECT_EQ(Printed()[1], "  Entering Arguments for Table 3 (from Localized Data):");
}

TEST_F(Form24Test, ClosingWhilePendingAbandonsTheCalculation)
{
    TypeFourTimes();
    Click("cmdCurrents");
    Tick("chkSBF");
    ASSERT_TRUE(Currents().SelectionPending());
    Window().close();
    // Lets the close event be handled before the pending state is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Currents().SelectionPending());
    EXPECT_FALSE(ended);  // the main window is still open

    // Opened again: fresh boxes, nothing waiting, nothing printed.
    Open();
    EXPECT_FALSE(Currents().SelectionPending());
    EXPECT_TRUE(Printed().empty());
    // Unlike after Clear, a reopened window hides the four boxes again.
    for (const char* name : {"chkSBF", "chkF", "chkSBE", "chkE"})
        EXPECT_FALSE(Check(name)->isVisible()) << name;
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST(Form24Closing, ClosingTheLastWindowWhilePendingEndsTheProgram)
{
    // This test builds its own program, whose end callback records the end. Form24 is its only
    // window, so closing it should end the program.
    bool ended = false;
    gui::frame::Program program{[&ended] { ended = true; }};
    test::DialogCatcher catcher;
    program.Show(WindowId::Form24);
    auto& form = program.Get<Form24>(WindowId::Form24);
    // The texts are written with setText instead of key events; no sets and no ebb velocity are
    // entered.
    for (const auto& [name, text] : {std::pair{"txtDesTime", "1400"}, std::pair{"txtTimeSlackBeforeFlood", "0800"},
                                     std::pair{"txtTimeFlood", "1100"}, std::pair{"txtVelFlood", "1.8"},
                                     std::pair{"txtTimeSlackBeforeEbb", "1300"}, std::pair{"txtTimeEbb", "1600"}})
        form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    // Calls the handler directly instead of clicking, since this program's window has no fixture
    // helpers.
    form.cmdCurrents_Click();
    ASSERT_TRUE(form.SelectionPending());
    form.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended);
    // The pending state is dropped even when closing the window ends the program.
    EXPECT_FALSE(form.SelectionPending());
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form24Test, DesiredTimeAtTheSelectedMaximumIsRefused)
{
    TypeFourTimes();
    // A desired time of 1100 equals the flood maximum that will be ticked, so it is not strictly
    // between the selected slack at 0800 and that maximum.
    ASSERT_TRUE(Type("txtDesTime", QStringLiteral("1100")));
    Click("cmdCurrents");
    Tick("chkSBF");
    Tick("chkF");
    EXPECT_EQ(catcher.Texts(), QStringList{"Check the data.  Desired Time must be between Localized Time of selected "
                                           "Flood and Localized Time of selected Maximum."});
    // The refusal prints nothing past the localised data. The ticks stay, but the selection no
    // longer counts as pending.
    EXPECT_EQ(Printed().size(), 1u);
    EXPECT_TRUE(Ticked("chkSBF"));
    EXPECT_TRUE(Ticked("chkF"));
    EXPECT_FALSE(Currents().SelectionPending());
}

TEST_F(Form24Test, EntryRefusalsAndTheSetBoxes)
{
    // Choosing option B with no desired time is refused at once, and focus goes back to the empty
    // box.
    Select("optB");
    EXPECT_EQ(catcher.Texts(), QStringList{"You must enter a Desired Time."});
    EXPECT_EQ(QApplication::focusWidget(), Box("txtDesTime"));
    catcher.Clear();

    TypeAll({{"txtDesTime", "1400"}, {"txtTimeSlackBeforeFlood", "0800"}, {"txtTimeFlood", "1100"}});
    Click("cmdCurrents");
    // Both velocities are empty, which counts as zero. The calculation is refused and the four
    // boxes stay hidden.
    EXPECT_EQ(catcher.Texts(), QStringList{"At least one of the Flood or Ebb Velocities must be greater than zero."});
    for (const char* name : {"chkSBF", "chkF", "chkSBE", "chkE"})
        EXPECT_FALSE(Check(name)->isVisible()) << name;
    catcher.Clear();

    // A set takes any key; its value counts.
    ASSERT_TRUE(Type("txtSetFlood", QStringLiteral("a")));
    // A letter is kept as typed and leaves the box's colour normal.
    EXPECT_EQ(Box("txtSetFlood")->text(), QStringLiteral("a"));
    EXPECT_EQ(Box("txtSetFlood")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtSetFlood", QStringLiteral("360")));
    // At 360 the box turns red and "Out of Range" is shown, so 360 itself is outside the set's
    // range.
    EXPECT_EQ(Box("txtSetFlood")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_FALSE(Type("txtSetEbb", QStringLiteral("1")));
}

TEST_F(Form24Test, AnEmptiedTimeLosesItsBoxAtTheNextUntick)
{
    TypeFourTimes();
    Click("cmdCurrents");
    Tick("chkSBF");
    Tick("chkF");
    ASSERT_EQ(Printed().size(), 11u);
    // The ebb time is emptied after the calculation has finished, which leaves the ticks as they
    // were.
    ASSERT_TRUE(Type("txtTimeEbb", QString()));
    // Unticking reruns the pair rule against the times as they stand now, so the ebb box is now
    // disabled while the flood box is free.
    Tick("chkF");  // unticked by a click: the boxes of empty times are disabled
    EXPECT_FALSE(Enabled("chkE"));
    EXPECT_TRUE(Enabled("chkF"));
}

} // namespace
