// Every press that writes into a window's own boxes, or hands values to
// another window's, driven as a student drives it: results, hyphens over a
// limit, fill-ins, hand-overs, favourites, clear-and-swap and load steps.
// Afterwards no box of any window is red, and no message appears but those
// the press itself gives. A text the program writes is judged by its value,
// never as if it had been pasted, and so is what the student types into it;
// where a row types a hyphen left before digits, that box alone is red, with
// its messages.
// Each press is tried twice: into fresh boxes, and into boxes that hold an
// earlier, different value (minutes not 0).

#include "student_steps.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/tool_window.h"
#include "tests/core/box_colour_name.h"

#include <QFile>
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

namespace {

using gui::frame::FieldWidget;
using gui::frame::ToolWindow;
using gui::frame::WindowId;
using test::Choose;
using test::Click;
using test::Open;
using test::Select;
using test::Step;
using test::Steps;
using test::Type;
using test::TypeOn;
using test::UseFavourite;

struct WriteCase {
    const char* label;
    std::vector<Step> earlier;  // gives the boxes the press writes into an earlier, different value
    std::vector<Step> prepare;  // what the student does first
    std::vector<Step> press;    // the press that writes
    QStringList messages;       // what the press itself shows
    QStringList red = {};       // "Window.box": what the student's own typing leaves red
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.label; }
};

enum class Boxes { Fresh, Earlier };
void PrintTo(Boxes b, std::ostream* os) { *os << (b == Boxes::Fresh ? "into fresh boxes" : "over earlier values"); }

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

using ProgramWritesTest = test::StepsFixture<std::tuple<WriteCase, Boxes>>;

TEST_P(ProgramWritesTest, NoBoxTurnsRedAndNoOtherMessage)
{
    const auto& [c, boxes] = GetParam();
    WriteFavourite();
    program.Show(WindowId::Form3);
    if (boxes == Boxes::Earlier) {
        ASSERT_NO_FATAL_FAILURE(student.Do(c.earlier));
    }
    ASSERT_NO_FATAL_FAILURE(student.Do(c.prepare));
    ASSERT_TRUE(catcher.Texts().isEmpty()) << "while preparing: " << catcher.Texts().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(student.Do(c.press));
    EXPECT_EQ(catcher.Texts(), c.messages) << catcher.Texts().join(" | ").toStdString();
    for (const auto& design : gui::frame::AllDesigns()) {
        const ToolWindow* window = program.Existing(design.id);
        if (!window)
            continue;
        for (const FieldWidget* box : window->findChildren<FieldWidget*>()) {
            const QString name = QString::fromLatin1(design.name) + '.' + box->objectName();
            EXPECT_EQ(box->Colour() == core::frame::BoxColour::Red, c.red.contains(name))
                << name.toStdString() << " \"" << box->text().toStdString() << "\" is "
                << test::ColourName(box->Colour());
        }
    }
}

const QString kLimitExceeded = QStringLiteral("Calculated value exceeds allowed limit.");
const QString kOutOfRange = QStringLiteral("Out of Range");
constexpr WindowId kForm1 = WindowId::Form1, kForm2 = WindowId::Form2, kForm5 = WindowId::Form5,
                   kForm8 = WindowId::Form8, kForm12 = WindowId::Form12, kForm16 = WindowId::Form16,
                   kForm17 = WindowId::Form17, kForm23 = WindowId::Form23, kForm24 = WindowId::Form24,
                   kForm25 = WindowId::Form25, kRoute = WindowId::frmPointsOnGCR;

/// Each case in both states of its boxes.
auto BothWays(std::initializer_list<WriteCase> cases)
{
    return ::testing::Combine(::testing::ValuesIn(std::vector<WriteCase>(cases)),
                              ::testing::Values(Boxes::Fresh, Boxes::Earlier));
}

// 2 h 40 min at 7.5 kn: 20 nm.
const std::vector<Step> kEarlierRun = {Open(kForm16), Type(kForm16, "txtSpeed", "7.5"),
                                       Type(kForm16, "txtDistance", "20"), Click(kForm16, "cmdTime")};
