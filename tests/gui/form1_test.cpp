// The "Sight Reduction" window driven as a student drives it: clicks into the
// boxes, typed keys, chosen list entries and options, and "Reduce Sight".

#include "core/frame/twips.h"
#include "core/tools/sight_reduction/form1_variables.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/locale.h"
#include "gui/frame/printing.h"
#include "gui/frame/program.h"
#include "gui/tools/sight_reduction/form1.h"
#include "gui/tools/sight_reduction/form22.h"
#include "gui/tools/sight_reduction/form4.h"
#include "tests/core/box_colour_name.h"
#include "tests/core/decimal_separator_scope.h"
#include "tests/core/reference_sights.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::sight_reduction::Form1;
using gui::tools::sight_reduction::Form22;
using gui::tools::sight_reduction::Form4;
using test::ColourName;

/// With VELLOMAR_SCREENSHOTS set to a folder, saves the window's picture
/// there under the name, for looking at.
void SaveShot(QWidget& window, const char* name)
{
    const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

/// The window opened on a fixed date (10 May 2024) with the main window
/// beside it, so that closing it does not end the program.
struct Form1Fixture : ::testing::Test {
    Program program{[] {}};
    Form1* form = nullptr;
    test::DialogCatcher catcher;

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        form = &program.Get<Form1>(WindowId::Form1);
        form->SetToday(QDate(2024, 5, 10));
        Open();
    }

    void Open()
    {
        program.Show(WindowId::Form1);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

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
    gui::frame::CanvasWidget* Canvas() const { return Control<gui::frame::CanvasWidget>("canvas"); }

    /// Clicks an option button near its round box.
    void Select(const char* name)
    {
        QRadioButton* option = Option(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    void Choose(const char* name, const QString& text)
    {
        QComboBox* list = List(name);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
        list->setCurrentIndex(index);
    }

    /// Clicks into the box, selects its text and types the script over it
    /// ("{bs}" is Backspace). False when the click could not bring the focus
    /// (the box that had it refused to be left).
    bool Type(const char* name, const QString& script)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        QString rest = script;
        if (rest.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        while (!rest.isEmpty()) {
            if (rest.startsWith(QStringLiteral("{bs}"))) {
                QTest::keyClick(box, Qt::Key_Backspace);
                rest.remove(0, 4);
            } else {
                QTest::keyClick(box, rest[0].toLatin1());
                rest.remove(0, 1);
            }
        }
        return true;
    }

    /// Tab from the box: true when the focus left it.
    bool TabLeaves(const char* name)
    {
        FieldWidget* box = Box(name);
        QTest::keyClick(box, Qt::Key_Tab);
        return QApplication::focusWidget() != box;
    }

    void ClickReduce() { QTest::mouseClick(Control<QPushButton>("cmdReduce"), Qt::LeftButton); }

    /// The lines printed on the window, top to bottom, as the student reads them.
    std::vector<std::string> Printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Canvas()->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }

    /// A setup step: "opt:NAME" selects an option, "cbo:NAME=TEXT" chooses an
    /// entry, "set:NAME=TEXT" writes a box as a program does.
    void Apply(const std::string& step)
    {
        const std::string kind = step.substr(0, 4);
        const std::string rest = step.substr(4);
        const auto eq = rest.find('=');
        const QString name = QString::fromStdString(rest.substr(0, eq));
        const QString value = eq == std::string::npos ? QString() : QString::fromStdString(rest.substr(eq + 1));
        if (kind == "opt:")
            Select(rest.c_str());
        else if (kind == "cbo:")
            Choose(name.toLatin1().constData(), value);
        else if (kind == "set:")
            EXPECT_TRUE(gui::frame::WriteControl(form, name, value)) << step;
        else
            ADD_FAILURE() << "unknown step " << step;
    }
};

// ---- Opening ------------------------------------------------------------------

TEST_F(Form1Fixture, OpensWithItsDesignValuesAndNoMessage)
{
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sight Reduction"));

    const std::map<const char*, const char*> lists = {
        {"cboDay", "10"},     {"cboMonth", "May"}, {"cboWE", "fast"},    {"cboZDm", "00"},
        {"cboBody", "Sun L.L."}, {"cboPolaris", "Latitude by altitude of Polaris"},
        {"cboL", "N"},        {"cboLo", "W"},      {"cboIE", "on the arc"}, {"cboHE", "ft"},
        {"cboDsUnit", "yards"}, {"cboTemperature", "F"}, {"cboPressure", "in Hg"},
    };
    for (const auto& [name, text] : lists)
        EXPECT_EQ(List(name)->currentText().toStdString(), text) << name;
    EXPECT_EQ(List("cboMonth")->currentData().toInt(), 5);
    EXPECT_EQ(List("cboBody")->currentData().toInt(), 64);
    EXPECT_EQ(List("cboBody")->count(), 66);
    EXPECT_EQ(List("cboDay")->count(), 31);

    const std::map<const char*, const char*> boxes = {
        {"txtYear", "2024"}, {"txtTime", ""}, {"txtWEMin", ""}, {"txtWESec", ""}, {"txtZDh", "+0"},
        {"txtSightNo", ""}, {"txtLDeg", ""}, {"txtLMin", ""}, {"txtLoDeg", ""}, {"txtLoMin", ""},
        {"txtHsDeg", ""}, {"txtHsMin", ""}, {"txtHsSec", ""}, {"txtIEdeg", ""}, {"txtIEmin", ""},
        {"txtIESec", ""}, {"txtHE", ""}, {"txtDsDist", ""}, {"txtTemperature", "50"}, {"txtPressure", "29.83"},
    };
    for (const auto& [name, text] : boxes) {
        EXPECT_EQ(Box(name)->text().toStdString(), text) << name;
        EXPECT_NE(Box(name)->Colour(), BoxColour::Red) << name;
    }
    EXPECT_FALSE(Box("txtZDh")->isEnabled());

    for (const char* name : {"optZDAuto", "optHsDMm", "optHorizonNatural", "optStdTPYes", "optHoSRForm"})
        EXPECT_TRUE(Option(name)->isChecked()) << name;
    EXPECT_FALSE(Control<QCheckBox>("chkDST")->isChecked());

    for (const char* name : {"cboPolaris", "lblZDh", "cboZDm", "lblZDm", "txtHsSec", "lblHsSec", "txtIESec",
                             "lblIEsec", "lblDsDist", "txtDsDist", "cboDsUnit", "lblTemperature", "txtTemperature",
                             "lblTempDeg", "cboTemperature", "lblPressure", "txtPressure", "cboPressure", "lblM",
                             "lblSmallm", "cmdSave", "cmdFix", "cmdMerDiag"})
        EXPECT_TRUE(Control<QWidget>(name)->isHidden()) << name;
    for (const char* name : {"cmdEqT", "cmdReduce", "cmdPrint", "txtHE", "Line1", "Line14"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;

    EXPECT_TRUE(Canvas()->Record().Ops().empty());
}

TEST_F(Form1Fixture, ControlsStandAtTheirPlacesWithTheirTips)
{
    struct Placed {
        const char* name;
        int leftTwips, topTwips, widthTwips;
        const char* tip;
    };
    const Placed placed[] = {
        {"txtYear", 2900, 30, 495, "Range 1901 to 2099"},
        {"txtTime", 1320, 360, 735, "Range 000000 to 235959"},
        {"txtZDh", 480, 1440, 375, "Range -13 to +12.  Lo E is -."},
        {"txtLDeg", 4320, 1080, 375, "Range 0 to 90"},
        {"cboBody", 4560, 360, 1455, ""},
        {"cmdReduce", 3600, 2100, 2415, ""},
        {"txtHsMin", 7320, 225, 495, "Range 0 to 59.9 (DM.m) or 59 (DMS)"},
        {"txtPressure", 8400, 2000, 615, "Range 28 to 32 (in Hg) or 950 to 1100 (mb)"},
        {"cmdMerDiag", 8520, 8040, 1455, ""},
        {"chkDST", 2040, 1470, 255, "Check if Dayslight Saving is in effect"},
    };
    for (const Placed& p : placed) {
        QWidget* w = Control<QWidget>(p.name);
        const QPoint at = w->mapTo(form, QPoint(0, 0));
        EXPECT_EQ(at, QPoint(core::frame::TwipsToPixels(p.leftTwips), core::frame::TwipsToPixels(p.topTwips)))
            << p.name;
        EXPECT_EQ(w->width(), core::frame::TwipsToPixels(p.widthTwips)) << p.name;
        EXPECT_EQ(w->toolTip().toStdString(), p.tip) << p.name;
    }
    // Options sit at their window places although a frame holds them.
    EXPECT_EQ(Option("optHorizonDipShort")->mapTo(form, QPoint(0, 0)), QPoint(604, 56));
    EXPECT_EQ(Option("optHsDMS")->mapTo(form, QPoint(0, 0)), QPoint(552, 0));
    EXPECT_EQ(Control<QLabel>("lblZDAutoManual")->toolTip(), QStringLiteral("Zone Description "));
    EXPECT_EQ(Control<QPushButton>("cmdEqT")->toolTip(), QStringLiteral("Press and hold to see \"other\" sun and EqT"));
}

TEST(Form1Opening, ASystemYearOutOfRangeShowsOneMessageAndLeavesTheYearRed)
{
    Program program{[] {}};
    test::DialogCatcher catcher;
    auto& form = program.Get<Form1>(WindowId::Form1);
    form.SetToday(QDate(1900, 3, 1));
    program.Show(WindowId::Form1);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    auto* year = form.findChild<FieldWidget*>("txtYear");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), QStringLiteral("1900"));
    EXPECT_EQ(year->Colour(), BoxColour::Red);
}

// ---- Field rules ----------------------------------------------------------------

struct RuleCase {
    const char* name;
    std::vector<std::string> setup;
    const char* box;
    const char* typed;
    const char* text;
    BoxColour colour;
    QStringList messages;
    int beeps;
    bool leaves;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class Form1Rules : public Form1Fixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Form1Rules, FilterMarkAndLeave)
{
    const RuleCase& c = GetParam();
    for (const std::string& step : c.setup)
        Apply(step);
    catcher.Clear();
    ASSERT_TRUE(Type(c.box, QString::fromLatin1(c.typed)));
    FieldWidget* box = Box(c.box);
    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_STREQ(ColourName(box->Colour()), ColourName(c.colour));
    EXPECT_EQ(catcher.Texts(), c.messages);
    EXPECT_EQ(catcher.Beeps(), c.beeps);
    EXPECT_EQ(TabLeaves(c.box), c.leaves);
}

const QStringList kNone;
const QStringList kOutOfRange{"Out of Range"};

INSTANTIATE_TEST_SUITE_P(Boxes, Form1Rules, ::testing::Values(
    RuleCase{"year 1900 red, kept", {}, "txtYear", "1900", "1900", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"year of three digits kept silently", {}, "txtYear", "190", "190", BoxColour::Normal, kNone, 0, false},
    RuleCase{"year 2099 in range", {}, "txtYear", "2099", "2099", BoxColour::Normal, kNone, 0, true},
    RuleCase{"year digit by digit runs the date check at the fourth",
             {"cbo:cboDay=29", "cbo:cboMonth=Feb"}, "txtYear", "2001", "2001", BoxColour::Normal,
             {"Invalid date"}, 0, true},
    RuleCase{"year takes digits only", {}, "txtYear", "20a24", "2024", BoxColour::Normal, kNone, 1, true},
    RuleCase{"time of four digits kept silently", {}, "txtTime", "1234", "1234", BoxColour::Normal, kNone, 0, false},
    RuleCase{"time with minutes 60 red", {}, "txtTime", "126000", "126000", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"time 235959 in range", {}, "txtTime", "235959", "235959", BoxColour::Normal, kNone, 0, true},
    RuleCase{"emptied time may be left", {}, "txtTime", "12{bs}{bs}", "", BoxColour::Normal, kNone, 0, true},
    RuleCase{"watch error minutes: one digit, no leave check", {}, "txtWEMin", "x9", "9", BoxColour::Normal, kNone, 1, true},
    RuleCase{"watch error seconds 60 red", {}, "txtWESec", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"manual zone -14 red", {"opt:optZDManual"}, "txtZDh", "-14", "-14", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"manual zone +12 in range", {"opt:optZDManual"}, "txtZDh", "+12", "+12", BoxColour::Normal, kNone, 0, true},
    RuleCase{"manual zone: a sign after a digit beeps", {"opt:optZDManual"}, "txtZDh", "5-", "5", BoxColour::Normal, kNone, 1, true},
    RuleCase{"sight number: digits only, no check", {}, "txtSightNo", "9.9", "99", BoxColour::Normal, kNone, 1, true},
    RuleCase{"latitude 91 red", {}, "txtLDeg", "91", "91", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"latitude 90 with minutes red but may be left", {"set:txtLMin=30"}, "txtLDeg", "90", "90",
             BoxColour::Red, kOutOfRange, 0, true},
    RuleCase{"latitude minutes 60 red", {}, "txtLMin", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"latitude minutes: one point", {}, "txtLMin", "5..9", "5.9", BoxColour::Normal, kNone, 1, true},
    RuleCase{"longitude 181 red", {}, "txtLoDeg", "181", "181", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"hs 141 red", {}, "txtHsDeg", "141", "141", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"hs minutes 59.9 in DM.m", {}, "txtHsMin", "59.9", "59.9", BoxColour::Normal, kNone, 0, true},
    RuleCase{"hs minutes 60 red in DM.m", {}, "txtHsMin", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"hs minutes: no point in DMS", {"opt:optHsDMS"}, "txtHsMin", "5.9", "59", BoxColour::Normal, kNone, 1, true},
    RuleCase{"hs minutes 60 red in DMS", {"opt:optHsDMS"}, "txtHsMin", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"hs seconds 60 red", {"opt:optHsDMS"}, "txtHsSec", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"IE degrees one digit", {}, "txtIEdeg", "x9", "9", BoxColour::Normal, kNone, 1, true},
    RuleCase{"IE minutes 60 red in DMS", {"opt:optHsDMS"}, "txtIEmin", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"IE seconds 60 red", {"opt:optHsDMS"}, "txtIESec", "60", "60", BoxColour::Red, kOutOfRange, 0, false},
    RuleCase{"height of eye: decimal filter only", {}, "txtHE", "-12.5.", "12.5", BoxColour::Normal, kNone, 2, true},
    RuleCase{"dip-short distance: decimal filter only", {"opt:optHorizonDipShort"}, "txtDsDist", "1.5.0", "1.50",
             BoxColour::Normal, kNone, 1, true},
    RuleCase{"temperature 131 F red, may be left", {"opt:optStdTPNo"}, "txtTemperature", "131", "131",
             BoxColour::Red, kOutOfRange, 0, true},
    RuleCase{"temperature -41 F red", {"opt:optStdTPNo"}, "txtTemperature", "-41", "-41", BoxColour::Red,
             kOutOfRange, 0, true},
    RuleCase{"temperature: no plus, minus only first", {"opt:optStdTPNo"}, "txtTemperature", "+5-.5", "5.5",
             BoxColour::Normal, kNone, 2, true},
    RuleCase{"temperature 60 C red", {"opt:optStdTPNo", "cbo:cboTemperature=C"}, "txtTemperature", "60", "60",
             BoxColour::Red, kOutOfRange, 0, true},
    RuleCase{"pressure 27 in Hg red, may be left", {"opt:optStdTPNo"}, "txtPressure", "27", "27", BoxColour::Red,
             kOutOfRange, 0, true},
    RuleCase{"pressure in mbar: no point, 1013 in range", {"opt:optStdTPNo", "cbo:cboPressure=mbar"}, "txtPressure",
             "10.13", "1013", BoxColour::Normal, kNone, 1, true}));

TEST_F(Form1Fixture, DegreesAtTheLimitLockTheirMinutesAndTheLongitudeSetsTheZone)
{
    ASSERT_TRUE(Type("txtLDeg", "90"));
    EXPECT_FALSE(Box("txtLMin")->isEnabled());
    EXPECT_EQ(Box("txtLMin")->Colour(), BoxColour::Locked);
    ASSERT_TRUE(Type("txtLDeg", "9"));
    EXPECT_TRUE(Box("txtLMin")->isEnabled());
    EXPECT_EQ(Box("txtLMin")->Colour(), BoxColour::Normal);

    ASSERT_TRUE(Type("txtLoDeg", "180"));
    EXPECT_FALSE(Box("txtLoMin")->isEnabled());
    EXPECT_EQ(Box("txtZDh")->text(), QStringLiteral("+12"));
    Choose("cboLo", "E");
    EXPECT_EQ(Box("txtZDh")->text(), QStringLiteral("-12"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form1Fixture, ARefusedBoxKeepsTheReduceButtonFromActing)
{
    ASSERT_TRUE(Type("txtYear", "1900"));
    catcher.Clear();
    ClickReduce();
    EXPECT_EQ(QApplication::focusWidget(), Box("txtYear"));
    EXPECT_EQ(form->Variables().FlagSRFLoCNASR, 0);
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

// The print button takes no focus, and is stopped all the same.
TEST_F(Form1Fixture, ARefusedBoxKeepsThePrintButtonFromActing)
{
    gui::frame::Printing& printer = program.Printer();
    if (printer.ApplicationPrinter() != gui::frame::Printing::PdfFileEntry())
        GTEST_SKIP() << "a real printer is installed; a print would reach it";
    int prints = 0;
    printer.askPdfFileName = [&prints](QWidget*) {
        ++prints;
        return QString();  // cancelled: nothing is written
    };
    ASSERT_TRUE(Type("txtLMin", "60"));
    ASSERT_EQ(catcher.Texts(), kOutOfRange);
    auto* print = Control<QAbstractButton>("cmdPrint");
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(prints, 0) << "the window printed while a box refused to be left";
    EXPECT_EQ(QApplication::focusWidget(), Box("txtLMin"));

    QTest::keyClick(Box("txtLMin"), Qt::Key_Backspace);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(prints, 1);
}

// ---- Option groups and lists ----------------------------------------------------

struct ModeCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class Form1Modes : public Form1Fixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Form1Modes, OptionsShowAndHideTheirControls)
{
    for (const std::string& step : GetParam().steps)
        Apply(step);
    for (const char* name : GetParam().shown)
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name << " should be shown";
    for (const char* name : GetParam().hidden)
        EXPECT_TRUE(Control<QWidget>(name)->isHidden()) << name << " should be hidden";
}

INSTANTIATE_TEST_SUITE_P(Groups, Form1Modes, ::testing::Values(
    ModeCase{"zone Manual", {"opt:optZDManual"}, {"txtZDh", "lblZDh", "cboZDm", "lblZDm"}, {}},
    ModeCase{"zone Manual then Auto", {"opt:optZDManual", "opt:optZDAuto"}, {"txtZDh"}, {"lblZDh", "cboZDm", "lblZDm"}},
    ModeCase{"DMS", {"opt:optHsDMS"}, {"txtHsSec", "lblHsSec", "txtIESec", "lblIEsec"}, {}},
    ModeCase{"DMS then DM.m", {"opt:optHsDMS", "opt:optHsDMm"}, {}, {"txtHsSec", "lblHsSec", "txtIESec", "lblIEsec"}},
    ModeCase{"artificial horizon", {"opt:optHorizonArtificial"}, {},
             {"lblHE", "txtHE", "cboHE", "lblDsDist", "txtDsDist", "cboDsUnit"}},
    ModeCase{"dip short", {"opt:optHorizonDipShort"}, {"lblHE", "txtHE", "cboHE", "lblDsDist", "txtDsDist", "cboDsUnit"}, {}},
    ModeCase{"dip short then natural", {"opt:optHorizonDipShort", "opt:optHorizonNatural"}, {"lblHE", "txtHE", "cboHE"},
             {"lblDsDist", "txtDsDist", "cboDsUnit"}},
    ModeCase{"non-standard atmosphere", {"opt:optStdTPNo"},
             {"lblTemperature", "txtTemperature", "lblTempDeg", "cboTemperature", "lblPressure", "txtPressure",
              "cboPressure"}, {}},
    ModeCase{"standard atmosphere again", {"opt:optStdTPNo", "opt:optStdTPYes"}, {},
             {"lblTemperature", "txtTemperature", "lblTempDeg", "cboTemperature", "lblPressure", "txtPressure",
              "cboPressure"}},
    ModeCase{"Polaris", {"cbo:cboBody=Polaris"}, {"cboPolaris", "txtLDeg", "txtLMin", "cboL"}, {}},
    ModeCase{"Polaris then another body", {"cbo:cboBody=Polaris", "cbo:cboBody=Vega"}, {"txtLDeg"}, {"cboPolaris"}}));

TEST_F(Form1Fixture, SwitchingTheFormatEmptiesTheMinutesAndSeconds)
{
    Select("optHsDMS");
    for (const char* name : {"txtHsMin", "txtIEmin", "txtHsSec", "txtIESec"})
        ASSERT_TRUE(Type(name, "30")) << name;
    Select("optHsDMm");
    EXPECT_EQ(Box("txtHsMin")->text(), QString());
    EXPECT_EQ(Box("txtIEmin")->text(), QString());
    // The hidden seconds keep their text; the reduction ignores them.
    EXPECT_EQ(Box("txtHsSec")->text(), QStringLiteral("30"));
    ASSERT_TRUE(Type("txtHsMin", "12.5"));
    Select("optHsDMS");
    for (const char* name : {"txtHsMin", "txtIEmin", "txtHsSec", "txtIESec"})
        EXPECT_EQ(Box(name)->text(), QString()) << name;
}

TEST_F(Form1Fixture, TheStandardAtmosphereComesBackWithoutAMessage)
{
    Select("optStdTPNo");
    Choose("cboPressure", "mbar");  // 29.83 is no pressure in mbar
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Red);
    ASSERT_TRUE(Type("txtPressure", "1013"));
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Normal);
    catcher.Clear();
    Choose("cboPressure", "in Hg");  // the same 1013 tested again, no conversion
    EXPECT_EQ(catcher.Texts(), kOutOfRange);
    EXPECT_EQ(Box("txtPressure")->text(), QStringLiteral("1013"));
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Red);
    Choose("cboPressure", "mbar");
    Choose("cboTemperature", "C");  // 50 C is in range
    EXPECT_EQ(Box("txtTemperature")->Colour(), BoxColour::Normal);
    ASSERT_TRUE(Type("txtTemperature", "-45"));
    EXPECT_EQ(Box("txtTemperature")->Colour(), BoxColour::Red);

    catcher.Clear();
    Select("optStdTPYes");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Box("txtTemperature")->text(), QStringLiteral("50"));
    EXPECT_EQ(List("cboTemperature")->currentText(), QStringLiteral("F"));
    EXPECT_EQ(Box("txtPressure")->text(), QStringLiteral("29.83"));
    EXPECT_EQ(List("cboPressure")->currentText(), QStringLiteral("in Hg"));
    EXPECT_EQ(Box("txtTemperature")->Colour(), BoxColour::Normal);
    EXPECT_EQ(Box("txtPressure")->Colour(), BoxColour::Normal);
}

