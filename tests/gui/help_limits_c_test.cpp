// Every limit, default and resolution that the help topics of the sailings,
// piloting and calculator tools quote, held against the window that applies
// it: the phrase must stand in the topic's text, and the window, driven as a
// student drives it, must take the value at the limit and mark, clip or
// refuse the one just beyond it, start with the quoted default, or print to
// the quoted resolution. A row fails when a text and its tool drift apart.

#include "core/help/help_topics.h"
#include "tides_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QDate>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using tides_gui::WindowId;

// Checks each limit, default and resolution quoted in a help topic, one parameterised test per
// table row, in two steps. The quoted phrase must appear in the topic's text, and the window that
// applies the limit must behave as the phrase says. Rows() builds a static table of LimitRow
// entries, and INSTANTIATE_TEST_SUITE_P makes one test per index. The fixture's constructor opens
// that row's window, and the test body searches the squeezed topic text for the squeezed phrase
// before running the row's check lambda. The checks drive boxes through helpers such as Accepts,
// Marks, Clips and Keys, and read results through Lines, Shows and ShowsMatch, which squeeze
// blanks the same way the phrase search does.
class HelpLimitsCTest;

/// One quoted limit: the topic, the phrase as it stands in the topic (line
/// breaks and runs of blanks count as one blank), the window that enforces
/// it and the check through that window.
struct LimitRow {
    // Key passed to core::help::HelpSource to get the topic text; with each '_' turned into 'x',
    // it also starts the generated test name.
    const char* topic;
    // Squeezed before the search, so the phrase may be written on one line while the topic wraps
    // or indents it; apart from blanks it must match the topic's wording character for character.
    const char* phrase;
    // Handed to the base fixture's constructor, so each test drives only this window.
    WindowId window;
    // Runs only after the phrase search, and receives the fixture so it can call the helpers made
    // public below; a failing ASSERT inside ends only the lambda.
    std::function<void(HelpLimitsCTest&)> check;
};

// Declared ahead because the fixture's constructor and the suite instantiation both call it before
// its definition at the end of the namespace.
const std::vector<LimitRow>& Rows();

/// Runs of blanks and line breaks as one blank.
std::string Squeezed(std::string_view text)
{
    std::string out;
    // Only space, newline and tab count as blanks; a carriage return or any other whitespace is
    // copied as it stands.
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        // A blank is skipped while out is still empty or already ends in a space, so "\n  a \t\nb"
        // becomes "a b": leading blanks vanish, but one trailing blank survives.
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        // Every blank that is kept is written as a plain space, so a tab or a line break never
        // reaches the result.
        out += blank ? ' ' : c;
    }
    return out;
}

// Parameterised by the row index rather than by the row itself, so the name generator and the
// constructor can each look the row up in Rows().
class HelpLimitsCTest : public tides_gui::WindowFixture, public ::testing::WithParamInterface<std::size_t> {
public:
    // GetParam is usable in the constructor, which lets the row's window reach the base before any
    // check runs; Rows().at would throw for an index outside the table, but the Range below only
    // yields valid ones.
    HelpLimitsCTest() : WindowFixture(Rows().at(GetParam()).window) {}

    // The fixture's ways of driving a window, for the rows' checks.
    using WindowFixture::Box;
    using WindowFixture::catcher;
    using WindowFixture::Check;
    using WindowFixture::Click;
    using WindowFixture::Control;
    using WindowFixture::program;
    using WindowFixture::Select;
    using WindowFixture::Text;
    using WindowFixture::Tick;
    using WindowFixture::Type;

    // ---- Entry boxes -----------------------------------------------------------

    /// The box takes text at its limit: the text stands, the box is not red and
    /// no "Out of Range" is shown.
    void Accepts(const char* box, const char* text)
    {
        // Cleared first, so that a message left by an earlier step cannot be taken as this entry's
        // message.
        catcher.Clear();
        // If the fixture's Type reports failure, the ASSERT ends this helper only; the row's later
        // steps still run.
        ASSERT_TRUE(Type(box, QString::fromUtf8(text))) << box;
        // The text must stand exactly as typed, so a box that clips, pads or reformats a value at
        // its limit fails here.
        EXPECT_EQ(Box(box)->text(), QString::fromUtf8(text)) << box;
        // Any colour but red passes, so a box that is not painted at all also counts as accepting.
        EXPECT_NE(Box(box)->Colour(), BoxColour::Red) << box << " " << text;
        EXPECT_FALSE(catcher.Texts().contains(QStringLiteral("Out of Range"))) << box << " " << text;
        // Emptied afterwards, so the next step starts on a blank box and focus can leave this one.
        Empty(box);
    }
    /// The box marks text just beyond its limit: red and "Out of Range".
    void Marks(const char* box, const char* text)
    {
        // Cleared before typing, so only a message raised by this text can satisfy the check
        // below.
        catcher.Clear();
        ASSERT_TRUE(Type(box, QString::fromUtf8(text))) << box;
        // The box must do both, paint and announce; a box that only turns red or only shows the
        // message fails one of the two expectations.
        EXPECT_EQ(Box(box)->Colour(), BoxColour::Red) << box << " " << text;
        EXPECT_TRUE(catcher.Texts().contains(QStringLiteral("Out of Range"))) << box << " " << text;
        // Removes the out-of-range text, which a box must lose before it may be left (see Empty).
        Empty(box);
    }
    /// The box holds no more characters than its limit allows.
    void Clips(const char* box, const char* typed, const char* kept)
    {
        // Checks only what stays in the box, not its colour or messages, and leaves the catcher
        // untouched; for example, "1000" kept as "100" means the box holds three characters.
        ASSERT_TRUE(Type(box, QString::fromUtf8(typed))) << box;
        EXPECT_EQ(Box(box)->text(), QString::fromUtf8(kept)) << box;
        Empty(box);
    }
    /// Selects everything and deletes it, so that the box may be left.
    void Empty(const char* box)
    {
        // Used by Accepts, Marks and Clips after every check, and directly by rows that must blank
        // a box before their next step.
        FieldWidget* field = Box(box);
        // The click gives the box focus before the keyboard edit, as a student would click into
        // it.
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        // One Backspace over the whole selection deletes everything through the keyboard, so the
        // box's own key handling sees the edit, not just a programmatic clear.
        QTest::keyClick(field, Qt::Key_Backspace);
        // Lets the events queued by the deletion run before the caller types or reads anything.
        QCoreApplication::processEvents();
    }
    // Forwards the pairs of box name and text to the fixture's TypeAll; rows list the boxes in the
    // order a student would fill them.
    void Fill(std::initializer_list<std::pair<const char*, const char*>> entries) { TypeAll(entries); }

    // ---- Results -----------------------------------------------------------------

    bool Checked(const char* option) { return Control<QRadioButton>(option)->isChecked(); }
    // Text the list shows now; rows use it for the entry a list opens with and to confirm a value
    // set by setCurrentText.
    QString ListText(const char* list) { return Control<QComboBox>(list)->currentText(); }
    /// The printed lines, blanks squeezed, of this window or another.
    std::vector<std::string> Lines(WindowId in)
    {
        // Collects the fixture's printed lines for the given window, which may be a window other
        // than the row's own, such as the points window of the great-circle rows.
        std::vector<std::string> lines;
        for (const auto& line : Printed(in)) {
            std::string squeezed = Squeezed(line);
            // Removes one leading space, so a line printed with an indent still compares equal to
            // the unindented text a row expects.
            if (!squeezed.empty() && squeezed.front() == ' ')
                squeezed.erase(0, 1);
            // Lines made only of blanks squeeze to nothing and are dropped, so Lines().empty()
            // means nothing visible was printed; rows use that after a refused calculation.
            if (!squeezed.empty())
                lines.push_back(squeezed);
        }
        return lines;
    }
    // Defaults to the window the fixture opened for the row.
    std::vector<std::string> Lines() { return Lines(Window().Id()); }
    // Compares whole squeezed lines, so a phrase that is only part of a printed line never counts
    // as shown.
    bool Shows(const std::string& line) { return Shows(line, Window().Id()); }
    bool Shows(const std::string& line, WindowId in)
    {
        // Rebuilds the lines on each call, so a check made after another Click sees the newly
        // printed output and not a stale copy.
        for (const auto& l : Lines(in))
            if (l == line)
                return true;
        return false;
    }
    /// Some printed line matches the pattern in full.
    bool ShowsMatch(const char* pattern, WindowId in)
    {
        // anchoredPattern makes the pattern match a whole line, so "M1 0[.,]0" matches "M1 0.0"
        // but not "M1 0.05"; the rows' [.,] accepts either decimal separator the locale may print.
        const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
        for (const auto& l : Lines(in))
            if (re.match(QString::fromStdString(l)).hasMatch())
                return true;
        return false;
    }
    // The same whole-line match, in the row's own window.
    bool ShowsMatch(const char* pattern) { return ShowsMatch(pattern, Window().Id()); }
    // QStringList::contains compares whole strings, so the message must equal a caught text
    // exactly, including any double blanks inside it.
    bool Said(const char* message) { return catcher.Texts().contains(QString::fromUtf8(message)); }

    // ---- TVMDC's key-by-key boxes ------------------------------------------------

    /// Clicks into a conversion box and presses the keys at its end, each with
    /// the events it queues.
    void Keys(const char* box, const char* keys)
    {
        // Unlike Type, this sends single key clicks at the end of the text already in the box, so
        // a value can be built up or extended digit by digit.
        FieldWidget* field = Box(box);
        // The click focuses the box, and end(false) moves the cursor past the last character
        // without selecting, so keys are appended instead of replacing the text.
        QTest::mouseClick(field, Qt::LeftButton);
        field->end(false);
        // Processing events after each key lets anything that key queued, such as the recomputed
        // boxes of the other courses, finish before the next key arrives.
        for (const char* k = keys; *k; ++k) {
            QTest::keyClick(field, *k);
            QCoreApplication::processEvents();
        }
    }

    // ---- The bearings window's cross bearings and the sailings' courses -----------

