// The "Noon Sight" window driven as a student drives it: typed keys, chosen
// list entries and options, "Get Zone Time of LAN" and "Noon Sight"; and the
// favourite place handed over from "Favorite Places".

#include "core/frame/twips.h"
#include "core/tools/noon/noon_form.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/noon/form5.h"
#include "key_script.h"
#include "tests/core/noon_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::noon::Form5;

/// The window opened on a fixed date (15 March 2024) with the main window
/// beside it, so that closing it does not end the program.
struct Form5Fixture : ::testing::Test {
    Program program{[] {}};
    Form5* form = nullptr;
    test::DialogCatcher catcher;

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        form = &program.Get<Form5>(WindowId::Form5);
        // SetToday comes before the window is shown, so its date lists open on 15 Mar 2024 as the
        // opening test expects.
        form->SetToday(QDate(2024, 3, 15));
        program.Show(WindowId::Form5);
        // The window must be active before any test clicks a box. Type only works when a mouse
        // click brings the keyboard focus, and the assertion stops the test in SetUp if the window
        // never becomes active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Looks a child up by its object name. A missing child is recorded as a failure that names it,
    // and null is returned to the caller.
    template <class T>
    T* Control(const char* name) const
    {
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    FieldWidget* Box(const char* name) const { return Control<FieldWidget>(name); }
    QComboBox* List(const char* name) const { return Control<QComboBox>(name); }
    QRadioButton* Option(const char* name) const { return Control<QRadioButton>(name); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    // The drawing record of the child named "canvas". Tests read its text lines, their y positions
    // in twips and its drawing ops to see what the window printed.
    const core::frame::Canvas& Record() const { return Control<gui::frame::CanvasWidget>("canvas")->Record(); }

    // Clicks 6 pixels in from the left edge, halfway down, so the option goes through its own
    // mouse handling as it would under a user's click and the window's toggle handlers run.
    void Select(const char* name)
    {
        QRadioButton* option = Option(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // findText needs an exact match and gives -1 when there is none. The ASSERT then leaves only
    // this helper, not the test. setCurrentIndex emits the list's index-changed signals, so the
    // window reacts as it would to a user's choice.
    void Choose(const char* name, const QString& text)
    {
        QComboBox* list = List(name);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
        list->setCurrentIndex(index);
    }
    /// Clicks into the box, selects its text and types over it. False when
    /// the click could not bring the focus.
    bool Type(const char* name, const QString& typed)
    {
        // The click is what gives the box focus. A box that refuses it makes Type return false,
        // and callers wrap Type in ASSERT_TRUE.
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        // Selecting all first makes the first typed key replace the old text instead of adding to
        // it.
        box->selectAll();
        // An empty string can only clear the box by deleting the selection with one Backspace. An
        // already empty box gets no key at all.
        if (typed.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        // Each character goes in as its own key click, so the box's key filter sees every key. For
        // example, "12a0000" in txtTime loses the 'a' with one beep and leaves "120000".
        for (const QChar c : typed)
            QTest::keyClick(box, c.toLatin1());
        return true;
    }
    // True when Tab moves the focus on. A box that holds the focus after a refused or out-of-range
    // entry gives false.
    bool TabLeaves(const char* name)
    {
        FieldWidget* box = Box(name);
        QTest::keyClick(box, Qt::Key_Tab);
        return QApplication::focusWidget() != box;
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    /// The lines printed on the window, top to bottom.
    std::vector<std::string> Printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }
    // Compares y positions exactly. Tests pass kNoonFormTopTwips or kLANBlockTopTwips to tell
    // whether the noon form or the time-of-LAN block was drawn.
    bool PrintedAt(double yTwips) const
    {
        for (const auto& line : Record().TextLines())
            if (line.yTwips == yTwips)
                return true;
        return false;
    }
    // True when any printed line contains the text anywhere, not only as a whole line.
    bool Has(const std::string& text) const
    {
        for (const auto& line : Printed())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    /// An ordinary sight at 70 W with its zone time of LAN computed.
    void LANAt70West()
    {
        ASSERT_TRUE(Type("txtLoDeg", "70"));
        ASSERT_TRUE(Type("txtLoMin", "0"));
        Click("cmdLAN");
        // The zone time of LAN is written into txtTime as six digits, hhmmss.
        ASSERT_EQ(Box("txtTime")->text().size(), 6);
    }
    void SightData()
    {
        // Choosing S for the azimuth leaves the DR latitude boxes disabled, since only optDRL
        // enables them.
        Select("optAzS");
        ASSERT_TRUE(Type("txtHsDeg", "45"));
        ASSERT_TRUE(Type("txtHsMin", "0"));
        ASSERT_TRUE(Type("txtHE", "10"));
    }
};

// ---- Opening -----------------------------------------------------------------------

TEST_F(Form5Fixture, OpensWithItsDesignValuesAndNoMessage)
{
    // Opening the window raises no message box and no beep text.
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Noon Sight"));
    // The map is keyed by pointer, so its order is arbitrary. Each entry is checked on its own, so
    // the order does not matter.
    const std::map<const char*, const char*> lists = {
        {"cboDay", "15"}, {"cboMonth", "Mar"}, {"cboLo", "W"}, {"cboZDm", "00"}, {"cboDRL", "N"},
        {"cboIE", "on the arc"}, {"cboHE", "ft"}, {"cboDsUnit", "yards"}, {"cboTemperature", "F"},
        {"cboPressure", "in Hg"},
    };
    for (const auto& [name, text] : lists)
        EXPECT_EQ(List(name)->currentText().toStdString(), text) << name;
    // The month list shows short names and carries the month number as item data.
    EXPECT_EQ(List("cboMonth")->currentData().toInt(), 3);
    EXPECT_EQ(List("cboIE")->count(), 3);
    const std::map<const char*, const char*> boxes = {
        {"txtYear", "2024"}, {"txtLoDeg", ""}, {"txtZDh", "+0"}, {"txtTime", ""}, {"txtDRLDeg", ""},
        {"txtHsDeg", ""},    {"txtHE", ""},   {"txtTemperature", "50"}, {"txtPressure", "29.83"},
    };
    for (const auto& [name, text] : boxes)
        EXPECT_EQ(Box(name)->text().toStdString(), text) << name;
    // These stay disabled until Manual zone description or "DR L was" is chosen.
    for (const char* name : {"txtZDh", "txtDRLDeg", "txtDRLMin", "cboDRL"})
        EXPECT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"optZDAuto", "optLower", "optHsDMm", "optHorizonNatural", "OptStdTPYes", "optHoSRForm"})
        EXPECT_TRUE(Option(name)->isChecked()) << name;
    for (const char* name : {"optAzN", "optAzS", "optDRL"})
        EXPECT_FALSE(Option(name)->isChecked()) << name;
    // These are hidden at opening. The noon-sight button appears only after the observed time is
    // filled, the N/S/Z labels after a reduction, and the other boxes once their option is chosen.
    for (const char* name : {"cmdNoonSight", "lblN", "lblS", "lblZ", "cboZDm", "lblZDh", "txtHsSec", "txtIESec",
                             "txtDsDist", "cboDsUnit", "txtTemperature", "txtPressure"})
        EXPECT_TRUE(Control<QWidget>(name)->isHidden()) << name;
    for (const char* name : {"cmdLAN", "cmdPrint", "txtHE", "Line1", "Line7"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;
    // Nothing is drawn on the canvas until a button is clicked.
    EXPECT_TRUE(Record().Ops().empty());

    // The design positions are in twips and converted with TwipsToPixels. mapTo(form, 0,0) gives a
    // control's top-left corner relative to the form even when the control sits inside a frame.
    // Tool tips are compared exactly as written, spelling included.
    struct Placed {
        const char* name;
        int left, top, width;
        const char* tip;
    } placed[] = {
        {"txtYear", 2760, 30, 495, "Range 1901 to 2099"},
        {"txtLoDeg", 720, 480, 375, "Range 0 to 180"},
        {"cmdLAN", 480, 1920, 2415, ""},
        {"txtTime", 2520, 4150, 735, "Range 111328 to 124427 (121328 to 134427 if DST) for Auto ZD"},
        {"txtDRLDeg", 4800, 1080, 375, "Range 0 to 90"},
        {"txtIEdeg", 4080, 2055, 255, "Range 0 to 9; to right of index mark"},
        {"cboIE", 5640, 2055, 1575, ""},
        {"cmdNoonSight", 4080, 4080, 2415, ""},
        {"chkDST", 1920, 1500, 255, "Check if Dayslight Saving is in effect"},
    };
    for (const Placed& p : placed) {
        QWidget* w = Control<QWidget>(p.name);
        EXPECT_EQ(w->mapTo(form, QPoint(0, 0)),
                  QPoint(core::frame::TwipsToPixels(p.left), core::frame::TwipsToPixels(p.top)))
            << p.name;
        EXPECT_EQ(w->width(), core::frame::TwipsToPixels(p.width)) << p.name;
        EXPECT_EQ(w->toolTip().toStdString(), p.tip) << p.name;
    }
}

// ---- Field rules -------------------------------------------------------------------------

struct RuleCase {
    // Shown in test output in place of the whole case, through PrintTo.
    const char* name;
    // Options selected first, to show or enable the box under test.
    std::vector<const char*> options;
    const char* box;
    const char* typed;
    // The box's text after the key filter has dropped any refused keys.
    const char* text;
    BoxColour colour;
    // Message texts expected in the order they were raised.
    QStringList messages;
    int beeps;
    // Whether Tab then moves the focus out of the box.
    bool leaves;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class Form5Rules : public Form5Fixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Form5Rules, FilterMarkAndLeave)
{
    const RuleCase& c = GetParam();
    for (const char* option : c.options)
        Select(option);
    // Clearing here keeps messages raised while selecting the options out of the count.
    catcher.Clear();
    ASSERT_TRUE(Type(c.box, QString::fromLatin1(c.typed)));
    FieldWidget* box = Box(c.box);
    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_EQ(box->Colour(), c.colour);
    EXPECT_EQ(catcher.Texts(), c.messages);
    EXPECT_EQ(catcher.Beeps(), c.beeps);
    EXPECT_EQ(TabLeaves(c.box), c.leaves);
}

const QStringList kNone;
const QStringList kOutOfRange{"Out of Range"};

// For example, a second point in "1..5" is refused with one beep, giving "1.5". The second digit
// of "12" in txtIEdeg is dropped without a beep. An observed time is marked red but can still be
// left with Tab, while a red longitude or altitude keeps the focus.
INSTANTIATE_TEST_SUITE_P(Boxes, Form5Rules, ::testing::Values(
    RuleCase{"year takes any key; 20a4 is out of range and no date", {}, "txtYear", "20a4", "20a4", BoxColour::Red,
             {"Out of Range", "Invalid date"}, 0, false},
    RuleCase{"longitude 181 red", {}, "txtLoDeg", "181", "181", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"manual zone -14 red", {"optZDManual"}, "txtZDh", "-14", "-14", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"observed time takes digits only", {}, "txtTime", "12a0000", "120000", BoxColour::Normal, kNone, 1, true},
    RuleCase{"observed time 250000 before LAN: marked", {}, "txtTime", "250000", "250000", BoxColour::Red,
             kOutOfRange, 0, true},
    RuleCase{"hs 141 red", {}, "txtHsDeg", "141", "141", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"IE degrees take one digit", {}, "txtIEdeg", "12", "1", BoxColour::Normal, kNone, 0, true},
    RuleCase{"dip-short distance takes commas", {"optHorizonDipShort"}, "txtDsDist", "1,5,0", "1,5,0",
             BoxColour::Normal, kNone, 0, true},
    RuleCase{"dip-short distance: one point", {"optHorizonDipShort"}, "txtDsDist", "1..5", "1.5", BoxColour::Normal,
             kNone, 1, true},
    RuleCase{"temperature 131 F warns", {"optStdTPNo"}, "txtTemperature", "131", "131", BoxColour::Red, kOutOfRange,
             0, true},
    RuleCase{"pressure 27.5 in Hg: \"OutofRange\"", {"optStdTPNo"}, "txtPressure", "27.5", "27.5", BoxColour::Red,
             {"OutofRange", "OutofRange", "OutofRange"}, 0, true},
    RuleCase{"pressure 2 in Hg is not tested", {"optStdTPNo"}, "txtPressure", "2", "2", BoxColour::Normal, kNone, 0,
             true}));

// A paste the observed-time box refuses stays red through the noon-sight
// rule that runs after the box's own check and colours the box itself.
TEST_F(Form5Fixture, ARefusedPasteIntoTheObservedTimeStaysRed)
{
    ASSERT_TRUE(Type("txtTime", "12"));
    test::ExpectPastedLetterMarkedThenMended(Box("txtTime"), QStringLiteral("12x"), catcher);
}

TEST_F(Form5Fixture, PressureInMillibarsIsTestedFromFourCharacters)
{
    // Standard atmosphere "No" shows the temperature and pressure boxes, and millibars change the
    // pressure range.
    Select("optStdTPNo");
    Choose("cboPressure", "mbar");
    catcher.Clear();
    // "999" has three characters and is not checked, so it stays Normal. "1200" has four and is
    // marked with a single message.
    ASSERT_TRUE(Type("txtPressure", "999"));
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtPressure", "1200"));
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"OutofRange"});
    // "Yes" puts the standard atmosphere back.
    Select("OptStdTPYes");
    EXPECT_EQ(Box("txtPressure")->text(), "29.83");
    EXPECT_EQ(List("cboPressure")->currentText(), "in Hg");
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Normal);
}

TEST_F(Form5Fixture, ZoneDescriptionFollowsTheLongitude)
{
    // The zone description is the longitude divided by 15 and rounded, with a minus sign for east.
    // 3 E gives 0.2 and so "-0", keeping the sign on zero. 30 E gives 2 and so "-2".
    ASSERT_TRUE(Type("txtLoDeg", "3"));
    Choose("cboLo", "E");
    EXPECT_EQ(Box("txtZDh")->text(), "-0");
    ASSERT_TRUE(Type("txtLoDeg", "30"));
    EXPECT_EQ(Box("txtZDh")->text(), "-2");
    EXPECT_EQ(Box("txtZDh")->Colour(), BoxColour::Locked);
    // Manual keeps the last automatic value and the box is the user's.
    Select("optZDManual");
    EXPECT_TRUE(Box("txtZDh")->isEnabled());
    EXPECT_FALSE(List("cboZDm")->isHidden());
    // "-14" is out of range and turns the box red, as in the rules cases. Typing "-3" over it
    // brings the colour back to Normal.
    ASSERT_TRUE(Type("txtZDh", "-14"));
    ASSERT_TRUE(Type("txtZDh", "-3"));
    EXPECT_EQ(Box("txtZDh")->Colour(), BoxColour::Normal);
    // Going back to Auto recomputes "-2" from the 30 E still in the longitude box and resets the
    // zone minutes to "00".
    Select("optZDAuto");
    EXPECT_EQ(Box("txtZDh")->text(), "-2");
    EXPECT_EQ(List("cboZDm")->currentText(), "00");
}

TEST_F(Form5Fixture, DRLatitudeBoxesAreReadOnlyWithDRLWas)
{
    Select("optAzN");
    EXPECT_FALSE(Box("txtDRLDeg")->isEnabled());
    Select("optDRL");
    for (const char* name : {"txtDRLDeg", "txtDRLMin", "cboDRL"})
        EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
    // At 90 degrees of latitude the minutes box is disabled. Any lower value, such as 41, enables
    // it again.
    ASSERT_TRUE(Type("txtDRLDeg", "90"));
    EXPECT_FALSE(Box("txtDRLMin")->isEnabled());
    ASSERT_TRUE(Type("txtDRLDeg", "41"));
    EXPECT_TRUE(Box("txtDRLMin")->isEnabled());
    Select("optAzS");
    EXPECT_FALSE(Box("txtDRLDeg")->isEnabled());
    EXPECT_EQ(Box("txtDRLDeg")->Colour(), BoxColour::Locked);
}

// ---- Zone time of LAN, the observed time and the clearing rule ------------------------------

TEST_F(Form5Fixture, ZoneTimeOfLANFillsTheObservedTimeAndShowsTheButton)
{
    LANAt70West();
    EXPECT_FALSE(Button("cmdNoonSight")->isHidden());
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Normal);
    // The time-of-LAN block is printed as eight lines, with the heading first and the zone time
    // last.
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "         TIME OF LAN");
    // The printed time is the box's hhmmss with dashes inserted, so "114714" becomes "11-47-14".
    // The dash at index 5 is inserted after the first one has shifted the text.
    EXPECT_EQ(lines[7], "     ZT of LAN   " + Box("txtTime")->text().toStdString().insert(2, "-").insert(5, "-"));
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // After LAN the window of the observed time holds.
    ASSERT_TRUE(Type("txtTime", "110000"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Button("cmdNoonSight")->isHidden());
    EXPECT_FALSE(TabLeaves("txtTime"));
    // 111328 is the lower end of that window, and it is accepted.
    ASSERT_TRUE(Type("txtTime", "111328"));
    EXPECT_FALSE(Button("cmdNoonSight")->isHidden());
    EXPECT_TRUE(TabLeaves("txtTime"));
}

TEST_F(Form5Fixture, AnImpossibleDateStopsTheZoneTimeOfLAN)
{
    ASSERT_TRUE(Type("txtLoDeg", "70"));
    // 30 Feb raises "Invalid date" as soon as the month is chosen.
    Choose("cboDay", "30");
    Choose("cboMonth", "Feb");
    EXPECT_EQ(catcher.Texts(), QStringList{"Invalid date"});
    catcher.Clear();
    // The LAN button raises the same message again, draws nothing and leaves txtTime empty.
    Click("cmdLAN");
    EXPECT_EQ(catcher.Texts(), QStringList{"Invalid date"});
    EXPECT_TRUE(Record().Ops().empty());
    EXPECT_TRUE(Box("txtTime")->text().isEmpty());
    EXPECT_TRUE(Button("cmdNoonSight")->isHidden());
}

struct ClearingCase {
    const char* name;
    // The input change applied after a full reduction. Any ASSERT inside it leaves only the
    // lambda.
    std::function<void(Form5Fixture&)> change;
    // True when the change must wipe the canvas, the observed time, the noon-sight button and the
    // N/S/Z labels.
    bool clears;
    friend void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.name; }
};

class Form5Clearing : public Form5Fixture, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(Form5Clearing, AChangeOfALANInputClearsEveryResult)
{
    LANAt70West();
    SightData();
    Click("cmdNoonSight");
    // A full reduction must be on the canvas before the change, or the test cannot show what the
    // change clears.
    ASSERT_TRUE(PrintedAt(core::tools::noon::kNoonFormTopTwips));
    ASSERT_FALSE(Control<QLabel>("lblN")->isHidden());
    // Kept to show that a change which does not clear leaves the observed time exactly as it was.
    const QString time = Box("txtTime")->text();

