// The "Sight Planner" window driven as a student drives it: typed keys,
// chosen list entries and options, and its buttons; and the favourite
// place handed over from "Favorite Places".

#include "core/frame/twips.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/form7.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_tip.h"
#include "gui/tools/planner/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::planner::Form2;

/// The window opened on a fixed date (17 May 2024) with the main window
/// beside it, so that closing it does not end the program.
struct Form2Fixture : ::testing::Test {
    // Drives the Sight Planner window the way a student would, using QTest mouse and key clicks.
    // The tests read back widget states, the message texts collected by DialogCatcher, and the
    // text lines, lines and ellipses recorded on the canvas. Form2Fixture opens the main window
    // first and then the planner on a fixed date. It provides helpers to find controls by object
    // name, type over a box, choose a list entry, enter a whole SunCase, and cut one entry out of
    // the printed twilight table. Form2ChartFixture goes on through to a sky chart, and one test
    // hands a place over from the favourites window through a file in a temporary folder.
    Program program{[] {}};
    // Null until SetUp points it at the planner owned by the program.
    Form2* form = nullptr;
    // Collects the texts of message boxes, so tests compare them instead of waiting on a dialog.
    test::DialogCatcher catcher;

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        form = &program.Get<Form2>(WindowId::Form2);
        // The date is set before Show, so the day, month and year controls open on it.
        form->SetToday(QDate(2024, 5, 17));
        program.Show(WindowId::Form2);
        form->activateWindow();
        // Waits until the window is active; Type then asserts that a click has moved keyboard
        // focus into the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Looks a control up by object name. A missing name logs a failure that names it, and the
    // returned pointer is then null.
    template <class T>
    T* Control(const char* name) const
    {
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    FieldWidget* Box(const char* name) const { return Control<FieldWidget>(name); }
    QComboBox* List(const char* name) const { return Control<QComboBox>(name); }
    QLabel* Warning() const { return Control<QLabel>("txtWarning"); }
    gui::frame::CanvasWidget* Canvas() const { return Control<gui::frame::CanvasWidget>("canvas"); }

    // A real left click at the widget's centre, so the button's own click handling runs.
    void Click(const char* name) { QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton); }

    // Matches the visible text exactly. setCurrentIndex emits the list's change signals just as a
    // pick would, and the assertion ends the test when no entry matches.
    void Choose(const char* name, const QString& text)
    {
        QComboBox* list = List(name);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
        list->setCurrentIndex(index);
    }

    /// Clicks into the box, selects its text and types over it.
    void Type(const char* name, const QString& text)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box) << name;
        box->selectAll();
        // An empty string sends no key through keyClicks, so a Backspace is sent to delete the
        // selected text instead.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    /// The home port of the favourites' example, 41 05.3 N, 71 30.0 W.
    void TypeHomePort()
    {
        // Only the numbers are typed. N and W are the window's default hemispheres.
        Type("txtLDeg", "41");
        Type("txtLMin", "5.3");
        Type("txtLoDeg", "71");
        Type("txtLoMin", "30");
    }

    // Keeps only the recorded text lines, in record order; lines and shapes are ignored.
    std::vector<std::string> Printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Canvas()->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }

    bool PrintedContains(const std::string& text) const
    {
        for (const std::string& line : Printed())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    /// A day, a place and the timepiece's zone as a student enters them, and
    /// what one entry of the twilight table prints then.
    struct SunCase {
        const char* name;
        int day;
        const char* month;
        const char* year;
        // Degrees and minutes are typed as strings; the hemisphere fields are list entries chosen
        // by their visible text.
        const char *latDeg, *latMin, *ns, *loDeg, *loMin, *ew;
        const char* manualZone;   // hours; nullptr: Auto
        const char* zoneMinutes;  // Manual only
        bool dst;
        const char* row;   // the phenomenon's name in the table
        const char* text;  // what its entry prints
    };

    /// Enters the case and presses the twilight button.
    void PressTwilights(const SunCase& c)
    {
        Type("txtLDeg", c.latDeg);
        Type("txtLMin", c.latMin);
        Choose("cboL", c.ns);
        Choose("cboLo", c.ew);
        Type("txtLoDeg", c.loDeg);
        Type("txtLoMin", c.loMin);
        Type("txtYear", c.year);
        Choose("cboMonth", c.month);
        Choose("cboDay", QString::number(c.day));
        if (c.manualZone) {
            // Clicked at a fixed point near the button's left edge rather than its centre.
            QTest::mouseClick(Control<QRadioButton>("optZDManual"), Qt::LeftButton, {}, QPoint(6, 8));
            Type("txtZDh", c.manualZone);
            Choose("cboZDm", c.zoneMinutes);
        } else {
            QTest::mouseClick(Control<QRadioButton>("optZDAuto"), Qt::LeftButton, {}, QPoint(6, 8));
        }
        // A check box click flips its state, and the previous case's state carries over in the
        // loops. So it is clicked only when the state differs.
        if (Control<QCheckBox>("chkDST")->isChecked() != c.dst)
            QTest::mouseClick(Control<QCheckBox>("chkDST"), Qt::LeftButton);
        Click("cmdTwilights");
    }

    /// The printed entry of a row of the table: what follows the row's name
    /// and the blanks up to its tab column, up to the blanks before the next
    /// column.
    std::string PrintedEntry(const std::string& row) const
    {
        const std::vector<std::string> printed = Printed();
        const auto line = std::find_if(printed.begin(), printed.end(),
                                       [&row](const std::string& l) { return l.find(row) != std::string::npos; });
        if (line == printed.end())
            return "no row " + row;
        const std::size_t entry = line->find_first_not_of(' ', line->find(row) + row.size());
        // An empty result means nothing but blanks follows the row's name.
        if (entry == std::string::npos)
            return {};
        const std::size_t end = line->find("  ", entry);
        return line->substr(entry, end == std::string::npos ? std::string::npos : end - entry);
    }

    /// With VELLOMAR_SCREENSHOTS set, the window's picture for looking at.
    void Shot(const char* name) const
    {
        // With the variable unset or empty, no file is written and the test runs the same.
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(QStringLiteral("Form2-") + QString::fromLatin1(name) + ".png"));
    }
};