    /// A fix from object 1 at 41°N 70°W bearing 000 and object 2 at the given
    /// place and bearing (both north and west); true when the separation
    /// warning shows. The fix must be found.
    bool CrossBearingWarning(const char* bearing2, const char* l2Deg, const char* l2Min, const char* lo2Deg,
                             const char* lo2Min)
    {
        // Cleared so that the emptiness check below judges only the messages raised by this
        // calculation.
        catcher.Clear();
        // Clicked before every fill, so repeated calls within one row start from the same state
        // and do not carry over a box that the next call leaves unfilled.
        Click("cmdClearF2");
        // Object 1's minutes are never typed, so its place is whole degrees; object 2's minutes
        // come from the caller, and its hemisphere lists stay as they are.
        Fill({{"txtBg1", "0"}, {"txtL1Deg", "41"}, {"txtLo1Deg", "70"}, {"txtBg2", bearing2}, {"txtL2Deg", l2Deg},
              {"txtL2Min", l2Min}, {"txtLo2Deg", lo2Deg}, {"txtLo2Min", lo2Min}});
        Click("cmdCalculateF2");
        // Any message means no position was found; the messages are joined into the failure text,
        // so the log shows what the window said.
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(QStringLiteral("; ")).toStdString();
        // Only after the position's latitude box is visible does the label below tell anything
        // about the warning.
        EXPECT_TRUE(Text("txtFixL")->isVisible());
        // The separation warning is judged only by the visibility of this label, not by its text.
        return Control<QLabel>("Label28")->isVisible();
    }
    /// The course printed after the label (a pattern), "113.02° True => 113° True", in degrees.
    double PrintedCourse(const char* label)
    {
        // For the label "Final Course" and the line "Final Course 113.02° True => 113° True", the
        // groups are 113 and 02, giving 113 + 2/100 = 113.02. The label is inserted without
        // escaping, so a caller may pass a pattern such as \S*Course. Exactly two decimals are
        // required, after either '.' or ','.
        const QRegularExpression re(QStringLiteral("^%1 (\\d+)[.,](\\d\\d)\u00B0 True").arg(QString::fromUtf8(label)));
        for (const auto& line : Lines()) {
            const auto m = re.match(QString::fromStdString(line));
            if (m.hasMatch())
                return m.captured(1).toDouble() + m.captured(2).toDouble() / 100;
        }
        // When no line matches, a failure is recorded and -1000, a value outside every course, is
        // returned so the caller can go on.
        ADD_FAILURE() << "no " << label << " line";
        return -1000;
    }
};

TEST_P(HelpLimitsCTest, TopicQuotesTheLimitItsToolApplies)
{
    // The same row whose window the constructor opened, found again by the same index.
    const LimitRow& row = Rows().at(GetParam());
    // Both the topic text and the phrase go through Squeezed, so a phrase broken across lines or
    // indented in the topic still matches.
    const std::string text = Squeezed(core::help::HelpSource(row.topic));
    // An empty text stops the test before the search, and before the check runs against a topic
    // that quotes nothing.
    ASSERT_FALSE(text.empty()) << row.topic;
    // EXPECT rather than ASSERT: a phrase missing from the text is reported and the window check
    // still runs, so a drift on both sides shows in one run.
    EXPECT_NE(text.find(Squeezed(row.phrase)), std::string::npos) << row.topic << ": \"" << row.phrase << "\"";
    row.check(*this);
}

// One test per row index from 0 up to the table's size; calling Rows() here also builds the static
// table before any test runs.
INSTANTIATE_TEST_SUITE_P(HelpC, HelpLimitsCTest, ::testing::Range<std::size_t>(0, Rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // The topic starts the name, with each '_' changed to 'x' and the
                             // index appended; for example "CTS_SOA" at index 5 would become
                             // "CTSxSOA_5". The index keeps names unique, since many rows share a
                             // topic.
                             std::string name = Rows().at(info.param).topic;
                             for (char& c : name)
                                 if (c == '_')
                                     c = 'x';
                             return name + "_" + std::to_string(info.param);
                         });

using T = HelpLimitsCTest;