TEST_F(Form1Fixture, PolarisStartsInTheLatitudeModeAfterAnotherBody)
{
    Choose("cboBody", "Polaris");
    Choose("cboPolaris", "Full reduction of Polaris sight");
    Choose("cboBody", "Kochab");
    Choose("cboBody", "Polaris");
    EXPECT_EQ(List("cboPolaris")->currentText(), QStringLiteral("Latitude by altitude of Polaris"));
}

TEST_F(Form1Fixture, ManualThenAutoPutsTheZoneBackToTheLongitude)
{
    ASSERT_TRUE(Type("txtLoDeg", "75"));
    EXPECT_EQ(Box("txtZDh")->text(), QStringLiteral("+5"));
    Select("optZDManual");
    EXPECT_TRUE(Box("txtZDh")->isEnabled());
    ASSERT_TRUE(Type("txtZDh", "+4"));
    Choose("cboZDm", "30");
    ASSERT_TRUE(Type("txtLoDeg", "90"));  // Manual: the zone stays as typed
    EXPECT_EQ(Box("txtZDh")->text(), QStringLiteral("+4"));
    Select("optZDAuto");
    EXPECT_EQ(Box("txtZDh")->text(), QStringLiteral("+6"));
    EXPECT_FALSE(Box("txtZDh")->isEnabled());
    EXPECT_EQ(List("cboZDm")->currentText(), QStringLiteral("00"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

/// The automatic zone description for longitudes written as the favourite
/// places write them: degrees, minutes, then the E/W letter.
struct ZoneCase {
    const char* loDeg;
    const char* loMin;
    const char* name;
    const char* zone;
    double lo;
    friend void PrintTo(const ZoneCase& c, std::ostream* os)
    {
        *os << c.loDeg << " " << c.loMin << " " << c.name;
    }
};

class Form1AutoZone : public Form1Fixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(Form1AutoZone, FollowsTheLongitude)
{
    const ZoneCase& c = GetParam();
    for (const auto& [name, text] : {std::pair{"txtLoDeg", c.loDeg}, {"txtLoMin", c.loMin}, {"cboLo", c.name}})
        EXPECT_TRUE(gui::frame::WriteControl(form, QString::fromLatin1(name), QString::fromLatin1(text))) << name;
    EXPECT_EQ(Box("txtZDh")->text().toStdString(), c.zone);
    EXPECT_NEAR(form->Variables().Lo, c.lo, 1e-12);
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Longitudes, Form1AutoZone, ::testing::Values(
    ZoneCase{"  7", "30.0", "E", "-1", 7.5},
    ZoneCase{"  7", "29.9", "E", "-0", 7 + 29.9 / 60},
    ZoneCase{"  7", "30.0", "W", "+1", 7.5},
    ZoneCase{"  7", "29.9", "W", "+0", 7 + 29.9 / 60},
    ZoneCase{"172", "30.0", "E", "-12", 172.5},
    ZoneCase{"180", "00.0", "W", "+12", 180},
    ZoneCase{"", "", "E", "-0", 0}));

TEST_F(Form1Fixture, AnImpossibleDateIsToldAtOnceAndKeptUntilTheNextReduction)
{
    Choose("cboMonth", "Apr");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Choose("cboDay", "31");
    EXPECT_EQ(catcher.Texts(), QStringList{"Invalid date"});
    EXPECT_EQ(form->Variables().FlagInvalidDate, -1);
    catcher.Clear();
    Choose("cboMonth", "May");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(form->Variables().FlagInvalidDate, -1);
}

// ---- Reduce Sight -------------------------------------------------------------------

using ReferenceSight = reference::Sight;

// The reference sights were made by tools/sight_reduction_reference.py: the
// almanac values at the whole hours from python3-ephem (Sun, Moon, planets)
// and python3-erfa (sidereal time, stars), then reduced by hand as on the
// printed form.
std::vector<ReferenceSight> ReadReferenceSights()
{
    return reference::ReadSights("sight_reduction_reference.txt",
                                 "# sight reduction reference: almanac from python3-ephem");
}

/// An angle as printed, "-0°20.0'" or "36°15.6'S", in signed minutes of arc
/// (S and E negative); nullopt when the text is not such an angle.
std::optional<double> PrintedArcmin(const QString& text)
{
    static const QRegularExpression angle(QStringLiteral("^(-?)(\\d+)\u00B0(\\d\\d\\.\\d)'([NSEW]?)$"));
    const auto m = angle.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    double arcmin = m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
    if (!m.captured(1).isEmpty() || m.captured(4) == "S" || m.captured(4) == "E")
        arcmin = -arcmin;
    return arcmin;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// The results as the law-of-cosines block under the written form prints
/// them, read back from its lines.
struct LocBlock {
    double hcArcmin = 0, hoArcmin = 0;      ///< signed
    double aNm = 0;                         ///< positive away
    int zn = -1;                            ///< whole degrees
    double eplArcmin = 0, eploArcmin = 0;   ///< north and west positive
};

/// The block under its heading "INTERCEPT and AZIMUTH by the LAW of COSINES
/// METHOD": its "Hc", "Ho", " a ... Zn" and "EP L ... EP Lo" lines. nullopt
/// (with a failure naming the line) when the heading or a line is missing
/// or unreadable.
std::optional<LocBlock> ReadLocBlock(const std::vector<std::string>& lines)
{
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("INTERCEPT and AZIMUTH by the LAW of COSINES METHOD") != std::string::npos;
    });
    if (heading == lines.end()) {
        ADD_FAILURE() << "no law-of-cosines block in:\n" << Joined(lines);
        return std::nullopt;
    }
    const auto after = [&](const QRegularExpression& re) {
        for (auto it = heading; it != lines.end(); ++it) {
            const auto m = re.match(QString::fromStdString(*it));
            if (m.hasMatch())
                return m;
        }
        ADD_FAILURE() << "no line " << re.pattern().toStdString() << " in:\n" << Joined(lines);
        return QRegularExpressionMatch();
    };
    static const QRegularExpression hcLine(QStringLiteral("^Hc +(\\S+)$"));
    static const QRegularExpression hoLine(QStringLiteral("^Ho +(\\S+)$"));
    static const QRegularExpression aLine(QStringLiteral(
        "^ a +(\\d+\\.\\d) nm(?: ([TA])  (?:Ho > Hc\\.\\.\\.\\.Toward|Hc > Ho\\.\\.\\.\\.Away))? +Zn (\\d\\d\\d)\u00B0$"));
    static const QRegularExpression epLine(QStringLiteral("^EP L (\\S+) +EP Lo (\\S+)$"));
    const auto hc = after(hcLine), ho = after(hoLine), a = after(aLine), ep = after(epLine);
    if (!hc.hasMatch() || !ho.hasMatch() || !a.hasMatch() || !ep.hasMatch())
        return std::nullopt;

    LocBlock block;
    const auto hcArcmin = PrintedArcmin(hc.captured(1)), hoArcmin = PrintedArcmin(ho.captured(1));
    const auto epl = PrintedArcmin(ep.captured(1)), eplo = PrintedArcmin(ep.captured(2));
    if (!hcArcmin || !hoArcmin || !epl || !eplo) {
        ADD_FAILURE() << "unreadable angle in:\n" << Joined(lines);
        return std::nullopt;
    }
    block.hcArcmin = *hcArcmin;
    block.hoArcmin = *hoArcmin;
    block.eplArcmin = *epl;
    block.eploArcmin = *eplo;  // the printed EP longitude is west positive like the reference's
    block.aNm = a.captured(1).toDouble() * (a.captured(2) == QStringLiteral("T") ? -1 : 1);
    // A nonzero intercept always says which way.
    if (block.aNm != 0 && a.captured(2).isEmpty()) {
        ADD_FAILURE() << "intercept without direction: " << a.captured(0).toStdString();
        return std::nullopt;
    }
    block.zn = a.captured(3).toInt();
    return block;
}

/// Types a reference sight into the window as a student would: the options
/// first (some of them empty boxes), then the lists, then every box shown.
void EnterSight(Form1Fixture& f, const std::map<std::string, std::string>& e)
{
    const auto entry = [&e](const char* key) {
        const auto it = e.find(key);
        return it == e.end() ? std::string() : it->second;
    };
    f.Select(entry("optZDManual") == "1" ? "optZDManual" : "optZDAuto");
    f.Select(entry("optHsDMS") == "1" ? "optHsDMS" : "optHsDMm");
    const std::string horizon = entry("horizon");
    f.Select(horizon == "DipShort" ? "optHorizonDipShort" : horizon == "Artificial" ? "optHorizonArtificial"
                                                                                      : "optHorizonNatural");
    f.Select(entry("optStdTPYes") == "0" ? "optStdTPNo" : "optStdTPYes");

    f.Choose("cboDay", QString::fromStdString(entry("cboDay")));
    f.List("cboMonth")->setCurrentIndex(std::stoi(entry("cboMonth")) - 1);
    for (const char* name : {"cboWE", "cboBody", "cboL", "cboLo", "cboIE", "cboHE", "cboDsUnit", "cboTemperature",
                             "cboPressure"})
        f.Choose(name, QString::fromStdString(entry(name)));
    if (entry("optZDManual") == "1")
        f.Choose("cboZDm", QString::fromStdString(entry("cboZDm")));
    auto* dst = f.Control<QCheckBox>("chkDST");
    if (dst->isChecked() != (entry("chkDST") == "1"))
        QTest::mouseClick(dst, Qt::LeftButton, {}, QPoint(6, dst->height() / 2));
    EXPECT_EQ(f.List("cboBody")->currentData().toInt(), std::stoi(entry("Body")));

    for (const char* name : {"txtYear", "txtTime", "txtWEMin", "txtWESec", "txtZDh", "txtLDeg", "txtLMin",
                             "txtLoDeg", "txtLoMin", "txtHsDeg", "txtHsMin", "txtHsSec", "txtIEdeg", "txtIEmin",
                             "txtIESec", "txtHE", "txtDsDist", "txtTemperature", "txtPressure"}) {
        FieldWidget* box = f.Box(name);
        const QString value = QString::fromStdString(entry(name));
        if (box->isHidden() || !box->isEnabled()) {
            // The standard atmosphere and the Auto zone are the window's own.
            continue;
        }
        EXPECT_TRUE(f.Type(name, value)) << "could not click into " << name;
        EXPECT_EQ(box->text(), value) << name;
    }
    if (entry("optHoSRForm") == "0")
        f.Select("optHoParameters");
}

// Ho, Hc and the EP print to 0.1' and the hand working agrees with the
// unrounded reduction within 0.05', so the printed minutes lie within 0.1'
// of the reference; the intercept (0.1 nm) and Zn (whole degrees) print as
// the hand working rounds them.
constexpr double kPrintedTenthArcmin = 0.1 + 1e-9;
constexpr double kSameRoundedValue = 1e-9;

TEST_F(Form1Fixture, ReferenceSightsTypedAndReducedPrintTheHandWorking)
{
    const std::vector<ReferenceSight> sights = ReadReferenceSights();
    ASSERT_EQ(sights.size(), 6u);  // a star, Sun L.L., Moon U.L., Venus, a DMS star, Jupiter dip short
    for (const ReferenceSight& sight : sights) {
        SCOPED_TRACE(sight.name);
        form->close();
        Open();
        EnterSight(*this, sight.entries);
        catcher.Clear();
        ClickReduce();
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();

        const auto& e = sight.expect;
        const std::optional<LocBlock> loc = ReadLocBlock(Printed());
        ASSERT_TRUE(loc);
        EXPECT_NEAR(loc->hoArcmin, e.at("HoArcmin"), kPrintedTenthArcmin);
        EXPECT_NEAR(loc->hcArcmin, e.at("HcArcmin"), kPrintedTenthArcmin);
        EXPECT_NEAR(loc->eplArcmin, e.at("EPLArcmin"), kPrintedTenthArcmin);
        EXPECT_NEAR(loc->eploArcmin, e.at("EPLoArcmin"), kPrintedTenthArcmin);
        EXPECT_EQ(loc->zn, static_cast<int>(e.at("ZN")));
        EXPECT_NEAR(loc->aNm, e.at("a"), kSameRoundedValue);

        // The public results other windows read.
        const auto& v = form->Variables();
        EXPECT_EQ(v.FlagSRFLoCNASR, -1);
        EXPECT_EQ(v.ZN, e.at("ZN"));
        EXPECT_NEAR(v.Hc * 60, e.at("HcArcmin"), 0.05);
        EXPECT_FALSE(Control<QPushButton>("cmdSave")->isHidden());
        EXPECT_FALSE(Control<QPushButton>("cmdMerDiag")->isHidden());
        EXPECT_TRUE(Control<QPushButton>("cmdMerDiag")->isEnabled());
    }
}

/// A complete Sun sight typed into the window.
void EnterSunSight(Form1Fixture& f)
{
    f.Choose("cboDay", "21");
    f.Choose("cboMonth", "Jun");
    ASSERT_TRUE(f.Type("txtTime", "111530"));
    ASSERT_TRUE(f.Type("txtLDeg", "41"));
    ASSERT_TRUE(f.Type("txtLMin", "12.3"));
    ASSERT_TRUE(f.Type("txtLoDeg", "70"));
    ASSERT_TRUE(f.Type("txtLoMin", "05.6"));
    ASSERT_TRUE(f.Type("txtHsDeg", "64"));
    ASSERT_TRUE(f.Type("txtHsMin", "24.6"));
    ASSERT_TRUE(f.Type("txtHE", "9"));
}

TEST_F(Form1Fixture, ARefusedReductionShowsItsMessageAndKeepsTheResults)
{
    EnterSunSight(*this);
    ClickReduce();
    ASSERT_TRUE(catcher.Texts().isEmpty());
    const std::vector<std::string> before = Printed();
    const double hc = form->Variables().Hc;
    ASSERT_TRUE(ReadLocBlock(before));

    // IE off the arc read with a degree figure of 0.
    Choose("cboIE", "off the arc (rdg.)");
    ASSERT_TRUE(Type("txtHsDeg", "30"));
    ClickReduce();
    EXPECT_EQ(catcher.Texts(), QStringList{"For IE off the arc (rdg.), degree value cannot be zero."});
    EXPECT_EQ(Printed(), before);
    EXPECT_EQ(form->Variables().Hc, hc);

    // Dip short without a distance: the caret lands in the distance box.
    Choose("cboIE", "on the arc");
    Select("optHorizonDipShort");
    catcher.Clear();
    ClickReduce();
    EXPECT_EQ(catcher.Texts(), QStringList{"You must enter a non-zero value for Ds distance"});
    EXPECT_EQ(QApplication::focusWidget(), Box("txtDsDist"));
    EXPECT_EQ(Printed(), before);
}

/// The index correction as the form prints it, "(+) 2°00.0'", and Ho.
std::pair<std::string, double> PrintedIndexCorrectionAndHo(Form1Fixture& f)
{
    static const QRegularExpression icItem(QStringLiteral("IC +(\\([-+ ]\\) +\\S+)"));
    std::string ic;
    const std::vector<std::string> lines = f.Printed();
    for (const std::string& line : lines) {
        const auto m = icItem.match(QString::fromStdString(line));
        if (m.hasMatch())
            ic = m.captured(1).toStdString();
    }
    const std::optional<LocBlock> loc = ReadLocBlock(lines);
    return {ic, loc ? loc->hoArcmin : std::nan("")};
}

// A reading off the arc of d°00.0' is the correction 60 d - 0, one tenth more
// than d°00.1'; each gives what its value read on the arc's other side gives.
TEST_F(Form1Fixture, AReadingOffTheArcOfWholeDegreesIsATenthAboveTheNextMinute)
{
    EnterSunSight(*this);
    struct Entry {
        const char* ie;
        const char* deg;
        const char* min;
    };
    const auto reduce = [this](const Entry& e) {
        Choose("cboIE", QString::fromLatin1(e.ie));
        EXPECT_TRUE(Type("txtIEdeg", QString::fromLatin1(e.deg)));
        EXPECT_TRUE(Type("txtIEmin", QString::fromLatin1(e.min)));
        ClickReduce();
        return PrintedIndexCorrectionAndHo(*this);
    };
    const auto wholeReading = reduce({"off the arc (rdg.)", "2", "00.0"});
    const auto nextReading = reduce({"off the arc (rdg.)", "2", "00.1"});
    EXPECT_EQ(wholeReading.first, "(+) 2\u00B000.0'");
    EXPECT_EQ(nextReading.first, "(+) 1\u00B059.9'");
    EXPECT_NEAR(wholeReading.second - nextReading.second, 0.1, 0.1 + 1e-9);

    EXPECT_EQ(reduce({"off the arc (val.)", "2", "00.0"}), wholeReading);
    EXPECT_EQ(reduce({"off the arc (val.)", "1", "59.9"}), nextReading);
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();
}

// A student whose locale writes decimals with a comma reads the work form so:
// every number printed by a pattern takes the locale's separator, and the
// entry boxes, which read "." whatever the locale, keep theirs.
TEST_F(Form1Fixture, TheWorkFormPrintsTheLocalesDecimalSeparator)
{
    EnterSunSight(*this);
    ClickReduce();
    const std::vector<std::string> pointLines = Printed();
    ASSERT_TRUE(ReadLocBlock(pointLines));

    test::DecimalSeparatorScope restore(".");
    gui::frame::UseLocaleDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    ClickReduce();
    const std::vector<std::string> commaLines = Printed();
    ASSERT_EQ(commaLines.size(), pointLines.size());
    static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
    int decimals = 0;
    for (std::size_t i = 0; i < pointLines.size(); ++i) {
        QString expected = QString::fromStdString(pointLines[i]);
        decimals += static_cast<int>(expected.count(decimalPoint));
        expected.replace(decimalPoint, QStringLiteral("\\1,\\2"));
        // The upper limb's "UL ( -30.0'" is the form's own text, not a number.
        expected.replace(QStringLiteral("UL ( -30,0'"), QStringLiteral("UL ( -30.0'"));
        EXPECT_EQ(commaLines[i], expected.toStdString());
    }
    EXPECT_GT(decimals, 20) << "the form printed few decimals to compare";
    EXPECT_NE(Joined(commaLines).find("41\u00B012,3'N"), std::string::npos) << Joined(commaLines);
    EXPECT_EQ(Box("txtLMin")->text(), QStringLiteral("12.3"));
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();
    SaveShot(*form, "Form1-comma-locale");
}

TEST_F(Form1Fixture, ATemperatureOutOfRangeWarnsAndTheSightIsReducedWithIt)
{
    EnterSunSight(*this);
    Select("optStdTPNo");
    ASSERT_TRUE(Type("txtTemperature", "131"));
    // The box's own check marked it; the reduction's warning marks it again.
    Box("txtTemperature")->SetColour(BoxColour::Normal);
    catcher.Clear();
    ClickReduce();
    EXPECT_EQ(catcher.Texts(), kOutOfRange);
    EXPECT_EQ(Box("txtTemperature")->Colour(), BoxColour::Red);
    EXPECT_TRUE(ReadLocBlock(Printed()));
    EXPECT_NEAR(form->Variables().TempC, (131.0 - 32) * 5 / 9, 1e-9);
}

TEST_F(Form1Fixture, ChoosingAPresentationReducesAgainAtOnce)
{
    EnterSunSight(*this);
    Select("optHoParameters");
    EXPECT_TRUE(Option("optHoParameters")->isChecked());
    EXPECT_FALSE(Option("optHoSRForm")->isChecked());
    // The other groups keep their choices.
    for (const char* name : {"optZDAuto", "optHsDMm", "optHorizonNatural", "optStdTPYes"})
        EXPECT_TRUE(Option(name)->isChecked()) << name;
    EXPECT_EQ(form->Variables().FlagSRFLoCNASR, -1);
    // The ALTITUDE block now names the corrections themselves.
    const std::vector<std::string> lines = Printed();
    EXPECT_TRUE(ReadLocBlock(lines));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Refraction") != std::string::npos; }))
        << Joined(lines);
}

TEST_F(Form1Fixture, ADipShortDistanceBeyondTheHorizonFallsBackToTheNaturalHorizon)
{
    EnterSunSight(*this);
    Select("optHorizonDipShort");
    ASSERT_TRUE(Type("txtDsDist", "50"));
    Choose("cboDsUnit", "nautical miles");
    catcher.Clear();
    ClickReduce();
    EXPECT_EQ(catcher.Texts(), QStringList{"Dip short distance exceeded distance to natural horizon.  Natural horizon "
                                           "will be used."});
    EXPECT_TRUE(Option("optHorizonNatural")->isChecked());
    EXPECT_EQ(Box("txtDsDist")->text(), QString());
    EXPECT_TRUE(Box("txtDsDist")->isHidden());
    EXPECT_FALSE(Box("txtHE")->isHidden());
    EXPECT_TRUE(ReadLocBlock(Printed()));
}

TEST_F(Form1Fixture, PolarisInTheLatitudeModeGivesTheLatitudeAndNoFixButtons)
{
    EnterSunSight(*this);
    ClickReduce();
    ASSERT_FALSE(Control<QPushButton>("cmdSave")->isHidden());
    Choose("cboBody", "Polaris");
    ASSERT_TRUE(Type("txtTime", "203000"));
    ASSERT_TRUE(Type("txtHsDeg", "41"));
    catcher.Clear();
    ClickReduce();
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Control<QPushButton>("cmdSave")->isHidden());
    EXPECT_TRUE(Control<QPushButton>("cmdMerDiag")->isHidden());
    // The Polaris block in place of the law-of-cosines block.
    const std::string text = Joined(Printed());
    EXPECT_NE(text.find("LATITUDE by ALTITUDE of POLARIS"), std::string::npos) << text;
    EXPECT_EQ(text.find("INTERCEPT and AZIMUTH"), std::string::npos) << text;
}

TEST_F(Form1Fixture, ReopeningStartsFromTheDesignValuesAndKeepsThePublicResults)
{
    EnterSunSight(*this);
    ClickReduce();
    ASSERT_TRUE(ReadLocBlock(Printed()));
    const auto& v = form->Variables();
    const double hc = v.Hc, zn = v.ZN, lha = v.LHA, lat = v.Lat;

    form->close();
    EXPECT_FALSE(program.Ended());
    Open();
    EXPECT_EQ(Box("txtHsDeg")->text(), QString());
    EXPECT_EQ(Box("txtLDeg")->text(), QString());
    EXPECT_EQ(List("cboDay")->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(Control<QPushButton>("cmdSave")->isHidden());
    EXPECT_TRUE(Canvas()->Record().Ops().empty());
    EXPECT_EQ(form->Variables().Hc, hc);
    EXPECT_EQ(form->Variables().ZN, zn);
    EXPECT_EQ(form->Variables().LHA, lha);
    EXPECT_EQ(form->Variables().Lat, lat);
    EXPECT_EQ(form->Variables().FlagSRFLoCNASR, -1);
}

// ---- The written form ------------------------------------------------------------

TEST_F(Form1Fixture, ReduceSightWritesTheWholeFormAndTheBlockBelowIt)
{
    EnterSunSight(*this);
    ClickReduce();
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();

    // The form's rows, one "Courier New" line (210 twips) apart, from the
    // heading at 2500 twips; the block below from the rule at 6460.
    std::map<double, std::string> byHeight;
    for (const core::frame::TextLine& line : Canvas()->Record().TextLines())
        byHeight[line.yTwips] = line.text;
    const auto formRow = [&](int row) { return byHeight[2500 + 210.0 * row]; };
    const auto blockLine = [&](int line) { return byHeight[6460 + 210.0 * line]; };
    for (int row = 0; row < 19; ++row)
        EXPECT_FALSE(formRow(row).empty()) << "form row " << row << " missing";
    for (int line = 0; line < 10; ++line)
        EXPECT_FALSE(blockLine(line).empty()) << "block line " << line << " missing";

    // Spot checks, each worked by hand from the entries: ZD +5 from
    // 70°05.6'W and UT = WT + 5 h (no watch error); dip 0.97' sqrt(9 ft) =
    // 2.9'; GHA at 16 h 59°30.6' (240° less the equation of time, about 1.5
    // min), 15 m 30 s of the Sun's 15°/h = 3°52.5', their sum 63°23.1', less
    // the longitude 353°17.5'; the Sun's lower-limb main correction at 64°
    // (April to September) +15.4'; the declination at the solstice. Degree
    // signs in columns 19, 51 and 91.
    const std::pair<int, const char*> rows[] = {
        {0, "             TIME                       SIGHT DATA                      ALTITUDE"},
        {1, "Date          21 Jun 2024         Sight No.                Ht of eye      9.0       ft"},
        {2, "WT            11-15-30            Body    Sun L.L.         hs                           64\u00B024.6'"},
        {4, "ZT            11-15-30            DR Lo         70\u00B005.6'W      Dip           (-)    2.9'"},
        {6, "UT (GMT)      16-15-30                                     ha                           64\u00B021.7'"},
        {11, "16 hr           59\u00B030.6'                                       Add'l Ref"},
        {12, "15 m 30 s        3\u00B052.5'                                          Corr       (+)   15.4'"},
        {13, "v ( )                                                      Ho                           64\u00B037.1'"},
        {15, "Tot GHA         63\u00B023.1'          Dec 16 hr     23\u00B026.2'N"},
        {17, "LHA            353\u00B017.5'             d corr ( )     0.0'"},
    };
    for (const auto& [row, text] : rows)
        EXPECT_EQ(formRow(row), text) << "form row " << row;
    EXPECT_EQ(blockLine(0), "                      INTERCEPT and AZIMUTH by the LAW of COSINES METHOD");
    EXPECT_EQ(blockLine(2),
              "                                            Lat  41\u00B012.3'N -------> Lat (+)  41.20500\u00B0");
    EXPECT_EQ(blockLine(7), "Ho  64\u00B037.1'");

    for (const auto& text : Canvas()->Record().Texts())
        EXPECT_EQ(text.font.name, "Courier New") << text.text;
    // The time diagram's meridian labels and its EqT button.
    for (const char* name : {"lblM", "lblSmallm", "cmdEqT"})
        EXPECT_FALSE(Control<QWidget>(name)->isHidden()) << name;
}

// ---- The equation of time ----------------------------------------------------------

/// The EqT text on the canvas ("(+)03m39s", "   00m00s"), in signed seconds;
/// nullopt when none is printed.
std::optional<int> PrintedEquationOfTime(const core::frame::Canvas& canvas)
{
    static const QRegularExpression eqt(QStringLiteral("^(\\(\\+\\)|\\(-\\)|   )(\\d\\d)m(\\d\\d)s$"));
    for (const auto& text : canvas.Texts()) {
        const auto m = eqt.match(QString::fromStdString(text.text));
        if (m.hasMatch())
            return (m.captured(1) == QStringLiteral("(-)") ? -1 : 1) * (m.captured(2).toInt() * 60 + m.captured(3).toInt());
    }
    return std::nullopt;
}

int CountTexts(const core::frame::Canvas& canvas, const std::string& text)
{
    const auto texts = canvas.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
}

/// A Sun sight at 16-00-00 zone time, ZD -3 (45° E), on 14 May 2024: the
/// date and time of a row of tests/data/equation_of_time_erfa.csv.
void EnterSunSightOf14May(Form1Fixture& f)
{
    f.Choose("cboDay", "14");
    f.Choose("cboMonth", "May");
    f.Choose("cboLo", "E");
    ASSERT_TRUE(f.Type("txtTime", "160000"));
    ASSERT_TRUE(f.Type("txtLDeg", "30"));
    ASSERT_TRUE(f.Type("txtLMin", "00.0"));
    ASSERT_TRUE(f.Type("txtLoDeg", "45"));
    ASSERT_TRUE(f.Type("txtLoMin", "00.0"));
    ASSERT_TRUE(f.Type("txtHsDeg", "34"));
    ASSERT_TRUE(f.Type("txtHsMin", "00.0"));
    ASSERT_TRUE(f.Type("txtHE", "9"));
    ASSERT_EQ(f.Box("txtZDh")->text(), QStringLiteral("-3"));
}

TEST_F(Form1Fixture, EqTShowsTheEquationOfTimeWhileAnyMouseButtonHoldsIt)
{
    EnterSunSightOf14May(*this);
    ClickReduce();
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();
    const std::vector<std::string> written = Printed();
    const auto& record = Canvas()->Record();
    ASSERT_FALSE(PrintedEquationOfTime(record));
    ASSERT_EQ(CountTexts(record, "O"), 0);  // a Sun sight's diagram has no mean sun

    // python3-erfa (the csv's row of 14 May 2024, 16-00-00 ZT, ZD -3):
    // apparent minus mean +218.746 s; the window prints whole seconds.
    constexpr double kErfaSeconds = 218.746;
    constexpr double kEqTToleranceSeconds = 2;
    auto* eqt = Control<QPushButton>("cmdEqT");
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(static_cast<int>(button));
        QTest::mousePress(eqt, button);
        const std::optional<int> seconds = PrintedEquationOfTime(Canvas()->Record());
        ASSERT_TRUE(seconds) << Joined(Printed());
        EXPECT_NEAR(*seconds, kErfaSeconds, kEqTToleranceSeconds);
        EXPECT_EQ(CountTexts(Canvas()->Record(), "O"), 1);  // the mean sun joins the diagram
        QTest::mouseRelease(eqt, button);
        // The release reduces again: the form as before, without the additions.
        EXPECT_FALSE(PrintedEquationOfTime(Canvas()->Record()));
        EXPECT_EQ(Printed(), written);
    }
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form1Fixture, EqTDoesNothingFromTheKeyboardOrWhenABoxRefusesToBeLeft)
{
    EnterSunSightOf14May(*this);
    ClickReduce();
    const std::vector<std::string> written = Printed();
    // A changed entry would show in a new reduction's form.
    ASSERT_TRUE(Type("txtHsDeg", "35"));
    auto* eqt = Control<QPushButton>("cmdEqT");
    eqt->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), eqt);
    QTest::keyClick(eqt, Qt::Key_Space);
    QTest::keyClick(eqt, Qt::Key_Return);
    EXPECT_EQ(Printed(), written);

    // hs 141 refuses to be left: the click on EqT neither presses nor
    // releases it.
    ASSERT_TRUE(Type("txtHsDeg", "141"));
    catcher.Clear();
    QTest::mouseClick(eqt, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Box("txtHsDeg"));
    EXPECT_EQ(Printed(), written);
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form1Fixture, EqTBeforeAnyReductionDrawsNothingAndItsReleaseReduces)
{
    EnterSunSightOf14May(*this);
    auto* eqt = Control<QPushButton>("cmdEqT");
    QTest::mousePress(eqt, Qt::LeftButton);
    EXPECT_TRUE(Canvas()->Record().Ops().empty());
    QTest::mouseRelease(eqt, Qt::LeftButton);
    EXPECT_TRUE(ReadLocBlock(Printed()));
}

