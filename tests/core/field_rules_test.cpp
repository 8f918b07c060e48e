/*
 * Tests the field rules of core::frame through table-driven gtest suites. KeyPasses judges single
 * keystrokes. ChangeCheck gives the outcome of a text change, LeaveAllowed says whether focus may
 * leave, and TextRefused gives the verdict on a text alone. KeysCouldMake is checked against an
 * exhaustive typing model. Each case pairs one of the FieldSpec constants declared at the top with
 * FieldOptions that carry the window's mode, option, unit or last program write. ChangeCheck
 * outcomes are flattened by Describe into one word string, so a single comparison covers both
 * which steps run and their order. The last suite derives its expectations instead: a
 * breadth-first search over carets, selections, deletions and filtered keys builds every reachable
 * text, and KeysCouldMake must accept exactly those.
 */
#include "core/frame/field_rules.h"
#include "tests/core/box_colour_name.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::frame::BoxColour;
using core::frame::ChangeOutcome;
using core::frame::ClockHours;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldOptions;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using core::frame::UnitCheck;
using test::ColourName;

// Boxes as the windows declare them.
const FieldSpec kLDeg7{.family = FieldFamily::IntegerField, .limit = 90};          // favourite places, latitude degrees
// A decimal box with an inclusive limit of 59.9: the cases expect 59.9 to pass and 59.95 or
// 59.90001 to be marked.
const FieldSpec kLMin{.family = FieldFamily::DecimalField, .limit = 59.9};          // minutes of an angle
// At its limit of 90, the change check disables and locks the paired minutes box, and the degrees
// box itself turns Red only when the paired minutes read above zero.
const FieldSpec kLatDeg{.family = FieldFamily::DegreesField, .limit = 90};          // txtLDeg paired with txtLMin
// Same degrees rule with a limit of 180, so 90 is an ordinary in-range value that keeps the paired
// box enabled.
const FieldSpec kLonDeg{.family = FieldFamily::DegreesField, .limit = 180};
// With kOptionOff, the change check neither marks 95 nor touches the paired box, yet LeaveAllowed
// still refuses 91, so the option only gates the change mark.
const FieldSpec kDrlDeg{.family = FieldFamily::DegreesField, .limit = 90, .checkOnlyWhileOption = true};
// No limit is declared: the range comes from FieldOptions::dmsMode, allowing up to 59.9 with a
// point in DM.m mode and whole minutes up to 59 in DMS mode.
const FieldSpec kHsMin{.family = FieldFamily::DmsMinutesField};
// A range of -13 to 12 whose change mark depends on the option. With the option off, -14 is not
// marked, but LeaveAllowed refuses it either way.
const FieldSpec kZDh{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13, .checkOnlyWhileOption = true};
// NormalColourOnly reduces every in-filter change to the colour Normal with no message or hook,
// and leaving is allowed even at -99.
const FieldSpec kTab2Hour{.family = FieldFamily::SignedField, .check = FieldCheck::NormalColourOnly};
// A star sign is accepted only as the first character and counts as 0 in the value, so "*5" and
// "2*" both pass the change check.
const FieldSpec kTab2Ht{.family = FieldFamily::SignedField, .limit = 99.9, .lowerBound = -99.9, .decimalPoint = true,
                        .signs = "-+*"};
// Only "-" is listed in signs, so a "+" key is dropped and a pasted "5+" is refused.
const FieldSpec kK1{.family = FieldFamily::SignedField, .limit = 99, .lowerBound = -99, .decimalPoint = true, .signs = "-"};
// A clock time is judged only at its full length of six digits: shorter texts are not marked while
// typing, but LeaveAllowed refuses them.
const FieldSpec kTime6{.family = FieldFamily::ClockTimeField, .length = 6};
// Only a text of exactly four digits is judged: both "236" and the six-digit "239999" pass the
// change check unmarked.
const FieldSpec kTime4{.family = FieldFamily::ClockTimeField, .length = 4};
// UpTo24 moves the hour bound so that 240000 and 245959 pass while 250000 is marked. Minutes still
// stop at 59.
const FieldSpec kTime24{.family = FieldFamily::ClockTimeField, .length = 6, .clockHours = ClockHours::UpTo24};
// NotTested skips the hour digits altogether (990000 passes), while minutes or seconds of 60 are
// still marked.
const FieldSpec kTimeMs{.family = FieldFamily::ClockTimeField, .length = 6, .clockHours = ClockHours::NotTested};
// The cases expect years 1901 through 2099 to pass. A short text is not marked on change, but
// LeaveAllowed refuses it, including the empty text.
const FieldSpec kYear{.family = FieldFamily::YearField};
// With keyFilter off, every key passes, including Enter and Ctrl+V, and no text is refused.
// ClearFirst puts the clear step first, and the hook still runs whatever the range.
const FieldSpec kYear5{.family = FieldFamily::YearField, .keyFilter = false, .hookOrder = HookOrder::ClearFirst};
// markOnlyAtFullLength with length 2: "6" and the longer "600" stay unmarked on change, and only a
// two-character text over 59 is marked.
const FieldSpec kTab2Min{.family = FieldFamily::IntegerField, .limit = 59, .length = 2, .markOnlyAtFullLength = true};
// With leaveCheck off, ChangeCheck still marks 12 above the limit of 9. LeaveAllowed then takes
// any value, except a text that keys could not have made.
const FieldSpec kWEMin{.family = FieldFamily::IntegerField, .limit = 9, .leaveCheck = false};
// Check None keeps the key filter but yields an empty change outcome. A refused text still gets
// "Red message refused", without the hook.
const FieldSpec kFilterOnlyDigits{.family = FieldFamily::IntegerField, .check = FieldCheck::None};
// Decimal counterpart of the filter-only box: one point passes, and a pasted "-1" is refused.
const FieldSpec kFilterOnlyDecimal{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// commaAlso lets commas through as typed, so "1,5," gives an empty outcome. A sign is still
// refused.
const FieldSpec kCommaDecimal{.family = FieldFamily::DecimalField, .commaAlso = true, .check = FieldCheck::None};
// HookOnly: an in-filter change runs only the hook and applies no range mark. A refused text adds
// Red and the message before the hook.
const FieldSpec kHookOnly{.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly};
// The methods workbench's Ho boxes: their own change rule, the family's leave check.
const FieldSpec kHoDeg{.family = FieldFamily::IntegerField, .limit = 90, .check = FieldCheck::OwnRule};
const FieldSpec kHoMin{.family = FieldFamily::SignedField, .limit = 59.9, .lowerBound = -59.9, .decimalPoint = true,
                       .check = FieldCheck::OwnRule};
// The cases expect "181" to give "clear paired-on Red message hook": the clear step comes first,
// the hook still runs, and an out-of-range value keeps the paired box enabled.
const FieldSpec kLoDeg5{.family = FieldFamily::DegreesField, .limit = 180, .keyFilter = false,
                        .hookOrder = HookOrder::ClearFirst};
// RecomputeOrClear runs the hook for an in-range value. When the box is marked, it runs the clear
// step instead and leaves out the hook.
const FieldSpec kLDeg18{.family = FieldFamily::DegreesField, .limit = 90, .hookOrder = HookOrder::RecomputeOrClear};
// ChangeCheck compares against limit and LeaveAllowed against leaveLimit, so 60 is marked yet may
// be left.
const FieldSpec kMLDeg{.family = FieldFamily::IntegerField, .limit = 55, .leaveLimit = 90};  // marked above 55, held above 90
// Limit 60 is inclusive: 60 runs the hook, while 61 gives "clear Red message" and LeaveAllowed
// still refuses it.
const FieldSpec kUTs19{.family = FieldFamily::IntegerField, .limit = 60, .hookOrder = HookOrder::RecomputeOrClear};
// The unit in FieldOptions picks the range and the point rule. "in Hg" takes a point and, in the
// cases, allows 28 to 32. "mbar" drops the point key and allows 950 up to values beyond 1013.
// Short texts such as "3" or "101" stay unmarked, and leaveCheck off lets even 5000 leave.
const FieldSpec kPressure{.family = FieldFamily::DecimalField, .leaveCheck = false, .unitCheck = UnitCheck::Pressure};
// The unit picks the range: for "F" the cases allow -40 to 130, and for "C" up to 55. Only "-" is
// a sign, so "+" is dropped or refused.
const FieldSpec kTemperature{.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-",
                             .leaveCheck = false, .unitCheck = UnitCheck::Temperature};

// DM.m mode: the minutes box takes one point and is judged up to 59.9.
const FieldOptions kDmMode{.dmsMode = false};
// DMS mode: the minutes box drops the point key and refuses or marks a text with a fraction such
// as 59.5.
const FieldOptions kDmsMode{.dmsMode = true};
// Turns on the change checks of boxes declared with checkOnlyWhileOption. kOptionOff turns them
// off, but not their leave checks.
const FieldOptions kOptionOn{.optionSelected = true};
const FieldOptions kOptionOff{.optionSelected = false};
// Sets only the unit, which selects the table used by the Pressure and Temperature unit checks.
FieldOptions Unit(const char* unit) { return FieldOptions{.unit = unit}; }
/// The program last wrote text into the box.
FieldOptions Written(const char* text) { return FieldOptions{.lastWrite = text}; }
// Takes one pasted "," and reads it as the decimal point, so "59,95" is marked like 59.95. A
// second separator of either kind, comma or point, is refused.
const FieldSpec kArcminPastedComma{.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true};

// ---------------------------------------------------------------------------
// Key filters

constexpr char32_t kBs = 8, kEnter = 13, kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kCtrlZ = 26;

// One keystroke: the box's spec and options, the key code, the box's text before the key, the
// position where the key lands, and whether KeyPasses should let it through.
struct KeyCase {
    const char* label;
    const FieldSpec* spec;
    FieldOptions options;
    char32_t code;
    const char* text;
    // The caret, or a selection's start. A key replacing a selection is still judged against the
    // whole old text: "5.9" at 1 covers the existing point, yet a second point is dropped.
    int selectionStart;
    bool passes;
};

class FieldKeyFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FieldKeyFilterTest, PassesOrDrops)
{
    const auto& c = GetParam();
    // The code is printed as a number, so control keys such as 8 or 22 read clearly in a failure.
    EXPECT_EQ(core::frame::KeyPasses(*c.spec, c.options, c.code, c.text, c.selectionStart), c.passes)
        << c.label << ": code " << static_cast<unsigned>(c.code) << " into \"" << c.text << "\" at " << c.selectionStart;
}

