// H.O. 211 with the Sadler technique, the S-Table and H.O. 208 in the "Sight
// Reduction Methods" window: the version frames, the check box offered in
// the weak zone of K, its tick and what takes it off, the hand-over of a
// meridian angle at 90 degrees, and the latitude's name box after H.O. 208.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/methods/form8.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::methods::Form8;

// Each test opens the Form3 window before the methods window and then waits until the methods
// window is active, so that the mouse and key clicks that follow reach its boxes.
struct Form8HO211Fixture : ::testing::Test {
    Program program{[] {}};
    Form8* form = nullptr;
    // Collects the text of every message dialog raised during a test. An empty list means no
    // message was shown.
    test::DialogCatcher catcher;

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        form = &program.Get<Form8>(WindowId::Form8);
        program.Show(WindowId::Form8);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    template <class T>
    T* Control(const char* name) const
    {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The name is streamed so that the missing control is identified in the failure.
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // isHidden reads the widget's own hidden flag, so the answer does not depend on whether the
    // window around it is on screen.
    bool Shown(const char* name) const { return !Control<QWidget>(name)->isHidden(); }
    QCheckBox* Sadler() const { return Control<QCheckBox>("chkSadler"); }

    void Type(const char* name, const char* text)
    {
        // The click must leave the focus in the box. Otherwise the keys would go to whichever box
        // kept it, and the test stops there.
        FieldWidget* box = Control<FieldWidget>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box) << name;
        // Selecting all and pressing Backspace empties the box through its own key handling. The
        // new text is then typed key by key, as a user would type it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    /// GHA, Dec N, Ho and DR latitude N; longitude 0.
    void Enter(const char* gha, const char* ghaMin, const char* dec, const char* ho, const char* hoMin, const char* lat)
    {
        Type("txtGHADeg", gha);
        Type("txtGHAMin", ghaMin);
        Type("txtDecDeg", dec);
        Type("txtHoDeg", ho);
        Type("txtHoMin", hoMin);
        Type("txtLDeg", lat);
    }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    // Clicks near the left edge at half height, where the indicator is drawn, rather than at the
    // widget's centre.
    void Tick() { QTest::mouseClick(Sadler(), Qt::LeftButton, {}, QPoint(8, Sadler()->height() / 2)); }
    std::string Title() const
    {
        // The first recorded text line is the form's title. An empty string means nothing was
        // printed, which the refusal tests rely on.
        const auto lines = Control<gui::frame::CanvasWidget>("canvas")->Record().TextLines();
        return lines.empty() ? std::string() : lines.front().text;
    }
    void Snapshot(const char* name) const
    {
        // Does nothing unless the screenshot folder variable is set, so ordinary runs write no
        // files.
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
};

// Both titles are matched with find, so padding blanks before them on the printed line do not
// matter.
constexpr const char* kHO211Title = "INTERCEPT and AZIMUTH by AGETON'S METHOD (H.O. 211)";
constexpr const char* kSadlerTitle = "INTERCEPT and AZIMUTH by SADLER'S TECHNIQUE (H.O. 211)";

TEST_F(Form8HO211Fixture, TheWeakZoneOffersTheSadlerTechniqueAndTheTickPrintsIt)
{
    // With longitude 0 the LHA equals the GHA, 88°, close to 90°. This puts the sight in the zone
    // where the Sadler box is offered, unlike the GHA of 30° used below.
    Enter("88", "0", "20", "14", "15", "40");
    Click("cmd211");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);
    EXPECT_TRUE(Shown("frame211"));
    EXPECT_TRUE(Shown("chkSadler"));
    EXPECT_FALSE(Sadler()->isChecked());
    for (const char* line : {"Line6", "Line11"})
        EXPECT_TRUE(Shown(line)) << line;
    Snapshot("form8_ho211_zone");

    // The tick alone re-runs the reduction by the Sadler technique; no button is pressed.
    Tick();
    ASSERT_TRUE(Sadler()->isChecked());
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_NE(Title().find(kSadlerTitle), std::string::npos);
    EXPECT_TRUE(Shown("chkSadler"));
    EXPECT_TRUE(Shown("frame211"));
    for (const char* line : {"Line14", "Line15", "Line16"})
        EXPECT_TRUE(Shown(line)) << line;
    EXPECT_FALSE(Shown("Line6"));
    EXPECT_TRUE(Control<QPushButton>("cmdMerDiag")->isEnabled());
    // Htot holds the altitude the technique computes, 14°11' = 14.1833°, not the typed Ho of
    // 14°15'.
    EXPECT_NEAR(form->Variables().Htot, 14 + 11.0 / 60, 1e-9);
    Snapshot("form8_sadler");

    // Another version re-runs H.O. 211 and takes the tick off.
    Control<QRadioButton>("optOriginal")->click();
    EXPECT_FALSE(Sadler()->isChecked());
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);
    // So does the H.O. 211 button after a new tick.
    Tick();
    ASSERT_TRUE(Sadler()->isChecked());
    Click("cmd211");
    EXPECT_FALSE(Sadler()->isChecked());
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);

    // Unticking by hand goes back to H.O. 211.
    Tick();
    Tick();
    EXPECT_FALSE(Sadler()->isChecked());
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);
}

