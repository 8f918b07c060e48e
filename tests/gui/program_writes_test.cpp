// Every press that writes into a window's own boxes, or hands values to
// another window's, driven as a student drives it: results, hyphens over a
// limit, fill-ins, hand-overs, favourites, clear-and-swap and load steps.
// Afterwards no box of any window is red, and no message appears but those
// the press itself gives. A text the program writes is judged by its value,
// never as if it had been pasted.

#include "dialog_catcher.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"
#include "tests/core/box_colour_name.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::ToolWindow;
using gui::frame::WindowId;

/// One thing a student does, by window and control names: open a window,
/// type over a box ("" empties it), click a button, select an option, choose
/// a list entry, or pick the only favourite place and press "Use Location".
struct Step {
    enum Kind { Open, Type, Click, Select, Choose, UseFavourite } kind;
    WindowId window;
    const char* name = nullptr;
    const char* text = nullptr;
};

Step Open(WindowId w) { return {Step::Open, w}; }
Step Type(WindowId w, const char* box, const char* keys) { return {Step::Type, w, box, keys}; }
Step Click(WindowId w, const char* button) { return {Step::Click, w, button}; }
Step Select(WindowId w, const char* option) { return {Step::Select, w, option}; }
Step Choose(WindowId w, const char* list, const char* entry) { return {Step::Choose, w, list, entry}; }
Step UseFavourite() { return {Step::UseFavourite, WindowId::Form7}; }

/// Several steps one after the other.
std::vector<Step> Steps(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct WriteCase {
    const char* label;
    std::vector<Step> prepare;  // what the student does first
    std::vector<Step> press;    // the press that writes
    QStringList messages;       // what the press itself shows
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.label; }
};

