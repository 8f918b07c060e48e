// The "Sight Reduction Methods" window and its "Establish LoC Fix" window
// driven as a student drives them: keys typed into the boxes, method buttons
// clicked, sights saved, the fix worked; and the window's links to the Sight
// Reduction window, the meridian diagram and the favourite places.

#include "core/tools/sight_reduction/fix.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/control_access.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/methods/form11.h"
#include "gui/tools/methods/form8.h"
#include "gui/tools/sight_reduction/form1.h"
#include "gui/tools/sight_reduction/form22.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::methods::Form11;
using gui::tools::methods::Form8;
using gui::tools::sight_reduction::Form1;
using gui::tools::sight_reduction::Form22;

// Expected lines are built from blank runs of fixed length, so each column is checked exactly.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// With VELLOMAR_SCREENSHOTS set to a folder, the window's picture as it
/// stands, for looking at.
void Snapshot(QWidget* window, const char* name)
{
    // Does nothing unless the screenshot folder variable is set.
    const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Keeps the lines whose top is at or below fromTwips. The default of 0 keeps them all; the fix
// test passes the result area's top to read only the result.
std::vector<std::string> Lines(const gui::frame::CanvasWidget* canvas, double fromTwips = 0)
{
    std::vector<std::string> lines;
    for (const core::frame::TextLine& line : canvas->Record().TextLines())
        if (line.yTwips >= fromTwips)
            lines.push_back(line.text);
    return lines;
}

/// The methods window opened beside the main window, so that closing it
/// does not end the program.
struct Form8Fixture : ::testing::Test {
    Program program{[] {}};
    Form8* form = nullptr;
    test::DialogCatcher catcher;

    // The Form3 window is opened first, then the methods window. The fixture waits until the
    // methods window is active so that clicks and keys reach it.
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
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because the function returns a value; the name identifies the
        // control that was not found.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    FieldWidget* Box(const char* name) const { return Control<FieldWidget>(name); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    // isHidden reads the widget's own flag, independent of whether the window is on screen.
    bool Shown(const char* name) const { return !Control<QWidget>(name)->isHidden(); }

    /// Clicks into the box, selects its text and types over it; false when
    /// the box holding the focus refused to let it go.
    bool Type(const char* name, const QString& text)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        // Returns false instead of failing here, so that callers can ASSERT on it and name the
        // box.
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        // Backspace on the selection empties the box when the new text is empty. Otherwise the
        // typed keys replace the selection.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        return true;
    }
    void Choose(const char* name, const char* text)
    {
        QComboBox* list = Control<QComboBox>(name);
        // findText returns -1 for a name not in the list, and setCurrentIndex(-1) leaves no item
        // chosen.
        list->setCurrentIndex(list->findText(QString::fromLatin1(text)));
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    /// A sight typed box by box; empty texts are left alone.
    void Enter(const char* gha, const char* dec, const char* decName, const char* hoDeg, const char* hoMin,
               const char* lDeg, const char* loDeg, const char* time = "")
    {
        // Degrees are typed before minutes. Latitude and longitude names are not chosen here, so
        // they keep what the lists hold, N and W when the window opens.
        for (const auto& [box, text] : {std::pair{"txtGHADeg", gha}, std::pair{"txtDecDeg", dec},
                                        std::pair{"txtHoDeg", hoDeg}, std::pair{"txtHoMin", hoMin},
                                        std::pair{"txtLDeg", lDeg}, std::pair{"txtLoDeg", loDeg},
                                        std::pair{"txtTime", time}})
            if (*text) {
                ASSERT_TRUE(Type(box, QString::fromLatin1(text))) << box;
            }
        // The declination name is always chosen, even when every box was skipped.
        Choose("cboDec", decName);
    }
    std::vector<std::string> Printed() const { return Lines(Control<gui::frame::CanvasWidget>("canvas")); }
};

// ---- Opening and the inputs ---------------------------------------------------

TEST_F(Form8Fixture, OpensWithItsDesignValues)
{
    // The window's state before any input: list choices, hidden controls, default options and the
    // Ho tooltip.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sight Reduction Methods"));
    EXPECT_EQ(Control<QComboBox>("cboDec")->currentText(), "N");
    EXPECT_EQ(Control<QComboBox>("cboL")->currentText(), "N");
    EXPECT_EQ(Control<QComboBox>("cboLo")->currentText(), "W");
    for (const char* hidden : {"cmdSave", "cmdFix", "cmdMerDiag", "frameNASRUsing", "chkDSD", "frame211", "chkSadler",
                               "frame214", "Label9", "frameS", "Shape1", "Shape2", "Shape3", "Line4", "Line16"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Control<QRadioButton>("optNATable")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("optCompact")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("optd")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("optPepperday")->isChecked());
    EXPECT_EQ(Box("txtHoDeg")->toolTip(),
              "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others");
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form8Fixture, TheHoBoxesDisableTheMethodsBeyondTheirTables)
{
    // 75° is the top of the NASR range, so 75°00.1' disables NASR.
    ASSERT_TRUE(Type("txtHoDeg", "75"));
    EXPECT_TRUE(Button("cmdNASR")->isEnabled());
    ASSERT_TRUE(Type("txtHoMin", "0.1"));
    EXPECT_FALSE(Button("cmdNASR")->isEnabled());

    // At 88° the law of cosines is still enabled, while NASR (to 75) and 229 (to 85) are not, and
    // the minutes box locks.
    ASSERT_TRUE(Type("txtHoMin", ""));
    ASSERT_TRUE(Type("txtHoDeg", "88"));
    EXPECT_TRUE(Button("cmdLawOfCosines")->isEnabled());
    EXPECT_FALSE(Button("cmdNASR")->isEnabled());
    EXPECT_FALSE(Button("cmd229")->isEnabled());
    EXPECT_FALSE(Box("txtHoMin")->isEnabled());
    EXPECT_EQ(Box("txtHoMin")->Colour(), BoxColour::Locked);
    EXPECT_TRUE(catcher.Texts().isEmpty());

    // 89° is out of range for the law of cosines: a message, a red box, and the button disabled.
    // H.O. 211, with its range of 0 to 90, stays enabled.
    ASSERT_TRUE(Type("txtHoDeg", "89"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Box("txtHoDeg")->Colour(), BoxColour::Red);
    EXPECT_FALSE(Button("cmdLawOfCosines")->isEnabled());
    EXPECT_TRUE(Button("cmd211")->isEnabled());

    // Above 90 the focus stays and no method button acts.
    catcher.Clear();
    // At 91° the box keeps the focus, so the button click never runs a method. The single message
    // comes from the box.
    ASSERT_TRUE(Type("txtHoDeg", "91"));
    QTest::mouseClick(Button("cmd211"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Box("txtHoDeg"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});  // the box's, not the button's
}

TEST_F(Form8Fixture, NegativeMinutesEmptyAndLockTheDegrees)
{
    ASSERT_TRUE(Type("txtHoDeg", "12"));
    // Negative minutes mean an Ho below the horizon, so the degrees are emptied and locked.
    // Positive minutes unlock them.
    ASSERT_TRUE(Type("txtHoMin", "-30"));
    EXPECT_TRUE(Box("txtHoDeg")->text().isEmpty());
    EXPECT_FALSE(Box("txtHoDeg")->isEnabled());
    EXPECT_EQ(Box("txtHoDeg")->Colour(), BoxColour::Locked);
    ASSERT_TRUE(Type("txtHoMin", "30"));
    EXPECT_TRUE(Box("txtHoDeg")->isEnabled());
    EXPECT_EQ(Box("txtHoDeg")->Colour(), BoxColour::Normal);
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

// The window's own Ho rule would take a pasted "-5" as a value and give the
// box its normal colour back; the mark of a text no key could type stays.
TEST_F(Form8Fixture, APastedSignInTheHoDegreesStaysMarked)
{
    ASSERT_TRUE(Type("txtHoDeg", "12"));
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    FieldWidget* box = Box("txtHoDeg");
    box->selectAll();
    // Shift+Insert pastes the clipboard, putting in a sign that typed keys could not.
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "-5");
    EXPECT_EQ(box->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_TRUE(Box("txtHoMin")->isEnabled());
    // The box keeps the focus, so the law of cosines does not run and no Save button appears.
    QTest::mouseClick(Button("cmdLawOfCosines"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(Shown("cmdSave"));
}

// ---- The law of cosines ----------------------------------------------------------

TEST_F(Form8Fixture, TheLawOfCosinesPrintsTheWorkedExample)
{
    // The longitude box is left empty, and the sight is reduced with longitude 0.
    Enter("30", "20", "N", "57", "20.0", "40", "");
    Click("cmdLawOfCosines");
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    const std::vector<std::string> printed = Printed();
    ASSERT_EQ(printed.size(), 12u);
    EXPECT_EQ(printed[0], Blanks(22) + "INTERCEPT and AZIMUTH by the LAW of COSINES METHOD");
    // The Hc value starts at column 66 of the fifth printed line.
    EXPECT_EQ(printed[4].substr(66), "   Hc 57.48508°");
    // Hc 57.48508° less Ho 57°20' = 57.33333° is 0.15175°, times 60 = 9.1 nm. Hc is greater, so
    // the intercept is Away.
    EXPECT_EQ(printed[8], " a      9.1 nm A  Hc > Ho....Away");
    EXPECT_EQ(printed[9], Blanks(69) + "Zn 241°");
    EXPECT_EQ(printed[10], "EP L   40°04.4'N");
    EXPECT_EQ(printed[11], "EP Lo   0°10.4'E");
    EXPECT_TRUE(Shown("cmdSave"));
    EXPECT_FALSE(Shown("cmdFix"));
    EXPECT_TRUE(Shown("cmdMerDiag"));
    EXPECT_TRUE(Button("cmdMerDiag")->isEnabled());
    // -1 marks this window's reduction as the latest. The test with the Sight Reduction window
    // shows it dropping to 0 there.
    EXPECT_EQ(form->Variables().FlagSRFLoCNASR, -1);
    EXPECT_EQ(form->Variables().Htot, form->Variables().Hc);
    Snapshot(form, "Form8-LawOfCosines");

    // NASR on the same sight: its form, its boxes and table choice; no save.
    Click("cmdNASR");
    // NASR prints fifteen lines and shows its own shapes and table frame, but offers no Save.
    EXPECT_EQ(Printed().size(), 15u);
    for (const char* shown : {"Shape1", "Shape2", "Line4", "frameNASRUsing"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("cmdSave"));
    Snapshot(form, "Form8-NASR");
    // The table option re-runs NASR with its value in force.
    Control<QRadioButton>("optYELMTable")->click();
    EXPECT_EQ(Printed().size(), 15u);
    EXPECT_TRUE(Shown("frameNASRUsing"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form8Fixture, AMethodNotBuiltSaysSoAndLeavesTheFormAsItWas)
{
    Enter("30", "20", "N", "57", "20.0", "40", "");
    Click("cmdLawOfCosines");
    const std::vector<std::string> before = Printed();
    // An empty chain holds no step for H.O. 208, so the button finds no method to run.
    form->Bench().Chain() = core::tools::methods::MethodChain{};  // every method is built: a chain without steps
    Click("cmd208");
    EXPECT_EQ(catcher.Texts(), QStringList{"The H.O. 208 method is not built yet. No reduction was made."});
    // The refused click leaves the law-of-cosines form, its Save button and the diagram button as
    // they were.
    EXPECT_EQ(Printed(), before);
    EXPECT_TRUE(Shown("cmdSave"));
    EXPECT_TRUE(Button("cmdMerDiag")->isEnabled());
}

// ---- The published-table methods ------------------------------------------------------

/// A sight typed with its minutes, as in tests/data's reference sights.
void EnterWithMinutes(Form8Fixture& f, const std::vector<std::pair<const char*, const char*>>& boxes,
                      const char* decName, const char* latName, const char* loName)
{
    // Each box must take the focus. The names are chosen after all the boxes are typed.
    for (const auto& [box, text] : boxes)
        ASSERT_TRUE(f.Type(box, QString::fromLatin1(text))) << box;
    f.Choose("cboDec", decName);
    f.Choose("cboL", latName);
    f.Choose("cboLo", loName);
}

TEST_F(Form8Fixture, Pub249ReducesTheWorkedSight)
{
    // GHA 100°20.4' against longitude 75°10' W; the form prints a whole LHA of 25°.
    EnterWithMinutes(*this,
                     {{"txtGHADeg", "100"}, {"txtGHAMin", "20.4"}, {"txtDecDeg", "15"}, {"txtDecMin", "24"},
                      {"txtHoDeg", "55"}, {"txtHoMin", "42.3"}, {"txtLDeg", "41"}, {"txtLMin", "45"},
                      {"txtLoDeg", "75"}, {"txtLoMin", "10"}},
                     "N", "N", "W");
    Click("cmd249");
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    const std::vector<std::string> printed = Printed();
    ASSERT_EQ(printed.size(), 13u);
    EXPECT_EQ(printed[0], Blanks(18) + "INTERCEPT and AZIMUTH by Pub. 249 SIGHT REDUCTION TABLES");
    EXPECT_EQ(printed[4], "LHA" + Blanks(15) + "25°" + Blanks(8) + "Hc" + Blanks(7) + "55°48'");
    EXPECT_EQ(printed[7], "Dec Incr" + Blanks(10) + "24'" + Blanks(36) + "Zn  226°");
    EXPECT_EQ(printed[12], Blanks(34) + "   EP L 41°52.3'N      EP Lo 74°59.9'W");
    // Pub. 249 shows Shape3 and Line4 and enables the diagram, but offers no Save and no DSD box.
    for (const char* shown : {"Shape3", "Line4", "cmdMerDiag"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"Shape1", "Shape2", "cmdSave", "chkDSD", "frame214"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    Snapshot(form, "Form8-Pub249");
}

TEST_F(Form8Fixture, Pub229ReducesTheWorkedSightAndTheDSDBoxFollowsTheCorrection)
{
    EnterWithMinutes(*this,
                     {{"txtGHADeg", "29"}, {"txtGHAMin", "14.6"}, {"txtDecDeg", "36"}, {"txtDecMin", "31"},
                      {"txtHoDeg", "82"}, {"txtHoMin", "10"}, {"txtLDeg", "40"}, {"txtLMin", "10"},
                      {"txtLoDeg", "20"}, {"txtLoMin", "0"}},
                     "N", "N", "W");
    Click("cmd229");
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    std::vector<std::string> printed = Printed();
    ASSERT_EQ(printed.size(), 13u);
    EXPECT_EQ(printed[0], Blanks(44) + "Pub 229");
    // The 0.7' DSD correction is printed on the Hc line, ahead of the azimuth Z N 113.3° W.
    EXPECT_EQ(printed[7], "Hc " + Blanks(11) + "82°07.5'" + Blanks(17) + "DSD corr (+)  0.7'" + Blanks(27) +
                              "Z N 113.3° W");
    EXPECT_EQ(printed[9], Blanks(13) + "a " + Blanks(3) + "2.5 miles T  Observed greater - Toward" + Blanks(28) +
                              "Zn    247°");
    // A correction of 0.7' is needed: the box cannot be changed.
    auto* dsd = Control<QCheckBox>("chkDSD");
    EXPECT_TRUE(Shown("chkDSD"));
    EXPECT_FALSE(dsd->isEnabled());
    EXPECT_FALSE(Shown("Shape3"));
    EXPECT_FALSE(Shown("Line4"));
    Snapshot(form, "Form8-Pub229");

    // 26°28' N from LHA 25: a correction of 0.2' is left out and the box
    // may be ticked, which runs the method again with it.
    ASSERT_TRUE(Type("txtGHADeg", "45"));
    ASSERT_TRUE(Type("txtDecDeg", "26"));
    ASSERT_TRUE(Type("txtDecMin", "28"));
    ASSERT_TRUE(Type("txtHoDeg", "65"));
    Click("cmd229");
    ASSERT_TRUE(dsd->isEnabled());
    // Unticked, the correction's figure is left blank on the Hc line.
    EXPECT_NE(Printed()[7].find("DSD corr (+)     '"), std::string::npos);
    QTest::mouseClick(dsd, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(dsd->isChecked());
    EXPECT_NE(Printed()[7].find("DSD corr (+)  0.2'"), std::string::npos);
    EXPECT_TRUE(dsd->isEnabled());
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form8Fixture, HO214ReducesTheWorkedSightByEachSolution)
{
    EnterWithMinutes(*this,
                     {{"txtGHADeg", "100"}, {"txtGHAMin", "20.4"}, {"txtDecDeg", "15"}, {"txtDecMin", "24"},
                      {"txtHoDeg", "55"}, {"txtHoMin", "42.3"}, {"txtLDeg", "41"}, {"txtLMin", "45"},
                      {"txtLoDeg", "75"}, {"txtLoMin", "10"}},
                     "N", "N", "W");
    Click("cmd214");
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    std::vector<std::string> printed = Printed();
    ASSERT_EQ(printed.size(), 14u);
    EXPECT_EQ(printed[0], Blanks(44) + "H.O. 214");
    EXPECT_EQ(printed[7], "Hc " + Blanks(11) + "55°47.6'" + Blanks(62) + "Z N 133.4° W");
    EXPECT_EQ(printed[10], Blanks(36) + "Plot LOP from Asm L, Asm Lo");
    for (const char* shown : {"frame214", "Label9"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"Shape3", "Line4", "chkDSD", "cmdSave"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    Snapshot(form, "Form8-HO214");

    // Each solution re-runs the method at once.
    Control<QRadioButton>("optdt")->click();
    printed = Printed();
    ASSERT_EQ(printed.size(), 14u);
    EXPECT_EQ(printed[1], "   Calc. of Asm LHA");
    EXPECT_EQ(printed[7], "Hc " + Blanks(11) + "55°41.9'" + Blanks(62) + "Z N 133.4° W");
    EXPECT_EQ(printed[10], Blanks(36) + "Plot LOP from Asm L, DR Lo");

    Control<QRadioButton>("optdtL")->click();
    printed = Printed();
    // The DR-latitude solution prints two lines fewer than the other two.
    ASSERT_EQ(printed.size(), 12u);
    EXPECT_EQ(printed[10], Blanks(36) + "Plot LOP from DR L, DR Lo");
    EXPECT_TRUE(printed[7].rfind("Hc " + Blanks(11) + "55°52.2'", 0) == 0) << printed[7];
    EXPECT_TRUE(Shown("frame214"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    Snapshot(form, "Form8-HO214-dtL");
}

// DR 40°N 0°W, GHA 80°, Dec 12°05.7'S, Ho -0°10': the tabulated altitude
// -0°12.1' and the computed one -0°15.9' (tests/data/ho214_reference.txt,
// "Below the horizon"), printed sign first, the minus in column 15, under
// every solution; the intercept 5.9 toward.
TEST_F(Form8Fixture, HO214PrintsAnAltitudeBelowTheHorizonSignFirst)
{
    EnterWithMinutes(*this,
                     {{"txtGHADeg", "80"}, {"txtGHAMin", "0"}, {"txtDecDeg", "12"}, {"txtDecMin", "5.7"},
                      {"txtHoMin", "-10"}, {"txtLDeg", "40"}, {"txtLMin", "0"}, {"txtLoDeg", "0"}, {"txtLoMin", "0"}},
                     "S", "N", "W");
    Click("cmd214");
    ASSERT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    // click() both selects the solution and re-runs the method. The same three lines must read the
    // same under each.
    for (const char* solution : {"optd", "optdt", "optdtL"}) {
        SCOPED_TRACE(solution);
        Control<QRadioButton>(solution)->click();
        ASSERT_TRUE(Control<QRadioButton>(solution)->isChecked());
        const std::vector<std::string> printed = Printed();
        ASSERT_GT(printed.size(), 9u);
        EXPECT_EQ(printed[5].rfind("Tab Alt. " + Blanks(5) + "-0°12.1'", 0), 0u) << printed[5];
        EXPECT_EQ(printed[7].rfind("Hc " + Blanks(11) + "-0°15.9'", 0), 0u) << printed[7];
        EXPECT_EQ(printed[9].rfind(Blanks(13) + "a " + Blanks(3) + "5.9 miles T  Observed greater - Toward", 0), 0u)
            << printed[9];
    }
    Snapshot(form, "Form8-HO214-below-horizon");
}

/// A method that stops after its message, as the table methods may.
class RefusingStep : public core::tools::methods::MethodStep {
public:
    // Reports H.O. 211 as its method, so the H.O. 211 button reaches it once it is added to the
    // chain.
    core::tools::methods::Method Id() const override { return core::tools::methods::Method::HO211; }
    std::vector<core::tools::methods::Shown> OptionControls() const override
    {
        return core::tools::methods::HideAllOptions();
    }
    core::tools::methods::MethodResult Reduce(const core::tools::methods::MethodsControls&,
                                              core::tools::methods::MethodsVariables&,
                                              core::frame::Canvas&) override
    {
        core::tools::methods::MethodResult r;
        // refused with a message; nothing is drawn on the canvas.
        r.refused = true;
        r.messages = {"Cannot reduce this sight."};
        return r;
    }
    std::vector<core::tools::methods::Shown> WriteForm(const core::tools::methods::MethodsControls&,
                                                       const core::tools::methods::MethodsVariables&,
                                                       core::frame::Canvas&) const override
    {
        // No controls to show.
        return {};
    }
};

TEST_F(Form8Fixture, ARefusedRunOffersNeitherTheSaveNorTheDiagramOfAMixedSight)
{
    // The step is added before any input, so the law of cosines still runs normally first.
    form->Bench().Chain().Add(std::make_unique<RefusingStep>());
    Enter("30", "20", "N", "57", "20.0", "40", "");
    Click("cmdLawOfCosines");
    ASSERT_TRUE(Shown("cmdSave"));
    ASSERT_TRUE(Button("cmdMerDiag")->isEnabled());
    Click("cmd211");
    EXPECT_EQ(catcher.Texts(), QStringList{"Cannot reduce this sight."});
    // After the refusal the Save button is hidden and the diagram button disabled, since the
    // printed sight no longer matches the variables. The window's -1 mark stays.
    EXPECT_FALSE(Shown("cmdSave"));
    EXPECT_TRUE(Shown("cmdMerDiag"));
    EXPECT_FALSE(Button("cmdMerDiag")->isEnabled());
    EXPECT_EQ(form->Variables().FlagSRFLoCNASR, -1);
}

TEST_F(Form8Fixture, ClearAllEmptiesTheBoxesAndKeepsTheButtonsAndOptions)
{
    Enter("30", "20", "N", "57", "20.0", "40", "70", "1230");
    Click("cmdNASR");
    Control<QRadioButton>("optYELMTable")->click();
    Click("cmdLawOfCosines");
    // Clear Some empties the sight boxes, GHA and time among them, but keeps the DR position.
    Click("cmdClearSome");
    EXPECT_TRUE(Box("txtGHADeg")->text().isEmpty());
    EXPECT_TRUE(Box("txtTime")->text().isEmpty());
    EXPECT_EQ(Box("txtLDeg")->text(), "40");
    EXPECT_EQ(Box("txtLoDeg")->text(), "70");
    // Clear empties every box and the canvas and puts the focus in the GHA box. The buttons and
    // the table option are left as they were.
    Click("cmdClear");
    EXPECT_TRUE(Box("txtLDeg")->text().isEmpty());
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtGHADeg"));
    EXPECT_TRUE(Shown("cmdSave"));
    EXPECT_TRUE(Shown("cmdMerDiag"));
    EXPECT_TRUE(Control<QRadioButton>("optYELMTable")->isChecked());
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form8Fixture, ADRLatitudeOf90ReportsTheUndefinedLongitude)
{
    // A DR latitude of 90° gives a message, and the printed EP longitude reads "undefined".
    Enter("30", "20", "N", "20", "", "90", "");
    Click("cmdLawOfCosines");
    EXPECT_EQ(catcher.Texts(), QStringList{"At a latitude of 90° the longitude is undefined."});
    EXPECT_EQ(Printed().back(), "EP Lo  undefined");
}

// ---- Saved sights and the fix -------------------------------------------------------

/// Three law-of-cosines sights from DR 40°00' N 70°00' W, saved: an
/// arbitrary first one, then a body on the meridian toward the pole (Zn 000)
/// and one rising due east (Zn 090), both 6.0 miles away.
void SaveThreeSights(Form8Fixture& f)
{
    // One save hides Save until the next reduction. The Fix button waits for a second saved sight.
    f.Enter("100", "30", "N", "63", "30.0", "40", "70");
    f.Click("cmdLawOfCosines");
    f.Click("cmdSave");
    EXPECT_FALSE(f.Shown("cmdSave"));
    EXPECT_FALSE(f.Shown("cmdFix"));  // one save: no fix yet

    // GHA 70° at 70° W gives LHA 0. Declination 60° N from 40° N gives Hc 70°00'. Ho 69°54' is 6'
    // below it: 6.0 miles away, Zn 000.
    f.Enter("70", "60", "N", "69", "54.0", "40", "70");
    f.Click("cmdLawOfCosines");
    EXPECT_EQ(f.form->Variables().ZN, 0);
    EXPECT_EQ(f.form->Variables().a, 6.0);
    f.Click("cmdSave");
    EXPECT_TRUE(f.Shown("cmdFix"));

    // Ho below the horizon: minutes only.
    ASSERT_TRUE(f.Type("txtHoMin", "-6"));
    f.Enter("340", "0", "N", "", "", "40", "70");
    f.Click("cmdLawOfCosines");
    EXPECT_EQ(f.form->Variables().ZN, 90);
    EXPECT_EQ(f.form->Variables().a, 6.0);
    f.Click("cmdSave");
}

TEST_F(Form8Fixture, ThreeSightsSavedAndTheFixOfTwoEstablished)
{
    SaveThreeSights(*this);
    Click("cmdFix");
    // The fix window is made and shown by the Fix button; Existing returns null if it was never
    // made.
    auto* fixWindow = static_cast<Form11*>(program.Existing(WindowId::Form11));
    ASSERT_NE(fixWindow, nullptr);
    ASSERT_TRUE(fixWindow->isVisible());
    EXPECT_EQ(fixWindow->windowTitle(), QStringLiteral("Establish LoC Fix"));
    const auto check = [fixWindow](int k) {
        return fixWindow->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k));
    };
    // There are ten tick boxes, and only as many as the saved sights are shown.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(!check(k)->isHidden(), k <= 3) << k;
    const auto* canvas = fixWindow->Canvas();
    const std::vector<std::string> list = Lines(canvas);
    ASSERT_EQ(list.size(), 3u);
    // The second and third list lines are the Zn 000 and Zn 090 sights, each 6.0 miles Away.
    EXPECT_NE(list[1].find("6.0 A"), std::string::npos) << list[1];
    EXPECT_NE(list[1].find("000°"), std::string::npos) << list[1];
    EXPECT_NE(list[2].find("090°"), std::string::npos) << list[2];

    // The first sight left out: the fix of the Part's worked example.
    QTest::mouseClick(check(2), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(check(3), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(fixWindow->findChild<QPushButton*>(QStringLiteral("cmdFix")), Qt::LeftButton);
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
    EXPECT_EQ(Lines(canvas, core::tools::sight_reduction::kFixResultTopTwips),
              (std::vector<std::string>{"Fix L  =  39°54.0'N", "Fix Lo = 70°07.8'W",
                                        "Fix is 8.5 nautical miles from DR, at a bearing of 225° True"}));
    Snapshot(fixWindow, "Form11-fix");

    // One tick: the message, the list again and no result.
    QTest::mouseClick(check(2), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(fixWindow->findChild<QPushButton*>(QStringLiteral("cmdFix")), Qt::LeftButton);
    EXPECT_EQ(catcher.Texts(), QStringList{"You must select at least two sights."});
    EXPECT_EQ(Lines(canvas), list);
}

TEST_F(Form8Fixture, SaveForFixStoresTheSightAsReduced)
{
    // The Zn 000 sight of the three, timed; then every DR and time box is
    // changed before "Save for Fix": the list shows the sight as reduced.
    Enter("70", "60", "N", "69", "54.0", "40", "70", "1230");
    // Reduced with DR 40° N 70° W at time 1230.
    Click("cmdLawOfCosines");
    ASSERT_TRUE(Shown("cmdSave"));
    for (const auto& [box, text] : {std::pair{"txtLDeg", "41"}, std::pair{"txtLMin", "15.0"},
                                    std::pair{"txtLoDeg", "71"}, std::pair{"txtLoMin", "20.0"},
                                    std::pair{"txtTime", "1300"}}) {
        // The DR and time boxes are edited after the reduction but before the save.
        ASSERT_TRUE(Type(box, QString::fromLatin1(text))) << box;
    }
    Choose("cboL", "S");
    Choose("cboLo", "E");
    Click("cmdSave");
    // A second sight, so that the fix window lists them.
    Click("cmdLawOfCosines");
    Click("cmdSave");
    Click("cmdFix");
    const std::vector<std::string> list = Lines(program.Get<Form11>(WindowId::Form11).Canvas());
    ASSERT_EQ(list.size(), 2u);
    for (const char* part : {"6.0 A", "000°", "40°00.0'N", "70°00.0'W", "1230"})
        EXPECT_NE(list[0].find(part), std::string::npos) << part << " in " << list[0];
    // The second was reduced from the edited boxes.
    for (const char* part : {"41°15.0'S", "71°20.0'E", "1300"})
        EXPECT_NE(list[1].find(part), std::string::npos) << part << " in " << list[1];
}

TEST_F(Form8Fixture, TheFixWindowListsWhatItsTicksChooseFrom)
{
    // Ten saved sights, the fix window open, then an eleventh save: the list
    // stays as "Establish Fix" made it until that button is pressed again.
    Enter("30", "20", "N", "57", "20.0", "40", "");
    // Ten reductions of the same sight, each saved.
    for (int n = 1; n <= 10; ++n) {
        Click("cmdLawOfCosines");
        Click("cmdSave");
    }
    Click("cmdFix");
    auto& fixWindow = program.Get<Form11>(WindowId::Form11);
    const std::vector<std::string> list = Lines(fixWindow.Canvas());
    ASSERT_EQ(list.size(), 10u);

    // The fix window took the activation, so the methods window is made active again before
    // typing.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(Type("txtHoMin", "25.0"));
    Click("cmdLawOfCosines");
    Click("cmdSave");
    // Called directly on the fix window: the list stays as it was, and with no ticks the message
    // asks for two sights.
    fixWindow.cmdFix_Click();
    EXPECT_EQ(Lines(fixWindow.Canvas()), list);
    EXPECT_EQ(catcher.Texts(), QStringList{"You must select at least two sights."});

    Click("cmdFix");
    const std::vector<std::string> newList = Lines(fixWindow.Canvas());
    ASSERT_EQ(newList.size(), 10u);
    // Only the Fix button of the methods window rebuilds the list. It still holds ten lines, but
    // the last one changes.
    EXPECT_NE(newList.back(), list.back());
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(fixWindow.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k))->isHidden());
}

// ---- The Sight Reduction window and the meridian diagram ------------------------------

/// A sun sight in the Sight Reduction window, written as a program writes boxes.
void ReduceInForm1(Program& program)
{
    auto& form1 = program.Get<Form1>(WindowId::Form1);
    // A fixed day, so the sun's data do not depend on the clock.
    form1.SetToday(QDate(2024, 6, 21));
    program.Show(WindowId::Form1);
    for (const auto& [box, text] : {std::pair{"txtTime", "111530"}, std::pair{"txtLDeg", "41"},
                                    std::pair{"txtLMin", "12.3"}, std::pair{"txtLoDeg", "70"},
                                    std::pair{"txtLoMin", "05.6"}, std::pair{"txtHsDeg", "64"},
                                    std::pair{"txtHsMin", "24.6"}, std::pair{"txtHE", "9"}})
        ASSERT_TRUE(gui::frame::WriteControl(&form1, QString::fromLatin1(box), QString::fromLatin1(text))) << box;
    form1.cmdReduce_Click();
    // The Sight Reduction window now holds the -1 mark.
    ASSERT_EQ(form1.Variables().FlagSRFLoCNASR, -1);
}

TEST_F(Form8Fixture, EachWindowTakesTheOthersMarksAndTheDiagramRedrawsTheLastReduction)
{
    // This window first: the Sight Reduction window was never referenced.
    Enter("30", "20", "N", "57", "20.0", "40", "");
    Click("cmdLawOfCosines");
    // A reduction in this window does not create the Sight Reduction window.
    EXPECT_EQ(program.Existing(WindowId::Form1), nullptr);
    Click("cmdMerDiag");
    auto* diagram = static_cast<Form22*>(program.Existing(WindowId::Form22));
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    // Opening the diagram disables its button and sets this window's FlagMD. The diagram's sight
    // is taken from this window's variables, with Hc from Htot.
    EXPECT_FALSE(Button("cmdMerDiag")->isEnabled());
    const auto& v = form->Variables();
    EXPECT_EQ(v.FlagMD, -1);
    EXPECT_EQ(diagram->LastSight().L, v.L);
    EXPECT_EQ(diagram->LastSight().Hc, v.Htot);
    EXPECT_EQ(diagram->LastSight().ZN, v.ZN);
    EXPECT_EQ(diagram->LastSight().LHA, v.LHA);
    EXPECT_EQ(diagram->LastSight().Dec, v.Dec);

    // The Sight Reduction window reduces: this window's mark goes.
    ReduceInForm1(program);
    auto& form1 = program.Get<Form1>(WindowId::Form1);
    // The other window's reduction clears this window's mark. Its diagram button then clears
    // FlagMD and draws its own Hc.
    EXPECT_EQ(v.FlagSRFLoCNASR, 0);
    form1.cmdMerDiag_Click();
    EXPECT_EQ(v.FlagMD, 0);
    EXPECT_EQ(diagram->LastSight().Hc, form1.Variables().Hc);

    // NASR here: the Sight Reduction window's mark goes, and the diagram's
    // options redraw this window's sight without its button.
    program.Show(WindowId::Form8);
    // A NASR reduction here clears the Sight Reduction window's mark and sets this one's.
    Click("cmdNASR");
    EXPECT_EQ(form1.Variables().FlagSRFLoCNASR, 0);
    EXPECT_EQ(v.FlagSRFLoCNASR, -1);
    // The diagram's option redraws the last reduction, which is this window's, so the flags move
    // here without the button being pressed.
    diagram->findChild<QRadioButton*>(QStringLiteral("optCircle"))->click();
    EXPECT_EQ(v.FlagMD, -1);
    EXPECT_EQ(form1.Variables().FlagMD, 0);
    EXPECT_EQ(diagram->LastSight().Hc, v.Htot);
    EXPECT_EQ(diagram->LastSight().ZN, v.ZN);
    EXPECT_FALSE(Button("cmdMerDiag")->isEnabled());
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();
}

// ---- Use Location ---------------------------------------------------------------------

TEST(Form8UseLocation, TheFavouritePlaceFillsThePositionBoxes)
{
    // The favourites file is read from the current folder, so a temporary folder is made current
    // and the previous one restored at the end.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        // 5°07.5' S 71°30.0' E, natural horizon.
        const QByteArray line = "Pier" + QByteArray(33, ' ') + " 5\xB0" "07.5'S" + QByteArray(3, ' ') +
                                " 71\xB0" "30.0'E" + QByteArray(5, ' ') + "  0\xB0" + QByteArray(5, ' ') + "360\xB0" +
                                QByteArray(4, ' ') + "NH" + QByteArray(8, ' ') + "\r\n";
        // The block's end closes the file, so the line is on disk before the favourites window
        // reads it.
        QFile file(QStringLiteral("Favorite_Places.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }
    {
        // The window objects live in this scope, so they are gone before the previous folder is
        // restored.
        test::DialogCatcher catcher;
        Program program{[] {}};
        program.Show(WindowId::Form7);
        auto& favourites = program.Window(WindowId::Form7);
        // Row 0 is the only place in the file; Use passes it to the methods window.
        favourites.findChild<QListWidget*>(QStringLiteral("lstFavorites"))->setCurrentRow(0);
        favourites.findChild<QPushButton*>(QStringLiteral("cmdUse"))->click();
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join('|').toStdString();

        // Loaded hidden by the hand-over, then opened: the place is there.
        auto* form = static_cast<Form8*>(program.Existing(WindowId::Form8));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->IsLoaded());
        EXPECT_FALSE(form->isVisible());
        program.Show(WindowId::Form8);
        const auto text = [form](const char* name) {
            return form->findChild<QWidget*>(QString::fromLatin1(name))->property("text").toString();
        };
        // The degree texts keep the leading blank they have in the file's columns.
        EXPECT_EQ(text("txtLDeg"), " 5");
        EXPECT_EQ(text("txtLMin"), "07.5");
        EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("cboL"))->currentText(), "S");
        EXPECT_EQ(text("txtLoDeg"), " 71");
        EXPECT_EQ(text("txtLoMin"), "30.0");
        EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("cboLo"))->currentText(), "E");

        // And the reduction takes it as its DR.
        form->RunChain(core::tools::methods::Method::LawOfCosines);
        EXPECT_EQ(form->Variables().L, -(5 + 7.5 / 60));
        EXPECT_EQ(form->Variables().Lo, -(71 + 30.0 / 60));
        EXPECT_TRUE(catcher.Texts().isEmpty());
    }
    QDir::setCurrent(previous);
}

} // namespace
