// The bearings window driven as a student drives it: the bearing types, the
// run-distance boxes that grey each other, the three calculations, their
// messages and their Clear buttons.

#include "gui/tools/piloting/form21.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::WindowId;
using gui::tools::piloting::Form21;

// Adds shorthands over the window fixture. Greyed means a box is both disabled and coloured
// Locked; Restored means enabled and Normal. A box re-enabled but left in the Locked colour fails
// both checks.
struct Form21Fixture : test::WindowFixture<Form21, WindowId::Form21> {
    QLabel* Label(const char* name) const { return Control<QLabel>(name); }
    QLineEdit* Result(const char* name) const { return Control<QLineEdit>(name); }
    bool Greyed(const char* name) const
    {
        return !Box(name)->isEnabled() && Box(name)->Colour() == BoxColour::Locked;
    }
    bool Restored(const char* name) const
    {
        return Box(name)->isEnabled() && Box(name)->Colour() == BoxColour::Normal;
    }

    /// The first pair of charted objects: 41°00.0'N 71°00.0'W and 41°00.0'N 70°50.0'W.
    void TypeFirstPair()
    {
        // Both objects lie on 41°N, ten minutes of longitude apart. The bearings 217 and 143 used
        // with them give the fix 41°05.0'N 70°55.0'W, on the meridian midway between.
        for (const auto& [box, text] : {std::pair{"txtL1Deg", "41"}, {"txtL1Min", "0"}, {"txtLo1Deg", "71"},
                                        {"txtLo1Min", "0"}, {"txtL2Deg", "41"}, {"txtL2Min", "0"},
                                        {"txtLo2Deg", "70"}, {"txtLo2Min", "50"}})
            ASSERT_TRUE(Type(box, QString::fromLatin1(text))) << box;
    }
    // Fills the fix problem's two bearing boxes, Bg1 then Bg2, which are separate from the
    // distance problem's Bearing1 and Bearing2.
    void TypeBearings(const char* first, const char* second)
    {
        ASSERT_TRUE(Type("txtBg1", QString::fromLatin1(first)));
        ASSERT_TRUE(Type("txtBg2", QString::fromLatin1(second)));
    }
};

// Every box that can supply the distance run: a distance, a speed, an hour/minute run time, two
// log readings and two clock times.
const char* const kRunBoxes[] = {"txtDist", "txtSpeed", "txtTimeh", "txtTimem",
                                 "txtLog1", "txtLog2",  "txtTime1", "txtTime2"};

