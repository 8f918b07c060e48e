// "Height of Tide at Desired Time" and "Vertical Clearances" driven as a
// student drives them: typed entries, the method options, "&Calculate",
// "Clea&r", and the hand-over of the predicted height.

#include "gui/tools/tides/form23.h"
#include "gui/tools/tides/form25.h"
#include "tides_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::tools::tides::Form23;
using tides_gui::WindowId;

struct Form23Test : tides_gui::WindowFixture {
    Form23Test() : WindowFixture(WindowId::Form23) {}

    Form23& Tides() { return program.Get<Form23>(WindowId::Form23); }

    /// The worksheet's worked example: high 0412 5.6, low 1030 0.4, desired 0700.
    void TypeWorkedExample()
    {
        TypeAll({{"txtDesTime", "0700"}, {"txtTimeHigh", "0412"}, {"txtHtHigh", "5.6"}, {"txtTimeLow", "1030"},
                 {"txtHtLow", "0.4"}});
    }

    QString Height() { return Control<QLineEdit>("txtHeight", WindowId::Form25)->text(); }

    /// Keys as the keyboard sends them, to whatever control of the window has
    /// the focus, once the window is in front.
    void TypeAtOnce(WindowId in, const char* keys)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window(in)));
        for (const char* c = keys; *c; ++c)
            QTest::keyClick(program.Window(in).windowHandle(), *c);
    }
};

TEST_F(Form23Test, WorkedExampleByCalculationAndByTable3)
{
    TypeWorkedExample();
    ASSERT_TRUE(Type("txtLocation", QStringLiteral("Pier 7")));
    Click("cmdTides");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    auto lines = Printed();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0].substr(0, 25), "  Localized Data:  Pier 7");
    EXPECT_EQ(lines[12].substr(106), "+3.5 ft");
    EXPECT_EQ(Tides().Variables().Flag, -1);
    EXPECT_FLOAT_EQ(Tides().Variables().TideHeight, 3.5f);
    SavePicture(QStringLiteral("Form23-calculation"), WindowId::Form23);
    ExpectNoOverprint(WindowId::Form23);

    // The option redraws the worksheet with its own method.
    Select("optTable3");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    lines = Printed();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[4], "  Entering Arguments for Table 3:");
    EXPECT_EQ(lines[12].substr(106), "+3.6 ft");
    // The fill-ins are written into the boxes, as a student fills in the form.
    for (const auto& [name, text] : {std::pair{"txtTab2HighHour", "+0"}, std::pair{"txtTab2HighMin", "0"},
                                     std::pair{"txtTab2HtHigh", "0"}, std::pair{"txtTab2LowHour", "+0"},
                                     std::pair{"txtTab2LowMin", "0"}, std::pair{"txtTab2HtLow", "0"}})
        EXPECT_EQ(Text(name)->text().toStdString(), text) << name;
}

TEST_F(Form23Test, ALocationThatPassesTheHighTimesColumnPushesItToTheNextLine)
{
    TypeWorkedExample();
    // "  Localized Data:  " fills 19 columns; the high time stands at column 75.
    const std::vector<LocationRow> rows = {
        {"a station name", QStringLiteral("MOUNT DESERT NARROWS, MAINE, FRENCHMAN BAY ENTRANCE"), true},
        {"wide capitals", QString(40, u'W'), true},
        {"capitals counted to the column itself", QString(55, u'M'), true},
        {"narrow letters counted past the column", QString(60, u'i'), false},
        {"narrow letters counted past the high tide's height", QString(79, u'l'), false},
    };
    ExpectLocationsPushTheTime(rows, "cmdTides", {"0412", "+5.6", "1030", "+0.4"}, 75);
}

TEST_F(Form23Test, HeadingsPrintedBoldAreDrawnBold)
{
    TypeWorkedExample();
    Click("cmdTides");
    ExpectBoldHeadingsDrawnBold();
}