// Deviation 2°E with no true course: compass 358.
const std::vector<Step> kEarlierDeviation = {Open(kForm17), Type(kForm17, "txtDeviation", "2"),
                                             Choose(kForm17, "cboD", "E")};

INSTANTIATE_TEST_SUITE_P(Calculators, ProgramWritesTest, BothWays({
    WriteCase{"60D=ST speed over the limit", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtDistance", "10"), Type(kForm16, "txtTime", "6")},
              {Click(kForm16, "cmdSpeed")}, {kLimitExceeded}},
    WriteCase{"60D=ST distance over the limit", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", "99.9"), Type(kForm16, "txtTime", "59999")},
              {Click(kForm16, "cmdDistance")}, {kLimitExceeded}},
    WriteCase{"60D=ST time over the limit", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", ".1"), Type(kForm16, "txtDistance", "9999.9")},
              {Click(kForm16, "cmdTime")}, {kLimitExceeded}},
    WriteCase{"60D=ST time within the limit", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", "6"), Type(kForm16, "txtDistance", "100")},
              {Click(kForm16, "cmdTime")}, {}},
    WriteCase{"60D=ST a digit typed into the hyphens, then deleted, then Clear", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", ".1"), Type(kForm16, "txtDistance", "9999.9")},
              {Click(kForm16, "cmdTime"), TypeOn(kForm16, "txtTime", "{bs}5"), TypeOn(kForm16, "txtTime", "{bs}"),
               Click(kForm16, "cmdClear")},
              {kLimitExceeded}},
    // A hyphen left before digits is no minus sign: the box alone is red.
    WriteCase{"60D=ST a hyphen left before digits in the minutes of time", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", "0.1"), Type(kForm16, "txtDistance", "100")},
              {Click(kForm16, "cmdTime"), TypeOn(kForm16, "txtTime", "{bs}{bs}{bs}{bs}123")},
              {kLimitExceeded, kOutOfRange, kOutOfRange, kOutOfRange}, {"Form16.txtTime"}},
    WriteCase{"60D=ST a hyphen left before digits in the hours", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", "0.1"), Type(kForm16, "txtDistance", "100")},
              {Click(kForm16, "cmdTime"), TypeOn(kForm16, "txth", "{bs}{bs}1")}, {kLimitExceeded, kOutOfRange},
              {"Form16.txth"}},
    WriteCase{"60D=ST a hyphen left before digits in the speed", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtDistance", "10"), Type(kForm16, "txtTime", "6")},
              {Click(kForm16, "cmdSpeed"), TypeOn(kForm16, "txtSpeed", "{bs}{bs}{bs}{bs}5")},
              {kLimitExceeded, kOutOfRange}, {"Form16.txtSpeed"}},
    WriteCase{"60D=ST a hyphen left before digits in the distance", kEarlierRun,
              {Open(kForm16), Type(kForm16, "txtSpeed", "99.9"), Type(kForm16, "txtTime", "59999")},
              {Click(kForm16, "cmdDistance"), TypeOn(kForm16, "txtDistance", "{bs}{bs}{bs}{bs}{bs}12")},
              {kLimitExceeded, kOutOfRange, kOutOfRange}, {"Form16.txtDistance"}},
    WriteCase{"TVMDC true 358 writes magnetic and compass wrapped", kEarlierDeviation,
              {Open(kForm17), Type(kForm17, "txtVariation", "5")},
              {Type(kForm17, "txtTrue", "358")}, {}},
    WriteCase{"TVMDC compass to true, variation east",
              Steps({kEarlierDeviation, {Type(kForm17, "txtCompass", "")}}),
              {Open(kForm17), Select(kForm17, "optUp"), Type(kForm17, "txtCompass", "5")},
              {Choose(kForm17, "cboV", "E")}, {}}}));

const std::vector<Step> kGreatCircleDestinationMode = {Open(kForm12), Select(kForm12, "optGreatCircle"),
                                                       Select(kForm12, "optL2Lo2GC")};