// Digit-only filters take '0' to '9' and backspace, and nothing else. Enter and the Ctrl shortcuts
// are dropped too, and '/' and ':' probe the characters just outside the digit range.
INSTANTIATE_TEST_SUITE_P(Digits, FieldKeyFilterTest, ::testing::Values(
    KeyCase{"first digit", &kLDeg7, {}, U'0', "", 0, true},
    KeyCase{"last digit", &kLDeg7, {}, U'9', "4", 1, true},
    KeyCase{"backspace", &kLDeg7, {}, kBs, "45", 2, true},
    KeyCase{"point", &kLDeg7, {}, U'.', "4", 1, false},
    KeyCase{"comma", &kLDeg7, {}, U',', "4", 1, false},
    KeyCase{"minus", &kLDeg7, {}, U'-', "", 0, false},
    KeyCase{"plus", &kLDeg7, {}, U'+', "", 0, false},
    KeyCase{"blank", &kLDeg7, {}, U' ', "", 0, false},
    KeyCase{"letter", &kLDeg7, {}, U'a', "", 0, false},
    KeyCase{"enter", &kLDeg7, {}, kEnter, "4", 1, false},
    KeyCase{"ctrl+a", &kLDeg7, {}, kCtrlA, "4", 1, false},
    KeyCase{"ctrl+c", &kLDeg7, {}, kCtrlC, "4", 1, false},
    KeyCase{"ctrl+v", &kLDeg7, {}, kCtrlV, "4", 1, false},
    KeyCase{"ctrl+x", &kLDeg7, {}, kCtrlX, "4", 1, false},
    KeyCase{"ctrl+z", &kLDeg7, {}, kCtrlZ, "4", 1, false},
    KeyCase{"degree sign", &kLDeg7, {}, U'\u00B0', "4", 1, false},
    KeyCase{"'/' just below '0'", &kLDeg7, {}, U'/', "", 0, false},
    KeyCase{"':' just above '9'", &kLDeg7, {}, U':', "", 0, false},
    KeyCase{"degrees box", &kLatDeg, {}, U'.', "4", 1, false},
    KeyCase{"clock box", &kTime6, {}, U'.', "12", 2, false},
    KeyCase{"clock box digit", &kTime6, {}, U'5', "12", 2, true},
    KeyCase{"year box", &kYear, {}, U'-', "", 0, false},
    KeyCase{"hook-only box", &kHookOnly, {}, U'.', "", 0, false},
    KeyCase{"filter-only box", &kFilterOnlyDigits, {}, U'x', "", 0, false}));

// Decimal filters take one point anywhere, even into an empty box. A comma is dropped unless the
// spec allows it, and the pressure box's point depends on the unit.
INSTANTIATE_TEST_SUITE_P(Decimal, FieldKeyFilterTest, ::testing::Values(
    KeyCase{"first point", &kLMin, {}, U'.', "59", 2, true},
    KeyCase{"point into empty box", &kLMin, {}, U'.', "", 0, true},
    KeyCase{"second point", &kLMin, {}, U'.', "5.9", 3, false},
    KeyCase{"second point over the selected first", &kLMin, {}, U'.', "5.9", 1, false},
    KeyCase{"digit after point", &kLMin, {}, U'9', "59.", 3, true},
    KeyCase{"comma", &kLMin, {}, U',', "59", 2, false},
    KeyCase{"minus", &kLMin, {}, U'-', "", 0, false},
    KeyCase{"enter", &kLMin, {}, kEnter, "59", 2, false},
    KeyCase{"ctrl+v", &kLMin, {}, kCtrlV, "", 0, false},
    KeyCase{"filter only", &kFilterOnlyDecimal, {}, U'.', "1", 1, true},
    KeyCase{"filter only, second point", &kFilterOnlyDecimal, {}, U'.', "1.", 2, false},
    KeyCase{"pressure in Hg", &kPressure, Unit("in Hg"), U'.', "29", 2, true},
    KeyCase{"pressure in mbar", &kPressure, Unit("mbar"), U'.', "1013", 4, false},
    KeyCase{"pressure in mbar, digit", &kPressure, Unit("mbar"), U'3', "101", 3, true}));

// The minutes box's point depends on dmsMode, and a sign is never taken in either mode.
INSTANTIATE_TEST_SUITE_P(Minutes, FieldKeyFilterTest, ::testing::Values(
    KeyCase{"point in DM.m", &kHsMin, kDmMode, U'.', "12", 2, true},
    KeyCase{"point in DMS", &kHsMin, kDmsMode, U'.', "12", 2, false},
    KeyCase{"second point in DM.m", &kHsMin, kDmMode, U'.', "1.2", 3, false},
    KeyCase{"digit in DMS", &kHsMin, kDmsMode, U'7', "1", 1, true},
    KeyCase{"minus in DM.m", &kHsMin, kDmMode, U'-', "", 0, false},
    KeyCase{"ctrl+c in DMS", &kHsMin, kDmsMode, kCtrlC, "1", 1, false}));