// A favourite place at 41°05.3'N 180°00.0'W, azimuths 45 to 315, on a
// dip-short horizon 0.5 nautical miles off, as the favourites file holds it.
void WriteFavourite()
{
    const auto blanks = [](int n) { return QByteArray(n, ' '); };
    const QByteArray line = "Date Line" + blanks(28) + "41\xB0" "05.3'N" + blanks(3) + "180\xB0" "00.0'W" +
                            blanks(5) + " 45\xB0" + blanks(5) + "315\xB0" + blanks(4) + "DS" + blanks(3) +
                            "  0.5 nautical miles\r\n";
    QFile file(QStringLiteral("Favorite_Places.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(line);
}

class ProgramWritesTest : public ::testing::TestWithParam<WriteCase> {
protected:
    // The favourites file lives in the current folder: a folder of the test's own.
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    bool ended = false;
    Program program{[this] { ended = true; }};
    test::DialogCatcher catcher;

    ProgramWritesTest() { QDir::setCurrent(folder.path()); }
    ~ProgramWritesTest() override { QDir::setCurrent(previousFolder); }

    template <class T>
    T* Control(WindowId id, const char* name)
    {
        T* control = program.Window(id).findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void Do(const Step& step)
    {
        switch (step.kind) {
        case Step::Open: {
            program.Show(step.window);
            ToolWindow& window = program.Window(step.window);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            break;
        }
        case Step::Type: {
            auto* box = Control<FieldWidget>(step.window, step.name);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), box) << step.name << " did not take the keyboard";
            box->selectAll();
            if (*step.text == '\0')
                QTest::keyClick(box, Qt::Key_Backspace);
            for (const char* c = step.text; *c; ++c)
                QTest::keyClick(box, *c);
            break;
        }
        case Step::Click: {
            auto* button = Control<QPushButton>(step.window, step.name);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Step::Select: {
            auto* option = Control<QRadioButton>(step.window, step.name);
            ASSERT_NE(option, nullptr);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            ASSERT_TRUE(option->isChecked()) << step.name;
            break;
        }
        case Step::Choose: {
            auto* list = Control<QComboBox>(step.window, step.name);
            ASSERT_NE(list, nullptr);
            const int index = list->findText(QString::fromLatin1(step.text));
            ASSERT_GE(index, 0) << step.name << ": " << step.text;
            list->setCurrentIndex(index);
            break;
        }
        case Step::UseFavourite: {
            Do(Open(WindowId::Form7));
            auto* list = Control<QListWidget>(WindowId::Form7, "lstFavorites");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            list->setCurrentRow(0);
            Do(Click(WindowId::Form7, "cmdUse"));
            break;
        }
        }
    }
};

TEST_P(ProgramWritesTest, NoBoxTurnsRedAndNoOtherMessage)
{
    const WriteCase& c = GetParam();
    WriteFavourite();
    program.Show(WindowId::Form3);
    for (const Step& step : c.prepare)
        ASSERT_NO_FATAL_FAILURE(Do(step));
    ASSERT_TRUE(catcher.Texts().isEmpty()) << "while preparing: " << catcher.Texts().join(" | ").toStdString();
    for (const Step& step : c.press)
        ASSERT_NO_FATAL_FAILURE(Do(step));
    EXPECT_EQ(catcher.Texts(), c.messages) << catcher.Texts().join(" | ").toStdString();
    for (const auto& design : gui::frame::AllDesigns()) {
        const ToolWindow* window = program.Existing(design.id);
        if (!window)
            continue;
        for (const FieldWidget* box : window->findChildren<FieldWidget*>())
            EXPECT_STRNE(test::ColourName(box->Colour()), "Red")
                << design.name << "." << box->objectName().toStdString() << " \"" << box->text().toStdString() << '"';
    }
}

const QString kLimitExceeded = QStringLiteral("Calculated value exceeds allowed limit.");
constexpr WindowId kForm1 = WindowId::Form1, kForm2 = WindowId::Form2, kForm5 = WindowId::Form5,
                   kForm8 = WindowId::Form8, kForm12 = WindowId::Form12, kForm16 = WindowId::Form16,
                   kForm17 = WindowId::Form17, kForm23 = WindowId::Form23, kForm24 = WindowId::Form24;

INSTANTIATE_TEST_SUITE_P(Calculators, ProgramWritesTest, ::testing::Values(
    WriteCase{"60D=ST speed over the limit",
              {Open(kForm16), Type(kForm16, "txtDistance", "10"), Type(kForm16, "txtTime", "6")},
              {Click(kForm16, "cmdSpeed")}, {kLimitExceeded}},
    WriteCase{"60D=ST distance over the limit",
              {Open(kForm16), Type(kForm16, "txtSpeed", "99.9"), Type(kForm16, "txtTime", "59999")},
              {Click(kForm16, "cmdDistance")}, {kLimitExceeded}},
    WriteCase{"60D=ST time over the limit",
              {Open(kForm16), Type(kForm16, "txtSpeed", ".1"), Type(kForm16, "txtDistance", "9999.9")},
              {Click(kForm16, "cmdTime")}, {kLimitExceeded}},
    WriteCase{"60D=ST time within the limit",
              {Open(kForm16), Type(kForm16, "txtSpeed", "6"), Type(kForm16, "txtDistance", "100")},
              {Click(kForm16, "cmdTime")}, {}},
    WriteCase{"TVMDC true 358 writes magnetic and compass wrapped",
              {Open(kForm17), Type(kForm17, "txtVariation", "5")},
              {Type(kForm17, "txtTrue", "358")}, {}},
    WriteCase{"TVMDC compass to true, variation east",
              {Open(kForm17), Select(kForm17, "optUp"), Type(kForm17, "txtCompass", "5")},
              {Choose(kForm17, "cboV", "E")}, {}}));

// 40°N 30°W, course 0.1, 599.96 nm: the destination's latitude minutes come
// to 59.958..., printed as 60.0 with the carry.
const std::vector<Step> kGreatCircleDestination = {
    Open(kForm12), Select(kForm12, "optGreatCircle"), Select(kForm12, "optL2Lo2GC"),
    Type(kForm12, "txtL1Deg", "40"), Type(kForm12, "txtL1Min", "0"), Type(kForm12, "txtLo1Deg", "30"),
    Type(kForm12, "txtLo1Min", "0"), Type(kForm12, "txtCourse", "0.1"), Type(kForm12, "txtDist", "599.96"),
    Click(kForm12, "cmdCalculate")};
// A first position whose minutes are not 0, so that degrees at their limit
// written beside them would be out of range.
const std::vector<Step> kFirstPosition = {Type(kForm12, "txtL1Deg", "40"), Type(kForm12, "txtL1Min", "30"),
                                          Type(kForm12, "txtLo1Deg", "170"), Type(kForm12, "txtLo1Min", "30")};

INSTANTIATE_TEST_SUITE_P(Sailings, ProgramWritesTest, ::testing::Values(
    WriteCase{"great-circle destination listed: minutes that print as 60.0", kGreatCircleDestination,
              {Click(kForm12, "cmdPoints")}, {}},
    WriteCase{"great-circle destination listed, then swapped",
              Steps({kGreatCircleDestination, {Click(kForm12, "cmdPoints"), Open(kForm12)}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    WriteCase{"rhumb-line destination swapped",
              Steps({{Open(kForm12), Select(kForm12, "optL2Lo2")}, kFirstPosition,
                     {Type(kForm12, "txtCourse", "270"), Type(kForm12, "txtDist", "318"),
                      Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    WriteCase{"course and distance to the 180th meridian swapped",
              Steps({{Open(kForm12)}, kFirstPosition,
                     {Type(kForm12, "txtL2Deg", "41"), Type(kForm12, "txtL2Min", "0"),
                      Type(kForm12, "txtLo2Deg", "180"), Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    WriteCase{"great-circle course and distance to the pole swapped",
              Steps({{Open(kForm12), Select(kForm12, "optGreatCircle"), Select(kForm12, "optICD")}, kFirstPosition,
                     {Type(kForm12, "txtL2Deg", "90"), Type(kForm12, "txtLo2Deg", "170"),
                      Type(kForm12, "txtLo2Min", "0"), Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}}));

INSTANTIATE_TEST_SUITE_P(SightTaking, ProgramWritesTest, ::testing::Values(
    WriteCase{"favourite place handed to the four windows", {}, {UseFavourite()}, {}},
    WriteCase{"favourite place handed to open windows", {Open(kForm1), Open(kForm2), Open(kForm5), Open(kForm8)},
              {UseFavourite()}, {}},
    WriteCase{"sight reduction: standard temperature and pressure again",
              {Open(kForm1), Select(kForm1, "optStdTPNo"), Type(kForm1, "txtTemperature", "-5"),
               Type(kForm1, "txtPressure", "30.5")},
              {Select(kForm1, "optStdTPYes")}, {}},
    WriteCase{"sight reduction: zone of an eastern longitude", {Open(kForm1)},
              {Choose(kForm1, "cboLo", "E"), Type(kForm1, "txtLoDeg", "180")}, {}},
    WriteCase{"planner: zone of an eastern longitude", {Open(kForm2)},
              {Choose(kForm2, "cboLo", "E"), Type(kForm2, "txtLoDeg", "150")}, {}},
    WriteCase{"noon sight: zone time of LAN, then again",
              {Open(kForm5), Type(kForm5, "txtLoDeg", "70"), Type(kForm5, "txtLoMin", "0"), Click(kForm5, "cmdLAN"),
               Type(kForm5, "txtLoDeg", "82")},
              {Click(kForm5, "cmdLAN")}, {}},
    WriteCase{"noon sight: standard temperature and pressure again",
              {Open(kForm5), Select(kForm5, "optStdTPNo"), Type(kForm5, "txtTemperature", "95"),
               Type(kForm5, "txtPressure", "28.5")},
              {Select(kForm5, "OptStdTPYes")}, {}}));

INSTANTIATE_TEST_SUITE_P(Tides, ProgramWritesTest, ::testing::Values(
    WriteCase{"height of tide: fill-ins of empty boxes",
              {Open(kForm23), Type(kForm23, "txtDesTime", "0700"), Type(kForm23, "txtTimeHigh", "0412"),
               Type(kForm23, "txtHtHigh", "5.6"), Type(kForm23, "txtTimeLow", "1030"),
               Type(kForm23, "txtTab2HighHour", "-")},
              {Select(kForm23, "optTable3")}, {}},
    WriteCase{"height of tide handed to vertical clearances",
              {Open(kForm23), Type(kForm23, "txtDesTime", "1000"), Type(kForm23, "txtTimeHigh", "0412"),
               Type(kForm23, "txtHtHigh", "3.0"), Type(kForm23, "txtTimeLow", "1030"),
               Type(kForm23, "txtHtLow", "-0.8"), Click(kForm23, "cmdTides")},
              {Click(kForm23, "cmdVertical")}, {}},
    WriteCase{"tidal current: fill-ins of empty boxes",
              {Open(kForm24), Type(kForm24, "txtDesTime", "1400"), Type(kForm24, "txtTimeSlackBeforeEbb", "1300"),
               Type(kForm24, "txtTimeFlood", "1600"), Type(kForm24, "txtVelFlood", "2.0"),
               Type(kForm24, "txtSetFlood", "45"), Type(kForm24, "txtTab2EbbHour", "-")},
              {Click(kForm24, "cmdCurrents")}, {}}));

} // namespace