TEST_F(Form23Test, AMethodOnAnEmptyWindowAsksForTheDesiredTime)
{
    Select("optTable3");
    EXPECT_EQ(catcher.Texts(), QStringList{"You must enter a Desired Time."});
    EXPECT_TRUE(Control<QRadioButton>("optTable3")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtDesTime"));
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form23Test, EntryBoxesFollowTheirRules)
{
    // The year is a record only: no range.
    ASSERT_TRUE(Type("txtYear", QStringLiteral("3000")));
    EXPECT_EQ(Box("txtYear")->Colour(), BoxColour::Normal);
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // A ratio's "*" only at the start.
    ASSERT_TRUE(Type("txtTab2HtHigh", QStringLiteral("-*")));
    EXPECT_EQ(Box("txtTab2HtHigh")->text(), QStringLiteral("-"));
    EXPECT_EQ(catcher.Beeps(), 1);
    ASSERT_TRUE(Type("txtTab2HtHigh", QStringLiteral("*1.15")));
    EXPECT_EQ(Box("txtTab2HtHigh")->text(), QStringLiteral("*1.15"));

    // Table 2 minutes: red only with two characters above 59, and held.
    ASSERT_TRUE(Type("txtTab2LowMin", QStringLiteral("6")));
    EXPECT_EQ(Box("txtTab2LowMin")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtTab2LowMin", QStringLiteral("60")));
    EXPECT_EQ(Box("txtTab2LowMin")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_FALSE(Type("txtDesTime", QStringLiteral("0700")));

    // The substation echoes into the grey boxes.
    ASSERT_TRUE(Type("txtTab2LowMin", QStringLiteral("15")));
    ASSERT_TRUE(Type("txtLocation", QStringLiteral("Bay Bridge")));
    ASSERT_TRUE(Type("txtLocNo", QStringLiteral("12a3")));
    EXPECT_EQ(Text("txtTab2Diff")->text(), QStringLiteral("Bay Bridge"));
    EXPECT_EQ(Text("txtSubStaNo")->text(), QStringLiteral("123"));
    EXPECT_FALSE(Text("txtTab2Diff")->isEnabled());
}

TEST_F(Form23Test, ClearEmptiesTheFormButKeepsTheMethod)
{
    TypeWorkedExample();
    ASSERT_TRUE(Type("txtLocation", QStringLiteral("Pier 7")));
    Control<QComboBox>("cboDay")->setCurrentIndex(3);
    Select("optRule");
    ASSERT_EQ(Printed().size(), 13u);
    Click("cmdClear");
    EXPECT_TRUE(Printed().empty());
    for (const char* name : {"txtLocation", "txtDesTime", "txtTimeHigh", "txtHtHigh", "txtTab2Diff", "txtTab2HighHour"})
        EXPECT_TRUE(Text(name)->text().isEmpty()) << name;
    EXPECT_EQ(Control<QComboBox>("cboDay")->currentIndex(), -1);
    EXPECT_TRUE(Control<QRadioButton>("optRule")->isChecked());
    EXPECT_EQ(Tides().Variables().Flag, 0);
}

TEST_F(Form23Test, VerticalClearancesReceiveOnlyACompleteHeight)
{
    // Before any worksheet: no height.
    Click("cmdVertical");
    ASSERT_TRUE(program.Window(WindowId::Form25).isVisible());
    EXPECT_TRUE(Height().isEmpty());
    Activate();

    // A complete worksheet with a negative prediction.
    TypeAll({{"txtDesTime", "1000"}, {"txtTimeHigh", "0412"}, {"txtHtHigh", "3.0"}, {"txtTimeLow", "1030"},
             {"txtHtLow", "-0.8"}});
    Click("cmdTides");
    ASSERT_EQ(Tides().Variables().Flag, -1);
    ASSERT_TRUE(program.Window(WindowId::Form25).isVisible());
    // The open window keeps its other boxes; only the height changes.
    Control<QLineEdit>("txtCH", WindowId::Form25)->setText(QStringLiteral("65"));
    Activate();
    Click("cmdVertical");
    EXPECT_EQ(Height(), QStringLiteral("-0.7"));
    EXPECT_EQ(Control<QLineEdit>("txtCH", WindowId::Form25)->text(), QStringLiteral("65"));

    // A run that stops at a message hands over nothing, although TideHeight
    // still holds the last result.
    Activate();
    ASSERT_TRUE(Type("txtDesTime", QStringLiteral("2300")));
    Click("cmdTides");
    EXPECT_EQ(catcher.Texts().last(),
              "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.");
    Click("cmdVertical");
    EXPECT_TRUE(Height().isEmpty());

    // Nor after Clear.
    Activate();
    ASSERT_TRUE(Type("txtDesTime", QStringLiteral("1000")));
    Click("cmdTides");
    ASSERT_EQ(Tides().Variables().Flag, -1);
    Click("cmdClear");
    Click("cmdVertical");
    EXPECT_TRUE(Height().isEmpty());
}

// The handed height waits selected in the box where the keyboard is, so that
// a value typed at once replaces it instead of running on after its digits
// (3.5 and then 65 must not read 3.565); the keyboard stays where it was.
TEST_F(Form23Test, KeysTypedAtOnceReplaceTheHandedHeight)
{
    TypeWorkedExample();
    Click("cmdTides");
    ASSERT_EQ(Tides().Variables().Flag, -1);

    // The first hand-over opens the window with the keyboard in the height.
    Click("cmdVertical");
    EXPECT_EQ(Height().toStdString(), "3.5");
    TypeAtOnce(WindowId::Form25, "65");
    EXPECT_EQ(Height().toStdString(), "65");

    // Open already, the keyboard still in the height: the next hand-over too.
    Activate();
    Click("cmdVertical");
    EXPECT_EQ(Height().toStdString(), "3.5");
    TypeAtOnce(WindowId::Form25, "4");
    EXPECT_EQ(Height().toStdString(), "4");

    // With the keyboard moved on to the charted height, the hand-over leaves
    // it there and the typing goes on where it was.
    auto* charted = Control<QLineEdit>("txtCH", WindowId::Form25);
    QTest::mouseClick(charted, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), charted);
    TypeAtOnce(WindowId::Form25, "6");
    Activate();
    Click("cmdVertical");
    TypeAtOnce(WindowId::Form25, "5");
    EXPECT_EQ(charted->text().toStdString(), "65");
    EXPECT_EQ(Height().toStdString(), "3.5");
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

struct Form25Test : tides_gui::WindowFixture {
    // Form25 has no launcher: the height-of-tide window opens it.
    Form25Test() : WindowFixture(WindowId::Form23) {}
    void SetUp() override
    {
        WindowFixture::SetUp();
        Click("cmdVertical");
        Activate(WindowId::Form25);
    }
    FieldWidget* Field(const char* name) { return Control<FieldWidget>(name, WindowId::Form25); }
    bool Enter(const char* name, const char* keys)
    {
        FieldWidget* box = Field(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
        return true;
    }
};

TEST_F(Form25Test, WorkedExamplePrintsTheFormulas)
{
    for (const auto& [name, keys] : {std::pair{"txtHeight", "3.2"}, std::pair{"txtCH", "65"}, std::pair{"txtMTR", "4.5"},
                                     std::pair{"txtMTL", "2.3"}, std::pair{"txtBH", "55"}, std::pair{"txtCD", "12"},
                                     std::pair{"txtDraft", "4.5"}})
        ASSERT_TRUE(Enter(name, keys)) << name;
    QTest::mouseClick(Control<QPushButton>("cmdCalcVert", WindowId::Form25), Qt::LeftButton);
    const auto lines = Printed(WindowId::Form25);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[1].find(" = 1/2 ( 4.5 ) +  2.3  =  4.6"), std::string::npos);
    EXPECT_NE(lines[3].find(" =  65  +  4.6  -  3.2  =  66.4"), std::string::npos);
    EXPECT_NE(lines[5].find(" =  66.4  -  55  =  11.4"), std::string::npos);
    EXPECT_NE(lines[7].find(" =  12  +  3.2  -  4.5  =  10.7"), std::string::npos);
    SavePicture(QStringLiteral("Form25-calculated"), WindowId::Form25);
    ExpectNoOverprint(WindowId::Form25);

    QTest::mouseClick(Control<QPushButton>("cmdClear", WindowId::Form25), Qt::LeftButton);
    EXPECT_TRUE(Printed(WindowId::Form25).empty());
    EXPECT_TRUE(Field("txtHeight")->text().isEmpty());
    EXPECT_TRUE(Field("txtDraft")->text().isEmpty());
}

TEST_F(Form25Test, EachBoxMarksOnlyItself)
{
    ASSERT_TRUE(Enter("txtCH", "1.5"));
    ASSERT_TRUE(Enter("txtBH", "2.5"));  // its own "." although txtCH holds one
    EXPECT_EQ(Field("txtBH")->text(), QStringLiteral("2.5"));
    ASSERT_TRUE(Enter("txtBH", "1000"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Field("txtBH")->Colour(), BoxColour::Red);
    EXPECT_NE(Field("txtCH")->Colour(), BoxColour::Red);
    QTest::keyClick(Field("txtBH"), Qt::Key_Backspace);
    EXPECT_EQ(Field("txtBH")->Colour(), BoxColour::Normal);
    // The height: a sign at the start only, and -99.9 to 99.9.
    ASSERT_TRUE(Enter("txtHeight", "-100"));
    EXPECT_EQ(Field("txtHeight")->Colour(), BoxColour::Red);
    EXPECT_FALSE(Enter("txtCH", "2"));
}

TEST_F(Form25Test, ClosingTheClearancesDiscardsThemAndTheNextHandOverStartsAfresh)
{
    ASSERT_TRUE(Enter("txtCH", "65"));
    program.Window(WindowId::Form25).close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    Activate();
    Click("cmdVertical");
    EXPECT_TRUE(Field("txtCH")->text().isEmpty());
}

} // namespace