// A sign passes only at position 0, even in front of an existing sign ("-5" at 0). After a digit
// or a sign it is dropped, and which signs count comes from the spec's signs.
INSTANTIATE_TEST_SUITE_P(Signed, FieldKeyFilterTest, ::testing::Values(
    KeyCase{"minus at start", &kZDh, {}, U'-', "", 0, true},
    KeyCase{"plus at start", &kZDh, {}, U'+', "5", 0, true},
    KeyCase{"minus in front of a minus", &kZDh, {}, U'-', "-5", 0, true},
    KeyCase{"minus after a digit", &kZDh, {}, U'-', "5", 1, false},
    KeyCase{"plus after a sign", &kZDh, {}, U'+', "-", 1, false},
    KeyCase{"point in a whole box", &kZDh, {}, U'.', "5", 1, false},
    KeyCase{"star in a plain box", &kZDh, {}, U'*', "", 0, false},
    KeyCase{"digit", &kZDh, {}, U'5', "-", 1, true},
    KeyCase{"backspace", &kZDh, {}, kBs, "-5", 2, true},
    KeyCase{"enter", &kZDh, {}, kEnter, "-5", 2, false},
    KeyCase{"ctrl+v", &kZDh, {}, kCtrlV, "", 0, false},
    KeyCase{"star at start", &kTab2Ht, {}, U'*', "", 0, true},
    KeyCase{"star after a digit", &kTab2Ht, {}, U'*', "1", 1, false},
    KeyCase{"point once", &kTab2Ht, {}, U'.', "-1", 2, true},
    KeyCase{"point twice", &kTab2Ht, {}, U'.', "-1.", 3, false},
    KeyCase{"minus-only box, minus", &kK1, {}, U'-', "", 0, true},
    KeyCase{"minus-only box, plus", &kK1, {}, U'+', "", 0, false},
    KeyCase{"temperature, minus", &kTemperature, Unit("F"), U'-', "", 0, true},
    KeyCase{"temperature, plus", &kTemperature, Unit("F"), U'+', "", 0, false},
    KeyCase{"table-2 hour, plus", &kTab2Hour, {}, U'+', "", 0, true}));

// Boxes declared with keyFilter off pass letters, Enter and Ctrl+V alike.
INSTANTIATE_TEST_SUITE_P(NoFilter, FieldKeyFilterTest, ::testing::Values(
    KeyCase{"letter", &kLoDeg5, {}, U'a', "", 0, true},
    KeyCase{"enter", &kYear5, {}, kEnter, "", 0, true},
    KeyCase{"ctrl+v", &kYear5, {}, kCtrlV, "", 0, true}));

// ---------------------------------------------------------------------------
// Change checks. The outcome is written as its steps in the order the box
// applies them: "clear", "paired-on"/"paired-off", "paired-<colour>",
// "<colour>", "message", "hook", and "refused" for a refused text (TextRefused).

std::string Describe(const ChangeOutcome& o)
{
    std::string s;
    // Joins the words with single spaces and adds no leading space, so an outcome with no steps
    // gives "", as the filter-only cases expect.
    auto add = [&s](const std::string& word) { s += (s.empty() ? "" : " ") + word; };
    // The order of these tests fixes the order of the words, and the expected strings are written
    // in that order.
    if (o.runClearHook) add("clear");
    // pairedEnabled is optional: when it is unset, the paired box's enabled state is untouched and
    // no word is added.
    if (o.pairedEnabled) add(*o.pairedEnabled ? "paired-on" : "paired-off");
    // Keep means the colour is left as it is, so it adds no word. Other colours are named through
    // ColourName, as "Normal", "Red" or "Locked" in the expectations.
    if (o.pairedColour != BoxColour::Keep) add(std::string("paired-") + ColourName(o.pairedColour));
    if (o.colour != BoxColour::Keep) add(ColourName(o.colour));
    if (o.showOutOfRange) add("message");
    if (o.runHook) add("hook");
    // textRefused comes last, so a refused text always ends its expected string with "refused".
    if (o.textRefused) add("refused");
    return s;
}

struct ChangeCase {
    const char* label;
    const FieldSpec* spec;
    FieldOptions options;
    const char* text;
    // Text of the paired minutes box. Only degrees boxes read it, and the other cases pass "".
    const char* pairedText;
    // The Describe string the outcome must produce.
    const char* expected;
};

class FieldChangeCheckTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FieldChangeCheckTest, Outcome)
{
    const auto& c = GetParam();
    // The call here passes pairedText explicitly. The three-argument call in the pressure test
    // compiles only because ChangeCheck declares a default for it.
    EXPECT_EQ(Describe(core::frame::ChangeCheck(*c.spec, c.options, c.text, c.pairedText)), c.expected)
        << c.label << ": text \"" << c.text << "\", paired \"" << c.pairedText << "\"";
}

// A value over the limit gets Red, the message and still the hook, and a value at the limit is in
// range. Filter-only, hook-only, own-rule and normal-colour-only boxes each skip the range mark in
// their own way.
INSTANTIATE_TEST_SUITE_P(RangeMark, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"empty", &kLDeg7, {}, "", "", "Normal hook"},
    ChangeCase{"at limit", &kLDeg7, {}, "90", "", "Normal hook"},
    ChangeCase{"above limit", &kLDeg7, {}, "91", "", "Red message hook"},
    ChangeCase{"minutes 6", &kLMin, {}, "6", "", "Normal hook"},
    ChangeCase{"minutes 60", &kLMin, {}, "60", "", "Red message hook"},
    ChangeCase{"minutes exactly 59.9", &kLMin, {}, "59.9", "", "Normal hook"},
    ChangeCase{"minutes 59.95, five characters set by the program", &kLMin, {}, "59.95", "", "Red message hook"},
    ChangeCase{"minutes 59.90001", &kLMin, {}, "59.90001", "", "Red message hook"},
    ChangeCase{"no leave check still marks", &kWEMin, {}, "12", "", "Red message hook"},
    ChangeCase{"full length only: 6 of 2", &kTab2Min, {}, "6", "", "Normal hook"},
    ChangeCase{"full length only: 60", &kTab2Min, {}, "60", "", "Red message hook"},
    ChangeCase{"full length only: 59", &kTab2Min, {}, "59", "", "Normal hook"},
    ChangeCase{"full length only: 600 set by the program", &kTab2Min, {}, "600", "", "Normal hook"},
    ChangeCase{"filter only", &kFilterOnlyDecimal, {}, "99999", "", ""},
    ChangeCase{"hook only", &kHookOnly, {}, "99999", "", "hook"},
    ChangeCase{"own rule: no mark of its own", &kHoDeg, {}, "95", "", "hook"},
    ChangeCase{"normal colour only", &kTab2Hour, {}, "-99", "", "Normal"}));