    GetParam().change(*this);
    if (GetParam().clears) {
        EXPECT_TRUE(Record().Ops().empty());
        EXPECT_TRUE(Box("txtTime")->text().isEmpty());
        EXPECT_TRUE(Button("cmdNoonSight")->isHidden());
        for (const char* label : {"lblN", "lblS", "lblZ"})
            EXPECT_TRUE(Control<QLabel>(label)->isHidden()) << label;
    } else {
        EXPECT_TRUE(PrintedAt(core::tools::noon::kNoonFormTopTwips));
        EXPECT_EQ(Box("txtTime")->text(), time);
        EXPECT_FALSE(Button("cmdNoonSight")->isHidden());
        EXPECT_FALSE(Control<QLabel>("lblN")->isHidden());
    }
}

// Every input that the zone time of LAN depends on clears, namely DST, the date, the longitude and
// the zone description. Sight inputs such as altitude, height of eye, limb and horizon leave the
// results standing.
INSTANTIATE_TEST_SUITE_P(Changes, Form5Clearing, ::testing::Values(
    ClearingCase{"DST ticked", [](Form5Fixture& f) { f.Control<QCheckBox>("chkDST")->click(); }, true},
    ClearingCase{"day", [](Form5Fixture& f) { f.Choose("cboDay", "16"); }, true},
    ClearingCase{"month", [](Form5Fixture& f) { f.Choose("cboMonth", "Apr"); }, true},
    ClearingCase{"year", [](Form5Fixture& f) { ASSERT_TRUE(f.Type("txtYear", "2025")); }, true},
    ClearingCase{"longitude degrees", [](Form5Fixture& f) { ASSERT_TRUE(f.Type("txtLoDeg", "71")); }, true},
    ClearingCase{"longitude minutes", [](Form5Fixture& f) { ASSERT_TRUE(f.Type("txtLoMin", "5")); }, true},
    ClearingCase{"W/E", [](Form5Fixture& f) { f.Choose("cboLo", "E"); }, true},
    ClearingCase{"Manual", [](Form5Fixture& f) { f.Select("optZDManual"); }, true},
    ClearingCase{"Manual minutes",
                 [](Form5Fixture& f) {
                     f.Select("optZDManual");
                     f.Choose("cboZDm", "30");
                 },
                 true},
    ClearingCase{"altitude", [](Form5Fixture& f) { ASSERT_TRUE(f.Type("txtHsDeg", "46")); }, false},
    ClearingCase{"height of eye", [](Form5Fixture& f) { ASSERT_TRUE(f.Type("txtHE", "12")); }, false},
    ClearingCase{"limb", [](Form5Fixture& f) { f.Select("optUpper"); }, false},
    ClearingCase{"horizon", [](Form5Fixture& f) { f.Select("optHorizonArtificial"); }, false}));

TEST_F(Form5Fixture, NoStaleTimeOfLANBlockAfterAChangedInput)
{
    LANAt70West();
    SightData();
    Click("cmdNoonSight");
    EXPECT_TRUE(PrintedAt(core::tools::noon::kLANBlockTopTwips));

    // A new longitude clears the block; a reduction then prints none.
    ASSERT_TRUE(Type("txtLoDeg", "71"));
    ASSERT_TRUE(Type("txtTime", "120500"));
    Click("cmdNoonSight");
    EXPECT_TRUE(PrintedAt(core::tools::noon::kNoonFormTopTwips));
    EXPECT_FALSE(PrintedAt(core::tools::noon::kLANBlockTopTwips));
    EXPECT_FALSE(Has("TIME OF LAN"));
}

// ---- The reduction through the window ------------------------------------------------------------

TEST_F(Form5Fixture, AReferenceSightWorkedThroughTheWindow)
{
    // The first reference sight (41 12.4 N, 70 52.3 W on 4 July 2024).
    const auto sights = noon_test::ReadReferenceSights();
    // The sights come from noon_test::ReadReferenceSights, and each sight's entries give the text
    // of a control by its name.
    ASSERT_FALSE(sights.empty());
    const auto& e = sights[0].entries;
    Choose("cboDay", QString::fromStdString(e.at("cboDay")));
    Choose("cboMonth", "Jul");
    ASSERT_TRUE(Type("txtLoDeg", QString::fromStdString(e.at("txtLoDeg"))));
    ASSERT_TRUE(Type("txtLoMin", QString::fromStdString(e.at("txtLoMin"))));
    Click("cmdLAN");
    // The LAN computed for this place and date must be 11-47-14 before the observed time is typed
    // over it.
    EXPECT_EQ(Box("txtTime")->text(), "114714");
    ASSERT_TRUE(Type("txtTime", QString::fromStdString(e.at("txtTime"))));
    Select("optAzS");
    ASSERT_TRUE(Type("txtHsDeg", QString::fromStdString(e.at("txtHsDeg"))));
    ASSERT_TRUE(Type("txtHsMin", QString::fromStdString(e.at("txtHsMin"))));
    ASSERT_TRUE(Type("txtIEmin", QString::fromStdString(e.at("txtIEmin"))));
    ASSERT_TRUE(Type("txtHE", QString::fromStdString(e.at("txtHE"))));
    Click("cmdNoonSight");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Has("Lat  41\u00B012.3'N"));
    EXPECT_TRUE(Has("Longitude from observed ZT of LAN 70\u00B052.5'W"));
    EXPECT_TRUE(Has("TIME OF LAN"));
    for (const char* label : {"lblN", "lblS", "lblZ"})
        EXPECT_FALSE(Control<QLabel>(label)->isHidden()) << label;
    // A completed reduction also draws ellipses on the canvas, not only text.
    EXPECT_FALSE(Record().Ellipses().empty());