// ---- The meridian diagram ----------------------------------------------------------

/// The body's dot on Form22: the one filled circle, in the diagram's units
/// (origin in the middle, y up; the window's 6885 twips hold 6884 units).
std::optional<std::pair<double, double>> DiagramDot(const Form22& diagram)
{
    std::optional<std::pair<double, double>> dot;
    for (const auto& e : diagram.Canvas()->Record().Ellipses()) {
        if (!e.filled)
            continue;
        if (dot)
            return std::nullopt;
        constexpr double kUnitsPerTwip = 6884.0 / 6885;
        dot = std::pair{e.centreXTwips * kUnitsPerTwip - 3442, 3442 - e.centreYTwips * kUnitsPerTwip};
    }
    return dot;
}

/// Where the parallels of altitude and of declination meet on the meridian
/// plane seen from the west (south to the right, zenith up): y = R sin Hc,
/// and the point's distance along the axis to the north pole is R sin Dec.
std::pair<double, double> ExpectedDot(const core::tools::sight_reduction::Form1Variables& v)
{
    constexpr double kRad = 3.14159265358979323846 / 180;
    const double y = std::sin(v.Hc * kRad);
    const double x = (y * std::sin(v.Lat * kRad) - std::sin(v.TotDE * kRad)) / std::cos(v.Lat * kRad);
    return {3000 * x, 3000 * y};
}