// Below the limit, the paired box is enabled and set to Normal. At the limit, it is disabled and
// locked, and the box turns Red only when the minutes read above zero (30 is marked, while "" and
// "0.0" are not). Above the limit, the paired box stays enabled with its colour kept.
// RecomputeOrClear drops the hook once the box is marked.
INSTANTIATE_TEST_SUITE_P(Degrees, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"empty", &kLatDeg, {}, "", "30", "paired-on paired-Normal Normal hook"},
    ChangeCase{"9 after deleting a digit of 90", &kLatDeg, {}, "9", "30", "paired-on paired-Normal Normal hook"},
    ChangeCase{"89", &kLatDeg, {}, "89", "59.9", "paired-on paired-Normal Normal hook"},
    ChangeCase{"90 with empty minutes", &kLatDeg, {}, "90", "", "paired-off paired-Locked Normal hook"},
    ChangeCase{"90 with minutes 0.0", &kLatDeg, {}, "90", "0.0", "paired-off paired-Locked Normal hook"},
    ChangeCase{"90 with minutes 30", &kLatDeg, {}, "90", "30", "paired-off paired-Locked Red message hook"},
    ChangeCase{"91: minutes stay enabled, colour kept", &kLatDeg, {}, "91", "30", "paired-on Red message hook"},
    ChangeCase{"longitude 180", &kLonDeg, {}, "180", "", "paired-off paired-Locked Normal hook"},
    ChangeCase{"longitude 181", &kLonDeg, {}, "181", "", "paired-on Red message hook"},
    ChangeCase{"longitude 90 is far inside", &kLonDeg, {}, "90", "45", "paired-on paired-Normal Normal hook"},
    ChangeCase{"only while option: on, 95", &kDrlDeg, kOptionOn, "95", "", "paired-on Red message hook"},
    ChangeCase{"only while option: off, 95", &kDrlDeg, kOptionOff, "95", "", "Normal hook"},
    ChangeCase{"only while option: off, 90", &kDrlDeg, kOptionOff, "90", "12", "Normal hook"},
    ChangeCase{"noon-sight longitude clears first", &kLoDeg5, {}, "181", "", "clear paired-on Red message hook"},
    ChangeCase{"recompute in range", &kLDeg18, {}, "45", "", "paired-on paired-Normal Normal hook"},
    ChangeCase{"clear when marked", &kLDeg18, {}, "91", "", "clear paired-on Red message"},
    ChangeCase{"clear at limit with minutes", &kLDeg18, {}, "90", "1", "clear paired-off paired-Locked Red message"}));

// The same text is judged differently by mode: 59.5 passes in DM.m mode, but in DMS mode a
// fraction is marked even when the program wrote it.
INSTANTIATE_TEST_SUITE_P(DmsMinutes, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"DM.m 59.9", &kHsMin, kDmMode, "59.9", "", "Normal hook"},
    ChangeCase{"DM.m 60", &kHsMin, kDmMode, "60", "", "Red message hook"},
    ChangeCase{"DMS 59", &kHsMin, kDmsMode, "59", "", "Normal hook"},
    ChangeCase{"DMS 59.5 set by the program", &kHsMin, {.dmsMode = true, .lastWrite = "59.5"}, "59.5", "",
               "Red message hook"},
    ChangeCase{"DMS 60", &kHsMin, kDmsMode, "60", "", "Red message hook"}));

// The value is read from a leading run of signs and digits. A lone sign, two signs, or signs alone
// read 0, and anything after the first number is ignored, so "13-" reads 13 and is marked above 12
// while "-3-3" reads -3.
INSTANTIATE_TEST_SUITE_P(Signed, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"manual -13", &kZDh, kOptionOn, "-13", "", "Normal hook"},
    ChangeCase{"manual +12", &kZDh, kOptionOn, "+12", "", "Normal hook"},
    ChangeCase{"manual -14", &kZDh, kOptionOn, "-14", "", "Red message hook"},
    ChangeCase{"manual 13", &kZDh, kOptionOn, "13", "", "Red message hook"},
    ChangeCase{"manual lone sign", &kZDh, kOptionOn, "-", "", "Normal hook"},
    ChangeCase{"manual double sign reads 0", &kZDh, kOptionOn, "--5", "", "Normal hook"},
    ChangeCase{"automatic -14", &kZDh, kOptionOff, "-14", "", "Normal hook"},
    ChangeCase{"star reads as 0", &kTab2Ht, {}, "*5", "", "Normal hook"},
    ChangeCase{"decimal below", &kK1, {}, "-99.1", "", "Red message hook"},
    // Digits typed in front of a sign carry it along: the text is judged by
    // its value like any other.
    ChangeCase{"manual 3- reads 3", &kZDh, kOptionOn, "3-", "", "Normal hook"},
    ChangeCase{"manual 13- reads 13", &kZDh, kOptionOn, "13-", "", "Red message hook"},
    ChangeCase{"manual -14- reads -14", &kZDh, kOptionOn, "-14-", "", "Red message hook"},
    ChangeCase{"manual -3-3 reads -3", &kZDh, kOptionOn, "-3-3", "", "Normal hook"},
    ChangeCase{"manual signs alone read 0", &kZDh, kOptionOn, "+-", "", "Normal hook"},
    ChangeCase{"star behind a digit", &kTab2Ht, {}, "2*", "", "Normal hook"},
    ChangeCase{"point in front of a sign", &kK1, {}, ".5-", "", "Normal hook"},
    ChangeCase{"minus behind a value below", &kK1, {}, "-99.5-", "", "Red message hook"}));

// Hours must be below 24 unless clockHours says otherwise, and minutes and seconds below 60 each.
// 126000 is marked for its minutes and 120060 for its seconds, and only a full-length text is
// judged.
INSTANTIATE_TEST_SUITE_P(ClockTime, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"six 235959", &kTime6, {}, "235959", "", "Normal hook"},
    ChangeCase{"six 240000", &kTime6, {}, "240000", "", "Red message hook"},
    ChangeCase{"six 126000", &kTime6, {}, "126000", "", "Red message hook"},
    ChangeCase{"six 120060", &kTime6, {}, "120060", "", "Red message hook"},
    ChangeCase{"six short 99", &kTime6, {}, "99", "", "Normal hook"},
    ChangeCase{"six short 99999", &kTime6, {}, "99999", "", "Normal hook"},
    ChangeCase{"four 2359", &kTime4, {}, "2359", "", "Normal hook"},
    ChangeCase{"four 2360", &kTime4, {}, "2360", "", "Red message hook"},
    ChangeCase{"four 2400", &kTime4, {}, "2400", "", "Red message hook"},
    ChangeCase{"four short 236", &kTime4, {}, "236", "", "Normal hook"},
    ChangeCase{"four, six digits set by the program", &kTime4, {}, "239999", "", "Normal hook"},
    ChangeCase{"hour 24: 240000", &kTime24, {}, "240000", "", "Normal hook"},
    ChangeCase{"hour 24: 245959", &kTime24, {}, "245959", "", "Normal hook"},
    ChangeCase{"hour 24: 250000", &kTime24, {}, "250000", "", "Red message hook"},
    ChangeCase{"hour 24: 246000", &kTime24, {}, "246000", "", "Red message hook"},
    ChangeCase{"minutes and seconds: 990000", &kTimeMs, {}, "990000", "", "Normal hook"},
    ChangeCase{"minutes and seconds: 006000", &kTimeMs, {}, "006000", "", "Red message hook"},
    ChangeCase{"minutes and seconds: 000060", &kTimeMs, {}, "000060", "", "Red message hook"}));

// 1900 and 2100 fall outside the range, while a three-digit year is not marked yet. ClearFirst
// adds the clear step whether or not the year is in range.
INSTANTIATE_TEST_SUITE_P(Year, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"1901", &kYear, {}, "1901", "", "Normal hook"},
    ChangeCase{"2099", &kYear, {}, "2099", "", "Normal hook"},
    ChangeCase{"1900", &kYear, {}, "1900", "", "Red message hook"},
    ChangeCase{"2100", &kYear, {}, "2100", "", "Red message hook"},
    ChangeCase{"190", &kYear, {}, "190", "", "Normal hook"},
    ChangeCase{"empty", &kYear, {}, "", "", "Normal hook"},
    ChangeCase{"noon sight clears first", &kYear5, {}, "1900", "", "clear Red message hook"},
    ChangeCase{"noon sight clears in range too", &kYear5, {}, "2024", "", "clear Normal hook"}));

// In range, the hook runs. Once marked, the clear step replaces it.
INSTANTIATE_TEST_SUITE_P(RecomputeOrClear, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"seconds 60 in range", &kUTs19, {}, "60", "", "Normal hook"},
    ChangeCase{"seconds 61 marked", &kUTs19, {}, "61", "", "clear Red message"}));