    // The other presentation rewrites the form at once.
    Select("optHoParameters");
    EXPECT_TRUE(Has("   Refraction    (-)"));
    EXPECT_FALSE(Has("   Main "));

    // A screenshot of the worked window is saved only when this environment variable names a
    // directory.
    const QString shots = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
    if (!shots.isEmpty())
        form->grab().save(QDir(shots).filePath(QStringLiteral("Form5-worked.png")));
}

TEST_F(Form5Fixture, PresentationOptionsDoNothingWhileTheButtonIsHidden)
{
    // txtTime is still empty here, so the noon-sight button stays hidden.
    SightData();
    ASSERT_TRUE(Box("txtTime")->text().isEmpty());
    Select("optHoParameters");
    Select("optHoSRForm");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Record().Ops().empty());
}

// With no LAN computed, the observed time is not held to the LAN window. 120000 shows the button,
// and the form prints without a time-of-LAN block.
TEST_F(Form5Fixture, BeforeLANAnyTimeOfDayReduces)
{
    ASSERT_TRUE(Type("txtLoDeg", "70"));
    SightData();
    ASSERT_TRUE(Type("txtTime", "120000"));
    ASSERT_FALSE(Button("cmdNoonSight")->isHidden());
    Click("cmdNoonSight");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedAt(core::tools::noon::kNoonFormTopTwips));
    EXPECT_FALSE(Has("TIME OF LAN"));
}