TEST_F(Form21Fixture, OpensWithRelativeBearingsAndNothingShown)
{
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings"));
    // Relative is the default bearing type. The vessel course box and its caption stay hidden, and
    // both bearing captions read relative.
    EXPECT_TRUE(Control<QRadioButton>("optRel")->isChecked());
    EXPECT_FALSE(Box("txtCourse")->isVisible());
    EXPECT_FALSE(Label("lblVesselCourse")->isVisible());
    EXPECT_EQ(Label("lblB1")->text(), QStringLiteral("° Relative (off the bow)"));
    EXPECT_EQ(Label("lblB2")->text(), QStringLiteral("° Relative (off the bow)"));
    // The latitude lists start at N and the longitude lists at W.
    for (const char* list : {"cboL1", "cboL2"})
        EXPECT_EQ(Control<QComboBox>(list)->currentText(), QStringLiteral("N"));
    for (const char* list : {"cboLo1", "cboLo2"})
        EXPECT_EQ(Control<QComboBox>(list)->currentText(), QStringLiteral("W"));
    // The result captions and result boxes of all three calculations start hidden, and no message
    // is raised on opening.
    for (const char* hidden : {"Label26", "Label27", "Label28", "Label14"})
        EXPECT_FALSE(Label(hidden)->isVisible()) << hidden;
    for (const char* hidden : {"txtFixL", "txtFixLo", "txtResultCourse"})
        EXPECT_FALSE(Result(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(Control<QCheckBox>("chkReciprocal")->isChecked());
    EXPECT_EQ(Box("txtBearing1")->toolTip(), QStringLiteral("Range 1 to 90 if relative; 0 to 359 otherwise"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form21Fixture, ABearingTypeEmptiesTheDistanceProblemAndRelabelsIt)
{
    // Changing the bearing type empties every distance-problem box and un-greys the boxes the
    // Speed entry had greyed.
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtSpeed", "5"));
    ASSERT_TRUE(Type("txtBg1", "217"));
    Select("optTrue");
    EXPECT_EQ(Box("txtBearing1")->text(), QString());
    EXPECT_EQ(Box("txtSpeed")->text(), QString());
    EXPECT_EQ(Box("txtBg1")->text(), QStringLiteral("217"));  // the fix problem is untouched
    for (const char* box : kRunBoxes)
        EXPECT_TRUE(Restored(box)) << box;
    // Non-relative types show the vessel course box, captioned with the type's name, the same
    // caption the bearing boxes get.
    EXPECT_TRUE(Box("txtCourse")->isVisible());
    EXPECT_EQ(Label("lblCourse")->text(), QStringLiteral("° True"));
    EXPECT_EQ(Label("lblB1")->text(), QStringLiteral("° True"));
    Select("optComp");
    EXPECT_EQ(Label("lblCourse")->text(), QStringLiteral("° Compass"));
    EXPECT_EQ(Label("lblB2")->text(), QStringLiteral("° Compass"));
    Select("optRel");
    EXPECT_FALSE(Box("txtCourse")->isVisible());
    EXPECT_EQ(Label("lblB1")->text(), QStringLiteral("° Relative (off the bow)"));
}

TEST_F(Form21Fixture, BearingBoxesFollowTheBearingType)
{
    // Relative: 1 to 90.
    ASSERT_TRUE(Type("txtBearing1", "91"));
    // 91 exceeds the relative limit of 90, so the box turns red and keeps the focus.
    EXPECT_EQ(Box("txtBearing1")->Colour(), BoxColour::Red);
    EXPECT_FALSE(TabLeaves("txtBearing1"));
    ASSERT_TRUE(Type("txtBearing1", "45"));
    EXPECT_EQ(Box("txtBearing1")->Colour(), BoxColour::Normal);
    catcher.Clear();
    // A leading 0 is announced at its first key; the next digit mends it.
    ASSERT_TRUE(Type("txtBearing2", "045"));
    // The lone 0 draws the message, and the completed 45 is in range, so Tab leaves.
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_TRUE(TabLeaves("txtBearing2"));

    // True: 0 is announced and held, though the box keeps its colour.
    Select("optTrue");
    catcher.Clear();
    ASSERT_TRUE(Type("txtBearing1", "0"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtBearing1")->Colour(), BoxColour::Normal);
    EXPECT_FALSE(TabLeaves("txtBearing1"));
    // Calculate does not act while the box holds the focus.
    catcher.Clear();
    // Clicking Calculate while Bearing1 is held raises no message, which shows the click did not
    // run the calculation.
    Click("cmdCalculateD");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    ASSERT_TRUE(Type("txtBearing1", "359"));
    EXPECT_TRUE(TabLeaves("txtBearing1"));
    // 360 is past the true maximum of 359.
    ASSERT_TRUE(Type("txtBearing2", "360"));
    EXPECT_EQ(Box("txtBearing2")->Colour(), BoxColour::Red);
}

TEST_F(Form21Fixture, OneSourceOfTheRunGreysTheOthers)
{
    // A speed greys the distance and both log boxes, the other ways of giving the run. A Time1
    // then greys the hour and minute boxes of the run time.
    ASSERT_TRUE(Type("txtSpeed", "5"));
    for (const char* box : {"txtDist", "txtLog1", "txtLog2"})
        EXPECT_TRUE(Greyed(box)) << box;
    ASSERT_TRUE(Type("txtTime1", "1000"));
    for (const char* box : {"txtTimeh", "txtTimem"})
        EXPECT_TRUE(Greyed(box)) << box;
    // Emptying both entries un-greys every box they greyed.
    ASSERT_TRUE(Type("txtTime1", ""));
    ASSERT_TRUE(Type("txtSpeed", ""));
    for (const char* box : {"txtDist", "txtLog1", "txtLog2", "txtTimeh", "txtTimem"})
        EXPECT_TRUE(Restored(box)) << box;

    ASSERT_TRUE(Type("txtDist", "12.5"));
    for (const char* box : kRunBoxes)
        EXPECT_EQ(Greyed(box), std::string(box) != "txtDist") << box;
    ASSERT_TRUE(Type("txtDist", ""));
    for (const char* box : kRunBoxes)
        EXPECT_TRUE(Restored(box)) << box;

    // Minutes above 59 with an hour are out of range and grey the hours.
    catcher.Clear();
    ASSERT_TRUE(Type("txtTimeh", "1"));
    ASSERT_TRUE(Type("txtTimem", "75"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtTimem")->Colour(), BoxColour::Red);
    EXPECT_FALSE(Box("txtTimeh")->isEnabled());
    EXPECT_TRUE(TabLeaves("txtTimem"));  // the minutes hold no focus

    // Clear resets the run boxes before the log limits are checked. 9999.5 is accepted silently,
    // while 10000 warns and holds the focus.
    Click("cmdClearD");
    catcher.Clear();
    ASSERT_TRUE(Type("txtLog2", "9999.5"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    ASSERT_TRUE(Type("txtLog2", "10000"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_FALSE(TabLeaves("txtLog2"));
}

TEST_F(Form21Fixture, DistanceResultsArePrintedBelowTheLineUntilCleared)
{
    // Worked: 10 knots for 30 minutes is a run of 5 nm. D2 = 5 sin 30° / sin 30° = 5.00, abeam 5
    // sin 60° = 4.33, and still to run 5 cos 60° = 2.50. At 10 knots that is 15 minutes after
    // 1030, hence 1045.
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtBearing2", "60"));
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtTime2", "1030"));
    ASSERT_TRUE(Type("txtSpeed", "10"));
    Click("cmdCalculateD");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    const std::vector<std::string> expected = {
        "Distance of object at second bearing 5.00 nm",
        "Distance of object when abeam 4.33 nm",
        "Distance until object is abeam 2.50 nm",
        "Run Time 0h30m",
        "Time from second bearing to object abeam 15 min.",
        "Time of object abeam 1045",
    };
    EXPECT_EQ(Printed(), expected);
    // The first result line sits 4500 twips down the surface.
    EXPECT_DOUBLE_EQ(Canvas()->Record().Texts().front().yTwips, 4500);
    TypeFirstPair();
    TypeBearings("294", "323");
    Click("cmdCalculateF2");  // clears the surface; the distance again, to see all three
    Click("cmdCalculateD");
    Shot("Form21-results");

    // A refused run keeps them; Clear removes them with the entries.
    ASSERT_TRUE(Type("txtBearing2", "20"));
    // Bearing2 now below Bearing1 is refused with the not-moving-towards message, and the six
    // lines already printed stay.
    Click("cmdCalculateD");
    EXPECT_EQ(catcher.Texts(), QStringList{"Incorrect bearings.  Not moving towards object."});
    EXPECT_EQ(Printed(), expected);
    // Clear removes the printed lines as well as the entries.
    Click("cmdClearD");
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(Box("txtTime1")->text(), QString());
}

TEST_F(Form21Fixture, EachSourceOfTheRunPrintsItsOwnLines)
{
    // Worked by hand: with d the run, D2 = d sin A1 / sin(A2 - A1),
    // P = D2 sin A2, Q = D2 cos A2, minutes to abeam Q * 60 / speed.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> entries;  // typed in this order
        // The expected lines. The distance-run case prints no minutes-to-abeam line, as it gives
        // no speed.
        std::vector<std::string> printed;
    };
    // Logs 100.5 to 104.5 give a run of 4 nm. With 45° and 90°, D2 = 4 sin 45° / sin 45° = 4.00,
    // and the object is already abeam, Q = 4 cos 90° = 0.00. In the third case 9 cos 60° = 4.50 nm
    // to abeam takes 45 minutes at 6 knots.
    const Case cases[] = {
        {"distance run",
         {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtDist", "5"}},
         {"Distance of object at second bearing 5.00 nm", "Distance of object when abeam 4.33 nm",
          "Distance until object is abeam 2.50 nm"}},
        {"logs, second bearing abeam",
         {{"txtBearing1", "45"}, {"txtBearing2", "90"}, {"txtLog1", "100.5"}, {"txtLog2", "104.5"}},
         {"Distance of object at second bearing 4.00 nm", "Distance of object when abeam 4.00 nm",
          "Distance until object is abeam 0.00 nm"}},
        // Speed 6 for 1 h 30 m: 9 nm; no Time1, so no run-time line.
        {"speed and run time",
         {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "6"}, {"txtTimeh", "1"}, {"txtTimem", "30"}},
         {"Distance of object at second bearing 9.00 nm", "Distance of object when abeam 7.79 nm",
          "Distance until object is abeam 4.50 nm", "Time from second bearing to object abeam 45 min."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared distance problem, so greying left by the previous case's
        // entries cannot block its boxes.
        Click("cmdClearD");
        for (const auto& [box, text] : c.entries)
            ASSERT_TRUE(Type(box, QString::fromLatin1(text))) << box;
        Click("cmdCalculateD");
        EXPECT_TRUE(catcher.Texts().isEmpty());
        EXPECT_EQ(Printed(), c.printed);
    }
}

TEST_F(Form21Fixture, NoTimeOfAbeamWithoutASpeed)
{
    // The minutes to abeam of an earlier run are not carried into a run
    // that has clock times but no speed.
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtBearing2", "60"));
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtTime2", "1030"));
    ASSERT_TRUE(Type("txtSpeed", "10"));
    Click("cmdCalculateD");
    ASSERT_EQ(Printed().back(), "Time of object abeam 1045");

    // With the speed emptied, the run has only the clock times. All three distances print as 0.00,
    // the run time 0h30m follows, and no abeam time appears.
    ASSERT_TRUE(Type("txtSpeed", ""));
    Click("cmdCalculateD");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Printed(), (std::vector<std::string>{"Distance of object at second bearing 0.00 nm",
                                                   "Distance of object when abeam 0.00 nm",
                                                   "Distance until object is abeam 0.00 nm", "Run Time 0h30m"}));
}

TEST_F(Form21Fixture, DistanceRefusals)
{
    // True bearings abaft the beam: the vessel has passed the object.
    Select("optTrue");
    ASSERT_TRUE(Type("txtCourse", "0"));
    ASSERT_TRUE(Type("txtBearing1", "100"));
    ASSERT_TRUE(Type("txtBearing2", "120"));
    ASSERT_TRUE(Type("txtDist", "5"));
    Click("cmdCalculateD");
    EXPECT_EQ(catcher.Texts(), QStringList{"Incorrect bearings.  Not moving towards object."});
    EXPECT_TRUE(Printed().empty());

    // A speed of 0 gives no minutes to abeam.
    Select("optRel");
    catcher.Clear();
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtBearing2", "60"));
    ASSERT_TRUE(Type("txtTime1", "1000"));
    ASSERT_TRUE(Type("txtTime2", "1030"));
    ASSERT_TRUE(Type("txtSpeed", "0"));
    Click("cmdCalculateD");
    EXPECT_EQ(catcher.Texts(), QStringList{"Speed cannot be 0."});
    EXPECT_TRUE(Printed().empty());

    catcher.Clear();
    // The speed is emptied and the times swapped so that Time1 is later, and the refusal names
    // that order.
    ASSERT_TRUE(Type("txtSpeed", ""));
    ASSERT_TRUE(Type("txtTime1", "1030"));
    ASSERT_TRUE(Type("txtTime2", "1000"));
    Click("cmdCalculateD");
    EXPECT_EQ(catcher.Texts(), QStringList{"Error:  Time1 later than Time2"});

    Click("cmdClearD");
    catcher.Clear();
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtBearing2", "60"));
    // Log1 12.0 above Log2 11.5 is refused, and nothing prints.
    ASSERT_TRUE(Type("txtLog1", "12.0"));
    ASSERT_TRUE(Type("txtLog2", "11.5"));
    Click("cmdCalculateD");
    EXPECT_EQ(catcher.Texts(), QStringList{"Error:  Log1 greater than Log2"});
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form21Fixture, FixFromCrossBearings)
{
    // Bearings 217 and 143 are 74° apart. The result boxes and Label26 appear while Label28 stays
    // hidden.
    TypeFirstPair();
    TypeBearings("217", "143");
    Click("cmdCalculateF2");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Result("txtFixL")->isVisible());
    EXPECT_EQ(Result("txtFixL")->text(), QStringLiteral("41°05.0'N"));
    EXPECT_EQ(Result("txtFixLo")->text(), QStringLiteral("70°55.0'W"));
    EXPECT_TRUE(Label("Label26")->isVisible());
    EXPECT_FALSE(Label("Label28")->isVisible());

    // Reciprocal bearings give the same fix.
    TypeBearings("37", "323");
    // The reciprocals 37 and 323, with the Reciprocal box ticked, give the same latitude. The
    // second click unticks it for the cases below.
    QTest::mouseClick(Control<QCheckBox>("chkReciprocal"), Qt::LeftButton, {}, QPoint(6, 8));
    Click("cmdCalculateF2");
    EXPECT_EQ(Result("txtFixL")->text(), QStringLiteral("41°05.0'N"));
    QTest::mouseClick(Control<QCheckBox>("chkReciprocal"), Qt::LeftButton, {}, QPoint(6, 8));

    // 29 degrees apart: the warning.
    TypeBearings("294", "323");
    Click("cmdCalculateF2");
    EXPECT_EQ(Result("txtFixL")->text(), QStringLiteral("40°54.9'N"));
    EXPECT_EQ(Result("txtFixLo")->text(), QStringLiteral("70°44.9'W"));
    EXPECT_TRUE(Label("Label28")->isVisible());

    // A refusal hides the warning and keeps the last fix.
    for (const auto& [first, second] : {std::pair{"0", "180"}, {"135", "225"}}) {
        catcher.Clear();
        TypeBearings(first, second);
        Click("cmdCalculateF2");
        EXPECT_EQ(catcher.Texts(), QStringList{"Check data.  Ambiguous intersection."});
        EXPECT_EQ(Result("txtFixL")->text(), QStringLiteral("40°54.9'N"));
        EXPECT_FALSE(Label("Label28")->isVisible());
    }

    // Clear hides the fix results and their captions, empties the positions and leaves the
    // longitude list on W.
    Click("cmdClearF2");
    EXPECT_FALSE(Result("txtFixL")->isVisible());
    EXPECT_FALSE(Label("Label27")->isVisible());
    EXPECT_EQ(Box("txtL1Deg")->text(), QString());
    EXPECT_EQ(Control<QComboBox>("cboLo2")->currentText(), QStringLiteral("W"));
}

// The fix reads a "," in a minutes box as ".": pasted there, it is taken as
// a typed "." is, and gives the same fix.
TEST_F(Form21Fixture, APastedDecimalCommaInAPositionGivesTheFixOfItsPoint)
{
    TypeFirstPair();
    TypeBearings("217", "143");
    const auto fix = [this] {
        Click("cmdCalculateF2");
        return Result("txtFixL")->text() + Result("txtFixLo")->text();
    };
    for (const char* minutes : {"txtL1Min", "txtLo1Min", "txtL2Min", "txtLo2Min"}) {
        SCOPED_TRACE(minutes);
        // Each minutes box is tried in turn. 2 and 2.5 must give different fixes, so a dropped
        // fraction would show; the box is then emptied and 2,5 pasted.
        const QString before = Box(minutes)->text();
        ASSERT_TRUE(Type(minutes, QStringLiteral("2")));
        const QString whole = fix();
        ASSERT_TRUE(Type(minutes, QStringLiteral("2.5")));
        const QString typed = fix();
        ASSERT_NE(typed, whole) << catcher.Texts().join(", ").toStdString();

        ASSERT_TRUE(Type(minutes, QString()));
        QApplication::clipboard()->setText(QStringLiteral("2,5"));
        // Shift+Insert pastes the clipboard. The box shows 2,5, stays Normal and lets the focus
        // go, and the fix must match the one from 2.5 with no message.
        QTest::keyClick(Box(minutes), Qt::Key_Insert, Qt::ShiftModifier);
        ASSERT_EQ(Box(minutes)->text(), QStringLiteral("2,5"));
        EXPECT_EQ(Box(minutes)->Colour(), BoxColour::Normal);
        EXPECT_TRUE(TabLeaves(minutes));
        EXPECT_EQ(fix(), typed);
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(", ").toStdString();
        // The original minutes are typed back, so each box is tried against the first pair
        // unchanged.
        ASSERT_TRUE(Type(minutes, before));
    }
}

TEST_F(Form21Fixture, FixRefusesAnObjectAtAPole)
{
    TypeFirstPair();
    ASSERT_TRUE(Type("txtL2Min", ""));
    // A latitude of 90 disables the minutes box. The calculation then refuses the object at the
    // pole and leaves the fix boxes hidden.
    ASSERT_TRUE(Type("txtL2Deg", "90"));
    EXPECT_FALSE(Box("txtL2Min")->isEnabled());
    TypeBearings("217", "143");
    Click("cmdCalculateF2");
    EXPECT_EQ(catcher.Texts(), QStringList{"Check data.  An object cannot be at a pole."});
    EXPECT_FALSE(Result("txtFixL")->isVisible());
}

TEST_F(Form21Fixture, CourseMadeGood)
{
    // A printed distance result goes when the course is found.
    ASSERT_TRUE(Type("txtBearing1", "30"));
    ASSERT_TRUE(Type("txtBearing2", "60"));
    ASSERT_TRUE(Type("txtDist", "5"));
    Click("cmdCalculateD");
    ASSERT_FALSE(Printed().empty());

    // Bearings 63, 81 and 104 at equal intervals of 1 give a course made good of 011°. Finding it
    // also wipes the distance lines printed above.
    for (const auto& [box, text] : {std::pair{"txtB1", "63"}, {"txtB2", "81"}, {"txtB3", "104"}, {"txtI1", "1"},
                                    {"txtI2", "1"}})
        ASSERT_TRUE(Type(box, QString::fromLatin1(text)));
    Click("cmdCalculateC");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Result("txtResultCourse")->text(), QStringLiteral("011°"));
    EXPECT_TRUE(Label("Label14")->isVisible());
    Shot("Form21-cmg");
    EXPECT_TRUE(Printed().empty());

    // Over north: No leaves the last result, Yes gives the new one.
    ASSERT_TRUE(Type("txtB1", "335"));
    ASSERT_TRUE(Type("txtB2", "351"));
    ASSERT_TRUE(Type("txtB3", "18"));
    // Bearings passing through north raise a question with two buttons. No keeps 011°, while Yes
    // gives 298°.
    catcher.Answer(QMessageBox::No);
    Click("cmdCalculateC");
    ASSERT_EQ(catcher.Messages().size(), 1U);
    EXPECT_EQ(catcher.Messages()[0].buttons.size(), 2);
    EXPECT_EQ(Result("txtResultCourse")->text(), QStringLiteral("011°"));
    catcher.Answer(QMessageBox::Yes);
    Click("cmdCalculateC");
    EXPECT_EQ(catcher.Messages().size(), 2U);
    EXPECT_EQ(Result("txtResultCourse")->text(), QStringLiteral("298°"));

    catcher.Clear();
    // A blank Interval2 is refused, and the last course stays.
    ASSERT_TRUE(Type("txtI2", ""));
    Click("cmdCalculateC");
    EXPECT_EQ(catcher.Texts(), QStringList{"Intervals cannot be zero or blank."});
    EXPECT_EQ(Result("txtResultCourse")->text(), QStringLiteral("298°"));

    // Bearings a degree or two apart over very long intervals: no trial
    // course fits, and the last course stays rather than a stale one.
    catcher.Clear();
    for (const auto& [box, text] : {std::pair{"txtB1", "10"}, {"txtB2", "11"}, {"txtB3", "13"}, {"txtI1", "99999"},
                                    {"txtI2", "77777"}})
        ASSERT_TRUE(Type(box, QString::fromLatin1(text)));
    Click("cmdCalculateC");
    EXPECT_EQ(catcher.Texts(), QStringList{"Check data.  No course fits these bearings and intervals."});
    EXPECT_EQ(Result("txtResultCourse")->text(), QStringLiteral("298°"));

    // Clear hides the course result and empties the bearings.
    Click("cmdClearC");
    EXPECT_FALSE(Result("txtResultCourse")->isVisible());
    EXPECT_EQ(Box("txtB1")->text(), QString());
}

TEST_F(Form21Fixture, ReopeningStartsAfresh)
{
    // Magnetic bearings and a fix entry are set, then the window is closed and reopened. It comes
    // back on Relative with empty boxes and the course box hidden.
    Select("optMag");
    ASSERT_TRUE(Type("txtBg1", "217"));
    Close();
    Open();
    EXPECT_TRUE(Control<QRadioButton>("optRel")->isChecked());
    EXPECT_EQ(Box("txtBg1")->text(), QString());
    EXPECT_FALSE(Box("txtCourse")->isVisible());
}

} // namespace