// In Hg is judged from its first character only when the value is long enough: "3" stays unmarked,
// while "10" is marked below 28. For mbar, "101" is too short to judge, "0949" reads 949 and is
// marked, and "950." reads 950 and passes.
INSTANTIATE_TEST_SUITE_P(Units, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"in Hg, one character", &kPressure, Unit("in Hg"), "3", "", "Normal hook"},
    ChangeCase{"in Hg 27.9", &kPressure, Unit("in Hg"), "27.9", "", "Red message hook"},
    ChangeCase{"in Hg 28", &kPressure, Unit("in Hg"), "28", "", "Normal hook"},
    ChangeCase{"in Hg 32", &kPressure, Unit("in Hg"), "32", "", "Normal hook"},
    ChangeCase{"in Hg 32.1", &kPressure, Unit("in Hg"), "32.1", "", "Red message hook"},
    ChangeCase{"in Hg 10", &kPressure, Unit("in Hg"), "10", "", "Red message hook"},
    ChangeCase{"mbar 101, three characters", &kPressure, Unit("mbar"), "101", "", "Normal hook"},
    ChangeCase{"mbar 1013", &kPressure, Unit("mbar"), "1013", "", "Normal hook"},
    ChangeCase{"mbar 949", &kPressure, Unit("mbar"), "0949", "", "Red message hook"},
    ChangeCase{"mbar 1101", &kPressure, Unit("mbar"), "1101", "", "Red message hook"},
    ChangeCase{"mbar 950", &kPressure, Unit("mbar"), "950.", "", "Normal hook"},
    ChangeCase{"F -40", &kTemperature, Unit("F"), "-40", "", "Normal hook"},
    ChangeCase{"F -41", &kTemperature, Unit("F"), "-41", "", "Red message hook"},
    ChangeCase{"F 130", &kTemperature, Unit("F"), "130", "", "Normal hook"},
    ChangeCase{"F 131", &kTemperature, Unit("F"), "131", "", "Red message hook"},
    ChangeCase{"C 55", &kTemperature, Unit("C"), "55", "", "Normal hook"},
    ChangeCase{"C 56", &kTemperature, Unit("C"), "56", "", "Red message hook"},
    ChangeCase{"C lone minus", &kTemperature, Unit("C"), "-", "", "Normal hook"}));

// Text that arrives by pasting is held to what the key filter lets through:
// anything it could not have typed is marked like a value out of range, in
// every family and check variant. Leading blanks are the program's own
// right-aligned writes.
INSTANTIATE_TEST_SUITE_P(PastedText, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"integer with a sign", &kLDeg7, {}, "-5", "", "Red message hook refused"},
    ChangeCase{"integer with a point", &kLDeg7, {}, "4.5", "", "Red message hook refused"},
    ChangeCase{"integer right-aligned by the program", &kLDeg7, {}, " 45", "", "Normal hook"},
    ChangeCase{"integer blank inside", &kLDeg7, {}, "4 5", "", "Red message hook refused"},
    ChangeCase{"decimal second point", &kLMin, {}, "1.2.3", "", "Red message hook refused"},
    ChangeCase{"decimal comma", &kLMin, {}, "5,99", "", "Red message hook refused"},
    ChangeCase{"decimal exponent", &kLMin, {}, "1e1", "", "Red message hook refused"},
    ChangeCase{"degrees with a letter", &kLatDeg, {}, "4a", "", "paired-on paired-Normal Red message hook refused"},
    ChangeCase{"minutes DM.m negative", &kHsMin, kDmMode, "-1", "", "Red message hook refused"},
    ChangeCase{"minutes DM.m with its point", &kHsMin, kDmMode, "30.5", "", "Normal hook"},
    // The switch to DMS empties the box, and its filter drops ".".
    ChangeCase{"minutes DMS with a point", &kHsMin, kDmsMode, "30.5", "", "Red message hook refused"},
    ChangeCase{"signed point where none is taken", &kZDh, kOptionOff, "+1.5", "", "Red message hook refused"},
    ChangeCase{"signed with its point", &kK1, {}, "-1.5", "", "Normal hook"},
    ChangeCase{"signed second point", &kK1, {}, "-1.5.", "", "Red message hook refused"},
    ChangeCase{"signed blank inside", &kZDh, kOptionOn, "- 5", "", "Red message hook refused"},
    ChangeCase{"signed foreign sign", &kTemperature, Unit("F"), "+5", "", "Red message hook refused"},
    ChangeCase{"signed foreign sign behind a digit", &kK1, {}, "5+", "", "Red message hook refused"},
    ChangeCase{"clock with a colon", &kTime4, {}, "12:0", "", "Red message hook refused"},
    ChangeCase{"year with a letter", &kYear, {}, "2o24", "", "Red message hook refused"},
    ChangeCase{"filter only, negative", &kFilterOnlyDecimal, {}, "-1", "", "Red message refused"},
    ChangeCase{"filter only, digits", &kFilterOnlyDigits, {}, "12", "", ""},
    ChangeCase{"commas a box takes as typed", &kCommaDecimal, {}, "1,5,", "", ""},
    ChangeCase{"a box taking commas still refuses a sign", &kCommaDecimal, {}, "-1,5", "", "Red message refused"},
    ChangeCase{"hook only", &kHookOnly, {}, "x", "", "Red message hook refused"},
    ChangeCase{"own rule waits for a text the box can hold", &kHoDeg, {}, "-5", "", "Red message refused"},
    ChangeCase{"normal colour only", &kTab2Hour, {}, "5x", "", "Red message refused"},
    ChangeCase{"no key filter takes anything", &kYear5, {}, "ab", "", "clear Normal hook"}));

// What the program writes (hyphens for a result over the limit, a hand-over)
// is judged by its value alone: a box of hyphens reads 0.
INSTANTIATE_TEST_SUITE_P(ProgramText, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"hyphens in a decimal box", &kLMin, Written("-----"), "-----", "", "Normal hook"},
    ChangeCase{"hyphens in an integer box", &kLDeg7, Written("--"), "--", "", "Normal hook"},
    ChangeCase{"hyphens in a hook-only box", &kHookOnly, Written("---"), "---", "", "hook"},
    ChangeCase{"a written value above the limit is still marked", &kLMin, Written(" 59.96"), " 59.96", "",
               "Red message hook"},
    ChangeCase{"a written signed value is judged by its range", &kZDh, Written("-14"), "-14", "", "Red message hook"},
    // A hyphen the program wrote, left before digits, is no minus sign.
    ChangeCase{"a written hyphen before digits", &kLDeg7, Written("--"), "-5", "", "Red message hook refused"},
    ChangeCase{"the same in a hook-only box", &kHookOnly, Written("---"), "-1", "", "Red message hook refused"}));

// A "," that only a paste brings, read as the "." by the window, is held to
// one separator and judged by the value the window reads.
INSTANTIATE_TEST_SUITE_P(PastedComma, FieldChangeCheckTest, ::testing::Values(
    ChangeCase{"comma for the point", &kArcminPastedComma, {}, "30,5", "", "Normal hook"},
    ChangeCase{"comma first", &kArcminPastedComma, {}, ",5", "", "Normal hook"},
    ChangeCase{"read as the point, over the limit", &kArcminPastedComma, {}, "59,95", "", "Red message hook"},
    ChangeCase{"two commas", &kArcminPastedComma, {}, "1,2,3", "", "Red message hook refused"},
    ChangeCase{"a comma and a point", &kArcminPastedComma, {}, "1,2.3", "", "Red message hook refused"},
    ChangeCase{"degrees at the limit, minutes ,5 read as the point", &kLatDeg,
               {.pairedComma = core::frame::CommaSetting::ReadAsPoint}, "90", ",5",
               "paired-off paired-Locked Red message hook"},
    ChangeCase{"degrees at the limit, a comma ends the minutes", &kLatDeg, {}, "90", ",5",
               "paired-off paired-Locked Normal hook"}));