constexpr double kDotToleranceUnits = 1;  // the diagram computes in single precision

TEST_F(Form1Fixture, MeridianDiagramDrawsTheSightOncePerReductionAndItsOptionsRedrawTheNext)
{
    EnterSunSight(*this);
    ClickReduce();
    EXPECT_EQ(program.Existing(WindowId::Form22), nullptr);  // created only when asked for
    auto* cmdMerDiag = Control<QPushButton>("cmdMerDiag");
    QTest::mouseClick(cmdMerDiag, Qt::LeftButton);

    auto* diagram = static_cast<Form22*>(program.Existing(WindowId::Form22));
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_FALSE(cmdMerDiag->isEnabled());
    const auto& v = form->Variables();
    EXPECT_EQ(v.FlagMD, -1);
    const auto& drawn = diagram->LastSight();
    EXPECT_EQ(drawn.L, v.Lat);
    EXPECT_EQ(drawn.Hc, v.Hc);
    EXPECT_EQ(drawn.ZN, v.ZN);
    EXPECT_EQ(drawn.LHA, v.LHA);
    EXPECT_EQ(drawn.Dec, v.TotDE);
    auto dot = DiagramDot(*diagram);
    ASSERT_TRUE(dot);
    auto expected = ExpectedDot(v);
    EXPECT_NEAR(dot->first, expected.first, kDotToleranceUnits);
    EXPECT_NEAR(dot->second, expected.second, kDotToleranceUnits);
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // A new reduction offers the button again; without it, the diagram's
    // options draw the new sight, as this window made the last reduction.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(Type("txtTime", "141530"));
    ClickReduce();
    EXPECT_TRUE(cmdMerDiag->isEnabled());
    const double newHc = v.Hc;
    ASSERT_NE(newHc, drawn.Hc);
    auto* circles = diagram->findChild<QRadioButton*>(QStringLiteral("optCircle"));
    ASSERT_NE(circles, nullptr);
    circles->click();
    EXPECT_EQ(diagram->LastSight().Hc, newHc);
    EXPECT_EQ(diagram->LastSight().LHA, v.LHA);
    EXPECT_FALSE(cmdMerDiag->isEnabled());
    dot = DiagramDot(*diagram);
    ASSERT_TRUE(dot);
    expected = ExpectedDot(v);
    EXPECT_NEAR(dot->second, expected.second, kDotToleranceUnits);
}