/// The start, course and distance of a great-circle destination, then Calculate.
std::vector<Step> GreatCircleRoute(const char* lDeg, const char* lMin, const char* loDeg, const char* loMin,
                                   const char* course, const char* dist)
{
    return Steps({kGreatCircleDestinationMode,
                  {Type(kForm12, "txtL1Deg", lDeg), Type(kForm12, "txtL1Min", lMin), Type(kForm12, "txtLo1Deg", loDeg),
                   Type(kForm12, "txtLo1Min", loMin), Type(kForm12, "txtCourse", course),
                   Type(kForm12, "txtDist", dist), Click(kForm12, "cmdCalculate")}});
}
// An earlier route listed: the destination boxes hold 41 10.1 and 28 26.1.
const std::vector<Step> kEarlierRoute =
    Steps({GreatCircleRoute("40", "0", "30", "0", "45", "100"), {Click(kForm12, "cmdPoints"), Open(kForm12)}});
// 40°N 30°W, course 0.1, 599.96 nm: the destination's latitude minutes come
// to 59.958..., printed as 60.0 with the carry.
const std::vector<Step> kGreatCircleDestination = GreatCircleRoute("40", "0", "30", "0", "0.1", "599.96");
// Routes whose end row prints 180°00.0' and 90°00.0'N.
const std::vector<Step> kToTheDateLine = GreatCircleRoute("42", "39.4", "178", "11.6", "297.5", "88.91");
const std::vector<Step> kToThePole = GreatCircleRoute("89", "0", "40", "0", "0.01", "59.96");
// A first position whose minutes are not 0, so that degrees at their limit
// written beside them would be out of range.
const std::vector<Step> kFirstPosition = {Type(kForm12, "txtL1Deg", "40"), Type(kForm12, "txtL1Min", "30"),
                                          Type(kForm12, "txtLo1Deg", "170"), Type(kForm12, "txtLo1Min", "30")};