// The out-of-range text is part of the spec: changing a copy must not change the shared kPressure
// constant.
TEST(FieldChangeCheck, NoonSightPressureMessageTextIsPartOfTheDeclaration)
{
    FieldSpec noon = kPressure;
    noon.outOfRangeText = "OutofRange";
    // 40 in Hg lies above the pressure range, so the message is shown.
    const auto outcome = core::frame::ChangeCheck(noon, Unit("in Hg"), "40");
    EXPECT_TRUE(outcome.showOutOfRange);
    EXPECT_EQ(noon.outOfRangeText, "OutofRange");
    // The constant keeps its own text after the copy is edited.
    EXPECT_EQ(kPressure.outOfRangeText, "Out of Range");
}

// ---------------------------------------------------------------------------
// Leave checks

struct LeaveCase {
    const char* label;
    const FieldSpec* spec;
    FieldOptions options;
    const char* text;
    // Whether LeaveAllowed lets focus leave the box with this text.
    bool allowed;
};

class FieldLeaveCheckTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(FieldLeaveCheckTest, AllowsOrRefuses)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::frame::LeaveAllowed(*c.spec, c.options, c.text), c.allowed) << c.label << ": \"" << c.text << "\"";
}

// Families differ on incomplete texts: an empty integer or signed box may be left, an empty year
// may not, and a clock time must have its full length and a valid value. A degrees box's leave
// check ignores its minutes.
INSTANTIATE_TEST_SUITE_P(Families, FieldLeaveCheckTest, ::testing::Values(
    LeaveCase{"integer empty", &kLDeg7, {}, "", true},
    LeaveCase{"integer at limit", &kLDeg7, {}, "90", true},
    LeaveCase{"integer above", &kLDeg7, {}, "91", false},
    LeaveCase{"decimal 59.9", &kLMin, {}, "59.9", true},
    LeaveCase{"decimal 59.95", &kLMin, {}, "59.95", false},
    LeaveCase{"degrees at limit (minutes are not looked at)", &kLatDeg, {}, "90", true},
    LeaveCase{"degrees above", &kLatDeg, {}, "91", false},
    LeaveCase{"degrees only while option, option off", &kDrlDeg, kOptionOff, "91", false},
    LeaveCase{"DM.m 59.9", &kHsMin, kDmMode, "59.9", true},
    LeaveCase{"DM.m 60", &kHsMin, kDmMode, "60", false},
    LeaveCase{"DMS 59", &kHsMin, kDmsMode, "59", true},
    LeaveCase{"DMS 59.5", &kHsMin, kDmsMode, "59.5", false},
    LeaveCase{"signed -13", &kZDh, kOptionOn, "-13", true},
    LeaveCase{"signed 12", &kZDh, kOptionOn, "12", true},
    LeaveCase{"signed -14 manual", &kZDh, kOptionOn, "-14", false},
    LeaveCase{"signed -14 automatic", &kZDh, kOptionOff, "-14", false},
    LeaveCase{"signed 13 automatic", &kZDh, kOptionOff, "13", false},
    LeaveCase{"signed empty", &kZDh, kOptionOn, "", true},
    LeaveCase{"clock empty", &kTime4, {}, "", true},
    LeaveCase{"clock 2359", &kTime4, {}, "2359", true},
    LeaveCase{"clock 236 incomplete", &kTime4, {}, "236", false},
    LeaveCase{"clock 2360", &kTime4, {}, "2360", false},
    LeaveCase{"clock six 120000", &kTime6, {}, "120000", true},
    LeaveCase{"clock six 1200", &kTime6, {}, "1200", false},
    LeaveCase{"clock six 235960", &kTime6, {}, "235960", false},
    LeaveCase{"clock hour 24", &kTime24, {}, "240000", true},
    LeaveCase{"clock minutes-seconds only", &kTimeMs, {}, "995959", true},
    LeaveCase{"year empty", &kYear, {}, "", false},
    LeaveCase{"year 190", &kYear, {}, "190", false},
    LeaveCase{"year 1900", &kYear, {}, "1900", false},
    LeaveCase{"year 1901", &kYear, {}, "1901", true},
    LeaveCase{"year 2099", &kYear, {}, "2099", true},
    LeaveCase{"year 2100", &kYear, {}, "2100", false}));

// Each check variant keeps or drops the range on leaving. Filter-only, hook-only,
// normal-colour-only and boxes with leaveCheck off leave freely. Own-rule and RecomputeOrClear
// boxes keep the family's range, and leaveLimit replaces the limit on leaving.
INSTANTIATE_TEST_SUITE_P(Variants, FieldLeaveCheckTest, ::testing::Values(
    LeaveCase{"no leave check", &kWEMin, {}, "99", true},
    LeaveCase{"full length only, 60", &kTab2Min, {}, "60", false},
    LeaveCase{"filter only", &kFilterOnlyDecimal, {}, "99999", true},
    LeaveCase{"hook only", &kHookOnly, {}, "99999", true},
    LeaveCase{"own rule 90", &kHoDeg, {}, "90", true},
    LeaveCase{"own rule 91", &kHoDeg, {}, "91", false},
    LeaveCase{"own rule signed -59.9", &kHoMin, {}, "-59.9", true},
    LeaveCase{"own rule signed -60", &kHoMin, {}, "-60", false},
    LeaveCase{"table-2 hour", &kTab2Hour, {}, "-99", true},
    LeaveCase{"pressure", &kPressure, Unit("mbar"), "5000", true},
    LeaveCase{"temperature", &kTemperature, Unit("C"), "99", true},
    LeaveCase{"recompute-or-clear keeps the family's check", &kUTs19, {}, "61", false},
    LeaveCase{"marked but left below the leave limit", &kMLDeg, {}, "60", true},
    LeaveCase{"held above the leave limit", &kMLDeg, {}, "91", false}));

// A text keys could not have made is never left, whatever the box's check.
INSTANTIATE_TEST_SUITE_P(PastedText, FieldLeaveCheckTest, ::testing::Values(
    LeaveCase{"integer with a sign", &kLDeg7, {}, "-5", false},
    LeaveCase{"integer right-aligned", &kLDeg7, {}, "  5", true},
    LeaveCase{"decimal second point", &kLMin, {}, "1.2.", false},
    LeaveCase{"no leave check", &kWEMin, {}, "-1", false},
    LeaveCase{"filter only", &kFilterOnlyDecimal, {}, "-1", false},
    LeaveCase{"hook only", &kHookOnly, {}, "1a", false},
    LeaveCase{"own rule", &kHoDeg, {}, "-5", false},
    LeaveCase{"pressure", &kPressure, Unit("in Hg"), "-30", false},
    LeaveCase{"signed star", &kTab2Ht, {}, "*5", true},
    LeaveCase{"signed sign behind digits, in range", &kZDh, kOptionOn, "12-", true},
    LeaveCase{"signed sign behind digits, out of range", &kZDh, kOptionOff, "13-", false},
    LeaveCase{"signed with a letter", &kZDh, kOptionOn, "1a", false},
    LeaveCase{"no key filter takes anything", &kLoDeg5, {}, "x", true}));

// Hyphens the program wrote may be left, even partly deleted. A hyphen left before a digit reads
// as a minus, so "-5" is held even in a box without a leave check.
INSTANTIATE_TEST_SUITE_P(ProgramText, FieldLeaveCheckTest, ::testing::Values(
    LeaveCase{"hyphens", &kLMin, Written("-----"), "-----", true},
    LeaveCase{"hyphens partly deleted", &kLMin, Written("-----"), "--", true},
    LeaveCase{"a written hyphen before digits", &kLMin, Written("-----"), "-5", false},
    LeaveCase{"the same where no leave check holds a value", &kWEMin, Written("--"), "-5", false},
    LeaveCase{"a written value above the limit is held", &kLMin, Written("59.96"), "59.96", false}));