/// The rows, topic by topic.
const std::vector<LimitRow>& Rows()
{
    // Built once, on first call, as a function-local static. The rows keep topic order, and test
    // names carry their indices, so inserting a row renumbers every later test name.
    static const std::vector<LimitRow> rows{
        // ---- Navigation mathematics ------------------------------------------------
        {"Interpolate", "The angle takes up to 999 degrees", WindowId::Form15,
         [](T& t) {
             // Three digits stand; for the fourth, the row expects the box to drop the last digit
             // and keep "100" rather than turn red.
             t.Accepts("txtHsDeg", "999");
             t.Clips("txtHsDeg", "1000", "100");
         }},
        {"Interpolate", "and up to 59.9 minutes, or up to 59 minutes and 59 seconds in the DMS format",
         WindowId::Form15,
         [](T& t) {
             // Under the DM.m default the minutes box takes one decimal; after optHsDMS is
             // selected it takes whole minutes, and the seconds box, hidden until then, can be
             // typed into.
             t.Accepts("txtHsMin", "59.9");
             t.Marks("txtHsMin", "60");
             t.Select("optHsDMS");
             t.Accepts("txtHsMin", "59");
             t.Marks("txtHsMin", "60");
             t.Accepts("txtHsSec", "59");
             t.Marks("txtHsSec", "60");
         }},
        {"Interpolate", "so at most 999°59.9'", WindowId::Form15,
         [](T& t) {
             // 999°59.9' is 999 + 59.9/60 = 999.998333… degrees; rounded to five decimals that is
             // 999.99833, which must appear as a whole printed line.
             t.Fill({{"txtHsDeg", "999"}, {"txtHsMin", "59.9"}});
             t.Click("cmdConvert");
             EXPECT_TRUE(t.Shows("999.99833 degrees"));
         }},
        {"Interpolate", "from 000000 to 995959 (99h59m59s); minutes or seconds above 59 are out of range",
         WindowId::Form15,
         [](T& t) {
             // The time is six digits, hhmmss, and both ends of the quoted range must stand.
             t.Accepts("txtTime", "995959");
             t.Accepts("txtTime", "000000");
             // 996000 holds 60 minutes and 995960 holds 60 seconds; each field is one past its
             // limit, and both are marked even though each number is below 999999.
             t.Marks("txtTime", "996000");
             t.Marks("txtTime", "995960");
         }},
        {"Interpolate", "\"DM.m\" (degrees and decimal minutes, the default)", WindowId::Form15,
         [](T& t) {
             // The DM.m option is checked on opening, and with it the seconds box is hidden.
             EXPECT_TRUE(t.Checked("optHsDMm"));
             EXPECT_FALSE(t.Box("txtHsSec")->isVisible());
         }},
        {"Interpolate", "each of up to 999 degrees and up to 59.9 minutes", WindowId::Form15,
         [](T& t) {
             // The two operands share their limits, so the first operand is checked at the limit
             // and the second just beyond it, for degrees and minutes alike.
             t.Accepts("txtDeg1", "999");
             t.Clips("txtDeg2", "1000", "100");
             t.Accepts("txtMin1", "59.9");
             t.Marks("txtMin2", "60");
         }},
        {"Interpolate", "choose \"+\" (the default)", WindowId::Form15,
         [](T& t) { EXPECT_TRUE(t.Checked("optAdd")); }},
        {"Interpolate", "Every result is rounded half up to at most five decimals", WindowId::Form15,
         [](T& t) {
             // 2/3 of the way from 0 to 1: the fifth decimal rounded up, not cut.
             t.Fill({{"txtC1", "0"}, {"txtC2", "2"}, {"txtC3", "3"}, {"txtK1", "0"}, {"txtK3", "1"}});
             // Filling the boxes is not enough here; the interpolation prints only after the
             // button is clicked.
             t.Click("cmdInterpolate");
             // 2/3 = 0.666666…; cutting would give .66666, while rounding half up gives .66667.
             // The box prints a leading space and no zero before the point.
             EXPECT_EQ(t.Text("txtU1")->text(), QStringLiteral(" .66667"));
         }},
        {"Interpolate", "Results are shown with at most seven significant digits", WindowId::Form15,
         [](T& t) {
             // A third of the way from 0 to 1000000 is 333333.333…; seven significant digits leave
             // 333333.3, with one decimal rather than five.
             t.Fill({{"txtC1", "0"}, {"txtC2", "1"}, {"txtC3", "3"}, {"txtK1", "0"}, {"txtK3", "1000000"}});
             t.Click("cmdInterpolate");
             EXPECT_EQ(t.Text("txtU1")->text(), QStringLiteral(" 333333.3"));
         }},
        {"Interpolate", "The converter's decimal degrees, hours and minutes are rounded to at most five decimals",
         WindowId::Form15,
         [](T& t) {
             // With the degrees left empty, 0.1' is 0.1/60 = 0.0016667° and prints as .00167.
             // 000001 is one second, which is 1/3600 = 0.00027778 h, printed as .00028, and 1/60 =
             // 0.016667 m, printed as .01667.
             t.Fill({{"txtHsMin", "0.1"}, {"txtTime", "000001"}});
             t.Click("cmdConvert");
             EXPECT_TRUE(t.Shows(".00167 degrees"));
             EXPECT_TRUE(t.Shows(".00028 h or 0 h .01667 m"));
         }},
        {"Interpolate", "brought into the range 0° to 359°59.9' and shown to 0.1'", WindowId::Form15,
         [](T& t) {
             // No button is clicked, because txtResult is expected to change as soon as the boxes
             // are filled. 350° + 20° = 370°, and taking away 360 gives 10°00.0'.
             t.Fill({{"txtDeg1", "350"}, {"txtDeg2", "20"}});
             EXPECT_EQ(t.Text("txtResult")->text(), QStringLiteral(" 10\u00B000.0'"));
             t.Select("optSubtract");
             // After optSubtract, both degree boxes are refilled with 0: 0° − 0°00.1' = −0°00.1',
             // and adding 360 gives 359°59.9'.
             t.Fill({{"txtDeg1", "0"}, {"txtDeg2", "0"}, {"txtMin2", "0.1"}});
             EXPECT_EQ(t.Text("txtResult")->text(), QStringLiteral(" 359\u00B059.9'"));
         }},
        {"Interpolate", "minutes that round to 60.0' are shown as 60.0' and not carried into the degrees",
         WindowId::Form15,
         [](T& t) {
             t.Select("optSubtract");
             // 10°00' − 0.04' = 9°59.96'; the minutes round to 60.0' and stay there, with no carry
             // that would make 10°00.0'.
             t.Fill({{"txtDeg1", "10"}, {"txtMin2", "0.04"}});
             EXPECT_EQ(t.Text("txtResult")->text(), QStringLiteral(" 9\u00B060.0'"));
         }},

        // ---- 60D=ST ---------------------------------------------------------------------
        {"60DST", "The limits are 99.9 knots", WindowId::Form16,
         [](T& t) {
             // The speed box is limited by value, so 100 is typed whole and then marked red and
             // announced.
             t.Accepts("txtSpeed", "99.9");
             t.Marks("txtSpeed", "100");
         }},
        {"60DST", "59999 minutes or 999 hours 59 minutes", WindowId::Form16,
         [](T& t) {
             // 59999 minutes is 999 h 59 min. The plain minutes box and the minutes of the pair
             // are limited by value, while the hours box keeps three characters, so "9999" keeps
             // "999".
             t.Accepts("txtTime", "59999");
             t.Marks("txtTime", "60000");
             t.Clips("txth", "9999", "999");
             t.Accepts("txtm", "59");
             t.Marks("txtm", "60");
         }},
        {"60DST", "and 9999.9 nautical miles", WindowId::Form16,
         [](T& t) {
             // The distance box is limited by value as well: 10000 is typed whole and marked.
             t.Accepts("txtDistance", "9999.9");
             t.Marks("txtDistance", "10000");
         }},
        {"60DST", "A result beyond its limit is shown as dashes with the message "
                  "\"Calculated value exceeds allowed limit.\"",
         WindowId::Form16,
         [](T& t) {
             // 60 knots for 9999 minutes is 60 × 9999 / 60 = 9999.0 nm, just inside 9999.9; 10000
             // minutes gives 10000.0 nm, and the box shows six dashes.
             t.Fill({{"txtSpeed", "60"}, {"txtTime", "9999"}});
             t.Click("cmdDistance");
             EXPECT_EQ(t.Box("txtDistance")->text(), QStringLiteral("9999.0"));
             t.Fill({{"txtTime", "10000"}});
             t.Click("cmdDistance");
             EXPECT_EQ(t.Box("txtDistance")->text(), QStringLiteral("------"));
             EXPECT_TRUE(t.Said("Calculated value exceeds allowed limit."));

             // Cleared between the three results, so each message is traced to its own
             // calculation.
             t.catcher.Clear();
             // At 10 knots, 9999.8 nm takes 9999.8 / 10 × 60 = 59998.8 minutes, shown rounded as
             // 59999; 9999.9 nm takes 59999.4 minutes, which the row expects as five dashes.
             t.Fill({{"txtSpeed", "10"}, {"txtDistance", "9999.8"}});
             t.Click("cmdTime");
             EXPECT_EQ(t.Box("txtTime")->text(), QStringLiteral("59999"));
             t.Fill({{"txtDistance", "9999.9"}});
             t.Click("cmdTime");
             EXPECT_EQ(t.Box("txtTime")->text(), QStringLiteral("-----"));
             EXPECT_TRUE(t.Said("Calculated value exceeds allowed limit."));

             t.catcher.Clear();
             // 99.9 nm in 60 minutes is 99.9 knots, the speed limit itself; 100 nm gives 100
             // knots, and the speed box shows five dashes.
             t.Fill({{"txtTime", "60"}, {"txtDistance", "99.9"}});
             t.Click("cmdSpeed");
             EXPECT_EQ(t.Box("txtSpeed")->text(), QStringLiteral("99.9"));
             t.Fill({{"txtDistance", "100"}});
             t.Click("cmdSpeed");
             EXPECT_EQ(t.Box("txtSpeed")->text(), QStringLiteral("-----"));
             EXPECT_TRUE(t.Said("Calculated value exceeds allowed limit."));
         }},
        {"60DST", "Speed to 0.1 knot, time to the whole minute and distance to 0.1 nautical mile, each rounded half up",
         WindowId::Form16,
         [](T& t) {
             // 1 nm in 7 minutes is 60/7 = 8.571 knots, rounded half up to 8.6. Then 1 nm at 7
             // knots takes 60/7 = 8.57 minutes, shown as 9 in both the minutes box and the minute
             // part of the pair.
             t.Fill({{"txtDistance", "1"}, {"txtTime", "7"}});
             t.Click("cmdSpeed");
             EXPECT_EQ(t.Box("txtSpeed")->text(), QStringLiteral("8.6"));  // 8.571...
             t.Fill({{"txtSpeed", "7"}});
             t.Click("cmdTime");
             EXPECT_EQ(t.Box("txtTime")->text(), QStringLiteral("9"));  // 8.57 minutes
             EXPECT_EQ(t.Box("txtm")->text(), QStringLiteral("9"));
         }},
        {"60DST",
         "\"Speed\" needs a time other than zero and \"Time\" a speed other than zero; otherwise the message is "
         "\"Not enough or illegal inputs\"",
         WindowId::Form16,
         [](T& t) {
             // Only the distance is filled, so neither a time nor a speed is given; each button
             // must answer with the same message.
             t.Fill({{"txtDistance", "10"}});
             t.Click("cmdSpeed");
             EXPECT_TRUE(t.Said("Not enough or illegal inputs"));
             t.catcher.Clear();
             t.Click("cmdTime");
             EXPECT_TRUE(t.Said("Not enough or illegal inputs"));
             t.catcher.Clear();
             // A time given only in the minutes of the hour-and-minute pair is enough: 1 nm in 1
             // minute is 60.0 knots, with no message.
             t.Fill({{"txtDistance", "1"}, {"txtm", "1"}});
             t.Click("cmdSpeed");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             EXPECT_EQ(t.Box("txtSpeed")->text(), QStringLiteral("60.0"));
         }},
        {"60DST", "for 4.5 knots and 30 minutes the tool gives 2.3 nautical miles", WindowId::Form16,
         [](T& t) {
             // 4.5 × 30 / 60 = 2.25 nm; rounding half up gives 2.3, where rounding half to even
             // would give 2.2.
             t.Fill({{"txtSpeed", "4.5"}, {"txtTime", "30"}});
             t.Click("cmdDistance");
             EXPECT_EQ(t.Box("txtDistance")->text(), QStringLiteral("2.3"));
         }},

        // ---- TVMDC ---------------------------------------------------------------------
        {"TVMDC", "T, M and C from 0 to 359 (three digits)", WindowId::Form17,
         [](T& t) {
             // Keys appends at the cursor, so the value is built key by key, as a student types
             // it.
             t.Keys("txtTrue", "359");
             EXPECT_NE(t.Box("txtTrue")->Colour(), BoxColour::Red);
             EXPECT_FALSE(t.Said("Out of Range"));
             t.Keys("txtTrue", "1");  // a fourth digit
             EXPECT_EQ(t.Box("txtTrue")->text(), QStringLiteral("359"));
             // The refused digit leaves the box at 359 and gives the only beep; typing 359 gave
             // none before it.
             EXPECT_EQ(t.catcher.Beeps(), 1);
             // Empties the boxes that typing the true course had filled, so 360 goes into a blank
             // compass box.
             t.Click("cmdClear");
             // 360 fits in three digits, so it is taken and then marked by value, not refused with
             // a beep.
             t.Keys("txtCompass", "360");
             EXPECT_EQ(t.Box("txtCompass")->Colour(), BoxColour::Red);
             EXPECT_TRUE(t.Said("Out of Range"));
         }},
        {"TVMDC", "the variation from 0 to 99 (two digits) and the deviation from 0 to 9 (one digit)",
         WindowId::Form17,
         [](T& t) {
             // The third digit of "991" and the second of "91" are each refused with a beep, which
             // brings the count to 2.
             t.Keys("txtVariation", "991");
             EXPECT_EQ(t.Box("txtVariation")->text(), QStringLiteral("99"));
             t.Keys("txtDeviation", "91");
             EXPECT_EQ(t.Box("txtDeviation")->text(), QStringLiteral("9"));
             EXPECT_EQ(t.catcher.Beeps(), 2);
         }},
        {"TVMDC", "(both \"W\" at first)", WindowId::Form17,
         [](T& t) {
             // Both lists are read straight after opening, before any key is typed.
             EXPECT_EQ(t.ListText("cboV"), QStringLiteral("W"));
             EXPECT_EQ(t.ListText("cboD"), QStringLiteral("W"));
         }},
        {"TVMDC", "the arrow pointing down (true to compass, the default)", WindowId::Form17,
         [](T& t) {
             EXPECT_TRUE(t.Checked("optDown"));
             // Down: a new variation recomputes M and C below it, T stays.
             t.Keys("txtTrue", "100");
             t.Keys("txtVariation", "5");
             EXPECT_EQ(t.Box("txtTrue")->text(), QStringLiteral("100"));
             // A true course of 100 with 5° W gives a magnetic course of 100 + 5 = 105; with no
             // deviation typed, the compass course equals the magnetic course.
             EXPECT_EQ(t.Box("txtMagnetic")->text(), QStringLiteral("105"));
             EXPECT_EQ(t.Box("txtCompass")->text(), QStringLiteral("105"));
         }},
        {"TVMDC", "0 to 99 degrees and 0 to 59 minutes, with its name \"W\" (the default)", WindowId::Form17,
         [](T& t) {
             // The degrees box of this pair keeps two characters, so "100" keeps "10", while its
             // minutes box is limited by value.
             t.Accepts("txtCVDeg", "99");
             t.Clips("txtCVDeg", "100", "10");
             t.Accepts("txtCVMin", "59");
             t.Marks("txtCVMin", "60");
             EXPECT_EQ(t.ListText("cboCV"), QStringLiteral("W"));
         }},
        {"TVMDC", "the annual change in minutes, 0 to 59, \"Increasing\" (the default)", WindowId::Form17,
         [](T& t) {
             // The annual change is limited by value: 60 is typed whole and marked.
             t.Accepts("txtChange", "59");
             t.Marks("txtChange", "60");
             EXPECT_EQ(t.ListText("cboIncDec"), QStringLiteral("Increasing"));
         }},
        {"TVMDC", "the year of interest, which is the current year of the system when the window opens",
         WindowId::Form17,
         [](T& t) { EXPECT_EQ(t.Box("txtYI")->text(), QString::number(QDate::currentDate().year())); }},
        {"TVMDC", "Years take up to four digits", WindowId::Form17,
         [](T& t) {
             // Each year box keeps four characters and drops the fifth.
             t.Clips("txtCY", "19995", "1999");
             t.Clips("txtYI", "20245", "2024");
         }},
        {"TVMDC", "A corrected variation above 99° is marked with a yellow background in both result boxes",
         WindowId::Form17,
         [](T& t) {
             // Equal years apply no annual change, so the corrected variation is the entered
             // 99°00', shown as 99 with no marking.
             t.Fill({{"txtCVDeg", "99"}, {"txtChange", "59"}, {"txtCY", "2000"}, {"txtYI", "2000"}});
             EXPECT_EQ(t.Text("txtCorrVar")->text(), QStringLiteral(" 99"));
             // The background before marking, kept so the change can be detected without naming
             // the colours.
             const QColor grey = t.Text("txtCorrVar")->palette().color(QPalette::Base);
             t.Fill({{"txtYI", "2001"}});  // 99° + 59'
             // 99°00' plus one year of 59' gives 99°59', which rounds to 100 and is one past 99,
             // so the background must change.
             EXPECT_EQ(t.Text("txtCorrVar")->text(), QStringLiteral(" 100"));
             const QColor marked = t.Text("txtCorrVar")->palette().color(QPalette::Base);
             EXPECT_NE(marked, grey);
             // The second result box, txtEW, must take exactly the same marked colour as the
             // degrees box.
             EXPECT_EQ(t.Text("txtEW")->palette().color(QPalette::Base), marked);
         }},
        {"TVMDC", "T, M and C are shown as three figures with leading zeros (005, 359), 0 as \"00\"", WindowId::Form17,
         [](T& t) {
             // With no variation typed, a true course of 5 gives a magnetic course printed as 005.
             t.Keys("txtTrue", "5");
             EXPECT_EQ(t.Box("txtMagnetic")->text(), QStringLiteral("005"));
             t.Click("cmdClear");
             // After Clear, a true course of 0 gives "00" in the compass box, two figures rather
             // than 000.
             t.Keys("txtTrue", "0");
             EXPECT_EQ(t.Box("txtCompass")->text(), QStringLiteral("00"));
         }},
        {"TVMDC", "a value that passes 359 or 0 is brought back into 0 to 359 by taking away or adding 360",
         WindowId::Form17,
         [](T& t) {
             // 350 + 15° W = 365, and taking away 360 gives 5, printed as 005.
             t.Keys("txtTrue", "350");
             t.Keys("txtVariation", "15");  // 15 W
             EXPECT_EQ(t.Box("txtMagnetic")->text(), QStringLiteral("005"));
             // Choosing E writes every box: "Clear" empties them again.
             t.Control<QComboBox>("cboV")->setCurrentIndex(1);
             t.Click("cmdClear");
             // After switching to E and clearing, 10 − 15° E = −5, and adding 360 gives 355.
             t.Keys("txtTrue", "10");
             t.Keys("txtVariation", "15");  // 15 E
             EXPECT_EQ(t.Box("txtMagnetic")->text(), QStringLiteral("355"));
         }},
        {"TVMDC", "The corrected variation is rounded to whole degrees", WindowId::Form17,
         [](T& t) {
             // 10°29' is below half a degree and stays 10; 10°30' is exactly half a degree and
             // rounds up to 11.
             t.Fill({{"txtCVDeg", "10"}, {"txtCVMin", "29"}});
             EXPECT_EQ(t.Text("txtCorrVar")->text(), QStringLiteral(" 10"));
             t.Fill({{"txtCVMin", "30"}});
             EXPECT_EQ(t.Text("txtCorrVar")->text(), QStringLiteral(" 11"));
         }},

        // ---- Distances -----------------------------------------------------------------
        {"Distances", "each at most four characters", WindowId::Form14,
         [](T& t) {
             // A fifth character is dropped. The object's height box is checked only after
             // optGeogRange is selected.
             t.Clips("txtHE", "12345", "1234");
             t.Select("optGeogRange");
             t.Clips("txtHO", "12345", "1234");
         }},
        {"Distances", "the height of eye in feet (\"ft\", the default)", WindowId::Form14,
         [](T& t) { EXPECT_EQ(t.ListText("cboHE"), QStringLiteral("ft")); }},
        {"Distances", "the height of the object in feet (the default)", WindowId::Form14,
         [](T& t) { EXPECT_EQ(t.ListText("cboHO"), QStringLiteral("ft")); }},
        {"Distances", "\"DM.m\" (degrees and decimal minutes, the default)", WindowId::Form14,
         [](T& t) { EXPECT_TRUE(t.Checked("optHsDMm")); }},
        {"Distances", "hs, 0 to 89 degrees and up to 59.9 minutes", WindowId::Form14,
         [](T& t) {
             // A waterline function is selected before the altitude boxes are used.
             t.Select("optVertWaterTop");
             // The degrees are limited by value: 89 stands and 90 is marked.
             t.Accepts("txtHsDeg", "89");
             t.Marks("txtHsDeg", "90");
             t.Accepts("txtHsMin", "59.9");
             t.Marks("txtHsMin", "60");
         }},
        {"Distances", "(in the DMS format up to 59 minutes and 59 seconds)", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             t.Select("optHsDMS");
             t.Accepts("txtHsMin", "59");
             t.Marks("txtHsMin", "60");
             t.Accepts("txtHsSec", "59");
             t.Marks("txtHsSec", "60");
         }},
        {"Distances", "so at most 89°59.9'", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // With no index error entered, the corrected angle is the angle as typed, so
             // 89°59.9', the largest allowed, must print with no message.
             t.Fill({{"txtHO", "100"}, {"txtHsDeg", "89"}, {"txtHsMin", "59.9"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             EXPECT_TRUE(t.ShowsMatch("\\(Corrected Vertical Angle 89°59[.,]9'\\)"));
         }},
        {"Distances", "\"Corrected altitude cannot exceed 90º\"", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // Off the arc the index error is added, so 89°59.7' + 0.2' = 89°59.9' still computes,
             // and 89°59.9' + 0.2' = 90°00.1' is refused.
             t.Control<QComboBox>("cboIE")->setCurrentText(QStringLiteral("off the arc (val.)"));
             t.Fill({{"txtHO", "100"}, {"txtHsDeg", "89"}, {"txtHsMin", "59.7"}, {"txtIEmin", "0.2"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\(Corrected Vertical Angle 89°59[.,]9'\\)"));
             t.Fill({{"txtHsMin", "59.9"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Corrected altitude cannot exceed 90\u00BA"));
             // When the altitude is refused, nothing is printed at all.
             EXPECT_TRUE(t.Lines().empty());
         }},
        {"Distances", "\"Corrected altitude must be greater than zero\" (the two waterline functions)",
         WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // 0°00.1' is the smallest altitude accepted; an altitude of zero gives the message.
             t.Fill({{"txtHO", "100"}, {"txtHsMin", "0.1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             t.Fill({{"txtHsMin", "0"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Corrected altitude must be greater than zero"));
         }},
        {"Distances", "\"Height of Eye cannot be greater than height of object.\" (sea horizon to top)",
         WindowId::Form14,
         [](T& t) {
             t.Select("optVertSeaTop");
             // Equal heights of 100 pass; a height of eye of 101, one more than the object, is
             // refused.
             t.Fill({{"txtHE", "100"}, {"txtHO", "100"}, {"txtHsMin", "30"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             t.Fill({{"txtHE", "101"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Height of Eye cannot be greater than height of object."));
         }},
        {"Distances", "the index error, 0 to 9 degrees", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // The degrees of the index error keep one character, so "10" keeps "1".
             t.Accepts("txtIEdeg", "9");
             t.Clips("txtIEdeg", "10", "1");
         }},
        {"Distances", "\"on the arc\" (the default)", WindowId::Form14,
         [](T& t) { EXPECT_EQ(t.ListText("cboIE"), QStringLiteral("on the arc")); }},
        {"Distances", "\"Corrected altitude plus dip must be less than 90º\"", WindowId::Form14,
         [](T& t) {
             // 9999 ft: the sea horizon dips 1.6 degrees.
             t.Select("optVertWaterSea");
             t.Fill({{"txtHE", "9999"}, {"txtHsDeg", "88"}});
             t.Click("cmdCalculate");
             // Using the dip given above, 88° + 1.6° = 89.6° stays under 90° and prints a
             // distance; 89° + 1.6° = 90.6° is refused.
             EXPECT_TRUE(t.ShowsMatch("\\d+ yards = \\d+[.,]\\d\\d nm = \\d+[.,]\\d\\d mi"));
             t.Fill({{"txtHsDeg", "89"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Corrected altitude plus dip must be less than 90\u00BA"));
         }},
        {"Distances", "The distance of the horizon and the geographic range to 0.1 mile", WindowId::Form14,
         [](T& t) {
             // With the window's opening selection and only a height of eye, the distance must
             // print with one decimal in both nautical and statute miles.
             t.Fill({{"txtHE", "10"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\d+[.,]\\d nm = \\d+[.,]\\d mi"));
             t.Select("optGeogRange");
             // Geographic range uses both heights and must print to the same one decimal.
             t.Fill({{"txtHE", "10"}, {"txtHO", "100"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\d+[.,]\\d nm = \\d+[.,]\\d mi"));
         }},
        {"Distances", "a zero height of eye are assumed; distance to 0.01 mile", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // A waterline function prints two decimals, where the horizon distance prints one.
             t.Fill({{"txtHO", "100"}, {"txtHsDeg", "1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\d+[.,]\\d\\d nm = \\d+[.,]\\d\\d mi"));
         }},
        {"Distances", "distance to whole yards and 0.01 mile", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterSea");
             // Sea horizon to waterline prints whole yards as well as two-decimal miles.
             t.Fill({{"txtHE", "10"}, {"txtHsMin", "30"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\d+ yards = \\d+[.,]\\d\\d nm = \\d+[.,]\\d\\d mi"));
         }},
        {"Distances", "standard refraction is assumed; distance to 0.1 mile", WindowId::Form14,
         [](T& t) {
             t.Select("optVertSeaTop");
             // The object is far higher than the eye, which keeps the height check of the
             // sea-horizon-to-top function from refusing it.
             t.Fill({{"txtHE", "10"}, {"txtHO", "1000"}, {"txtHsMin", "30"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\d+[.,]\\d nm = \\d+[.,]\\d mi"));
         }},
        {"Distances", "The corrected vertical angle to 0.1'", WindowId::Form14,
         [](T& t) {
             t.Select("optVertWaterTop");
             // 1°02.34' prints as 1°02.3', so the corrected angle keeps one decimal of minutes.
             t.Fill({{"txtHO", "100"}, {"txtHsDeg", "1"}, {"txtHsMin", "2.34"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("\\(Corrected Vertical Angle 1°02[.,]3'\\)"));
         }},

        // ---- CTS/TR/SOA ------------------------------------------------------------
        {"CTS_SOA", "each in whole degrees from 0 to 359", WindowId::Form13,
         [](T& t) {
             // Course and set share the same limits, and "35." keeps "35", so each box drops the
             // decimal point.
             for (const char* box : {"txtDC", "txtSet"}) {
                 t.Accepts(box, "359");
                 t.Marks(box, "360");
                 t.Clips(box, "35.", "35");
             }
         }},
        {"CTS_SOA", "the cruising speed, 0.1 to 99.9 knots", WindowId::Form13,
         [](T& t) {
             t.Accepts("txtCS", "99.9");
             t.Marks("txtCS", "100");
             // Zero lies inside the box's range, yet Calculate refuses it and prints nothing; 0.1,
             // the lower limit, prints results.
             t.Fill({{"txtCS", "0"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Cruising Speed cannot be 0."));
             EXPECT_TRUE(t.Lines().empty());
             t.Fill({{"txtCS", "0.1"}});
             t.Click("cmdCalculate");
             EXPECT_FALSE(t.Lines().empty());
         }},
        {"CTS_SOA", "the average drift, 0 to 99.9 knots", WindowId::Form13,
         [](T& t) {
             // The drift box is limited by value, like the cruising speed.
             t.Accepts("txtDrift", "99.9");
             t.Marks("txtDrift", "100");
         }},
        {"CTS_SOA", "the drift angle, in whole degrees from 0 to 90", WindowId::Form13,
         [](T& t) {
             // The drift angle's limit is 90, not 359.
             t.Accepts("txtDriftAngle", "90");
             t.Marks("txtDriftAngle", "91");
         }},
        {"CTS_SOA", "The \"Wind from\" list is enabled only while the drift angle is not zero", WindowId::Form13,
         [](T& t) {
             // The list starts disabled while the drift angle box is empty, and it follows each
             // typed value without a Calculate.
             auto* wind = t.Control<QComboBox>("cboWind");
             EXPECT_FALSE(wind->isEnabled());
             t.Fill({{"txtDriftAngle", "5"}});
             EXPECT_TRUE(wind->isEnabled());
             t.Fill({{"txtDriftAngle", "0"}});
             EXPECT_FALSE(wind->isEnabled());
         }},
        {"CTS_SOA", "\"Course to Steer (CTS) and Speed of Advance (SOA)\" (the default)", WindowId::Form13,
         [](T& t) { EXPECT_TRUE(t.Checked("optCTSSOA")); }},
        {"CTS_SOA",
         "The courses to steer and the tracks to whole degrees, shown as three figures; the speed of advance and the "
         "speed required to 0.1 knot",
         WindowId::Form13,
         [](T& t) {
             // 2 knots setting 090 across a course 000 at 10 knots: asin 0.2 = 11.54 degrees into it.
             t.Fill({{"txtDC", "0"}, {"txtCS", "10"}, {"txtSet", "90"}, {"txtDrift", "2"}});
             // SOA = √(10² − 2²) = √96 = 9.80, printed as 9.8; 348 is 360 − 11.54 rounded to a
             // whole degree.
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Shows("Course to Steer (CTS) without leeway 348\u00B0"));
             EXPECT_TRUE(t.ShowsMatch("Speed of Advance \\(SOA\\) 9[.,]8 knots"));
             EXPECT_TRUE(t.ShowsMatch("Speed required to achieve planned cruising speed 10[.,]2 knots"));
             // Heading 000 at 10 knots with 10 knots setting 090: 045 at 14.1 knots.
             t.Select("optTRSOA");
             t.Fill({{"txtDrift", "10"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Shows("Intended Track (TR) without leeway 045\u00B0"));
             EXPECT_TRUE(t.ShowsMatch("Speed of Advance \\(SOA\\) 14[.,]1 knots"));
         }},
        {"CTS_SOA", "When the current across the intended course is as fast as the cruising speed or faster",
         WindowId::Form13,
         [](T& t) {
             const std::string cannot = "You cannot achieve the desired course under these conditions.";
             // A 5-knot current straight across a 5-knot course cannot be countered; at 4.9 knots
             // it can, and a three-figure course is printed instead.
             t.Fill({{"txtDC", "0"}, {"txtCS", "5"}, {"txtSet", "90"}, {"txtDrift", "5"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Shows(cannot));
             t.Fill({{"txtDrift", "4.9"}});
             t.Click("cmdCalculate");
             EXPECT_FALSE(t.Shows(cannot));
             EXPECT_TRUE(t.ShowsMatch("Course to Steer \\(CTS\\) without leeway \\d{3}°"));
         }},
        {"CTS_SOA", "a speed of advance of 0.0 knots or less", WindowId::Form13,
         [](T& t) {
             // A 5-knot current from dead ahead stems a 5-knot vessel.
             t.Fill({{"txtDC", "0"}, {"txtCS", "5"}, {"txtSet", "180"}, {"txtDrift", "5"}});
             t.Click("cmdCalculate");
             // The speed of advance is exactly 5 − 5 = 0, printed as 0.0, the edge the topic
             // names.
             EXPECT_TRUE(t.ShowsMatch("Speed of Advance \\(SOA\\) 0[.,]0 knots"));
         }},

        // ---- Maneuvering board -------------------------------------------------------
        {"MoBoard", "Time1 and Time2 (hhmm, 0000 to 2359)", WindowId::Form20,
         [](T& t) {
             // The times are four digits, hhmm; 2360 has 60 minutes and 2400 has 24 hours, each
             // one past its limit.
             t.Accepts("txtTime1", "0000");
             t.Accepts("txtTime1", "2359");
             t.Marks("txtTime1", "2360");
             t.Marks("txtTime2", "2400");
         }},
        {"MoBoard", "Courses and bearings are entered to 0.1° from 0 to 359.9", WindowId::Form20,
         [](T& t) {
             // 360 is marked by value, and the second decimal of 359.95 is dropped, leaving 359.9.
             // The second vessel's course box is checked after optCPATypeB is selected.
             t.Accepts("txtBearing1", "359.9");
             t.Marks("txtBearing1", "360");
             t.Clips("txtV1Course", "359.95", "359.9");
             t.Select("optCPATypeB");
             t.Accepts("txtCourse2", "359.9");
             t.Marks("txtCourse2", "360");
         }},
        {"MoBoard", "speeds to 0.1 knot from 0 to 99.9", WindowId::Form20,
         [](T& t) {
             // The wind speed box is checked after optWind is selected, under the same limit as
             // the vessel's speed.
             t.Accepts("txtV1Speed", "99.9");
             t.Marks("txtV1Speed", "100");
             t.Select("optWind");
             t.Accepts("txtWindSpeed", "99.9");
             t.Marks("txtWindSpeed", "100");
         }},
        {"MoBoard", "ranges to 0.01 nautical mile from 0 to 99.99 (a larger range is marked \"Out of Range\" but used)",
         WindowId::Form20,
         [](T& t) {
             t.Accepts("txtRange1", "99.99");
             // The last character of 99.995 is dropped, so the box keeps at most two decimals.
             t.Clips("txtRange1", "99.995", "99.99");
             // 100 then 40 miles dead ahead an hour apart: closing at 60 knots.
             t.Fill({{"txtTime1", "1000"}, {"txtBearing1", "0"}});
             // Typed without Accepts or Marks, so the red 100 stays in the box and is used in the
             // calculation.
             ASSERT_TRUE(t.Type("txtRange1", QStringLiteral("100")));
             EXPECT_EQ(t.Box("txtRange1")->Colour(), BoxColour::Red);
             EXPECT_TRUE(t.Said("Out of Range"));
             t.Fill({{"txtTime2", "1100"}, {"txtBearing2", "0"}, {"txtRange2", "40"}});  // the box may be left
             t.Click("cmdCalculate");
             // Closing at 60 knots over the remaining 40 nm takes 40 minutes, with a CPA of 0.00.
             EXPECT_TRUE(t.ShowsMatch("CPA = 0[.,]00 nm in 40[.,]0 minutes"));
         }},
        {"MoBoard", "The ranges may not be zero or empty: \"Ranges cannot be zero or blank.\"", WindowId::Form20,
         [](T& t) {
             // The second range is left empty and gives the message; 0.01, the smallest range,
             // lets the calculation print.
             t.Fill({{"txtTime1", "1000"}, {"txtRange1", "10"}, {"txtTime2", "1030"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Ranges cannot be zero or blank."));
             t.catcher.Clear();
             t.Fill({{"txtRange2", "0.01"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             EXPECT_FALSE(t.Lines().empty());
         }},
        {"MoBoard", "the apparent wind direction from -359.9 to 359.9", WindowId::Form20,
         [](T& t) {
             t.Select("optWind");
             // The direction is signed, so both ends stand, and both 360 and −360 are marked.
             t.Accepts("txtWindDir", "-359.9");
             t.Accepts("txtWindDir", "359.9");
             t.Marks("txtWindDir", "360");
             t.Marks("txtWindDir", "-360");
         }},
        {"MoBoard", "(the first CPA problem at first)", WindowId::Form20,
         [](T& t) { EXPECT_TRUE(t.Checked("optCPATypeA")); }},
        {"MoBoard", "A CPA of 0.00 nautical miles means collision", WindowId::Form20,
         [](T& t) {
             // Head on at 10 knots each, 10 miles apart.
             t.Select("optCPATypeB");
             // Closing at 20 knots over 10 nm takes 30 minutes, and the tracks meet, so the CPA is
             // 0.00.
             t.Fill({{"txtCourse1", "0"}, {"txtSpeed1", "10"}, {"txtCourse2", "180"}, {"txtSpeed2", "10"},
                     {"txtBearing", "0"}, {"txtRange", "10"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("CPA = 0[.,]00 nm in 30[.,]0 minutes"));
         }},
        {"MoBoard",
         "The CPA to 0.01 nautical mile, the time to the CPA to 0.1 minute and the time of the CPA (hhmm) to the "
         "minute",
         WindowId::Form20,
         [](T& t) {
             // The contact dead ahead closes from 10 to 5 miles in 30 minutes.
             t.Fill({{"txtTime1", "1000"}, {"txtBearing1", "0"}, {"txtRange1", "10"}, {"txtTime2", "1030"},
                     {"txtBearing2", "0"}, {"txtRange2", "5"}});
             t.Click("cmdCalculate");
             // From 10 to 5 nm in 30 minutes is 10 knots of closing; the last 5 nm take another 30
             // minutes, so the CPA falls at 1030 + 30 = 1100, to the minute.
             EXPECT_TRUE(t.ShowsMatch("CPA = 0[.,]00 nm in 30[.,]0 minutes"));
             EXPECT_TRUE(t.Shows("Time of CPA = 1100"));
             // A contact 10 miles east, the relative motion 225 at 14.1 knots:
             // square to it at 7.07 miles after half an hour.
             t.Select("optCPATypeB");
             t.Fill({{"txtCourse1", "0"}, {"txtSpeed1", "10"}, {"txtCourse2", "270"}, {"txtSpeed2", "10"},
                     {"txtBearing", "90"}, {"txtRange", "10"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("CPA = 7[.,]07 nm in 30[.,]0 minutes"));
         }},
        {"MoBoard",
         "the SRM, Vessel 2's speed and the true wind speed to 0.1 knot; the bearing at the CPA, the DRM, Vessel 2's "
         "course and the true wind direction to 0.1°",
         WindowId::Form20,
         [](T& t) {
             // The own vessel is stopped, so the relative motion is the contact's own: 10 knots
             // toward 180. DRM and SRM must therefore equal Vessel 2's course and speed.
             t.Fill({{"txtTime1", "1000"}, {"txtBearing1", "0"}, {"txtRange1", "10"}, {"txtTime2", "1030"},
                     {"txtBearing2", "0"}, {"txtRange2", "5"}, {"txtV1Course", "0"}, {"txtV1Speed", "0"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("DRM = 180[.,]0°"));
             EXPECT_TRUE(t.ShowsMatch("SRM = 10[.,]0 knots"));
             EXPECT_TRUE(t.ShowsMatch("Vessel 2 Course = 180[.,]0°"));
             EXPECT_TRUE(t.ShowsMatch("Vessel 2 Speed = 10[.,]0 knots"));
             t.Select("optCPATypeB");
             t.Fill({{"txtCourse1", "0"}, {"txtSpeed1", "10"}, {"txtCourse2", "270"}, {"txtSpeed2", "10"},
                     {"txtBearing", "90"}, {"txtRange", "10"}});
             t.Click("cmdCalculate");
             // The bearing at CPA, 135, lies square to the DRM of 225 from the case above.
             EXPECT_TRUE(t.ShowsMatch("Bearing at CPA = 135[.,]0°"));
             EXPECT_TRUE(t.ShowsMatch("DRM = 225[.,]0°"));
             EXPECT_TRUE(t.ShowsMatch("SRM = 14[.,]1 knots"));
             // 10 knots north into an apparent wind of 10 knots from the starboard beam.
             t.Select("optWind");
             t.Fill({{"txtCourse", "0"}, {"txtSpeed", "10"}, {"txtWindSpeed", "10"}, {"txtWindDir", "90"}});
             t.Click("cmdCalculate");
             // Each of the SRM, speeds and directions is checked to one decimal, whatever the
             // problem type.
             EXPECT_TRUE(t.ShowsMatch("True wind from 135[.,]0° at 14[.,]1 knots"));
         }},
        {"MoBoard", "(-45 for a wind broad on the port bow, the same as 315)", WindowId::Form20,
         [](T& t) {
             t.Select("optWind");
             // With the vessel stopped, the apparent wind is the true wind, so −45 and 315 must
             // print the same 315.0°.
             t.Fill({{"txtCourse", "0"}, {"txtSpeed", "0"}, {"txtWindSpeed", "10"}, {"txtWindDir", "-45"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("True wind from 315[.,]0° at 10[.,]0 knots"));
             t.Fill({{"txtWindDir", "315"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("True wind from 315[.,]0° at 10[.,]0 knots"));
         }},

        // ---- Two and three bearings ----------------------------------------------------
        {"TwoBearings", "for the last three enter the vessel's course, 0 to 359", WindowId::Form21,
         [](T& t) {
             // The course box is hidden under the Relative (bow) default and is checked after
             // optTrue is selected.
             EXPECT_FALSE(t.Box("txtCourse")->isVisible());
             t.Select("optTrue");
             t.Accepts("txtCourse", "359");
             t.Marks("txtCourse", "360");
         }},
        {"TwoBearings", "Relative bearings are taken from the bow, 1 to 90", WindowId::Form21,
         [](T& t) {
             t.Accepts("txtBearing1", "1");
             t.Accepts("txtBearing1", "90");
             t.Marks("txtBearing1", "91");
             // 0 is marked in the second bearing box, because relative bearings start at 1.
             t.Marks("txtBearing2", "0");
         }},
        {"TwoBearings", "the other kinds 1 to 359", WindowId::Form21,
         [](T& t) {
             // With magnetic bearings the upper limit rises to 359, while the lower end stays at
             // 1.
             t.Select("optMag");
             t.Accepts("txtBearing1", "1");
             t.Accepts("txtBearing1", "359");
             t.Marks("txtBearing1", "360");
             // 0 is announced and held, though not painted.
             t.catcher.Clear();
             ASSERT_TRUE(t.Type("txtBearing2", QStringLiteral("0")));
             EXPECT_TRUE(t.Said("Out of Range"));
             // With the 0 held in txtBearing2, typing into txtBearing1 is expected to fail; the
             // box is then emptied so it may be left.
             EXPECT_FALSE(t.Type("txtBearing1", QStringLiteral("5")));
             t.Empty("txtBearing2");
         }},
        {"TwoBearings", "\"Relative (bow)\" (the default)", WindowId::Form21,
         [](T& t) { EXPECT_TRUE(t.Checked("optRel")); }},
        {"TwoBearings", "as a distance (0 to 99.9 nautical miles)", WindowId::Form21,
         [](T& t) {
             t.Accepts("txtDist", "99.9");
             t.Marks("txtDist", "100");
         }},
        {"TwoBearings", "as two log readings (0 to 9999.9)", WindowId::Form21,
         [](T& t) {
             t.Accepts("txtLog1", "9999.9");
             // The first log reading is checked at the limit and the second just past it.
             t.Marks("txtLog2", "10000");
         }},
        {"TwoBearings", "or as a speed (0 to 99.9 knots)", WindowId::Form21,
         [](T& t) {
             t.Accepts("txtSpeed", "99.9");
             t.Marks("txtSpeed", "100");
         }},
        {"TwoBearings", "(hours 0 to 99 and minutes 0 to 59, or minutes alone up to 99)", WindowId::Form21,
         [](T& t) {
             // The hours box keeps two characters. With hours filled, the minutes box is limited
             // by value to 59; with hours emptied, it keeps two characters, 99.
             t.Accepts("txtTimeh", "99");
             t.Clips("txtTimeh", "100", "10");
             t.Fill({{"txtTimeh", "1"}});
             t.Accepts("txtTimem", "59");
             t.Marks("txtTimem", "60");
             t.Empty("txtTimeh");
             t.Accepts("txtTimem", "99");
             t.Clips("txtTimem", "100", "10");
         }},
        {"TwoBearings", "two clock times (hhmm, 0000 to 2359, not across midnight)", WindowId::Form21,
         [](T& t) {
             t.Accepts("txtTime1", "2359");
             t.Marks("txtTime1", "2360");
             // 2350 to 0010 runs across midnight and is reported as Time1 later than Time2.
             t.Fill({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "10"}, {"txtTime1", "2350"},
                     {"txtTime2", "0010"}});
             t.Click("cmdCalculateD");
             EXPECT_TRUE(t.Said("Error:  Time1 later than Time2"));
         }},
        {"TwoBearings",
         "Distances to 0.01 nautical mile; the run time, the time from the second bearing to abeam and the time of "
         "abeam to the minute",
         WindowId::Form21,
         [](T& t) {
             // Doubling the angle on the bow, 30 to 60 degrees over a run of 5 miles:
             // 5 miles off at the second bearing, 5 sin 60 = 4.33 abeam, 2.5 miles and
             // 15 minutes to go at 10 knots.
             t.Fill({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "10"}, {"txtTime1", "1000"},
                     {"txtTime2", "1030"}});
             // The run from 1000 to 1030 prints as 0h30m, and abeam comes 15 minutes after 1030,
             // at 1045.
             t.Click("cmdCalculateD");
             EXPECT_TRUE(t.ShowsMatch("Distance of object at second bearing 5[.,]00 nm"));
             EXPECT_TRUE(t.ShowsMatch("Distance of object when abeam 4[.,]33 nm"));
             EXPECT_TRUE(t.ShowsMatch("Distance until object is abeam 2[.,]50 nm"));
             EXPECT_TRUE(t.Shows("Run Time 0h30m"));
             EXPECT_TRUE(t.Shows("Time from second bearing to object abeam 15 min."));
             EXPECT_TRUE(t.Shows("Time of object abeam 1045"));
         }},
        {"TwoBearings", "\"Speed cannot be 0.\"", WindowId::Form21,
         [](T& t) {
             // A zero speed over a one-hour run is refused; 0.1 knot is enough for a result to
             // print.
             t.Fill({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "0"}, {"txtTimeh", "1"}});
             t.Click("cmdCalculateD");
             EXPECT_TRUE(t.Said("Speed cannot be 0."));
             t.catcher.Clear();
             t.Fill({{"txtSpeed", "0.1"}});
             t.Click("cmdCalculateD");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             EXPECT_FALSE(t.Lines().empty());
         }},
        {"TwoBearings", "0 to 359.9 in five characters", WindowId::Form21,
         [](T& t) {
             // Five characters: 360 is marked by value, while the second decimal of 359.95 is
             // dropped.
             t.Accepts("txtBg1", "359.9");
             t.Marks("txtBg1", "360");
             t.Clips("txtBg2", "359.95", "359.9");
         }},
        {"TwoBearings", "latitude 0 to 90 degrees and 0 to 59.9 minutes", WindowId::Form21,
         [](T& t) {
             // The latitude degrees are limited by value to 90, and the minutes to 59.9.
             t.Accepts("txtL1Deg", "90");
             t.Marks("txtL1Deg", "91");
             t.Accepts("txtL2Min", "59.9");
             t.Marks("txtL2Min", "60");
         }},
        {"TwoBearings", "longitude 0 to 180 degrees and 0 to 59.9 minutes", WindowId::Form21,
         [](T& t) {
             // The longitude degrees go to 180, and their minutes share the latitude's 59.9.
             t.Accepts("txtLo1Deg", "180");
             t.Marks("txtLo1Deg", "181");
             t.Accepts("txtLo2Min", "59.9");
             t.Marks("txtLo2Min", "60");
         }},
        {"TwoBearings", "when the bearings lie less than 45° or more than 135° apart", WindowId::Form21,
         [](T& t) {
             // Object 1 bears 000, so bearing 2 is also the angle between the lines: 45 and 135
             // raise no warning, while 44 and 136 do. Object 2 is placed so that each case still
             // finds a position.
             EXPECT_FALSE(t.CrossBearingWarning("45", "40", "42.4", "69", "04.3"));
             EXPECT_TRUE(t.CrossBearingWarning("44", "40", "42.4", "69", "04.3"));
             EXPECT_FALSE(t.CrossBearingWarning("135", "39", "17.6", "69", "04.8"));
             EXPECT_TRUE(t.CrossBearingWarning("136", "39", "17.6", "69", "04.8"));
         }},
        {"TwoBearings", "The ideal angle of cut is 90°", WindowId::Form21,
         [](T& t) { EXPECT_FALSE(t.CrossBearingWarning("90", "40", "00", "68", "41.7")); }},
        {"TwoBearings", "the fix's latitude and longitude to 0.1'", WindowId::Form21,
         [](T& t) {
             // Called only for the position it computes, ignoring its return value; the format
             // checked is whole degrees, two-digit minutes with one decimal, and N or W.
             t.CrossBearingWarning("90", "40", "00", "68", "41.7");
             EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\u00B0\\d\\d[.,]\\d'N$"))
                             .match(t.Text("txtFixL")->text())
                             .hasMatch())
                 << t.Text("txtFixL")->text().toStdString();
             EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\u00B0\\d\\d[.,]\\d'W$"))
                             .match(t.Text("txtFixLo")->text())
                             .hasMatch())
                 << t.Text("txtFixLo")->text().toStdString();
         }},
        {"TwoBearings", "three bearings on the same object in whole degrees, 0 to 359", WindowId::Form21,
         [](T& t) {
             // Whole degrees again: 360 is marked, and the decimal point of "35." is dropped.
             t.Accepts("txtB1", "359");
             t.Marks("txtB2", "360");
             t.Clips("txtB3", "35.", "35");
         }},
        {"TwoBearings", "up to five characters", WindowId::Form21,
         [](T& t) { t.Clips("txtI1", "123456", "12345"); }},
        {"TwoBearings", "\"Intervals cannot be zero or blank.\"", WindowId::Form21,
         [](T& t) {
             // The second interval is zero, which must bring up the message that names both zero
             // and blank.
             t.Fill({{"txtB1", "45"}, {"txtB2", "90"}, {"txtB3", "135"}, {"txtI1", "1"}, {"txtI2", "0"}});
             t.Click("cmdCalculateC");
             EXPECT_TRUE(t.Said("Intervals cannot be zero or blank."));
         }},
        {"TwoBearings", "the course made good to the whole degree", WindowId::Form21,
         [](T& t) {
             // Steaming north past an object one unit east: 045, 090, 135 at equal intervals.
             t.Fill({{"txtB1", "45"}, {"txtB2", "90"}, {"txtB3", "135"}, {"txtI1", "1"}, {"txtI2", "1"}});
             // Equal intervals at 045, 090 and 135 give a course made good of 000, printed as
             // three figures with a degree sign.
             t.Click("cmdCalculateC");
             EXPECT_EQ(t.Text("txtResultCourse")->text(), QStringLiteral("000\u00B0"));
         }},

        // ---- The Sailings ------------------------------------------------------------------
        {"Sailings", "(the window opens with Mid-Latitude and \"Course and Distance\")", WindowId::Form12,
         [](T& t) {
             // Both options are read straight after opening.
             EXPECT_TRUE(t.Checked("optMidLat"));
             EXPECT_TRUE(t.Checked("optCD"));
         }},
        {"Sailings", "latitudes up to 84°59.9' for Mid-Latitude", WindowId::Form12,
         [](T& t) {
             // The degrees are filled as 84 first, so the minutes box is tested at the top degree;
             // then the degrees are tested at the limit and one past it.
             t.Fill({{"txtL1Deg", "84"}});
             t.Accepts("txtL1Min", "59.9");
             t.Accepts("txtL1Deg", "84");
             t.Marks("txtL1Deg", "85");
         }},
        {"Sailings", "89°59.9' for Mercator and Accurate Rhumb Line", WindowId::Form12,
         [](T& t) {
             // Both sailings share the 89° limit and are checked in turn on the second latitude.
             for (const char* sailing : {"optMercator", "optAccurateRhumb"}) {
                 t.Select(sailing);
                 t.Fill({{"txtL2Deg", "89"}});
                 t.Accepts("txtL2Min", "59.9");
                 t.Accepts("txtL2Deg", "89");
                 t.Marks("txtL2Deg", "90");
             }
         }},
        {"Sailings", "and 90° for Great Circle", WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             t.Fill({{"txtL1Deg", "90"}});
             // 90 must stand, and the minutes box is disabled, since 90° takes no minutes.
             EXPECT_NE(t.Box("txtL1Deg")->Colour(), BoxColour::Red);
             EXPECT_FALSE(t.Box("txtL1Min")->isEnabled());  // 90° with no minutes
             // Emptied before 91 is typed, so Marks types into a blank box.
             t.Empty("txtL1Deg");
             t.Marks("txtL1Deg", "91");
         }},
        {"Sailings", "longitudes 0 to 180 degrees, W or E; minutes 0 to 59.9", WindowId::Form12,
         [](T& t) {
             // The first longitude's degrees and the second longitude's minutes are checked; the
             // hemisphere lists are not touched.
             t.Accepts("txtLo1Deg", "180");
             t.Marks("txtLo1Deg", "181");
             t.Accepts("txtLo2Min", "59.9");
             t.Marks("txtLo2Min", "60");
         }},
        {"Sailings", "the true course (0 to 359.9, to 0.1°)", WindowId::Form12,
         [](T& t) {
             // The course box is checked after optL2Lo2 is selected. 360 is marked, and the second
             // decimal of 359.95 is dropped.
             t.Select("optL2Lo2");
             t.Accepts("txtCourse", "359.9");
             t.Marks("txtCourse", "360");
             t.Clips("txtCourse", "359.95", "359.9");
         }},
        {"Sailings", "a distance (0 to 10800 nautical miles)", WindowId::Form12,
         [](T& t) {
             // The same limit holds for the Mid-Latitude distance and, after switching, for the
             // great-circle distance.
             t.Select("optL2Lo2");
             t.Accepts("txtDist", "10800");
             t.Marks("txtDist", "10801");
             t.Select("optGreatCircle");
             t.Select("optL2Lo2GC");
             t.Accepts("txtDist", "10800");
             t.Marks("txtDist", "10801");
         }},
        {"Sailings", "two log readings (0 to 9999.9)", WindowId::Form12,
         [](T& t) {
             t.Select("optL2Lo2");
             t.Accepts("txtLog1", "9999.9");
             t.Marks("txtLog1", "10000");
         }},
        {"Sailings", "or a speed (0 to 99.9 knots)", WindowId::Form12,
         [](T& t) {
             t.Select("optL2Lo2");
             t.Accepts("txtSpeed", "99.9");
             t.Marks("txtSpeed", "100");
         }},
        {"Sailings", "(hours 0 to 99 and minutes 0 to 59, or minutes alone up to 999)", WindowId::Form12,
         [](T& t) {
             // As in the two-bearings window, except that minutes alone keep three characters
             // here, up to 999, so "1000" keeps "100".
             t.Select("optL2Lo2");
             t.Accepts("txtTimeh", "99");
             t.Clips("txtTimeh", "100", "10");
             t.Fill({{"txtTimeh", "1"}});
             t.Accepts("txtTimem", "59");
             t.Marks("txtTimem", "60");
             t.Empty("txtTimeh");
             t.Accepts("txtTimem", "999");
             t.Clips("txtTimem", "1000", "100");
         }},
        {"Sailings", "two clock times (hhmm, 0000 to 2359, not across midnight)", WindowId::Form12,
         [](T& t) {
             t.Select("optL2Lo2");
             t.Accepts("txtTime1", "2359");
             t.Marks("txtTime2", "2360");
             // A run from 2350 to 0010 crosses midnight and gives the same message as in the
             // two-bearings window.
             t.Fill({{"txtCourse", "90"}, {"txtSpeed", "10"}, {"txtTime1", "2350"}, {"txtTime2", "0010"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Error:  Time1 later than Time2"));
         }},
        {"Sailings", "enter that fix (latitude 0 to 89 degrees)", WindowId::Form12,
         [](T& t) {
             // The boxes for the earlier position appear for this check after optSD is selected
             // and chkDriftAngle is ticked; degrees are limited by value to 89.
             t.Select("optSD");
             t.Tick("chkDriftAngle");
             t.Accepts("txtFix1LD", "89");
             t.Marks("txtFix1LD", "90");
         }},
        {"Sailings", "whole degrees from 0 to 55 and tens of minutes from the list (none beyond 55°00')",
         WindowId::Form12,
         [](T& t) {
             // Minutes come only from this list, in tens; at 55° the list is disabled, so 55°00'
             // is the top, and 56 is marked.
             auto* minutes = t.Control<QComboBox>("cboMLmin");
             QStringList items;
             for (int i = 0; i < minutes->count(); ++i)
                 items << minutes->itemText(i);
             EXPECT_EQ(items, (QStringList{"00", "10", "20", "30", "40", "50"}));
             t.Fill({{"txtMLDeg", "54"}});
             EXPECT_TRUE(minutes->isEnabled());
             t.Fill({{"txtMLDeg", "55"}});
             EXPECT_NE(t.Box("txtMLDeg")->Colour(), BoxColour::Red);
             EXPECT_FALSE(minutes->isEnabled());
             t.Empty("txtMLDeg");
             t.Marks("txtMLDeg", "56");
         }},
        {"Sailings", "lie within 1° of each other in latitude and in longitude", WindowId::Form12,
         [](T& t) {
             t.Tick("chkML");
             t.Fill({{"txtMLDeg", "40"}});
             t.Control<QComboBox>("cboMLmin")->setCurrentText(QStringLiteral("30"));
             // Against a mid-latitude of 40°30', points at 40°,70° and 41°,71° differ by exactly
             // 1° in both, and no message is given.
             t.Fill({{"txtL1Deg", "40"}, {"txtLo1Deg", "70"}, {"txtL2Deg", "41"}, {"txtLo2Deg", "71"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             // 0.1' more latitude gives the latitude message; with the latitude set back to
             // 40°30', 0.1' more longitude gives the longitude message.
             t.Fill({{"txtL2Min", "0.1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Maximum difference in latitude for CLS SAPS plot is 1\u00BA."));
             t.catcher.Clear();
             t.Fill({{"txtL2Deg", "40"}, {"txtL2Min", "30"}, {"txtLo2Min", "0.1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Maximum difference in longitude for CLS SAPS plot is 1\u00BA."));
         }},
        {"Sailings", "and the mid-latitude within 0.5° of both latitudes", WindowId::Form12,
         [](T& t) {
             t.Tick("chkML");
             t.Fill({{"txtMLDeg", "40"}});
             t.Control<QComboBox>("cboMLmin")->setCurrentText(QStringLiteral("30"));
             // Both points lie within 0°30' of the 40°30' mid-latitude and pass.
             t.Fill({{"txtL1Deg", "40"}, {"txtLo1Deg", "70"}, {"txtL2Deg", "40"}, {"txtL2Min", "30"},
                     {"txtLo2Deg", "70"}, {"txtLo2Min", "30"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.catcher.Texts().isEmpty());
             // A mid-latitude of 41°00' lies a full degree from 40°00' and is refused.
             t.Fill({{"txtMLDeg", "41"}});
             t.Control<QComboBox>("cboMLmin")->setCurrentText(QStringLiteral("00"));
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Unacceptable mid-latitude.  Requires more than 1\u00BA of latitude for CLS SAPS."));
         }},
        {"Sailings", "\"Distance 10800 nm.  Course between antipodal points is undefined.\"", WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             // The second point's lists are set to S and E, with the first point's lists left as
             // they open, so that 10° and 160° lie opposite the first point's 10° and 20°.
             t.Fill({{"txtL1Deg", "10"}, {"txtLo1Deg", "20"}, {"txtL2Deg", "10"}, {"txtLo2Deg", "160"}});
             t.Control<QComboBox>("cboL2")->setCurrentText(QStringLiteral("S"));
             t.Control<QComboBox>("cboLo2")->setCurrentText(QStringLiteral("E"));
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Said("Distance 10800 nm.  Course between antipodal points is undefined."));
         }},
        {"Sailings", "The initial course of the reverse route is the final course plus or minus 180°",
         WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             t.Fill({{"txtL1Deg", "40"}, {"txtLo1Deg", "70"}, {"txtL2Deg", "50"}, {"txtLo2Deg", "5"}});
             t.Click("cmdCalculate");
             // The first route runs from 40°,70° to 50°,5°, and the second runs back over the same
             // points after Clear All.
             const double final = t.PrintedCourse("Final Course");
             t.Click("cmdClearAll");
             t.Fill({{"txtL1Deg", "50"}, {"txtLo1Deg", "5"}, {"txtL2Deg", "40"}, {"txtLo2Deg", "70"}});
             t.Click("cmdCalculate");
             const double initial = t.PrintedCourse("\\S*Course");  // "Initial " runs into "Course"
             // If the final course is 100.00, the reverse initial course must be 280.00: 280 − 100
             // + 540 = 720, and fmod(720, 360) = 0. The tolerance of 0.015 allows for two courses
             // each printed to 0.01°.
             EXPECT_NEAR(std::fmod(initial - final + 540, 360), 0, 0.015) << initial << " " << final;
         }},
        {"Sailings", "at every whole 5° of longitude", WindowId::Form12,
         [](T& t) {
             // Along the equator from 0° to 12°E: points at 0°, 5°E, 10°E and the end.
             t.Select("optGreatCircle");
             t.Fill({{"txtLo2Deg", "12"}});
             t.Control<QComboBox>("cboLo2")->setCurrentText(QStringLiteral("E"));
             t.Click("cmdCalculate");
             // Asserted, because clicking a disabled button would leave no points to read.
             ASSERT_TRUE(t.Control<QPushButton>("cmdPoints")->isEnabled());
             t.Click("cmdPoints");
             // Read from the points window, not from the sailings window.
             const auto rows = t.Lines(WindowId::frmPointsOnGCR);
             // Matches part of a row, since each point's longitude stands among other columns.
             const auto has = [&rows](const std::string& part) {
                 for (const auto& row : rows)
                     if (row.find(part) != std::string::npos)
                         return true;
                 return false;
             };
             EXPECT_TRUE(has("5\u00B000.0'E"));
             EXPECT_TRUE(has("10\u00B000.0'E"));
             EXPECT_TRUE(has("12\u00B000.0'E"));
             // No point is printed beyond the end at 12°E, and the button is expected to be
             // disabled once the points are shown.
             EXPECT_FALSE(has("15\u00B000.0'E"));
             EXPECT_FALSE(t.Control<QPushButton>("cmdPoints")->isEnabled());
         }},
        {"Sailings", "(not for a course of 0° or 180°, along one meridian or over a pole)", WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             t.Fill({{"txtL2Deg", "10"}});  // due north along the prime meridian
             t.Click("cmdCalculate");
             EXPECT_FALSE(t.Control<QPushButton>("cmdPoints")->isEnabled());
             // One degree of longitude takes the route off the meridian, and the button is
             // enabled.
             t.Fill({{"txtLo2Deg", "1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Control<QPushButton>("cmdPoints")->isEnabled());
         }},
        {"Sailings", "Courses to 0.01° and to whole degrees, shown both ways", WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             // Along the equator to 10°E, the course is 090 and the distance 10 × 60 = 600 nm.
             t.Fill({{"txtLo2Deg", "10"}});
             t.Control<QComboBox>("cboLo2")->setCurrentText(QStringLiteral("E"));
             t.Click("cmdCalculate");
             // "Initial " runs into "Course" in the character columns of the record.
             EXPECT_TRUE(t.ShowsMatch(".*Course 090[.,]00° True => 090° True"));
             EXPECT_TRUE(t.ShowsMatch("Distance 600[.,]0 nm"));
         }},
        {"Sailings",
         "distances and the total drift to 0.1 nautical mile; positions and the highest latitude to 0.1'; the set and "
         "the drift angle to the whole degree; the drift to 0.1 knot",
         WindowId::Form12,
         [](T& t) {
             // 60 miles due north from the equator: 1°00.0'N.
             t.Select("optMercator");
             t.Select("optL2Lo2");
             // Course 000 for 60 nm from the equator covers 60' of latitude, which is 1°00.0'N.
             t.Fill({{"txtCourse", "0"}, {"txtDist", "60"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("L2 1°00[.,]0'N"));
             // The fix 6 miles east of the DR an hour on; the prior fix 6 miles south of the DR.
             t.Select("optSD");
             t.Fill({{"txtLo2Min", "6"}, {"txtTime1", "1000"}, {"txtTime2", "1100"}});
             t.Control<QComboBox>("cboLo2")->setCurrentText(QStringLiteral("E"));
             t.Tick("chkDriftAngle");
             t.Fill({{"txtFix1LM", "6"}});
             t.Control<QComboBox>("cboFix1L")->setCurrentText(QStringLiteral("S"));
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.Shows("Set 090\u00B0 True"));
             EXPECT_TRUE(t.ShowsMatch("Total Drift 6[.,]0 nm"));
             EXPECT_TRUE(t.ShowsMatch("Drift 6[.,]0 kn"));
             EXPECT_TRUE(t.Shows("Drift Angle 45\u00B0"));
         }},
        {"Sailings", "M1, M2 and m to 0.1 minute of arc", WindowId::Form12,
         [](T& t) {
             t.Select("optMercator");
             // From the equator M1 is 0.0; for M2 and m only the format is checked.
             t.Fill({{"txtL2Deg", "1"}, {"txtLo2Deg", "1"}});
             t.Click("cmdCalculate");
             EXPECT_TRUE(t.ShowsMatch("M1 0[.,]0"));
             EXPECT_TRUE(t.ShowsMatch("M2 \\d+[.,]\\d"));
             EXPECT_TRUE(t.ShowsMatch("m \\d+[.,]\\d"));
         }},
        {"Sailings",
         "the legs' courses to whole degrees and their distances to 0.1 nautical mile; a leg can differ by 0.1 "
         "nautical mile",
         WindowId::Form12,
         [](T& t) {
             t.Select("optGreatCircle");
             t.Fill({{"txtL1Deg", "40"}, {"txtLo1Deg", "70"}, {"txtL2Deg", "50"}, {"txtLo2Deg", "5"}});
             t.Click("cmdCalculate");
             t.Click("cmdPoints");
             // Each leg, course and miles, stands at the end of the row of the point it starts from.
             const QRegularExpression leg(QStringLiteral(" \\d{3} \\d+[.,]\\d$"));
             // Rows ending in a three-figure course and a one-decimal distance count as legs. 70°W
             // to 5°W by fives gives 14 points and 13 legs, hence the lower bound.
             int legs = 0;
             for (const auto& row : t.Lines(WindowId::frmPointsOnGCR))
                 if (leg.match(QString::fromStdString(row)).hasMatch())
                     ++legs;
             EXPECT_GE(legs, 13);  // 70°W to 5°W by fives
             // The total rhumb-line distance must print to one decimal in the points window.
             EXPECT_TRUE(t.ShowsMatch("Total rhumb line distance = \\d+[.,]\\d nm", WindowId::frmPointsOnGCR));
         }},
        {"Sailings", "(0 to 180 degrees and 0 to 59.9 minutes, W or E)", WindowId::frmPointsOnGCR,
         [](T& t) {
             // These boxes belong to the points window, which this row opens directly as its
             // window.
             t.Accepts("txtLoPointDeg", "180");
             t.Marks("txtLoPointDeg", "181");
             t.Accepts("txtLoPointMin", "59.9");
             t.Marks("txtLoPointMin", "60");
         }},
    };
    return rows;
}

} // namespace