/// The meridian diagram opened before the Sight Reduction window was ever
/// referenced.
struct Form1AfterDiagram : Form1Fixture {
    void SetUp() override
    {
        program.Get<Form22>(WindowId::Form22);
        Form1Fixture::SetUp();
    }
};

TEST_F(Form1AfterDiagram, TheDiagramsOptionsDrawThisWindowsSight)
{
    EnterSunSight(*this);
    ClickReduce();
    auto& diagram = program.Get<Form22>(WindowId::Form22);
    program.Show(WindowId::Form22);
    auto* circles = diagram.findChild<QRadioButton*>(QStringLiteral("optCircle"));
    ASSERT_NE(circles, nullptr);
    circles->click();
    EXPECT_EQ(form->Variables().FlagMD, -1);
    EXPECT_EQ(diagram.LastSight().Hc, form->Variables().Hc);
    EXPECT_EQ(diagram.LastSight().L, form->Variables().Lat);
}

// ---- Saved sights and the fix ------------------------------------------------------

/// The DR position a sight is typed with.
struct TypedPosition {
    const char* latDeg = "40";
    const char* latMin = "00.0";
    const char* latName = "N";
    const char* loDeg = "70";
    const char* loMin = "00.0";
    const char* loName = "W";
};

/// A star sight from the DR (40°00.0'N 70°00.0'W unless given), 10 ft, on the
/// evening of 14 March 2024, reduced twice: first with hs 30°, then with hs
/// set so that Ho lies offsetArcmin above the printed Hc. The law-of-cosines
/// block of the second.
std::optional<LocBlock> ReduceStarSight(Form1Fixture& f, const char* star, const char* time, double offsetArcmin,
                                        const TypedPosition& dr = {})
{
    f.Choose("cboDay", "14");
    f.Choose("cboMonth", "Mar");
    f.Choose("cboBody", star);
    f.Choose("cboL", QString::fromLatin1(dr.latName));
    f.Choose("cboLo", QString::fromLatin1(dr.loName));
    for (const auto& [box, text] : {std::pair{"txtTime", time}, {"txtLDeg", dr.latDeg}, {"txtLMin", dr.latMin},
                                    {"txtLoDeg", dr.loDeg}, {"txtLoMin", dr.loMin}, {"txtHE", "10"},
                                    {"txtHsDeg", "30"}, {"txtHsMin", "00.0"}})
        EXPECT_TRUE(f.Type(box, QString::fromLatin1(text))) << box;
    f.ClickReduce();
    const std::optional<LocBlock> first = ReadLocBlock(f.Printed());
    if (!first)
        return std::nullopt;
    const double hsTenths = std::round((30 * 60 + first->hcArcmin - first->hoArcmin + offsetArcmin) * 10);
    const int hsDeg = static_cast<int>(hsTenths / 600);
    EXPECT_TRUE(f.Type("txtHsDeg", QString::number(hsDeg)));
    EXPECT_TRUE(f.Type("txtHsMin", QString::number((hsTenths - hsDeg * 600) / 10, 'f', 1)));
    f.ClickReduce();
    return ReadLocBlock(f.Printed());
}