INSTANTIATE_TEST_SUITE_P(PastedComma, FieldLeaveCheckTest, ::testing::Values(
    LeaveCase{"a pasted comma read as the point", &kArcminPastedComma, {}, "0,5", true},
    LeaveCase{"a pasted comma over the limit", &kArcminPastedComma, {}, "59,95", false},
    LeaveCase{"two pasted commas", &kArcminPastedComma, {}, "0,5,", false}));

// ---------------------------------------------------------------------------
// A box's verdict on its text, from the text alone and what the program last
// wrote into the box: refused (marked and held whatever its value), or judged
// by its range rule. However a text came about (typed, pasted, dropped,
// undone), the verdict is the same.

struct VerdictCase {
    const char* label;
    const FieldSpec* spec;
    // Copied into options.lastWrite by the test, so it overrides any lastWrite in options.
    const char* lastWrite;
    const char* text;
    // Expected TextRefused verdict, which ChangeCheck's textRefused must match.
    bool refused;
    // Mode or unit of the window. It defaults to a plain FieldOptions for most cases.
    FieldOptions options = {};  // the window's mode
};

// Lets gtest name a failing parameter by its label instead of printing the struct's bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.label; }

class TextVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(TextVerdictTest, RefusedOrJudgedByItsRange)
{
    const auto& c = GetParam();
    // Attached to every failure in this test, so each of the three expectations shows the written
    // text and the checked text.
    SCOPED_TRACE(std::string("written \"") + c.lastWrite + "\", text \"" + c.text + "\"");
    FieldOptions options = c.options;
    options.lastWrite = c.lastWrite;
    // TextRefused and ChangeCheck must agree. Otherwise a change and a later leave could judge the
    // same text differently.
    EXPECT_EQ(core::frame::TextRefused(*c.spec, options, c.text), c.refused);
    EXPECT_EQ(core::frame::ChangeCheck(*c.spec, options, c.text).textRefused, c.refused);
    // A refused text must block leaving. A text that is not refused may still be held by its
    // range, so nothing is asserted about leaving then.
    if (c.refused) {
        EXPECT_FALSE(core::frame::LeaveAllowed(*c.spec, options, c.text));
    }
}

// The boxes of 60D = ST.
const FieldSpec kSpeed{.family = FieldFamily::DecimalField, .limit = 99.9};
// Five digits, up to 59999, so a write of five hyphens fills the box.
const FieldSpec kMinutesOfTime{.family = FieldFamily::IntegerField, .limit = 59999};
// Hook-only, so a refused text is the only way to get a mark.
const FieldSpec kHours{.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly};
// leaveCheck off, so only a refused text keeps the focus in this box.
const FieldSpec kDistance{.family = FieldFamily::DecimalField, .limit = 9999.9, .leaveCheck = false};

// Texts that deleting written hyphens or typing filtered keys among them could make are not
// refused: "----5" has no leading number and reads 0. More hyphens than written, a second point, a
// letter, or a control character are refused, and after a clear emptied the box, a lone "-" is
// refused too.
INSTANTIATE_TEST_SUITE_P(HyphensOverALimit, TextVerdictTest, ::testing::Values(
    VerdictCase{"the hyphens themselves", &kMinutesOfTime, "-----", "-----", false},
    VerdictCase{"some deleted", &kMinutesOfTime, "-----", "--", false},
    VerdictCase{"all but one deleted", &kSpeed, "-----", "-", false},
    VerdictCase{"a digit behind them: no leading number, worth 0", &kMinutesOfTime, "-----", "----5", false},
    VerdictCase{"a point typed among them", &kDistance, "------", "----.", false},
    VerdictCase{"the point at the front", &kDistance, "------", ".----", false},
    VerdictCase{"two points", &kDistance, "------", ".----.", true},
    VerdictCase{"hyphens keys leave, also when pasted", &kDistance, "------", "----5-", false},
    VerdictCase{"more hyphens than written", &kDistance, "------", "-------", true},
    VerdictCase{"a letter", &kSpeed, "-----", "----x", true},
    VerdictCase{"a control character", &kMinutesOfTime, "-----", "--\b---", true},
    VerdictCase{"a hyphen once a clear emptied the box", &kMinutesOfTime, "", "-", true}));

// A box whose filter takes no "-" reads a hyphen left before digits as a
// minus sign: below 0, it is refused like a pasted "-5".
INSTANTIATE_TEST_SUITE_P(BelowZero, TextVerdictTest, ::testing::Values(
    VerdictCase{"minutes of time", &kMinutesOfTime, "-----", "-123", true},
    VerdictCase{"speed", &kSpeed, "-----", "-4.5", true},
    VerdictCase{"hours", &kHours, "---", "-1", true},
    VerdictCase{"distance", &kDistance, "------", "-12", true},
    VerdictCase{"below 0 by its point alone", &kSpeed, "-----", "-.5", true},
    VerdictCase{"minus zero reads 0", &kMinutesOfTime, "-----", "-0", false},
    VerdictCase{"pasted into a box never written", &kLDeg7, "", "-5", true},
    VerdictCase{"the program's own write stands as written", &kLDeg7, "-5", "-5", false},
    VerdictCase{"a signed box takes its minus", &kZDh, "", "-5", false},
    VerdictCase{"a minus-only box", &kK1, "", "-5.5", false},
    VerdictCase{"a box without a key filter", &kLoDeg5, "", "-5", false}));

// The written text sets which extra characters are allowed. A blank or point it held may stay or
// be replaced by a typed one, but a second point, or a sign behind the written blank, is more than
// keys could add.
INSTANTIATE_TEST_SUITE_P(WrittenValues, TextVerdictTest, ::testing::Values(
    VerdictCase{"a right-aligned value with a digit typed in front", &kLDeg7, " 45", "4 45", false},
    VerdictCase{"an inner blank the write never held", &kLDeg7, "", "4 5", true},
    VerdictCase{"the written point kept", &kLMin, " 12.5", "12.5", false},
    VerdictCase{"the written point gone, one typed", &kLMin, " 12.5", " 125.", false},
    VerdictCase{"a second point", &kLMin, " 12.5", " 12..5", true},
    VerdictCase{"a sign typed at the start", &kZDh, " 5", "- 5", false},
    VerdictCase{"a sign behind the written blank", &kZDh, " 5", "5 -", true},
    VerdictCase{"a sign typed in front of written signs", &kZDh, "++", "+++", false},
    VerdictCase{"a pasted comma where the window reads it", &kArcminPastedComma, "", "30,5", false},
    VerdictCase{"two pasted commas", &kArcminPastedComma, "", "1,2,3", true},
    VerdictCase{"no key filter takes anything", &kLoDeg5, "", "-x", false}));

// Characters keys type in one box and not in another: a "." in the minutes
// of DMS mode, a leading blank where the box reads its parts by position, a
// "." typed beside a written ",".
INSTANTIATE_TEST_SUITE_P(ModeAndPosition, TextVerdictTest, ::testing::Values(
    VerdictCase{"a point in DMS minutes", &kHsMin, "", "50.5", true, kDmsMode},
    VerdictCase{"a point alone in DMS minutes", &kHsMin, "", ".5", true, kDmsMode},
    VerdictCase{"the same point in DM.m minutes", &kHsMin, "", "50.5", false, kDmMode},
    VerdictCase{"a point the program wrote in DMS mode", &kHsMin, "50.5", "5.5", false, kDmsMode},
    VerdictCase{"a point typed in inches stays in millibars", &kPressure, "", "29.5", false, Unit("mbar")},
    VerdictCase{"blanks in a clock time", &kTime6, "", "      ", true},
    VerdictCase{"a blank before a clock time's digit", &kTime6, "", "     5", true},
    VerdictCase{"a clock time's zeros", &kTime6, "", "000005", false},
    VerdictCase{"a blank the program wrote in a clock time", &kTime4, " 930", " 93", false},
    VerdictCase{"leading blanks elsewhere", &kLDeg7, "", "  5", false},
    VerdictCase{"a point typed beside a written comma", &kArcminPastedComma, "5,", "5,.", false},
    VerdictCase{"a pasted comma beside a point", &kArcminPastedComma, "", "5.,", true}));

