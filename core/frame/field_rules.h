#pragma once

#include "core/frame/angles.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    /// The program wrote the text (a result, hyphens, a hand-over) and the
    /// student has since only typed keys the filter takes, deleted, or pasted
    /// what such keys could type there (TextOrigin): judged by the range rule
    /// alone, never as pasted text.
    bool programText = false;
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
    /// The text is one the key filter could not have produced (pasted): marked
    /// like a value out of range, whatever the box's check.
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

/// Whether typing through the box's key filter could have produced text, in
/// any order of keys, caret moves, selections and deletions, so that pasted
/// text is held to what typing allows. Leading blanks pass (the program
/// right-aligns what it writes, and FieldValue skips them); then:
/// digits only (IntegerField, DegreesField, ClockTimeField, YearField);
/// digits and at most one "." (DecimalField, DmsMinutesField: a "." typed
/// before the unit or mode changed stays; a second one is never typed, since
/// the filter looks at the whole text, a selected "." included); "," too where
/// commaAlso; SignedField: digits and its sign characters in any order (a
/// sign typed at the start ends up behind digits typed in front of it later)
/// and, where decimalPoint, at most one ".". Such a text is judged by its
/// value like any other. A box without a key filter takes any text. Beyond
/// typing, a box with pastedComma takes one "," in place of its ".".
bool FilterCouldProduce(const FieldSpec& spec, std::string_view text);

/// The change check of a box whose text is now text. A text the key filter
/// could not have produced (FilterCouldProduce) is marked as out of range in
/// every family and variant: red, the message, textRefused; the hooks run as
/// they would for any marked value. A text the program wrote
/// (options.programText) is judged by the range rule only. pairedText is the
/// paired minutes box's text (DegreesField only).
ChangeOutcome ChangeCheck(const FieldSpec& spec, const FieldOptions& options, std::string_view text,
                          std::string_view pairedText = {});

/// The leave check: true allows the focus to move on, false keeps it in the box.
/// A text the key filter could not have produced is refused in every box,
/// unless the program wrote it.
bool LeaveAllowed(const FieldSpec& spec, const FieldOptions& options, std::string_view text);

/// Who brought the characters of a box's text since the program last wrote
/// it. Whatever the student makes of a written text with keys the filter
/// takes (typing, deleting) stays the program's text, however many edits
/// follow; only what a paste or drop brings is held to the key filter, at the
/// place it lands. Deleting what a refused paste brought makes the text the
/// program's again; a text shown before (an undo) is judged as it was then.
class TextOrigin {
public:
    /// The program set the whole text.
    void ProgramWrote(std::string_view text);
    /// The student changed the text to after: a key, a paste, a drop or an
    /// undo. The change is taken as one run of characters replaced by
    /// another, between the parts the old and new texts share at either end.
    void StudentEdited(const FieldSpec& spec, const FieldOptions& options, std::string_view after);
    /// Whether the text counts as the program's (FieldOptions::programText).
    bool ProgramText() const;

private:
    /// Texts kept for an undo: enough for any run of edits a student makes.
    static constexpr std::size_t kShownKept = 256;

    /// The text as the last change left it, and one flag per character:
    /// brought by a paste where no key could have typed it.
    std::string text_;
    std::vector<bool> refused_;
    /// The texts shown since the program's write, first the write itself,
    /// with their flags; empty while the program has written nothing.
    std::vector<std::pair<std::string, std::vector<bool>>> shown_;
};

} // namespace core::frame