/// Degrees from a printed "dd°mm.m'X" after the given prefix, north and west positive.
double PrintedFixAngle(const std::string& line, const std::string& prefix)
{
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    const auto arcmin = PrintedArcmin(QString::fromStdString(line.substr(std::min(prefix.size(), line.size()))));
    EXPECT_TRUE(arcmin) << line;
    return arcmin.value_or(0) / 60;
}

/// The crossing of two lines of position as Form1 printed them (a to 0.1 nm,
/// positive away; Zn in whole degrees) from a common DR, worked here: with n,
/// e the fix's miles north and east of the DR, each line is
/// n cos Zn + e sin Zn = -a (no run between the sights). Degrees, north and
/// west positive.
std::pair<double, double> CrossingOfTwoLines(const LocBlock& first, const LocBlock& second, double drLat,
                                             double drLo)
{
    constexpr double kRad = 3.14159265358979323846 / 180;
    const double z1 = first.zn * kRad, z2 = second.zn * kRad;
    const double det = std::cos(z1) * std::sin(z2) - std::sin(z1) * std::cos(z2);
    EXPECT_GT(std::fabs(det), 0.2) << "the two lines cut too finely for a check";
    const double n = (-first.aNm * std::sin(z2) + second.aNm * std::sin(z1)) / det;
    const double e = (-second.aNm * std::cos(z1) + first.aNm * std::cos(z2)) / det;
    return {drLat + n / 60, drLo - e / 60 / std::cos(drLat * kRad)};
}