TEST_F(Form5Fixture, RefusalsLeaveThePreviousForm)
{
    LANAt70West();
    SightData();
    Click("cmdNoonSight");
    // The canvas text of a good reduction. Each refused click must leave it unchanged.
    const auto before = Printed();

    struct Step {
        std::function<void()> set;
        QString message;
        std::function<void()> undo;
    };
    // Each step sets one input that makes the reduction refuse, expects exactly one message, and
    // then undoes the input so the next step starts from a valid form. The ASSERTs inside the
    // lambdas leave only the lambda.
    const Step steps[] = {
        {[this] { Choose("cboIE", "off the arc (rdg.)"); }, "For IE off the arc (rdg.), degree value cannot be zero.",
         [this] { Choose("cboIE", "on the arc"); }},
        {[this] {
             Select("optHorizonDipShort");
             ASSERT_TRUE(Type("txtDsDist", "1,000"));
         },
         QString::fromUtf8(core::tools::noon::kDsDistanceAmbiguous.data()), [this] { Select("optHorizonNatural"); }},
        {[this] {
             Select("optStdTPNo");
             ASSERT_TRUE(Type("txtTemperature", "-280"));
             Choose("cboTemperature", "C");
         },
         QString::fromUtf8(core::tools::noon::kTemperatureAbsoluteZero.data()), [this] { Select("OptStdTPYes"); }},
    };
    for (const Step& step : steps) {
        step.set();
        catcher.Clear();
        Click("cmdNoonSight");
        EXPECT_EQ(catcher.Texts(), QStringList{step.message});
        EXPECT_EQ(Printed(), before);
        step.undo();
    }
}

