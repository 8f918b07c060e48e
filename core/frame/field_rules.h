#pragma once

#include "core/frame/angles.h"

#include <optional>
#include <string>
#include <string_view>

// The rules of the numeric entry boxes: which typed characters a box takes,
// how a change of its text marks it, and whether the focus may leave it.
// Pure decisions over the box's text; the field widget applies them.
namespace core::frame {

/// The seven kinds of numeric entry box.
enum class FieldFamily {
    IntegerField,     // digits, range mark up to a limit
    DecimalField,     // digits and one ".", range mark up to a limit
    DegreesField,     // whole degrees that lock their minutes box at the limit
    DmsMinutesField,  // minutes: 59.9 in DM.m mode, 59 in DMS mode
    SignedField,      // optional leading sign, lower bound and limit
    ClockTimeField,   // "hhmmss" or "hhmm", checked once complete
    YearField,        // four digits, 1901 to 2099
};

/// What the change check of a box does.
enum class FieldCheck {
    Range,             // the family's check (colour, message, hook)
    None,              // filter only: no change check and no leave check
    NormalColourOnly,  // restores the normal colour, nothing else; no leave check
    HookOnly,          // runs the hook, touches no colour; no leave check
    OwnRule,           // runs the hook (the window's own change rule) alone; the family's leave check applies
};

/// When the window's hooks run around the change check.
enum class HookOrder {
    After,             // the hook runs at the end of every change check
    ClearFirst,        // the clearing hook runs first, the hook at the end
    RecomputeOrClear,  // in range: the hook at the end; marked: the clearing hook before the mark, no hook
};

/// How far the hours of a six-digit clock time are tested.
enum class ClockHours {
    UpTo23,
    UpTo24,    // sight-averaging lines: a time of 24 hours is allowed
    NotTested, // minutes and seconds only
};

/// A box whose range depends on the unit chosen in a neighbouring list.
enum class UnitCheck {
    None,
    Pressure,     // "in Hg": 28 to 32 once longer than 1 character; "mbar": 950 to 1100 once longer than 3; "." refused in mbar
    Temperature,  // "F": -40 to 130; "C": -40 to 55
};

/// The message every out-of-range entry shows.
inline constexpr std::string_view kOutOfRange = "Out of Range";

/// One box's settings, declared once by the window that owns the box, e.g.
///   {.family = FieldFamily::DegreesField, .limit = 90}
///   {.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13, .checkOnlyWhileOption = true}
struct FieldSpec {
    FieldFamily family = FieldFamily::IntegerField;
    double limit = 0;                 // inclusive upper bound of FieldValue
    double lowerBound = 0;            // inclusive lower bound (SignedField)
    bool decimalPoint = false;        // SignedField: "." may be typed once
    bool commaAlso = false;           // DecimalField: "," may be typed too, any number of times (read by the window)
    bool pastedComma = false;         // DecimalField: one "," may stand for the "." (only a paste brings it)
    std::string_view signs = "-+";    // SignedField: sign characters allowed at the start ("*" too for tide heights)
    int length = 0;                   // ClockTimeField: 6 or 4; markOnlyAtFullLength: the full length
    bool keyFilter = true;            // false: every character reaches the box
    FieldCheck check = FieldCheck::Range;
    bool leaveCheck = true;           // false: the focus may leave at any value
    bool markOnlyAtFullLength = false;  // IntegerField: marks only when the text has `length` characters
    bool checkOnlyWhileOption = false;  // SignedField, DegreesField: range checked only while the window's option is set
    HookOrder hookOrder = HookOrder::After;
    ClockHours clockHours = ClockHours::UpTo23;
    UnitCheck unitCheck = UnitCheck::None;
    std::string_view outOfRangeText = kOutOfRange;
    std::optional<double> leaveLimit{};  // IntegerField, DecimalField: held above this instead of limit (marked above limit)
};

/// What the window's controls say at the moment of a check.
struct FieldOptions {
    bool dmsMode = false;         // DmsMinutesField: the "DMS" option of the mode pair is selected (else DM.m)
    bool optionSelected = true;   // checkOnlyWhileOption: the switching option (Manual, "DR L was") is selected
    std::string unit{};           // UnitCheck: the unit list's text ("in Hg", "mbar", "F", "C")
    /// The text the program last wrote into the box (a result, hyphens, a
    /// hand-over); empty when it wrote none, or a clear emptied it. What keys
    /// the filter takes make of it is the student's own typing (KeysCouldMake).
    std::string lastWrite{};
    /// DegreesField: how the paired minutes box's text is read.
    CommaSetting pairedComma = CommaSetting::EndsNumber;
};

/// Background of a box. Keep leaves the colour the box has.
enum class BoxColour { Keep, Normal, Red, Locked };

/// The result of one change check, applied in this order: the clearing hook,
/// the paired box's enabled flag and colour, this box's colour, the message,
/// the hook.
struct ChangeOutcome {
    bool runClearHook = false;
    std::optional<bool> pairedEnabled;  // set only by DegreesField
    BoxColour pairedColour = BoxColour::Keep;
    BoxColour colour = BoxColour::Keep;
    bool showOutOfRange = false;
    bool runHook = false;
    /// The text is refused (TextRefused): marked like a value out of range,
    /// whatever the box's check.
    bool textRefused = false;
};

inline constexpr char32_t kBackspace = 8;
inline constexpr int kYearLength = 4;
inline constexpr double kFirstYear = 1901;
inline constexpr double kLastYear = 2099;
inline constexpr double kDmMinutesLimit = 59.9;  // decimal minutes
inline constexpr double kDmsMinutesLimit = 59;   // whole minutes beside seconds

// The four key filters. code is the typed character (Backspace = 8, Enter = 13,
// Ctrl+A..Ctrl+Z = 1..26); text is the box's whole text before the key;
// selectionStart is where the caret or the selection begins (0 = at the start).
// true: the box receives the character; false: dropped with a beep.

/// "0" to "9" and Backspace.
bool DigitsFilter(char32_t code);
/// As digits, and "." when pointAllowed and the whole text holds no "." yet
/// (a selected "." that the new one would replace still blocks it).
bool DecimalFilter(char32_t code, std::string_view text, bool pointAllowed = true);
/// As decimal, with "." only while the DMS option is not selected.
bool MinutesFilter(char32_t code, std::string_view text, bool dmsMode);
/// Digits, Backspace, each of signs only with the caret at the start (even in
/// front of an existing sign), and "." once when decimalPoint.
bool SignedFilter(char32_t code, std::string_view text, int selectionStart, std::string_view signs,
                  bool decimalPoint);

/// The filter of a box, chosen by its family and variant.
bool KeyPasses(const FieldSpec& spec, const FieldOptions& options, char32_t code, std::string_view text,
               int selectionStart);

/// Whether keys the box's filter takes could make text from the text
/// options.lastWrite the box held (the program's last write; empty for a box
/// it never wrote), in any order of keys, caret moves, selections and
/// deletions, so that a pasted, dropped or undone text is held to what typing
/// allows. Leading blanks pass (the program right-aligns what it writes, and
/// FieldValue skips them), except in a clock-time box, which reads its parts
/// by position. Keys type digits; "," where commaAlso; one "." (DecimalField,
/// DmsMinutesField in DM.m mode, and SignedField where decimalPoint: one typed
/// before the unit changed stays; a mode switch empties the minutes), but none
/// beside a "." kept from the write, since the filter looks at the whole text
/// for a "." alone; and a SignedField's signs, each at the start, where digits
/// typed in front of it later leave it behind them. Every other character (a
/// hyphen, a letter, a blank, a second ".") only deletion leaves: such
/// characters must appear, in order, in the write, and so must a sign behind
/// one of them. Beyond keys, a box with pastedComma takes one "," in place of
/// its ".", in a text that holds no ".". A box without a key filter takes any
/// text.
bool KeysCouldMake(const FieldSpec& spec, const FieldOptions& options, std::string_view text);

/// Whether a box holding text, after the program last wrote
/// options.lastWrite into it, is refused whatever its value: the text is not
/// the program's write and either keys could not make it from that write
/// (KeysCouldMake), or it reads below 0 in a box whose filter takes no "-"
/// (only a hyphen the program wrote brings one). The program's own write is
/// judged by the box's range rule alone. A refused text is marked red with
/// the message in every family and variant, and cannot be left.
bool TextRefused(const FieldSpec& spec, const FieldOptions& options, std::string_view text);

/// The change check of a box whose text is now text. A refused text
/// (TextRefused) is marked as out of range in every family and variant: red,
/// the message, textRefused; the hooks run as they would for any marked
/// value. pairedText is the paired minutes box's text (DegreesField only).
ChangeOutcome ChangeCheck(const FieldSpec& spec, const FieldOptions& options, std::string_view text,
                          std::string_view pairedText = {});

/// The leave check: true allows the focus to move on, false keeps it in the box.
/// A refused text (TextRefused) is never left.
bool LeaveAllowed(const FieldSpec& spec, const FieldOptions& options, std::string_view text);

} // namespace core::frame