struct Form1Fix : Form1Fixture {
    Form4& Fix() { return program.Get<Form4>(WindowId::Form4); }
    QCheckBox* Check(int k) { return Fix().findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k)); }
    std::vector<std::string> FixLines()
    {
        std::vector<std::string> lines;
        for (const auto& line : Fix().Canvas()->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }
    void Save() { QTest::mouseClick(Control<QPushButton>("cmdSave"), Qt::LeftButton); }
    void EstablishFix() { QTest::mouseClick(Control<QPushButton>("cmdFix"), Qt::LeftButton); }
};

TEST_F(Form1Fix, TwoStarSightsSavedAndTickedGiveTheirFix)
{
    const std::optional<LocBlock> sirius = ReduceStarSight(*this, "Sirius", "190000", 3.0);
    ASSERT_TRUE(sirius);
    Save();
    EXPECT_TRUE(Control<QPushButton>("cmdSave")->isHidden());  // one reduction, one save
    EXPECT_TRUE(Control<QPushButton>("cmdFix")->isHidden());   // one sight makes no fix
    const std::optional<LocBlock> capella = ReduceStarSight(*this, "Capella", "191000", -2.0);
    ASSERT_TRUE(capella);
    Save();
    ASSERT_FALSE(Control<QPushButton>("cmdFix")->isHidden());
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();

    EstablishFix();
    ASSERT_TRUE(Fix().isVisible());
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Check(k)->isVisible(), k <= 2) << "Check" << k;
    std::vector<std::string> lines = FixLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sirius"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Capella"), std::string::npos) << lines[1];

    Check(1)->click();
    Check(2)->click();
    Fix().findChild<QPushButton*>(QStringLiteral("cmdFix"))->click();
    lines = FixLines();
    ASSERT_EQ(lines.size(), 6u) << Joined(lines);
    EXPECT_EQ(lines[2], "Fix at ZT = 19-10-00");

    const auto [fixLat, fixLo] = CrossingOfTwoLines(*sirius, *capella, 40, 70);
    constexpr double kPrintedTenth = 0.051 / 60;
    EXPECT_NEAR(PrintedFixAngle(lines[3], "Fix L  =  "), fixLat, kPrintedTenth) << lines[3];
    EXPECT_NEAR(PrintedFixAngle(lines[4], "Fix Lo = "), fixLo, kPrintedTenth) << lines[4];
    Fix().close();
}