TEST_F(Form5Fixture, DipShortBeyondTheHorizonFallsBackToTheNaturalHorizon)
{
    LANAt70West();
    SightData();
    // For a 9 ft height of eye, the natural horizon lies about 1.17·√9 ≈ 3.5 nautical miles off. A
    // dip-short distance of 5 miles therefore goes beyond it.
    ASSERT_TRUE(Type("txtHE", "9"));
    Select("optHorizonDipShort");
    Choose("cboDsUnit", "nautical miles");
    ASSERT_TRUE(Type("txtDsDist", "5"));
    catcher.Clear();
    Click("cmdNoonSight");
    EXPECT_EQ(catcher.Texts(), QStringList{"Dip short distance exceeded distance to natural horizon.  Natural horizon "
                                           "will be used."});
    EXPECT_TRUE(Option("optHorizonNatural")->isChecked());
    EXPECT_TRUE(Box("txtDsDist")->text().isEmpty());
    EXPECT_TRUE(Box("txtDsDist")->isHidden());
    // The fallback to the natural horizon prints the ordinary dip, 0.97·√9 ≈ 2.9'.
    EXPECT_TRUE(Has("   Dip           (-)    2.9'"));
}

// ---- Use Location ---------------------------------------------------------------------------

QByteArray Blanks(int n) { return QByteArray(n, ' '); }