INSTANTIATE_TEST_SUITE_P(Sailings, ProgramWritesTest, BothWays({
    WriteCase{"great-circle destination listed: minutes that print as 60.0", kEarlierRoute, kGreatCircleDestination,
              {Click(kForm12, "cmdPoints")}, {}},
    WriteCase{"great-circle destination listed at 180 degrees", kEarlierRoute, kToTheDateLine,
              {Click(kForm12, "cmdPoints")}, {}},
    WriteCase{"great-circle destination listed at 90 degrees", kEarlierRoute, kToThePole,
              {Click(kForm12, "cmdPoints")}, {}},
    WriteCase{"great-circle destination listed again by Point Latitude", kEarlierRoute, kToTheDateLine,
              {Open(kRoute), Type(kRoute, "txtLoPointDeg", "179"), Click(kRoute, "cmdWaypoint")}, {}},
    WriteCase{"great-circle destination swapped, then typed into", kEarlierRoute,
              Steps({kGreatCircleDestination, {Click(kForm12, "cmdPoints"), Open(kForm12)}}),
              {Click(kForm12, "cmdClearSwap"), TypeOn(kForm12, "txtL1Min", "{bs}5"),
               TypeOn(kForm12, "txtLo1Deg", "{bs}5")}, {}},
    WriteCase{"great-circle destination listed, then swapped", kEarlierRoute,
              Steps({kGreatCircleDestination, {Click(kForm12, "cmdPoints"), Open(kForm12)}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    WriteCase{"rhumb-line destination swapped",
              {Open(kForm12), Select(kForm12, "optL2Lo2"), Type(kForm12, "txtL1Deg", "10"),
               Type(kForm12, "txtL1Min", "15"), Type(kForm12, "txtLo1Deg", "20"), Type(kForm12, "txtLo1Min", "45"),
               Type(kForm12, "txtCourse", "45"), Type(kForm12, "txtDist", "100"), Click(kForm12, "cmdCalculate")},
              Steps({{Open(kForm12), Select(kForm12, "optL2Lo2")}, kFirstPosition,
                     {Type(kForm12, "txtCourse", "270"), Type(kForm12, "txtDist", "318"),
                      Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    // The earlier minutes beside the degrees the student types at 180 or 90
    // are 0: other minutes would make the typing itself out of range.
    WriteCase{"course and distance to the 180th meridian swapped",
              {Open(kForm12), Type(kForm12, "txtL2Deg", "12"), Type(kForm12, "txtL2Min", "30"),
               Type(kForm12, "txtLo2Deg", "150"), Type(kForm12, "txtLo2Min", "0")},
              Steps({{Open(kForm12)}, kFirstPosition,
                     {Type(kForm12, "txtL2Deg", "41"), Type(kForm12, "txtL2Min", "0"),
                      Type(kForm12, "txtLo2Deg", "180"), Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}},
    WriteCase{"great-circle course and distance to the pole swapped",
              {Open(kForm12), Select(kForm12, "optGreatCircle"), Select(kForm12, "optICD"),
               Type(kForm12, "txtL2Min", "0"), Type(kForm12, "txtLo2Deg", "120"), Type(kForm12, "txtLo2Min", "30")},
              Steps({{Open(kForm12), Select(kForm12, "optGreatCircle"), Select(kForm12, "optICD")}, kFirstPosition,
                     {Type(kForm12, "txtL2Deg", "90"), Type(kForm12, "txtLo2Deg", "170"),
                      Type(kForm12, "txtLo2Min", "0"), Click(kForm12, "cmdCalculate")}}),
              {Click(kForm12, "cmdClearSwap")}, {}}}));

/// A position typed into a window's boxes: latitude minutes not 0, longitude
/// minutes 0 (the favourite place's longitude is 180°, and a hand-over at a
/// limit beside other minutes shows "Out of Range" by its order of writes).
std::vector<Step> EarlierPosition(WindowId w, const char* lDeg = "txtLDeg", const char* lMin = "txtLMin")
{
    return {Open(w), Type(w, lDeg, "89"), Type(w, lMin, "30"), Type(w, "txtLoDeg", "170"), Type(w, "txtLoMin", "0")};
}
const std::vector<Step> kEarlierPositions =
    Steps({EarlierPosition(kForm1), EarlierPosition(kForm2), {Open(kForm5), Select(kForm5, "optDRL")},
           EarlierPosition(kForm5, "txtDRLDeg", "txtDRLMin"), EarlierPosition(kForm8)});
/// Pressure and temperature typed in other units than the standard ones.
std::vector<Step> EarlierWeather(WindowId w, const char* optNo)
{
    return {Open(w), Select(w, optNo), Type(w, "txtPressure", ""), Choose(w, "cboPressure", "mbar"),
            Type(w, "txtPressure", "1013"), Type(w, "txtTemperature", "20")};
}
/// A zone typed by hand, then the automatic zone chosen again.
std::vector<Step> EarlierZone(WindowId w)
{
    return {Open(w), Type(w, "txtLMin", "30"), Type(w, "txtLoDeg", "97"), Type(w, "txtLoMin", "0"),
            Select(w, "optZDManual"), Type(w, "txtZDh", "-5"), Select(w, "optZDAuto")};
}

INSTANTIATE_TEST_SUITE_P(SightTaking, ProgramWritesTest, BothWays({
    WriteCase{"favourite place handed to the four windows", kEarlierPositions, {}, {UseFavourite()}, {}},
    WriteCase{"favourite place handed to open windows", kEarlierPositions,
              {Open(kForm1), Open(kForm2), Open(kForm5), Open(kForm8)}, {UseFavourite()}, {}},
    WriteCase{"sight reduction: standard temperature and pressure again",
              Steps({EarlierWeather(kForm1, "optStdTPNo"), {Choose(kForm1, "cboTemperature", "C")}}),
              {Open(kForm1), Select(kForm1, "optStdTPNo"), Type(kForm1, "txtTemperature", "-5"),
               Type(kForm1, "txtPressure", "30.5")},
              {Select(kForm1, "optStdTPYes")}, {}},
    WriteCase{"sight reduction: zone of an eastern longitude", EarlierZone(kForm1), {Open(kForm1)},
              {Choose(kForm1, "cboLo", "E"), Type(kForm1, "txtLoDeg", "180")}, {}},
    WriteCase{"planner: zone of an eastern longitude", EarlierZone(kForm2), {Open(kForm2)},
              {Choose(kForm2, "cboLo", "E"), Type(kForm2, "txtLoDeg", "150")}, {}},
    WriteCase{"noon sight: zone time of LAN, then again",
              {Open(kForm5), Type(kForm5, "txtLoDeg", "110"), Type(kForm5, "txtLoMin", "15.5"),
               Click(kForm5, "cmdLAN"), Type(kForm5, "txtTime", "120000")},
              {Open(kForm5), Type(kForm5, "txtLoDeg", "70"), Type(kForm5, "txtLoMin", "0"), Click(kForm5, "cmdLAN"),
               Type(kForm5, "txtLoDeg", "82")},
              {Click(kForm5, "cmdLAN")}, {}},
    WriteCase{"noon sight: standard temperature and pressure again", EarlierWeather(kForm5, "optStdTPNo"),
              {Open(kForm5), Select(kForm5, "optStdTPNo"), Type(kForm5, "txtTemperature", "95"),
               Type(kForm5, "txtPressure", "28.5")},
              {Select(kForm5, "OptStdTPYes")}, {}}}));

// A height of tide worked out.
const std::vector<Step> kEarlierTide = {
    Open(kForm23), Type(kForm23, "txtDesTime", "0800"), Type(kForm23, "txtTimeHigh", "0300"),
    Type(kForm23, "txtHtHigh", "4.2"), Type(kForm23, "txtTimeLow", "0915"), Type(kForm23, "txtHtLow", "0.5"),
    Click(kForm23, "cmdTides")};

INSTANTIATE_TEST_SUITE_P(Tides, ProgramWritesTest, BothWays({
    WriteCase{"height of tide: fill-ins of empty boxes",
              Steps({kEarlierTide, {Type(kForm23, "txtTab2HighMin", "25"), Type(kForm23, "txtTab2LowHour", "-1"),
                                    Type(kForm23, "txtTab2LowMin", "10")}}),
              {Open(kForm23), Type(kForm23, "txtDesTime", "0700"), Type(kForm23, "txtTimeHigh", "0412"),
               Type(kForm23, "txtHtHigh", "5.6"), Type(kForm23, "txtTimeLow", "1030"),
               Type(kForm23, "txtTab2HighHour", "-")},
              {Select(kForm23, "optTable3")}, {}},
    WriteCase{"height of tide handed to vertical clearances",
              Steps({kEarlierTide, {Open(kForm25), Type(kForm25, "txtHeight", "-12.5"), Type(kForm25, "txtCH", "45")}}),
              {Open(kForm23), Type(kForm23, "txtDesTime", "1000"), Type(kForm23, "txtTimeHigh", "0412"),
               Type(kForm23, "txtHtHigh", "3.0"), Type(kForm23, "txtTimeLow", "1030"),
               Type(kForm23, "txtHtLow", "-0.8"), Click(kForm23, "cmdTides")},
              {Click(kForm23, "cmdVertical")}, {}},
    WriteCase{"tidal current: fill-ins of empty boxes",
              {Open(kForm24), Type(kForm24, "txtTab2SlackEHour", "+1"), Type(kForm24, "txtTab2SlackEMin", "15"),
               Type(kForm24, "txtTab2FloodMin", "20"), Type(kForm24, "txtTab2FloodMult", "0.8")},
              {Open(kForm24), Type(kForm24, "txtDesTime", "1400"), Type(kForm24, "txtTimeSlackBeforeEbb", "1300"),
               Type(kForm24, "txtTimeFlood", "1600"), Type(kForm24, "txtVelFlood", "2.0"),
               Type(kForm24, "txtSetFlood", "45"), Type(kForm24, "txtTab2EbbHour", "-")},
              {Click(kForm24, "cmdCurrents")}, {}}}));

} // namespace