// Typing the longitude again after a reduction runs the automatic zone
// description, which rewrites the window's longitude without its sign; the
// save must still store the east longitude the sight was reduced with.
TEST_F(Form1Fix, ASaveStoresTheSightAsReducedNotAsTypedAfterwards)
{
    const TypedPosition tokyo{"35", "40.0", "N", "139", "50.0", "E"};
    const std::optional<LocBlock> sirius = ReduceStarSight(*this, "Sirius", "190000", 3.0, tokyo);
    ASSERT_TRUE(sirius);
    Save();
    const std::optional<LocBlock> capella = ReduceStarSight(*this, "Capella", "191000", -2.0, tokyo);
    ASSERT_TRUE(capella);
    ASSERT_TRUE(Type("txtLoMin", "50.0"));
    Save();
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();

    EstablishFix();
    std::vector<std::string> lines = FixLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("139\u00B050.0'E"), std::string::npos) << line;
    Check(1)->click();
    Check(2)->click();
    Fix().findChild<QPushButton*>(QStringLiteral("cmdFix"))->click();
    lines = FixLines();
    ASSERT_EQ(lines.size(), 6u) << Joined(lines);
    const auto [fixLat, fixLo] = CrossingOfTwoLines(*sirius, *capella, 35 + 40.0 / 60, -(139 + 50.0 / 60));
    constexpr double kPrintedTenth = 0.051 / 60;
    EXPECT_NEAR(PrintedFixAngle(lines[3], "Fix L  =  "), fixLat, kPrintedTenth) << lines[3];
    EXPECT_NEAR(PrintedFixAngle(lines[4], "Fix Lo = "), fixLo, kPrintedTenth) << lines[4];
    EXPECT_EQ(lines[4].back(), 'E') << lines[4];
    SaveShot(*form, "Form1-east-sight");
    SaveShot(Fix(), "Form4-east-fix");
    Fix().close();
}

TEST_F(Form1Fix, SavedSightsOutliveClosingTheWindow)
{
    ASSERT_TRUE(ReduceStarSight(*this, "Sirius", "190000", 3.0));
    Save();
    ASSERT_TRUE(ReduceStarSight(*this, "Capella", "191000", -2.0));
    Save();

    form->close();
    Open();
    // The buttons start hidden, as designed, until the next reduction and save.
    for (const char* name : {"cmdSave", "cmdFix", "cmdMerDiag"})
        EXPECT_TRUE(Control<QPushButton>(name)->isHidden()) << name;
    ASSERT_TRUE(ReduceStarSight(*this, "Procyon", "192000", 1.0));
    Save();
    ASSERT_FALSE(Control<QPushButton>("cmdFix")->isHidden());
    EstablishFix();
    const std::vector<std::string> lines = FixLines();
    ASSERT_EQ(lines.size(), 3u) << Joined(lines);
    const char* bodies[] = {"Sirius", "Capella", "Procyon"};
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(lines[row].find(bodies[row]), std::string::npos) << lines[row];
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Check(k)->isVisible(), k <= 3) << "Check" << k;
    EXPECT_EQ(form->SavedSights().IU(), 3);
    Fix().close();
}

} // namespace