/// A favourite place line: name, 5 07.5 S (minutes written with a comma),
/// 71 30.0 E, azimuths 45 to 360, then the horizon columns.
QByteArray PlaceLine(const QByteArray& name, const QByteArray& horizon)
{
    // The name is padded to 37 characters, so the position fields begin at a fixed column. The
    // horizon text follows the azimuth columns. "DS" comes with a distance and unit, "AH" is the
    // artificial horizon and "NH" the natural one, as the checks after each Use show.
    return name + Blanks(37 - static_cast<int>(name.size())) + " 5\xB0" "07,5'S" + Blanks(3) + " 71\xB0" "30.0'E" +
           Blanks(5) + " 45\xB0" + Blanks(5) + "360\xB0" + Blanks(4) + horizon;
}

TEST(Form5UseLocation, AFavouritePlaceFillsThePositionAndTheHorizon)
{
    // The places file is read by a relative name, so the current directory is switched to a
    // temporary one and restored at the end.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        // The file sits in its own scope, so QFile's destructor closes it before the places window
        // reads it. The lines end in CR LF.
        QFile file(QStringLiteral("Favorite_Places.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PlaceLine("Jetty", "DS" + Blanks(3) + "  0.5 meters") + "\r\n" +
                   PlaceLine("Land", "AH" + Blanks(8)) + "\r\n" + PlaceLine("Sea", "NH" + Blanks(8)) + "\r\n");
    }
    {
        Program program{[] {}};
        test::DialogCatcher catcher;
        program.Show(WindowId::Form3);
        auto& form5 = program.Get<Form5>(WindowId::Form5);
        form5.SetToday(QDate(2024, 3, 15));
        program.Show(WindowId::Form5);
        const auto box = [&form5](const char* name) { return form5.findChild<FieldWidget*>(name); };
        const auto list = [&form5](const char* name) { return form5.findChild<QComboBox*>(name); };
        const auto option = [&form5](const char* name) { return form5.findChild<QRadioButton*>(name); };
        ASSERT_NE(box("txtLoDeg"), nullptr);
        // The longitude is set directly and cmdLAN_Click is called without key clicks. This only
        // produces a LAN for the later Use to clear.
        box("txtLoDeg")->setText("70");
        form5.cmdLAN_Click();
        ASSERT_FALSE(box("txtTime")->text().isEmpty());

        program.Show(WindowId::Form7);
        QWidget& form7 = program.Window(WindowId::Form7);
        auto* places = form7.findChild<QListWidget*>("lstFavorites");
        auto* use = form7.findChild<QPushButton*>("cmdUse");
        ASSERT_NE(places, nullptr);
        ASSERT_NE(use, nullptr);
        // One list entry for each of the three lines written to the file.
        ASSERT_EQ(places->count(), 3);

        places->setCurrentRow(0);
        use->click();
        EXPECT_TRUE(catcher.Texts().isEmpty());
        // The texts keep the leading blanks of the file's columns, such as " 5", " 71" and "
        // 0.5". The comma in "07,5" comes back as a point.
        EXPECT_EQ(box("txtDRLDeg")->text(), " 5");
        EXPECT_EQ(box("txtDRLMin")->text(), "07.5");
        EXPECT_EQ(list("cboDRL")->currentText(), "S");
        EXPECT_EQ(box("txtLoDeg")->text(), " 71");
        EXPECT_EQ(box("txtLoMin")->text(), "30.0");
        EXPECT_EQ(list("cboLo")->currentText(), "E");
        // The handed-over 71 30.0 E sets the zone automatically: 71.5/15 = 4.77 rounds to 5, shown
        // with the east sign as "-5".
        EXPECT_EQ(box("txtZDh")->text(), "-5");
        EXPECT_TRUE(option("optHorizonDipShort")->isChecked());
        EXPECT_FALSE(box("txtDsDist")->isHidden());
        EXPECT_EQ(box("txtDsDist")->text(), "  0.5");
        EXPECT_EQ(list("cboDsUnit")->currentText(), "meters");
        // The DR latitude is kept, grey, until "DR L was" is chosen; the new
        // longitude cleared the old zone time of LAN.
        EXPECT_FALSE(box("txtDRLDeg")->isEnabled());
        EXPECT_EQ(box("txtDRLDeg")->Colour(), BoxColour::Locked);
        EXPECT_TRUE(box("txtTime")->text().isEmpty());
        EXPECT_TRUE(form5.findChild<QPushButton*>("cmdNoonSight")->isHidden());

        // An "AH" place selects the artificial horizon and hides the height of eye. An "NH" place
        // selects the natural horizon, shows the height of eye and hides the dip-short distance.
        places->setCurrentRow(1);
        use->click();
        EXPECT_TRUE(option("optHorizonArtificial")->isChecked());
        EXPECT_TRUE(box("txtHE")->isHidden());
        places->setCurrentRow(2);
        use->click();
        EXPECT_TRUE(option("optHorizonNatural")->isChecked());
        EXPECT_FALSE(box("txtHE")->isHidden());
        EXPECT_TRUE(box("txtDsDist")->isHidden());

        // The place reduces: DR L was, with the handed-over latitude.
        form5.findChild<QRadioButton*>("optDRL")->click();
        box("txtHsDeg")->setText("60");
        box("txtTime")->setText("120000");
        // The reduction is called directly, and no message may be raised. The handed-over latitude
        // is used as south negative, -(5 + 7.5/60) = -5.125, and its minutes text is kept as
        // "07.5".
        form5.cmdNoonSight_Click();
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(form5.Variables().DRLat, -(5 + 7.5 / 60));
        EXPECT_EQ(form5.Variables().DRLatMinutesText, "07.5");
    }
    QDir::setCurrent(previous);
}

} // namespace