TEST_F(Form2Fixture, OpensWithItsDesignValues)
{
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sight Planner"));
    EXPECT_EQ(List("cboDay")->currentText(), "17");
    EXPECT_EQ(List("cboMonth")->currentText(), "May");
    EXPECT_EQ(List("cboMonth")->currentData().toInt(), 5);
    EXPECT_EQ(Box("txtYear")->text(), "2024");
    EXPECT_EQ(List("cboL")->currentText(), "N");
    EXPECT_EQ(List("cboLo")->currentText(), "W");
    EXPECT_EQ(Box("txtZDh")->text(), "+0");
    // In Auto the hour box is disabled and shows +0, and the minute list starts with no entry
    // selected.
    EXPECT_FALSE(Box("txtZDh")->isEnabled());
    EXPECT_EQ(List("cboZDm")->currentIndex(), -1);
    EXPECT_TRUE(Control<QRadioButton>("optZDAuto")->isChecked());
    EXPECT_EQ(Box("txtMinimumAltitude")->text(), "15");
    EXPECT_EQ(Box("txtLowAz")->text(), "0");
    EXPECT_EQ(Box("txtHighAz")->text(), "360");
    // These controls stay hidden until the twilight button has been pressed once.
    for (const char* name : {"lblZDh", "cboZDm", "lblZDm", "lblEnterTime", "txtTime", "txtWarning", "FrameDisplay",
                             "lblMinimumAltitude", "txtMinimumAltitude", "lblAltDeg", "Shape1"})
        EXPECT_TRUE(Control<QWidget>(name)->isHidden()) << name;
    for (const char* name : {"cmdTwilights", "cmdPrint", "chkDST", "Line1", "Line5"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;
    EXPECT_TRUE(Canvas()->Record().Ops().empty());
}

TEST_F(Form2Fixture, ControlsStandAtTheirPlacesWithTheirTips)
{
    struct Placed {
        const char* name;
        int leftTwips, topTwips, widthTwips;
        const char* tip;
    };
    const Placed placed[] = {
        {"cboDay", 960, 50, 615, ""},
        {"txtYear", 3000, 50, 495, "Range 1901 to 2099"},
        {"txtLDeg", 960, 410, 375, "Range 0 to 90"},
        {"txtLoDeg", 840, 770, 495, "Range 0 to 180"},
        {"txtLoMin", 1440, 770, 495, "Range 0 to 59.9"},
        {"optZDAuto", 4680, 410, 705, "ZD based on longitude alone"},
        {"optZDManual", 5400, 410, 975, "ZD can be set for civil standard time zone"},
        {"txtZDh", 4680, 720, 375, "Range -13 to +12.  Lo E is -."},
        {"chkDST", 6120, 720, 255, "Check if Dayslight Saving is in effect"},
        {"cmdTwilights", 7560, 302, 2175, ""},
        {"txtTime", 3240, 2640, 495, "Range 0000 to 2359"},
        {"txtMinimumAltitude", 9840, 2640, 375, "Range 0 to 90"},
        {"FrameDisplay", 0, 2895, 10455, ""},
        {"txtLowAz", 3240, 2895 + 200, 375, "Range 0 to 360"},
        {"CmdVisible", 4560, 2895 + 150, 2535, ""},
        {"CmdView", 7200, 2895 + 150, 1575, ""},
        {"cmdData", 9000, 2895 + 150, 1335, ""},
        {"Shape1", 7245, 7680, 3000, ""},
    };
    for (const Placed& p : placed) {
        QWidget* w = Control<QWidget>(p.name);
        // Positions are mapped into the window's coordinates, so controls nested in frames are
        // compared at their absolute place. Twips go through the same TwipsToPixels conversion the
        // layout uses.
        EXPECT_EQ(w->mapTo(form, QPoint(0, 0)),
                  QPoint(core::frame::TwipsToPixels(p.leftTwips), core::frame::TwipsToPixels(p.topTwips)))
            << p.name;
        EXPECT_EQ(w->width(), core::frame::TwipsToPixels(p.widthTwips)) << p.name;
        EXPECT_EQ(w->toolTip().toStdString(), p.tip) << p.name;
    }
    EXPECT_EQ(Control<QLabel>("WEZDAutoManual")->toolTip(), QStringLiteral("Zone Description "));
    EXPECT_EQ(Control<QLabel>("lblAz1")->toolTip(), QStringLiteral("\"Clockwise\""));
    EXPECT_EQ(Control<QPushButton>("cmdTwilights")->text(), QStringLiteral("Get &Twilight Times/\nMoon Data"));
}

TEST_F(Form2Fixture, ZoneFollowsTheLongitudeInAutoAndTakesMinutesInManual)
{
    TypeHomePort();
    // In Auto the zone follows the longitude: 71°30' W is 71.5 / 15 ≈ 4.77 hours, shown as +5.
    EXPECT_EQ(Box("txtZDh")->text(), "+5");
    Choose("cboLo", "E");
    // Switching the hemisphere to E flips the sign, and the hour box stays locked.
    EXPECT_EQ(Box("txtZDh")->text(), "-5");
    EXPECT_EQ(Box("txtZDh")->Colour(), BoxColour::Locked);

    QTest::mouseClick(Control<QRadioButton>("optZDManual"), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(Control<QRadioButton>("optZDManual")->isChecked());
    EXPECT_TRUE(Box("txtZDh")->isEnabled());
    EXPECT_FALSE(List("cboZDm")->isHidden());
    // Switching to Manual keeps the hour that Auto computed and shows the minute list.
    EXPECT_EQ(Box("txtZDh")->text(), "-5");  // as Auto left it

    Type("txtZDh", "-14");
    // -14 is below the -13 given in the box's tip, so it is refused and the box turns red.
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtZDh")->Colour(), BoxColour::Red);
    Box("txtZDh")->selectAll();
    QTest::keyClicks(Box("txtZDh"), "-10");
    // Typing a value in range over it returns the box to normal.
    EXPECT_EQ(Box("txtZDh")->Colour(), BoxColour::Normal);
}

TEST_F(Form2Fixture, TwilightButtonPrintsTheTableAndOpensThePlanningControls)
{
    TypeHomePort();
    QTest::mouseClick(Control<QCheckBox>("chkDST"), Qt::LeftButton);
    Click("cmdTwilights");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedContains("Sun Rising and Setting Phenomena and Moon Data for 17 May 2024 at L 41\u00B005.3'N, "
                                "Lo 71\u00B030.0'W"));
    EXPECT_TRUE(PrintedContains("Sunrise                                    0526 (Zn 063\u00BA)"));
    EXPECT_TRUE(PrintedContains("Moon 64% illuminated, waxing"));
    for (const char* name : {"lblEnterTime", "txtTime", "FrameDisplay", "CmdVisible", "CmdView", "cmdData",
                             "lblMinimumAltitude", "txtMinimumAltitude", "lblAltDeg"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;
    EXPECT_TRUE(Warning()->isHidden());
}

TEST_F(Form2Fixture, PlanningTimeIsClassedAtItsFourthDigit)
{
    TypeHomePort();
    QTest::mouseClick(Control<QCheckBox>("chkDST"), Qt::LeftButton);
    Click("cmdTwilights");
    FieldWidget* time = Box("txtTime");
    QTest::mouseClick(time, Qt::LeftButton);
    QTest::keyClicks(time, "052");
    EXPECT_TRUE(Warning()->isHidden());
    // The class is decided only once the fourth digit is typed. At 0525, one minute before the
    // 0526 sunrise, it is Twilight on blue.
    QTest::keyClicks(time, "5");  // a minute before sunrise
    EXPECT_FALSE(Warning()->isHidden());
    EXPECT_EQ(Warning()->text(), "Twilight");
    EXPECT_EQ(Warning()->palette().color(QPalette::Window), QColor(0, 0, 255));
    // Going back to three digits hides the warning again.
    QTest::keyClick(time, Qt::Key_Backspace);
    EXPECT_TRUE(Warning()->isHidden());
    QTest::keyClicks(time, "6");  // sunrise
    EXPECT_EQ(Warning()->text(), "Day");
    EXPECT_EQ(Warning()->palette().color(QPalette::Window), QColor(255, 255, 0));
    time->selectAll();
    // Typing over the whole box at 2111 gives Night on black.
    QTest::keyClicks(time, "2111");  // the end of nautical twilight
    EXPECT_EQ(Warning()->text(), "Night");
    EXPECT_EQ(Warning()->palette().color(QPalette::Window), QColor(Qt::black));

    // A second press of the twilight button empties the planning time.
    Click("cmdTwilights");
    EXPECT_EQ(time->text(), "");
    EXPECT_TRUE(Warning()->isHidden());
}

TEST_F(Form2Fixture, DisplaysWantAPlanningTime)
{
    TypeHomePort();
    Click("cmdTwilights");
    const auto before = Printed();
    for (const char* button : {"CmdVisible", "CmdView", "cmdData"}) {
        // Each of the three display buttons is tried on its own, with the catcher emptied first.
        catcher.Clear();
        Click(button);
        EXPECT_EQ(catcher.Texts(), QStringList{"You must enter a desired ZT for body visibility."}) << button;
        EXPECT_EQ(QApplication::focusWidget(), Box("txtTime")) << button;
        // A refusal leaves the twilight table printed as it was.
        EXPECT_EQ(Printed(), before) << button;
    }
}

TEST_F(Form2Fixture, AnImpossibleDateIsReportedAtOnceAndAgainByTheButtons)
{
    TypeHomePort();
    Choose("cboDay", "31");
    Choose("cboMonth", "Jan");
    // Day 31 in January is valid, so choosing the day raises nothing.
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Click("cmdTwilights");
    Type("txtTime", "1200");
    catcher.Clear();
    Choose("cboMonth", "Feb");
    // Changing the month to February makes the date impossible, and the message comes at the
    // change without any button.
    EXPECT_EQ(catcher.Texts(), QStringList{"Invalid date"});
    const auto before = Printed();
    catcher.Clear();
    Click("cmdData");
    EXPECT_EQ(catcher.Texts(), QStringList{"Invalid date"});
    EXPECT_EQ(Printed(), before);
    // The message is shown although DateError still reads 0.
    EXPECT_EQ(form->Variables().DateError, 0);
}

TEST_F(Form2Fixture, ListButtonPrintsTheListsAndTheFixBox)
{
    TypeHomePort();
    QTest::mouseClick(Control<QCheckBox>("chkDST"), Qt::LeftButton);
    Choose("cboDay", "13");
    Click("cmdTwilights");
    Type("txtTime", "2030");
    Click("CmdVisible");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedContains("1st Magnitude Stars and Solar System Objects"));
    EXPECT_TRUE(PrintedContains("Moon               252        54    36% ill."));
    EXPECT_TRUE(PrintedContains("1139 to 1829."));
    EXPECT_FALSE(Control<QFrame>("Shape1")->isHidden());
    EXPECT_FALSE(Warning()->isHidden());
    EXPECT_EQ(Warning()->text(), "Twilight");
    // ChartShown is 0 while the printed lists stand and -1 once a chart is drawn.
    EXPECT_EQ(form->Variables().ChartShown, 0);
    EXPECT_EQ(Box("txtTime")->text(), "2030");
    Shot("lists");

    // The data sheet replaces the lists and the fix box.
    Click("cmdData");
    // The data sheet takes the place of the lists in the printout.
    EXPECT_TRUE(PrintedContains("LHA Aries      168\u00B014.9' = 168.2\u00B0"));
    EXPECT_FALSE(PrintedContains("1st Magnitude Stars"));
    EXPECT_TRUE(Control<QFrame>("Shape1")->isHidden());
    Shot("data");

    // The chart button computes the bodies; the twilight table stands above.
    Click("CmdView");
    EXPECT_EQ(form->Variables().ChartShown, -1);
    // The chart removes the data sheet from the printout but keeps the twilight table.
    EXPECT_FALSE(PrintedContains("LHA Aries"));
    EXPECT_TRUE(PrintedContains("Sunrise"));
    EXPECT_EQ(Warning()->text(), "Twilight");
}

TEST_F(Form2Fixture, MidnightSunIsDayAtAnyHour)
{
    Type("txtLDeg", "78");
    Type("txtLoDeg", "15");
    Choose("cboLo", "E");
    Choose("cboDay", "14");
    Choose("cboMonth", "Jun");
    Click("cmdTwilights");
    // At 78 N in mid-June even midnight reads Day.
    Type("txtTime", "0000");
    EXPECT_EQ(Warning()->text(), "Day");
    // The minimum altitude is lowered to 5 before the lists are printed.
    Type("txtMinimumAltitude", "5");
    Click("CmdVisible");
    EXPECT_TRUE(PrintedContains("0000 to 2305."));
    Shot("midnight-sun");
}

TEST_F(Form2Fixture, SunEventsNearMidnightUTPrintTheirZoneTimeAndAzimuth)
{
    // tools/planner_reference.py (python3-ephem): on 24 Feb 2066 at
    // 25 40.5 N 90 13.1 W the Sun sets at 00:00:02 UT on the 25th, Zn 260.35,
    // which is 1900 on zone +5 (Auto +6 less the daylight-saving hour, or
    // Manual +5), 1800 on +6 and 0000 of the 25th on +0; on +0 the 24th has
    // no sunset (the one before is at 23:59:27 on the 23rd). At 10 N 91 20 E
    // on 20 Mar 2031 the Sun rises at 05:59.2 of zone -6 (23:59 UT the day
    // before), Zn 90.18.
    const SunCase cases[] = {
        {"Auto +6 with DST", 24, "Feb", "2066", "25", "40.5", "N", "90", "13.1", "W", nullptr, "00", true, "Sunset",
         "1900 (Zn 260\u00BA)"},
        {"Manual +5", 24, "Feb", "2066", "25", "40.5", "N", "90", "13.1", "W", "+5", "00", false, "Sunset",
         "1900 (Zn 260\u00BA)"},
        {"Auto +6", 24, "Feb", "2066", "25", "40.5", "N", "90", "13.1", "W", nullptr, "00", false, "Sunset",
         "1800 (Zn 260\u00BA)"},
        {"Manual +0", 25, "Feb", "2066", "25", "40.5", "N", "90", "13.1", "W", "+0", "00", false, "Sunset",
         "0000 (Zn 260\u00BA)"},
        {"Manual +0 the day before", 24, "Feb", "2066", "25", "40.5", "N", "90", "13.1", "W", "+0", "00", false,
         "Sunset", "----"},
        {"Auto -6", 20, "Mar", "2031", "10", "0", "N", "91", "20", "E", nullptr, "00", false, "Sunrise",
         "0559 (Zn 090\u00BA)"},
    };
    for (const SunCase& c : cases) {
        // Each case types over the previous case's values in the same window. SCOPED_TRACE names
        // the case in any failure.
        SCOPED_TRACE(c.name);
        // Each press reprints the table for the entered case before its one entry is compared.
        PressTwilights(c);
        EXPECT_TRUE(catcher.Texts().isEmpty());
        EXPECT_EQ(PrintedEntry(c.row), c.text);
    }
}

TEST_F(Form2Fixture, SunEventsNearZoneMidnightPrintTheEnteredDaysOwn)
{
    // tools/planner_reference.py (python3-ephem, tests/data/
    // planner_midnight_ephem.csv): a phenomenon a few seconds after 0 h of
    // the zone clock prints 0000, not "----" and not the next day's 0001; a
    // day whose phenomenon falls just before it and again just after it has
    // none.
    const SunCase cases[] = {
        // 00:00:11
        {"Auto with DST", 20, "May", "2031", "50", "0", "N", "5", "30", "W", nullptr, "00", true,
         "End of PM Astronomical Twilight", "0000"},
        // 00:00:22, Zn 244.13
        {"Manual +0", 5, "Jan", "2031", "30", "0", "N", "101", "42", "W", "+0", "00", false, "Sunset",
         "0000 (Zn 244\u00BA)"},
        // 00:00:13
        {"Manual -11 with DST", 27, "Mar", "2011", "39", "57.7", "N", "101", "4.6", "E", "-11", "00", true,
         "End of PM Civil Twilight", "0000"},
        // 00:00:16; the next one 8 Nov 00:00:53
        {"Manual -1 45 with DST", 7, "Nov", "2066", "17", "8.3", "S", "27", "39.1", "W", "-1", "45", true,
         "End of PM Astronomical Twilight", "0000"},
        // 00:00:13, Zn 64.89; the next one 2 Aug 00:01:08
        {"Manual -3 with DST", 1, "Aug", "1903", "39", "56", "N", "134", "6.9", "E", "-3", "00", true, "Sunrise",
         "0000 (Zn 065\u00BA)"},
        // 13 May 23:56:54 and 15 May 00:00:43
        {"Manual -9", 14, "May", "2061", "50", "27.7", "N", "111", "48.8", "E", "-9", "00", false,
         "End of PM Astronomical Twilight", "----"},
        // 23 Mar 23:58:48 and 25 Mar 00:00:19
        {"Manual -5 30", 24, "Mar", "1936", "48", "24.1", "N", "4", "51.2", "E", "-5", "30", false,
         "End of PM Civil Twilight", "----"},
    };
    // The same loop as above: each case runs in the same window, and only the named row's entry is
    // compared.
    for (const SunCase& c : cases) {
        SCOPED_TRACE(c.name);
        PressTwilights(c);
        EXPECT_TRUE(catcher.Texts().isEmpty());
        EXPECT_EQ(PrintedEntry(c.row), c.text);
    }
    Shot("zone-midnight");
}

TEST_F(Form2Fixture, SunThatNeverSetsOrNeverRisesPrintsNoTimesWhereItsTransitFallsOnAHalfMinute)
{
    // tools/planner_reference.py (python3-ephem): the Sun crosses none of the
    // table's altitudes on these days. Our searches put every phenomenon at
    // the lower (upper) transit, near 00:22:30 (12:26:30), and round it to
    // both neighbouring minutes.
    struct Case {
        const char* name;
        int day;
        const char* month;
        const char *latDeg, *latMin, *loDeg, *loMin;
    };
    // Each line holds two columns, the morning phenomena on the left and the evening ones on the
    // right. The lines are compared whole, blanks included.
    static const std::string kNoTimes[] = {
        "Start of AM Astronomical Twilight          ----                                 Sunset                                      ----",
        "Start of AM Nautical Twilight              ----                                 End of PM Civil Twilight                    ----",
        "Start of AM Civil Twilight                 ----                                 End of PM Nautical Twilight                 ----",
        "Sunrise                                    ----                                 End of PM Astronomical Twilight             ----",
    };
    const Case cases[] = {
        {"midnight sun at 80 30 N 100 E", 25, "Jun", "80", "30", "100", "0"},
        {"polar night at 86 N 7 51.5 E", 21, "Dec", "86", "0", "7", "51.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type("txtLDeg", c.latDeg);
        Type("txtLMin", c.latMin);
        Choose("cboLo", "E");
        Type("txtLoDeg", c.loDeg);
        Type("txtLoMin", c.loMin);
        Type("txtYear", "2031");
        Choose("cboMonth", c.month);
        Choose("cboDay", QString::number(c.day));
        Click("cmdTwilights");
        EXPECT_TRUE(catcher.Texts().isEmpty());
        const std::vector<std::string> printed = Printed();
        const auto row = std::find_if(printed.begin(), printed.end(), [](const std::string& line) {
            // rfind from position 0 matches only a line that starts with the row's name.
            return line.rfind("Start of AM Astronomical Twilight", 0) == 0;
        });
        // Asserts that at least four lines follow, from the found row on, before they are copied
        // out.
        ASSERT_GE(printed.end() - row, 4) << "no table";
        EXPECT_EQ(std::vector<std::string>(row, row + 4), std::vector<std::string>(kNoTimes, kNoTimes + 4));
    }
}

// ---- Favourite places ----------------------------------------------------------

TEST(Form2HandOver, UseLocationFillsThePositionAndTheAzimuthWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The favourites file is written to and read from the current folder, so the test runs inside
    // a temporary one.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        // 33 52.0 S, 151 13.0 E, azimuths 45 to 300, natural horizon.
        const QByteArray line = QByteArray("Harbour") + QByteArray(30, ' ') + "33\xB0" "52.0'S" + QByteArray(3, ' ') +
                                "151\xB0" "13.0'E" + QByteArray(5, ' ') + " 45\xB0" + QByteArray(5, ' ') + "300\xB0" +
                                QByteArray(4, ' ') + "NH" + QByteArray(8, ' ');
        QFile file(QStringLiteral("Favorite_Places.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line + "\r\n");
        file.close();

        // The program lives in the inner block, so it and its windows are gone before the folder
        // is switched back.
        Program program{[] {}};
        test::DialogCatcher catcher;
        program.Show(WindowId::Form7);
        auto& favourites = program.Get<gui::frame::Form7>(WindowId::Form7);
        favourites.findChild<QListWidget*>("lstFavorites")->setCurrentRow(0);
        // Selects the first and only place and presses Use, which fills in the planner.
        favourites.findChild<QPushButton*>("cmdUse")->click();
        EXPECT_TRUE(catcher.Texts().isEmpty());

        // Created hidden by the first write, its load step first.
        auto* planner = static_cast<Form2*>(program.Existing(WindowId::Form2));
        ASSERT_NE(planner, nullptr);
        EXPECT_TRUE(planner->IsLoaded());
        EXPECT_FALSE(planner->isVisible());
        // Reads the planner's controls directly, since the fixture helpers work only on a
        // fixture's window.
        auto text = [planner](const char* name) { return planner->findChild<QLineEdit*>(name)->text(); };
        auto list = [planner](const char* name) { return planner->findChild<QComboBox*>(name)->currentText(); };
        EXPECT_EQ(text("txtLDeg"), "33");
        EXPECT_EQ(text("txtLMin"), "52.0");
        EXPECT_EQ(list("cboL"), "S");
        EXPECT_EQ(text("txtLoDeg"), "151");
        EXPECT_EQ(text("txtLoMin"), "13.0");
        EXPECT_EQ(list("cboLo"), "E");
        // The low azimuth keeps the blank it had in the file's column.
        EXPECT_EQ(text("txtLowAz"), " 45");
        EXPECT_EQ(text("txtHighAz"), "300");
        // The writes ran the boxes' handlers: the zone follows the longitude.
        EXPECT_EQ(text("txtZDh"), "-10");

        // The planner computes with the place it was given.
        program.Show(WindowId::Form2);
        // Calls the handler directly instead of clicking.
        planner->cmdTwilights_Click();
        bool found = false;
        for (const auto& line : planner->findChild<gui::frame::CanvasWidget*>("canvas")->Record().TextLines())
            found = found || line.text.find("at L 33\u00B052.0'S, Lo 151\u00B013.0'E") != std::string::npos;
        EXPECT_TRUE(found);
        // South latitude is stored as negative: -(33 + 52.0 / 60) ≈ -33.867 degrees.
        EXPECT_EQ(planner->Variables().Lat, -(33 + 52.0 / 60));
    }
    // Restores the folder that was current before the test.
    QDir::setCurrent(previous);
}


// ---- The sky charts ----------------------------------------------------------

/// The home port on 17 May 2024 with daylight saving, a chart of 2130.
struct Form2ChartFixture : Form2Fixture {
    void SetUp() override
    {
        // Builds on the base SetUp, so the window is already open and active before the port is
        // typed.
        Form2Fixture::SetUp();
        TypeHomePort();
        QTest::mouseClick(Control<QCheckBox>("chkDST"), Qt::LeftButton);
        Click("cmdTwilights");
        Type("txtTime", "2130");
        // Pressing the chart button with a planning time draws the default overhead chart. The
        // assertion stops every chart test if any message appeared.
        Click("CmdView");
        ASSERT_TRUE(catcher.Texts().isEmpty());
    }

    // The top-left corner relative to the label's parent, compared against twips converted per
    // coordinate.
    QPoint LetterPixel(const char* name) const { return Control<QLabel>(name)->geometry().topLeft(); }
    static QPoint Pixel(int leftTwips, int topTwips)
    {
        return {core::frame::TwipsToPixels(leftTwips), core::frame::TwipsToPixels(topTwips)};
    }

    // Keeps only the solid red lines in record order. With a template shown these are the
    // template's arms.
    std::vector<core::frame::CanvasLine> RedSolidLines() const
    {
        std::vector<core::frame::CanvasLine> out;
        for (const auto& line : Canvas()->Record().Lines())
            if (line.colour == core::frame::Rgb{255, 0, 0} && line.style == core::frame::DrawStyle::Solid)
                out.push_back(line);
        return out;
    }

    /// The pointer at a pixel of the window's client area, then one read-out tick.
    void PointAt(QPoint client)
    {
        // Moves the real cursor to a point of the drawing surface given in its own coordinates. It
        // then runs the read-out handler once, so no timer wait is needed.
        QCursor::setPos(form->Surface()->mapToGlobal(client));
        form->Timer1_Timer();
    }
    QString Label(const char* name) const { return Control<QLabel>(name)->text(); }
};

TEST_F(Form2ChartFixture, EachViewShowsItsControlsAndPutsTheFacedDirectionAtTheBottom)
{
    for (const char* name : {"FrameView", "FrameDirection", "FrameBest", "chkFirst", "chkHelper", "lblBodyName",
                             "lblAz", "lblAlt", "lblN", "lblE", "lblS", "lblW"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;
    EXPECT_FALSE(Canvas()->Record().Ellipses().empty());
    // Overhead facing South: S at the bottom, E on the left.
    EXPECT_EQ(LetterPixel("lblS"), Pixel(5180, 8350));
    EXPECT_EQ(LetterPixel("lblE"), Pixel(2640, 5880));
    Shot("overhead-south");

    // The star finder keeps S at the bottom but moves E to the right side, the reverse of the
    // overhead view.
    Click("optStarFinder");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(LetterPixel("lblE"), Pixel(7680, 5880));
    EXPECT_EQ(LetterPixel("lblS"), Pixel(5180, 8350));
    Shot("starfinder-south");

    // Facing north puts N at the bottom, with E on the left as in the overhead view.
    Click("optN");
    EXPECT_EQ(LetterPixel("lblN"), Pixel(5180, 8350));
    EXPECT_EQ(LetterPixel("lblE"), Pixel(2640, 5880));

    Click("optHorizon");
    // The horizon view has no best-bodies frame.
    EXPECT_TRUE(Control<QWidget>("FrameBest")->isHidden());
    EXPECT_TRUE(Control<QWidget>("lblS")->isHidden());  // behind the observer
    EXPECT_EQ(LetterPixel("lblW"), Pixel(1730, 8000));
    EXPECT_EQ(form->Variables().ChartShown, -1);
    Click("optS");
    EXPECT_TRUE(Control<QWidget>("lblN")->isHidden());
    QTest::mouseClick(Control<QCheckBox>("chkNames"), Qt::LeftButton);
    Shot("horizon-south");
}

TEST_F(Form2ChartFixture, HoldingRotateCwTurnsTheTemplateOneDegreeAStep)
{
    // The two-body template is what enables the rotate buttons; it starts at angle 0.
    Click("optTwo");
    ASSERT_TRUE(Control<QPushButton>("cmdCW")->isEnabled());
    ASSERT_EQ(form->Variables().TwoBodyAngle, 0.0f);
    // One degree in radians as a float, the type TwoBodyAngle is stored in.
    const float step = static_cast<float>(form->Variables().Pi / 180);

    QPushButton* cw = Control<QPushButton>("cmdCW");
    QTest::mousePress(cw, Qt::LeftButton);
    // The press itself turns the template one degree clockwise.
    EXPECT_EQ(form->Variables().TwoBodyAngle, -step);
    std::vector<float> seen{form->Variables().TwoBodyAngle};
    while (seen.size() < 4) {
        // Waits up to two seconds for each further change while the button is held.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Variables().TwoBodyAngle != seen.back(); }, 2000));
        seen.push_back(form->Variables().TwoBodyAngle);
        // Each pass has turned one more degree, and the chart shows it: the
        // first solid line runs from the zenith along the template's angle.
        EXPECT_FLOAT_EQ(seen.back() - seen[seen.size() - 2], -step);
        const auto lines = RedSolidLines();
        ASSERT_EQ(lines.size(), 2u);
        // Screen y grows downward, so the y difference is negated. This measures the angle
        // counterclockwise, like TwoBodyAngle, where a negative value means clockwise.
        const double drawn = std::atan2(-(lines[0].y2Twips - lines[0].y1Twips), lines[0].x2Twips - lines[0].x1Twips);
        EXPECT_NEAR(drawn, seen.back(), 1e-4);
    }
    QTest::mouseRelease(cw, Qt::LeftButton);
    const float stopped = form->Variables().TwoBodyAngle;
    // After release, a further 300 ms must pass without any turn, and Rotating must be back to 0.
    QTest::qWait(300);
    EXPECT_EQ(form->Variables().TwoBodyAngle, stopped);
    EXPECT_EQ(form->Variables().Rotating, 0);

    // A short click on "Rotate CCW" turns it back one degree; the three-body
    // templates keep their own angle.
    QTest::mouseClick(Control<QPushButton>("cmdCCW"), Qt::LeftButton);
    // The counterclockwise click adds exactly one step back.
    EXPECT_FLOAT_EQ(form->Variables().TwoBodyAngle, stopped + step);
    EXPECT_EQ(form->Variables().ThreeBodyAngle, 0.0f);
    // The right button does nothing.
    QTest::mouseClick(Control<QPushButton>("cmdCCW"), Qt::RightButton);
    // A right-button click leaves the angle unchanged.
    EXPECT_FLOAT_EQ(form->Variables().TwoBodyAngle, stopped + step);
    Shot("overhead-template");
}

TEST_F(Form2ChartFixture, ReadOutNamesTheBodyUnderThePointer)
{
    const auto& tips = form->Tips(core::tools::planner::ChartList::First);
    ASSERT_GE(tips.size(), 2u);
    EXPECT_EQ(tips[0], nullptr);
    const core::tools::planner::VisibleEntry& body = form->Variables().FirstList.Entries[0];
    // The first list's first dot as drawn (the largest filled circles).
    // Ellipses() builds its list afresh: keep a copy, not a pointer into it.
    std::optional<core::frame::CanvasEllipse> dot;
    for (const auto& e : Canvas()->Record().Ellipses())
        if (e.filled && std::fabs(e.radiusXTwips - 60) < 0.1 && !dot)
            dot = e;
    ASSERT_TRUE(dot.has_value());
    // The dot's centre in twips divided by 15 gives the point handed to PointAt.
    const QPoint centre(static_cast<int>(dot->centreXTwips / 15), static_cast<int>(dot->centreYTwips / 15));
    PointAt(centre);
    EXPECT_EQ(Label("lblBodyName").toStdString(), body.Name);
    EXPECT_EQ(tips[1]->GetToolTipText().toStdString(), body.Name);
    EXPECT_NEAR(Label("lblAlt").toInt(), body.Hc, 1);
    // remainder folds the difference into -180..180, so a read-out of 359 against a Zn of 1 counts
    // as 2 apart.
    EXPECT_NEAR(std::remainder(Label("lblAz").toInt() - body.Zn, 360.0), 0, 2);
    // Over a body the canvas shows a cross cursor.
    EXPECT_EQ(form->Surface()->findChild<gui::frame::CanvasWidget*>("canvas")->cursor().shape(), Qt::CrossCursor);

    // Outside the horizon circle the read-out is blank.
    PointAt(QPoint(349 + 170, 399));
    // All three read-out labels are emptied, not left at the previous body's values.
    EXPECT_EQ(Label("lblAlt"), "");
    EXPECT_EQ(Label("lblAz"), "");
    EXPECT_EQ(Label("lblBodyName"), "");

    // The printed lists replace the chart: the read-out stays blank there.
    Click("CmdVisible");
    // Pointing at the same point as before now gives a blank read-out.
    PointAt(centre);
    EXPECT_EQ(Label("lblAlt"), "");
    EXPECT_EQ(Label("lblBodyName"), "");
}

TEST_F(Form2ChartFixture, HelpersForceTheMagnitudeBoxesAndGiveThemBack)
{
    // Ticking the second magnitude box gives its chart list at least one tip.
    QTest::mouseClick(Control<QCheckBox>("chkSecond"), Qt::LeftButton);
    EXPECT_TRUE(form->Tips(core::tools::planner::ChartList::Second).size() >= 1);
    for (const auto& tip : form->Tips(core::tools::planner::ChartList::Second))
        EXPECT_EQ(tip, nullptr);
    QTest::mouseClick(Control<QCheckBox>("chkHelper"), Qt::LeftButton);
    // With helpers on, all three magnitude boxes are forced ticked and locked.
    for (const char* name : {"chkFirst", "chkSecond", "chkThird"}) {
        EXPECT_TRUE(Control<QCheckBox>(name)->isChecked()) << name;
        EXPECT_FALSE(Control<QCheckBox>(name)->isEnabled()) << name;
    }
    int hollow = 0;
    for (const auto& e : Canvas()->Record().Ellipses())
        hollow += !e.filled && e.radiusXTwips <= 60 ? 1 : 0;
    EXPECT_GT(hollow, 10);  // the helper stars above the horizon
    Shot("overhead-helpers");
    QTest::mouseClick(Control<QCheckBox>("chkHelper"), Qt::LeftButton);
    // Unticking the helpers gives the boxes back: they are enabled again, and chkSecond reads
    // unticked.
    EXPECT_TRUE(Control<QCheckBox>("chkFirst")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("chkSecond")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkSecond")->isEnabled());
}


TEST_F(Form2ChartFixture, OverlappingDotsNameTheEarlierOnThePolarChartAndTheLaterOnTheHorizonChart)
{
    const auto twoAtOnePlace = [this] {
        auto& first = form->Variables().FirstList.Entries;
        // Both entries are given the same values, so their dots are drawn at one place and
        // overlap.
        first = {{"Vega", "0.0", 200, "200", 40}, {"Altair", "0.8", 200, "200", 40}};
        // A box's click redraws from the lists as they stand.
        QTest::mouseClick(Control<QCheckBox>("chkNames"), Qt::LeftButton);
    };
    twoAtOnePlace();
    const auto centreOf = [this](std::size_t index) {
        // Two pixels in from the record's top-left corner: inside the dot.
        const auto& tip = form->Tips(core::tools::planner::ChartList::First)[index];
        // Scans the pixel grid row by row for the first point inside the given tip's bounds, then
        // steps two pixels in.
        for (int y = 0; y < 568; ++y)
            for (int x = 0; x < 697; ++x)
                if (tip->PointInBounds(x, y))
                    return QPoint(x + 2, y + 2);
        return QPoint(-1, -1);
    };
    // The point lies inside the second entry's tip. Since both dots cover it, the name shown tells
    // which entry wins: the earlier one on the polar chart.
    PointAt(centreOf(1));
    EXPECT_EQ(Label("lblBodyName"), "Vega");

    Click("optHorizon");
    // The horizon chart is redrawn with the same two bodies, and there the later entry is named.
    twoAtOnePlace();
    PointAt(centreOf(1));
    EXPECT_EQ(Label("lblBodyName"), "Altair");
}

} // namespace