// Ho as typed against the Hc the technique prints, not their printed
// minutes: equal names neither side, a few tenths (hundredths in the Original
// tables) off names one over an intercept of 0.
TEST_F(Form8HO211Fixture, TheSadlerFormNamesTheSideOfHoAsTyped)
{
    struct Case {
        const char* version;
        const char* hoMin;
        // The expected text of the printed Ho line, and the start of the intercept line up to Zn.
        std::string ho, a;  ///< line 11, and line 12 up to Zn
    };
    // Ho minutes of 11 match the technique's Hc of 14°11'. Each case then types its own minutes
    // over them.
    Enter("88", "0", "20", "14", "11", "40");
    const Case cases[] = {
        {"optCompact", "11", "Ho        14°11'", "a             0 miles      Zn"},
        {"optCompact", "11.4", "Ho        14°11'    Observed greater - Toward", "a             0 miles T    Zn"},
        {"optCompact", "10.6", "Ho        14°11'    Computed greater - Away", "a             0 miles A    Zn"},
        {"optOriginal", "11", "Ho        14°11.0'", "a             0.0 miles    Zn"},
        {"optOriginal", "11.04", "Ho        14°11.0'    Observed greater - Toward", "a             0.0 miles T  Zn"},
        {"optOriginal", "10.96", "Ho        14°11.0'    Computed greater - Away", "a             0.0 miles A  Zn"},
    };
    // Each case leaves the box ticked. The H.O. 211 button takes the tick off, so the Tick that
    // follows turns it on rather than off.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.version) + " " + k.hoMin);
        Type("txtHoMin", k.hoMin);
        Control<QRadioButton>(k.version)->click();
        Click("cmd211");
        ASSERT_TRUE(Shown("chkSadler"));
        Tick();
        EXPECT_TRUE(catcher.Texts().isEmpty());
        const auto lines = Control<gui::frame::CanvasWidget>("canvas")->Record().TextLines();
        ASSERT_GT(lines.size(), 11u);
        EXPECT_NE(lines[0].text.find(kSadlerTitle), std::string::npos);
        EXPECT_EQ(lines[10].text, k.ho);
        // rfind at position 0 is a starts-with test; what follows Zn on the line is not compared.
        EXPECT_EQ(lines[11].text.rfind(k.a, 0), 0u) << lines[11].text;
    }
}

TEST_F(Form8HO211Fixture, OutsideTheZoneTheCheckBoxStaysHidden)
{
    // GHA 30° gives a meridian angle of 30°, outside the zone, so the box stays hidden.
    Enter("30", "0", "20", "57", "20", "40");
    Click("cmd211");
    EXPECT_FALSE(Shown("chkSadler"));
    EXPECT_TRUE(Shown("frame211"));
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);
}

TEST_F(Form8HO211Fixture, ARefusalShowsItsMessageAndLeavesNoForm)
{
    // GHA 0°00.4' with longitude 0 gives a meridian angle of 0.4', below the 0.5' the compact
    // tables need, so the reduction is refused.
    Enter("0", "0.4", "20", "10", "0", "40");
    Click("cmd211");
    EXPECT_EQ(catcher.Texts(),
              QStringList{"For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'."});
    EXPECT_TRUE(Title().empty());
    EXPECT_FALSE(Shown("frame211"));
    EXPECT_FALSE(Shown("chkSadler"));
}

TEST_F(Form8HO211Fixture, AMeridianAngleOfNinetyHandsTheSightBackToHO211)
{
    Enter("88", "0", "20", "14", "15", "40");
    Click("cmd211");
    ASSERT_TRUE(Shown("chkSadler"));
    // The GHA is changed without pressing the button. The tick therefore runs the Sadler technique
    // on a meridian angle only half a minute short of 90°.
    Type("txtGHADeg", "89");
    Type("txtGHAMin", "59.5");
    Tick();
    EXPECT_EQ(catcher.Texts(), QStringList{QString::fromUtf8("For Sadler Technique using Compact H.O. 211 without "
                                                             "interpolation, meridian angle t must be at least 0.5' "
                                                             "away from 90\u00BA.")});
    // The refused tick is taken off, and the H.O. 211 form stays.
    EXPECT_FALSE(Sadler()->isChecked());
    EXPECT_NE(Title().find(kHO211Title), std::string::npos);
    EXPECT_TRUE(Shown("frame211"));
}