// ---------------------------------------------------------------------------
// What typing can make. A model of the entry box: from the text the program
// wrote, the caret or a selection can be put anywhere (Home, End, arrows,
// Shift+arrows); a character key goes through the box's filter with the
// selection's start and replaces the selection; Backspace and Delete remove
// the selection or one character; the unit list may change between keys (a
// switch of the minutes' mode empties them). Every text the model reaches,
// and no other, must pass KeysCouldMake.

std::set<std::string> TypedTexts(const FieldSpec& spec, const std::vector<FieldOptions>& states,
                                 std::string_view keys, std::size_t maxLength, const std::string& from)
{
    // Every text seen so far, including the starting write. It doubles as the result and as the
    // visited set that stops the search from revisiting a text.
    std::set<std::string> reached{from};
    // Texts still to expand, taken in breadth-first order.
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string text = queue.front();
        queue.pop_front();
        // Keeps only new texts of at most maxLength characters. With a finite key set, this bound
        // makes the search end.
        const auto reach = [&](std::string next) {
            if (next.size() <= maxLength && reached.insert(next).second)
                queue.push_back(std::move(next));
        };
        // start == end is a caret at that position, and start < end is a selection of [start,
        // end), which covers Home, End, the arrows and Shift+arrows.
        for (std::size_t start = 0; start <= text.size(); ++start) {
            for (std::size_t end = start; end <= text.size(); ++end) {
                const std::string before = text.substr(0, start);
                const std::string after = text.substr(end);
                if (start != end) {
                    // Backspace and Delete both remove a selection, so one deletion covers both.
                    reach(before + after);
                } else {
                    // Backspace at a caret removes the character before it.
                    if (start > 0)
                        reach(text.substr(0, start - 1) + after);
                    // Delete at a caret removes the character after it.
                    if (end < text.size())
                        reach(before + text.substr(end + 1));
                }
                // Every key under every options state is filtered at the selection's start and, if
                // it passes, replaces the selection. Trying each state per key models a unit
                // change between keys. The cast to unsigned char keeps a byte from sign-extending
                // into char32_t.
                for (const char key : keys)
                    for (const FieldOptions& options : states)
                        if (core::frame::KeyPasses(spec, options, static_cast<unsigned char>(key), text,
                                                   static_cast<int>(start)))
                            reach(before + key + after);
            }
        }
    }
    return reached;
}

/// Every text of up to maxLength characters drawn from keys.
std::vector<std::string> AllTexts(std::string_view keys, std::size_t maxLength)
{
    // Grows while it is walked by index, so each entry spawns its one-longer texts. With 8 keys
    // and a length of 4, that gives 1 + 8 + 64 + 512 + 4096 = 4681 texts.
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; from < texts.size(); ++from)
        if (texts[from].size() < maxLength)
            for (const char key : keys)
                texts.push_back(texts[from] + key);
    return texts;
}

// What the program may have written: nothing, hyphens, a point among them, a
// right-aligned value, characters no key types between digits, two points,
// signs.
const std::vector<std::string> kWrites = {"", "--", "-.-", " 5", "a-1", ".5.", "+*"};

struct TypingCase {
    const char* label;
    const FieldSpec* spec;
    // An empty list stands for one default FieldOptions, as the test substitutes at its start.
    std::vector<FieldOptions> states;
    // Each write is a separate starting text for the typing search.
    std::vector<std::string> writes = kWrites;
    // The box takes a pasted "," beyond what keys make: only what typing
    // reaches is held to KeysCouldMake.
    bool pastedComma = false;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.label; }

class KeysCouldMakeTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(KeysCouldMakeTest, IsExactlyWhatTypingReaches)
{
    // One digit stands for all ten; the rest are every character some filter
    // treats apart, and two that none takes.
    constexpr std::string_view kKeys = "1.-+*,a ";
    // Bounds both the typing search and AllTexts, keeping the exhaustive comparison small.
    constexpr std::size_t kMaxLength = 4;
    const auto& c = GetParam();
    // Makes sure there is always at least one state, since the search and states.front() both need
    // it.
    const std::vector<FieldOptions> states = c.states.empty() ? std::vector<FieldOptions>{{}} : c.states;
    const std::vector<std::string> texts = AllTexts(kKeys, kMaxLength);
    // Leading blanks pass whatever was written, but where the box reads its
    // text by position.
    const bool blanksPass = c.spec->family != FieldFamily::ClockTimeField;
    for (const std::string& from : c.writes) {
        const std::set<std::string> typed = TypedTexts(*c.spec, states, kKeys, kMaxLength, from);
        // KeysCouldMake sees only the first state, with the write as lastWrite. For two-unit
        // cases, it must still accept texts made under the other unit, such as a point typed in
        // inches.
        FieldOptions options = states.front();
        options.lastWrite = from;
        int mismatches = 0;
        for (const std::string& text : texts) {
            if (blanksPass && text.starts_with(' '))
                continue;
            const bool reached = typed.count(text) != 0;
            // A box taking a pasted comma may hold texts that typing never reaches, so only the
            // reached ones are checked.
            if (!reached && c.pastedComma)
                continue;
            // Every mismatch is counted, but only the first ten are reported, so one faulty rule
            // does not flood the output.
            if (core::frame::KeysCouldMake(*c.spec, options, text) != reached && ++mismatches <= 10)
                ADD_FAILURE() << c.label << ", written \"" << from << "\": \"" << text << "\" "
                              << (reached ? "is" : "is not") << " reached by typing, KeysCouldMake says "
                              << (reached ? "no" : "yes");
        }
        // Fails the write once more with the full count, which covers mismatches beyond the ten
        // reported.
        EXPECT_EQ(mismatches, 0) << c.label << ", written \"" << from << '"';
    }
}

// Covers each family and each filter variant. Multi-state cases list the units that can change
// between keys, while each minutes mode is searched on its own.
INSTANTIATE_TEST_SUITE_P(Families, KeysCouldMakeTest, ::testing::Values(
    TypingCase{"integer", &kLDeg7, {}},
    TypingCase{"degrees", &kLatDeg, {}},
    TypingCase{"clock time", &kTime4, {}},
    TypingCase{"year", &kYear, {}},
    TypingCase{"decimal", &kLMin, {}},
    TypingCase{"decimal taking commas", &kCommaDecimal, {}},
    TypingCase{"decimal taking a pasted comma", &kArcminPastedComma, {}, {"", "5,", ",5,", ".,", "-.-"}, true},
    TypingCase{"pressure in either unit", &kPressure, {Unit("in Hg"), Unit("mbar")}},
    // A switch of the mode empties the box: keys work in one mode at a time.
    TypingCase{"minutes in DM.m mode", &kHsMin, {kDmMode}},
    TypingCase{"minutes in DMS mode", &kHsMin, {kDmsMode}},
    TypingCase{"signed whole", &kZDh, {}},
    TypingCase{"signed decimal, minus only", &kK1, {}},
    TypingCase{"signed decimal with a star", &kTab2Ht, {}},
    TypingCase{"temperature", &kTemperature, {Unit("F"), Unit("C")}},
    // Every key passes: what it makes from one write it makes from any.
    TypingCase{"no key filter", &kLoDeg5, {}, {""}}));

} // namespace