TEST_F(Form8HO211Fixture, TheSTableShowsItsVersionsAndReRunsOnThem)
{
    Enter("30", "0", "20", "57", "20", "40");
    Click("cmdSTable");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_NE(Title().find("S TABLE SIGHT COMPUTATION"), std::string::npos);
    EXPECT_TRUE(Shown("frameS"));
    EXPECT_FALSE(Shown("frame211"));
    EXPECT_TRUE(Shown("Line6"));
    const auto lines = Control<gui::frame::CanvasWidget>("canvas")->Record().TextLines();
    ASSERT_GT(lines.size(), 2u);
    // The third printed line carries the S-Table's "C+" column heading.
    EXPECT_NE(lines[2].text.find("C+"), std::string::npos);
    Snapshot("form8_stable");

    // Choosing the Farley version re-runs the S-Table at once. The third line then starts with
    // "DEC*" and names "C2".
    Control<QRadioButton>("optFarley")->click();
    const auto farley = Control<gui::frame::CanvasWidget>("canvas")->Record().TextLines();
    ASSERT_GT(farley.size(), 2u);
    EXPECT_EQ(farley[2].text.rfind("DEC*", 0), 0u);
    EXPECT_NE(farley[2].text.find("C2"), std::string::npos);
    Snapshot("form8_stable_farley");
}

// An Ho below the horizon keeps its minus sign on the minutes (0°-20'), but
// minutes that print as 60 carry into the degrees in these forms too: Ho
// 0°-59.9' to whole minutes is -1°00', never 0°-60'.
TEST_F(Form8HO211Fixture, ANegativeHoOfSixtyWholeMinutesCarries)
{
    // Returns the first printed line that starts with the given text, or an empty string when none
    // does.
    const auto hoLine = [this](const std::string& start) {
        for (const auto& line : Control<gui::frame::CanvasWidget>("canvas")->Record().TextLines())
            if (line.text.rfind(start, 0) == 0)
                return line.text;
        return std::string();
    };
    struct Case {
        const char* method;
        std::string printed;
    };
    // The minus sign empties and locks the degrees: the sight is typed once.
    Enter("88", "0", "20", "0", "-59.9", "40");
    // The Sadler case has no button of its own: it is reached through H.O. 211 and a tick.
    for (const Case& k : {Case{"cmd211", "Ho       -1°00'"}, Case{"chkSadler", "Ho        -1°00'"},
                          Case{"cmdSTable", "obs.alt   -1°00'"}}) {
        SCOPED_TRACE(k.method);
        if (std::string(k.method) == "chkSadler") {
            Click("cmd211");
            ASSERT_TRUE(Shown("chkSadler"));
            Tick();
            ASSERT_NE(Title().find(kSadlerTitle), std::string::npos);
        } else {
            Click(k.method);
        }
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
        // The prefix searched for is the expected line up to its first blank, "Ho" or "obs.alt".
        const std::string line = hoLine(k.printed.substr(0, k.printed.find(' ')));
        EXPECT_EQ(line.rfind(k.printed, 0), 0u) << line;
        // Whatever the method, no "60'" may appear anywhere on the line.
        EXPECT_EQ(line.find("60'"), std::string::npos) << line;
    }
    // To tenths (the Original version) the same Ho prints as typed.
    Click("cmd211");
    Control<QRadioButton>("optOriginal")->click();
    EXPECT_EQ(hoLine("Ho").rfind("Ho        0°-59.9'", 0), 0u) << hoLine("Ho");
}

TEST_F(Form8HO211Fixture, HO208LeavesTheLatitudeNameBoxAsTheUserChoseIt)
{
    // The DR latitude is 0°20'. "S" is chosen by hand, and H.O. 208 must leave that choice in the
    // box.
    Enter("30", "0", "20", "50", "0", "0");
    Type("txtLMin", "20");
    QComboBox* cboL = Control<QComboBox>("cboL");
    cboL->setCurrentIndex(cboL->findText("S"));
    Click("cmd208");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_NE(Title().find("H.O. 208"), std::string::npos);
    EXPECT_EQ(cboL->currentText(), "S");
    EXPECT_FALSE(Shown("frame211"));
    EXPECT_TRUE(Shown("Line12"));
    EXPECT_FALSE(Shown("Line6"));
    Snapshot("form8_ho208");

    // An assumed LHA of 0 is refused with nothing printed.
    Type("txtGHADeg", "0");
    Click("cmd208");
    EXPECT_EQ(catcher.Texts(), QStringList{QString::fromUtf8("For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole "
                                                             "degree cannot be 0\u00BA or 180\u00BA.")});
    EXPECT_TRUE(Title().empty());
}

} // namespace
