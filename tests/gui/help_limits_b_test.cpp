// The limits, defaults and worked values that eight help topics quote, each
// next to the tool that applies it: the phrase must stand in the topic's text
// (line breaks read as blanks), and the tool must accept the value the topic
// names and refuse or handle the next one as the topic says. A help text that
// drifts from its tool fails here.

#include "core/frame/favorites.h"
#include "core/frame/field_rules.h"
#include "core/frame/rounding.h"
#include "core/help/help_topics.h"
#include "core/tools/calculators/length_of_degree.h"
#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/ho208.h"
#include "core/tools/methods/loc_fix.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"
#include "core/tools/methods/pub229.h"
#include "core/tools/noon/arc_time.h"
#include "core/tools/noon/increments_tool.h"
#include "core/tools/noon/sight_averaging.h"
#include "core/tools/sight_reduction/fix.h"
#include "core/tools/sight_reduction/increments.h"
#include "core/tools/tides/height_of_tide.h"
#include "core/tools/tides/tidal_current.h"
#include "core/tools/tides/tide_tables.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace m = core::tools::methods;
namespace noon = core::tools::noon;
namespace sr = core::tools::sight_reduction;
namespace td = core::tools::tides;
using core::frame::BoxColour;
using core::frame::Canvas;
using gui::frame::FieldWidget;
using gui::frame::WindowId;

/// One tool window of a program of its own, the main window beside it (so
/// that nothing ends the program), every message box caught.
class Session {
public:
    // Shows the main window before the tool window and then waits for the tool window to become
    // active. Key clicks sent by `Type` only reach a box in a window that holds focus. Because
    // gtest's ASSERT macros cannot be used in a constructor, a window that never activates is
    // reported through EXPECT, and the test carries on to fail at its later checks.
    explicit Session(WindowId id)
    {
        program_.Show(WindowId::Form3);
        program_.Show(id);
        // `form_` does not own the window. It points into `program_`, so it is only valid while
        // this Session lives.
        form_ = &program_.Window(id);
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
    }

    // Looks the control up by object name among all of the window's descendants. A missing control
    // fails the current test but still returns nullptr, so a caller that dereferences the result
    // must check it first. `Type`, `Check` and `Press` do this with ASSERT_NE.
    template <class T>
    T* Control(const char* name) const
    {
        T* control = form_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    FieldWidget* Box(const char* name) const { return Control<FieldWidget>(name); }
    // Every message box raised since the last `ClearMessages`, in the order shown. Tests compare
    // this list whole, so an extra message also fails them.
    QStringList Messages() const { return catcher_.Texts(); }
    void ClearMessages() { catcher_.Clear(); }

    /// Clicks into the box and types over its text, as a student does.
    void Type(const char* name, const QString& text)
    {
        // The focus check matters because, without focus, the key clicks would go nowhere and the
        // box would keep its old text silently.
        FieldWidget* box = Box(name);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box) << name << ": the box could not be entered";
        // Selecting everything first makes the typed characters replace the old text rather than
        // add to it.
        box->selectAll();
        // Typing an empty string sends no keys and would leave the selected text in place. A
        // single backspace removes it instead. When the box is already empty, nothing is sent, so
        // no key handler runs for nothing.
        if (text.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        // Each character goes through the box's own key handling, one at a time. Length limits and
        // range checks therefore react as they would to a person typing. Only Latin-1 characters
        // survive `toLatin1`.
        for (const QChar c : text)
            QTest::keyClick(box, c.toLatin1());
        // Lets queued reactions (message boxes, boxes being enabled or disabled, printing) run
        // before the caller inspects the window.
        QCoreApplication::processEvents();
    }

    void Check(const char* option)
    {
        // QAbstractButton covers both radio buttons and check boxes, so one helper serves options
        // and ticks alike.
        auto* button = Control<QAbstractButton>(option);
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::processEvents();
    }
    void Press(const char* button)
    {
        // `click()` does nothing on a disabled button, so the assertion reports a disabled button
        // plainly. Otherwise the test would fail later on missing output.
        auto* b = Control<QPushButton>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
        QCoreApplication::processEvents();
    }

    /// The texts printed on the window's surface.
    std::string Printed() const
    {
        // Each printed text ends with a newline. A search can therefore find a phrase within one
        // text, but not a phrase that spans two separate texts.
        std::string all;
        for (const auto& t : Control<gui::frame::CanvasWidget>("canvas")->Record().Texts())
            all += t.text + "\n";
        return all;
    }

    /// The box takes `accepted` without complaint and may be left; `refused`
    /// is marked red with "Out of Range" and holds the focus. The box is
    /// emptied again afterwards.
    void Limit(const char* name, const QString& accepted, const QString& refused)
    {
        // Clearing first means the accepted check only sees messages caused by typing `accepted`.
        // Any "Out of Range" found after the refused value must then come from that value, because
        // the accepted check has already ruled out an earlier one.
        ClearMessages();
        Type(name, accepted);
        EXPECT_NE(Box(name)->Colour(), BoxColour::Red) << name << " " << accepted.toStdString();
        EXPECT_TRUE(Box(name)->LeaveAllowed()) << name << " " << accepted.toStdString();
        EXPECT_FALSE(Messages().contains(QStringLiteral("Out of Range"))) << name << " " << accepted.toStdString();
        Type(name, refused);
        EXPECT_EQ(Box(name)->Colour(), BoxColour::Red) << name << " " << refused.toStdString();
        EXPECT_TRUE(Messages().contains(QStringLiteral("Out of Range"))) << name << " " << refused.toStdString();
        EXPECT_FALSE(Box(name)->LeaveAllowed()) << name << " " << refused.toStdString();
        // Emptying the box is needed before anything else is typed. The refused value leaves the
        // box red and holding focus, so the next `Type` into another box would fail its focus
        // assertion.
        Type(name, QString());
        ClearMessages();
    }

    bool Enabled(const char* name) const { return Control<QWidget>(name)->isEnabled(); }
    bool Ticked(const char* name) const { return Control<QAbstractButton>(name)->isChecked(); }
    QString ListText(const char* name) const { return Control<QComboBox>(name)->currentText(); }

private:
    // Members are destroyed in reverse order, so `catcher_` goes before `program_`.
    gui::frame::Program program_{[] {}};
    gui::frame::ToolWindow* form_ = nullptr;
    test::DialogCatcher catcher_;
};

/// The favourites window reads and writes its file in the working directory:
/// a folder of its own for each use.
class FavoritesSession {
public:
    // `previous_` is initialised first, because it is declared first, so it records the directory
    // before anything changes it. The Session is only built after the switch, so the favourites
    // window reads its file from the temporary folder.
    FavoritesSession() : previous_(QDir::currentPath())
    {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QDir::setCurrent(dir_.path()));
        session_ = std::make_unique<Session>(WindowId::Form7);
    }
    ~FavoritesSession()
    {
        // The window is torn down while the temporary folder is still current. Only then is the
        // old directory restored. `dir_` is destroyed after this body runs, and QTemporaryDir
        // removes the folder on destruction.
        session_.reset();
        QDir::setCurrent(previous_);
    }
    // Pointer-like access lets rows write `s->Limit(...)` much as they would on a plain Session.
    Session& operator*() { return *session_; }
    Session* operator->() { return session_.get(); }

private:
    QString previous_;
    QTemporaryDir dir_;
    std::unique_ptr<Session> session_;
};

// ---- Core helpers ------------------------------------------------------------

/// A new favourite place at 0°00.0' N 0°00.0' W, azimuths 0 to 360, natural horizon.
core::frame::FavoriteInput Place(std::string name)
{
    // Fields not set here keep FavoriteInput's defaults. Rows then change only the name, the
    // horizon or the dip-short distance they test.
    core::frame::FavoriteInput input;
    input.name = std::move(name);
    input.latName = "N";
    input.loName = "W";
    input.minAzDeg = "0";
    input.maxAzDeg = "360";
    input.dsUnit = "feet";
    return input;
}

// Entries for the backward direction, turning an increment of arc into a time, for one object.
noon::Form19Entries Backwards(noon::IncrementObject object, std::string deg, std::string min)
{
    noon::Form19Entries e;
    e.backwards = true;
    e.object = object;
    e.txtDeg = std::move(deg);
    e.txtMin = std::move(min);
    return e;
}

/// A height-of-tide run: high water 10.0 at `high`, low water 0.0 at `low`.
td::Form23Variables Tide(td::TideMethod method, const char* high, const char* low, const char* desired,
                         std::string* message = nullptr, td::Form23Entries* filled = nullptr)
{
    // High water is fixed at 10.0 and low water at 0.0. The heights therefore enter the run as
    // round numbers, and a row only varies the times, the desired time and the method.
    td::Form23Entries e;
    e.txtDesTime = desired;
    e.txtTimeHigh = high;
    e.txtHtHigh = "10.0";
    e.txtTimeLow = low;
    e.txtHtLow = "0.0";
    e.method = method;
    td::Form23Variables vars;
    Canvas canvas(9120, 5200);
    // HeightOfTide may fill in empty entries, as the "empty height" row shows. That is why
    // `filled` is copied from `e` only after the call.
    const td::TideOutcome out = td::HeightOfTide(e, vars, canvas);
    if (message)
        *message = out.message;
    if (filled)
        *filled = e;
    return vars;
}

/// A tidal-current run from slack before flood at 0000 to maximum flood at
/// 0300 (2.0 knots), both ticked; returns the velocity factor.
double CurrentFactor(td::CurrentMethod method, const char* desired)
{
    td::Form24Entries e;
    e.txtDesTime = desired;
    e.txtTimeSlackBeforeFlood = "0000";
    e.txtTimeFlood = "0300";
    e.txtVelFlood = "2.0";
    e.method = method;
    td::Form24Variables vars;
    Canvas canvas(11520, 5000);
    // BeginCurrents must report `proceed` before FinishCurrents is called. `ticked` then names the
    // two events the run uses, and an empty return from FinishCurrents means no message.
    const td::CurrentStart start = td::BeginCurrents(e, vars, canvas);
    EXPECT_TRUE(start.proceed) << start.message;
    td::CurrentEvents ticked;
    ticked.slackBeforeFlood = true;
    ticked.maxFlood = true;
    EXPECT_EQ(td::FinishCurrents(e, ticked, vars, canvas), "");
    return vars.VelFactor;
}

/// Typed entries of a sight on the methods window.
void EnterSight(Session& s, const char* ghaDeg, const char* ghaMin, const char* decDeg, const char* hoDeg)
{
    // Only the GHA, declination degrees, Ho degrees and DR latitude (20°) are typed. Every other
    // box keeps the text it had when the window opened.
    s.Type("txtGHADeg", QString::fromLatin1(ghaDeg));
    s.Type("txtGHAMin", QString::fromLatin1(ghaMin));
    s.Type("txtDecDeg", QString::fromLatin1(decDeg));
    s.Type("txtHoDeg", QString::fromLatin1(hoDeg));
    s.Type("txtLDeg", QStringLiteral("20"));
}

// ---- The table -----------------------------------------------------------------

struct Row {
    // The topic's key, as passed to `core::help::HelpSource`.
    const char* key;     // the topic
    const char* phrase;  // as it stands in the topic's text
    // Runs after the phrase has been looked for in the topic. It checks the tool itself, usually
    // in a fresh window of its own.
    std::function<void()> check;
};

const std::vector<Row>& Rows()
{
    // A function-local static, built on the first call and then reused. Each lambda opens its own
    // Session, so no row inherits window state from another.
    static const std::vector<Row> rows = {
        // ---- Yellow Pages (Increments and Corrections) -------------------------------
        {"Yellow", "\"Forwards\" (the default)", [] {
             Session s(WindowId::Form19);
             // Nothing is clicked before this check, so it sees the option the window opens with.
             EXPECT_TRUE(s.Ticked("optFwd"));
         }},
        {"Yellow", "No object is chosen when the window opens", [] {
             Session s(WindowId::Form19);
             // No object option is ticked on opening. Typing a minute then raises exactly one
             // message, the request to choose an object.
             for (const char* o : {"optSunPlanets", "optAries", "optMoon"})
                 EXPECT_FALSE(s.Ticked(o)) << o;
             s.Type("txtUTm", QStringLiteral("5"));
             EXPECT_EQ(s.Messages(), QStringList{QStringLiteral("You must select an object.")});
         }},
        {"Yellow", "the UT minutes (0 to 59)", [] {
             Session s(WindowId::Form19);
             // The object is chosen first. Otherwise typing raises "You must select an object."
             // and the Limit check would see an extra message.
             s.Check("optSunPlanets");
             s.Limit("txtUTm", QStringLiteral("59"), QStringLiteral("60"));
         }},
        {"Yellow", "the seconds (0 to 60; the table has a row for 60s)", [] {
             Session s(WindowId::Form19);
             s.Check("optSunPlanets");
             // The upper limit is 60, not 59, so 60 must pass and 61 must be refused.
             s.Limit("txtUTs", QStringLiteral("60"), QStringLiteral("61"));
         }},
        {"Yellow", "without its sign (0 to 18.0)", [] {
             Session s(WindowId::Form19);
             s.Check("optSunPlanets");
             // The value is typed without a sign. 18.0 passes and 18.1, one tenth more, is
             // refused.
             s.Limit("txtvd", QStringLiteral("18.0"), QStringLiteral("18.1"));
         }},
        {"Yellow", "(minutes 0 to 59.9)", [] {
             Session s(WindowId::Form19);
             // The minutes box belongs to the backward direction, so Backwards is chosen before
             // the object.
             s.Check("optBack");
             s.Check("optSunPlanets");
             s.Limit("txtMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"Yellow", "The largest increments are 15°00.0' for the Sun and planets, 15°02.5' for Aries and 14°19.0' for "
                   "the Moon",
         [] {
             // For each object, `largest` is the largest minutes within degree `deg`, and `beyond`
             // is one step more.
             struct Largest {
                 noon::IncrementObject object;
                 const char *deg, *largest, *beyond;
             };
             for (const Largest& l : {Largest{noon::IncrementObject::SunPlanets, "15", "0", "0.1"},
                                      Largest{noon::IncrementObject::Aries, "15", "2.5", "2.6"},
                                      Largest{noon::IncrementObject::Moon, "14", "19", "19.1"}}) {
                 // The core rule alone accepts the largest increment and calls one step beyond it
                 // illegal.
                 EXPECT_FALSE(noon::IllegalIncrement(l.object, l.deg, l.largest)) << l.largest;
                 EXPECT_TRUE(noon::IllegalIncrement(l.object, l.deg, l.beyond)) << l.beyond;
                 noon::Form19Variables vars;
                 Canvas canvas(4635, 3060);
                 // A backward run on the largest increment prints and gives exactly 60m00s, one
                 // hour of that object's rate. For example, Sun 15°00.0' at 15° an hour is 60
                 // minutes.
                 EXPECT_EQ(noon::IncrementCalc(Backwards(l.object, l.deg, l.largest), vars, canvas).status,
                           noon::IncrementStatus::Printed);
                 EXPECT_EQ(vars.TimeMinutes, 60) << l.largest;  // one hour of the object's motion
                 EXPECT_EQ(vars.TimeSeconds, 0) << l.largest;
             }
             // Through the window: the Moon's minutes beyond 19.0 in its 14th degree.
             Session s(WindowId::Form19);
             s.Check("optBack");
             s.Check("optMoon");
             s.Type("txtDeg", QStringLiteral("14"));
             s.Type("txtMin", QStringLiteral("19.0"));
             // 14°19.0' for the Moon raises no message and prints 60m00s. 19.1' then raises
             // exactly one "Illegal value".
             EXPECT_TRUE(s.Messages().isEmpty());
             EXPECT_NE(s.Printed().find("Time 60m00s"), std::string::npos) << s.Printed();
             s.Type("txtMin", QStringLiteral("19.1"));
             EXPECT_EQ(s.Messages(), QStringList{QStringLiteral("Illegal value")});
         }},
        {"Yellow", "degrees above 15 (above 14 for the Moon) are \"Out of Range\"", [] {
             Session s(WindowId::Form19);
             s.Check("optBack");
             s.Check("optSunPlanets");
             // The same degree box has a lower limit for the Moon: 15 passes for Sun and planets
             // but is refused once Moon is ticked. The first Limit empties the box before the
             // object changes.
             s.Limit("txtDeg", QStringLiteral("15"), QStringLiteral("16"));
             s.Check("optMoon");
             s.Limit("txtDeg", QStringLiteral("14"), QStringLiteral("15"));
         }},
        {"Yellow", "15° an hour for the Sun and planets, 15°02.46' an hour for Aries (the rate of sidereal time) and "
                   "14°19.0' an hour for the Moon",
         [] {
             // Rates are in degrees per hour. For Aries, the part above 15° times 60 gives minutes
             // of arc: about 2.46'. For the Moon the rate is 14 + 19.0/60 = 14.31667°.
             EXPECT_EQ(noon::ObjectRate(noon::IncrementObject::SunPlanets), 15);
             EXPECT_NEAR((noon::ObjectRate(noon::IncrementObject::Aries) - 15) * 60, 2.46, 0.005);
             EXPECT_DOUBLE_EQ(noon::ObjectRate(noon::IncrementObject::Moon), 14 + 19.0 / 60);
         }},
        {"Yellow", "A backward time is rounded to the nearest second, the later second when the increment lies exactly "
                   "between two",
         [] {
             // At 15° an hour 0.125' of arc is half a second of time.
             for (const auto& [minutes, seconds] : {std::pair{".125", 1}, std::pair{".124", 0}}) {
                 noon::Form19Variables vars;
                 Canvas canvas(4635, 3060);
                 // At 4 seconds of time per minute of arc, 0.125' gives exactly 0.5 s, which
                 // rounds up to 1. 0.124' gives 0.496 s, which rounds to 0.
                 noon::IncrementCalc(Backwards(noon::IncrementObject::SunPlanets, "0", minutes), vars, canvas);
                 EXPECT_EQ(vars.TimeSeconds, seconds) << minutes;
             }
         }},
        {"Yellow", "v x (minutes + 0.5) / 60, an exact half rounded up", [] {
             // Each case is an exact half under v × (minutes + 0.5) / 60, so each one checks that
             // halves round up: 2.0 × 10.5 / 60 = 0.35 gives 0.4.
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(10, 2.0), 0.4);   // 0.35
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(59, 18.0), 17.9);  // 17.85
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(0, 18.0), 0.2);    // 0.15
         }},
        {"Yellow", "so 2°60.0' can appear (Aries, 11m58s); backwards, 0m60s can appear (Sun/Planets, 0°14.9')", [] {
             Session s(WindowId::Form19);
             // At Aries' rate of about 15°02.46' an hour, 11m58s gives roughly 2°59.99'. The
             // minutes round to 60.0 while the degrees stay 2, so the printout shows 2°60.0'.
             s.Check("optAries");
             s.Type("txtUTm", QStringLiteral("11"));
             s.Type("txtUTs", QStringLiteral("58"));
             EXPECT_NE(s.Printed().find("GHA Increment 2°60.0'"), std::string::npos) << s.Printed();
             s.Check("optBack");
             s.Check("optSunPlanets");
             // Backwards for the Sun, 14.9' is 59.6 s of time. That rounds to 60 seconds with the
             // minutes left at 0, so "0m60s" is printed.
             s.Type("txtMin", QStringLiteral("14.9"));
             EXPECT_NE(s.Printed().find("Time 0m60s"), std::string::npos) << s.Printed();
         }},
        {"Yellow", "\t22\t2.8\t1.1'\t\t1.0'\n\t22\t16.4\t6.2'\t\t6.1'", [] {
             // VdCorrection and TableVdCorrection are pinned side by side. For these two entries
             // (minute 22, v or d of 2.8 and 16.4) they differ by 0.1', as the topic's table
             // lists.
             EXPECT_DOUBLE_EQ(sr::VdCorrection(22, 2.8), 1.1);
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(22, 2.8), 1.0);
             EXPECT_DOUBLE_EQ(sr::VdCorrection(22, 16.4), 6.2);
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(22, 16.4), 6.1);
         }},
        {"Yellow", "At minute 52 the tool keeps the rule's values, 8.1' for a v or d of 9.2 and 14.4' for 16.4", [] {
             // By the rule at minute 52: 9.2 × 52.5 / 60 = 8.05 rounds up to 8.1, and 16.4 × 52.5
             // / 60 = 14.35 rounds up to 14.4.
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(52, 9.2), 8.1);
             EXPECT_DOUBLE_EQ(sr::TableVdCorrection(52, 16.4), 14.4);
         }},

        // ---- Arcs and times ----------------------------------------------------------
        {"ArcTime", "\"Arc to Time\" (the default)", [] {
             Session s(WindowId::Form10);
             EXPECT_TRUE(s.Ticked("optArcToTime"));
         }},
        {"ArcTime", "\"LMT to ZT\" (the default)", [] {
             Session s(WindowId::Form10);
             EXPECT_TRUE(s.Ticked("optLMTtoZT"));
         }},
        {"ArcTime", "An arc is entered in degrees (0 to 359) and minutes (0 to 59.9), so up to 359°59.9'", [] {
             Session s(WindowId::Form10);
             s.Limit("txtDeg", QStringLiteral("359"), QStringLiteral("360"));
             s.Limit("txtMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"ArcTime", "a time as six digits hhmmss, 000000 to 235959 (up to 23h59m59s)", [] {
             Session s(WindowId::Form10);
             // The time boxes are used in the Time to Arc direction, so that option is chosen
             // first.
             s.Check("optTimeToArc");
             s.Limit("txtTime", QStringLiteral("235959"), QStringLiteral("240000"));
             // A second check on the same box: 235960 is refused for its seconds, where 240000 was
             // refused for its hours.
             s.Limit("txtTime", QStringLiteral("235959"), QStringLiteral("235960"));
             // 236000 is refused for its minutes, in the second time box.
             s.Limit("txtTime2", QStringLiteral("235959"), QStringLiteral("236000"));
         }},
        {"ArcTime", "the longitude in degrees (0 to 180) and minutes (0 to 59.9) with W or E (W by default)", [] {
             Session s(WindowId::Form10);
             EXPECT_EQ(s.ListText("cboLo"), QStringLiteral("W"));
             s.Limit("txtLoDeg", QStringLiteral("180"), QStringLiteral("181"));
             s.Limit("txtLoMin", QStringLiteral("59.9"), QStringLiteral("60"));
             // LongitudeHeld is true for 180° with 0.1' and false for exactly 180°. Minutes past
             // 180° are therefore caught by this rule, not by either box's limit.
             EXPECT_TRUE(noon::LongitudeHeld("180", "0.1"));
             EXPECT_FALSE(noon::LongitudeHeld("180", "0"));
         }},
        {"ArcTime", "1° is 4 minutes of time and 1' is 4 seconds", [] {
             noon::Form10Variables vars;
             // The designated initialiser leaves every other entry empty. `vars` is reused, and
             // the second call must overwrite both TimeM and TimeS.
             noon::ArcToTime({.txtDeg = "1"}, vars);
             EXPECT_EQ(vars.TimeM, 4);
             EXPECT_EQ(vars.TimeS, 0);
             noon::ArcToTime({.txtMin = "1"}, vars);
             EXPECT_EQ(vars.TimeM, 0);
             EXPECT_EQ(vars.TimeS, 4);
         }},
        {"ArcTime", "the multiple of 15° nearest the longitude (7°30.0' W takes 15° W)", [] {
             noon::Form10Variables vars;
             // 7°30.0' W is exactly half of 15°, and the zone meridian goes to 15. One tenth less,
             // 7°29.9', goes to 0.
             noon::ZMCalc({.txtLoDeg = "7", .txtLoMin = "30", .cboLo = "W"}, vars);
             EXPECT_EQ(vars.ZM, 15);
             noon::ZMCalc({.txtLoDeg = "7", .txtLoMin = "29.9", .cboLo = "W"}, vars);
             EXPECT_EQ(vars.ZM, 0);
         }},
        {"ArcTime", "so 359°59.9' shows as 24h00m00s", [] {
             Session s(WindowId::Form10);
             s.Type("txtDeg", QStringLiteral("359"));
             s.Type("txtMin", QStringLiteral("59.9"));
             // 359°59.9' is 359.99833°, which at 4 minutes per degree is 1439.9933 minutes, or
             // 23h59m59.6s. That rounds up to the full 24h00m00s shown.
             s.Press("cmdConvert");
             EXPECT_NE(s.Printed().find("24h00m00s"), std::string::npos) << s.Printed();
         }},
        {"ArcTime", "an arc in steps of 0.25', rounded half up to 0.1' (1 second shows as 0°00.3')", [] {
             Session s(WindowId::Form10);
             s.Check("optTimeToArc");
             // One second of time is 0.25' of arc. Rounded half up to a tenth, it prints as
             // 0°00.3'.
             s.Type("txtTime", QStringLiteral("000001"));
             s.Press("cmdConvert");
             EXPECT_NE(s.Printed().find("0°00.3'"), std::string::npos) << s.Printed();
         }},

        // ---- Sight averaging -----------------------------------------------------------
        {"Averaging", "Enter up to ten sights", [] {
             Session s(WindowId::Form9);
             EXPECT_EQ(noon::kSightRows, 10);
             // The tenth row, index 9, exists. Index 10 is looked for directly with findChild
             // rather than through Control, because Control would fail the test when the box is
             // absent.
             EXPECT_NE(s.Control<FieldWidget>("txtTime(9)"), nullptr);
             EXPECT_EQ(s.Control<QWidget>("txtTime(0)")->parentWidget()->findChild<FieldWidget*>(
                           QStringLiteral("txtTime(10)")),
                       nullptr);
         }},
        {"Averaging", "\"DM.m\" (the default), degrees (0 to 140) and decimal minutes (0 to 59.9)", [] {
             Session s(WindowId::Form9);
             // The default is checked before any option is clicked. The limits are tested on the
             // first row only.
             EXPECT_TRUE(s.Ticked("optHsDMm"));
             s.Limit("txtHsDeg(0)", QStringLiteral("140"), QStringLiteral("141"));
             s.Limit("txtHsMin(0)", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"Averaging", "\"DMS\", degrees, whole minutes (0 to 59) and seconds (0 to 59)", [] {
             Session s(WindowId::Form9);
             // Whole minutes and seconds apply only in DMS, so that option is chosen first.
             s.Check("optHsDMS");
             s.Limit("txtHsMin(0)", QStringLiteral("59"), QStringLiteral("60"));
             s.Limit("txtHsSec(0)", QStringLiteral("59"), QStringLiteral("60"));
         }},
        {"Averaging", "this tool alone accepts times up to 245959", [] {
             Session s(WindowId::Form9);
             // Unlike the other windows' 235959, this time box takes 245959 and refuses 250000.
             s.Limit("txtTime(0)", QStringLiteral("245959"), QStringLiteral("250000"));
         }},
        {"Averaging", "Both buttons need at least two sights", [] {
             noon::Form9Entries e;
             // A single ticked row. Analyze prints nothing, and Calculate leaves the canvas
             // without any text.
             e.rows[0] = {"120000", "30", "10.0", "", true};
             noon::Form9Variables vars;
             Canvas canvas(7500, 7500);
             EXPECT_FALSE(noon::Analyze(e, vars, canvas).printed);
             noon::Calculate(e, vars, canvas);
             EXPECT_TRUE(canvas.Texts().empty());
             // With a second ticked row the same canvas and variables are reused. The average of
             // 12:00:00 and 12:01:00 has 30 seconds, and the average of 10.0' and 20.0' is 15.0'.
             e.rows[1] = {"120100", "30", "20.0", "", true};
             EXPECT_TRUE(noon::Analyze(e, vars, canvas).printed);
             noon::Calculate(e, vars, canvas);
             EXPECT_EQ(vars.AvgWTs, 30);
             EXPECT_FLOAT_EQ(vars.AvgHsMin, 15.0f);
         }},

        // ---- Length of degree ------------------------------------------------------------
        {"Length", "Enter the latitude in degrees (0 to 90) and minutes (0 to 59.9)", [] {
             Session s(WindowId::Form18);
             s.Limit("txtLDeg", QStringLiteral("90"), QStringLiteral("91"));
             s.Limit("txtLMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"Length", "at 90 degrees the minutes box is disabled", [] {
             Session s(WindowId::Form18);
             // 89 leaves the minutes box enabled, and 90 disables it. Typing is enough to trigger
             // the change; no other action is needed.
             s.Type("txtLDeg", QStringLiteral("89"));
             EXPECT_TRUE(s.Enabled("txtLMin"));
             s.Type("txtLDeg", QStringLiteral("90"));
             EXPECT_FALSE(s.Enabled("txtLMin"));
         }},
        {"Length", "with 1 nautical mile = 1852 metres, 1 metre = 3.2808399 feet and 1 statute mile = 5280 feet", [] {
             // At 0° the sphere gives 60 nautical miles to a degree: 60 × 1852 = 111120 metres.
             // The statute miles follow from the feet, 364567 / 5280, or about 69.05.
             const auto sphere = core::tools::calculators::LengthsAt(0).sphereLatitude;
             EXPECT_FLOAT_EQ(sphere.nauticalMiles, 60);
             EXPECT_FLOAT_EQ(sphere.metres, 111120);  // 60 x 1852
             EXPECT_FLOAT_EQ(sphere.feet, 364567);    // 111120 x 3.2808399 = 364566.9
             EXPECT_NEAR(sphere.statuteMiles, 364567 / 5280.0, 0.0005);
         }},
        {"Length", "at 0° the spheroid's degree of latitude is 110574 metres and 362777 feet", [] {
             const auto spheroid = core::tools::calculators::LengthsAt(0).spheroidLatitude;
             EXPECT_FLOAT_EQ(spheroid.metres, 110574);
             EXPECT_FLOAT_EQ(spheroid.feet, 362777);
         }},

        // ---- Tides -------------------------------------------------------------------------
        {"Tides", "Times are four digits hhmm (0000 to 2359)", [] {
             // 2360 is refused for its minutes in each of the three time boxes, and 2400 for its
             // hours in the desired-time box.
             Session s(WindowId::Form23);
             for (const char* box : {"txtDesTime", "txtTimeHigh", "txtTimeLow"})
                 s.Limit(box, QStringLiteral("2359"), QStringLiteral("2360"));
             s.Limit("txtDesTime", QStringLiteral("2359"), QStringLiteral("2400"));
         }},
        {"Tides", "an empty height is taken as 0", [] {
             // The low-water height is left empty. The run still completes, writes "0" back into
             // the entry, and uses 0 for HL.
             td::Form23Entries e;
             e.txtDesTime = "0100";
             e.txtTimeHigh = "0000";
             e.txtHtHigh = "4.0";
             e.txtTimeLow = "0600";
             td::Form23Variables vars;
             Canvas canvas(9120, 5200);
             EXPECT_TRUE(td::HeightOfTide(e, vars, canvas).complete);
             EXPECT_EQ(e.txtHtLow, "0");
             EXPECT_DOUBLE_EQ(vars.HL, 0);
         }},
        {"Tides", "as hours and minutes (minutes 0 to 59)", [] {
             Session s(WindowId::Form23);
             s.Limit("txtTab2HighMin", QStringLiteral("59"), QStringLiteral("60"));
             s.Limit("txtTab2LowMin", QStringLiteral("59"), QStringLiteral("60"));
         }},
        {"Tides", "\"-0\" and 30 subtracts 30 minutes, \"1\" and 30 adds 90", [] {
             // The third argument is the reference time in minutes, here 600. "-0" still carries
             // the sign onto the minutes, giving 600 − 30 = 570. "1" and "+1" both add 90 minutes,
             // giving 690.
             EXPECT_EQ(td::Table2TimeDifference("-0", "30", 600).minutes, 570);
             EXPECT_EQ(td::Table2TimeDifference("1", "30", 600).minutes, 690);
             EXPECT_EQ(td::Table2TimeDifference("+1", "30", 600).minutes, 690);
         }},
        {"Tides", "and \"*\" before a ratio (*0.92 multiplies the reference heights)", [] {
             td::Form23Entries e;
             e.txtDesTime = "0100";
             e.txtTimeHigh = "0000";
             e.txtHtHigh = "10.0";
             e.txtTimeLow = "0600";
             e.txtHtLow = "1.0";
             // A ratio and a difference together: "*0.92" scales the 10.0 high water to 9.2, while
             // "-0.5" moves the 1.0 low water to 0.5.
             e.txtTab2HtHigh = "*0.92";
             e.txtTab2HtLow = "-0.5";
             td::Form23Variables vars;
             Canvas canvas(9120, 5200);
             EXPECT_TRUE(td::HeightOfTide(e, vars, canvas).complete);
             EXPECT_DOUBLE_EQ(vars.HH, 9.2);
             EXPECT_DOUBLE_EQ(vars.HL, 0.5);
         }},
        {"Tides", "\"Calculation\" (the default)", [] {
             Session s(WindowId::Form23);
             EXPECT_TRUE(s.Ticked("optCalc"));
         }},
        {"Tides", "the duration of rise or fall to 20 minutes, the range to 0.5 unit", [] {
             // Durations round to the nearest 20 minutes, with exactly 10 minutes going up: 369 →
             // 360, 370 → 380, 410 → 420.
             EXPECT_EQ(td::TwentyMinuteStep(6 * 60 + 9), 6 * 60);
             EXPECT_EQ(td::TwentyMinuteStep(6 * 60 + 10), 6 * 60 + 20);
             EXPECT_EQ(td::TwentyMinuteStep(6 * 60 + 50), 7 * 60);
             // From 0000 to 0610 is 370 minutes, which Table 3 takes as 380. A range of 5.3 goes
             // to the nearest half unit, 5.5.
             td::Form23Entries e;
             e.txtDesTime = "0100";
             e.txtTimeHigh = "0000";
             e.txtHtHigh = "5.3";
             e.txtTimeLow = "0610";
             e.txtHtLow = "0";
             e.method = td::TideMethod::Table3;
             td::Form23Variables vars;
             Canvas canvas(9120, 5200);
             EXPECT_TRUE(td::HeightOfTide(e, vars, canvas).complete);
             EXPECT_EQ(vars.D, 6 * 60 + 20);
             EXPECT_FLOAT_EQ(vars.R, 5.5f);
         }},
        {"Tides", "10, 25, 50, 75, 95 and 100 percent of the range after 1 to 6 whole hours from the preceding tide "
                  "(more than 6 hours take 100 percent)",
         [] {
             // High water is at 0000 and low water at 0800. Each desired time is 1 to 7 whole
             // hours after high water. The seventh, at 0700, lies beyond 6 hours and so takes the
             // full range.
             const char* desired[] = {"0100", "0200", "0300", "0400", "0500", "0600", "0700"};
             const float percent[] = {0.10f, 0.25f, 0.50f, 0.75f, 0.95f, 1.00f, 1.00f};
             for (int h = 0; h < 7; ++h) {
                 const td::Form23Variables v = Tide(td::TideMethod::Rule, "0000", "0800", desired[h]);
                 EXPECT_FLOAT_EQ(v.F, percent[h]) << desired[h];
             }
         }},
        {"Tides", "(with Table 3, of less than 10 minutes) gives \"Check the data.\"", [] {
             std::string message;
             // Under Table 3, a fall lasting 9 minutes gives the check-data message, and one
             // lasting 10 minutes gives no message.
             Tide(td::TideMethod::Table3, "0000", "0009", "0005", &message);
             EXPECT_EQ(message, td::kCheckData);
             Tide(td::TideMethod::Table3, "0000", "0010", "0005", &message);
             EXPECT_EQ(message, "");
         }},
        {"Tides", "it may be changed (-99.9 to 99.9)", [] {
             Session s(WindowId::Form25);
             // Both ends of a signed range: −99.9 and 99.9 pass, while −100 and 100 are refused.
             s.Limit("txtHeight", QStringLiteral("-99.9"), QStringLiteral("-100"));
             s.Limit("txtHeight", QStringLiteral("99.9"), QStringLiteral("100"));
         }},
        {"Tides", "its charted height above mean high water (0 to 999.9)", [] {
             Session s(WindowId::Form25);
             s.Limit("txtCH", QStringLiteral("999.9"), QStringLiteral("1000"));
         }},
        {"Tides", "the mean range and the mean tide level from Table 2 (0 to 99.9 each)", [] {
             Session s(WindowId::Form25);
             s.Limit("txtMTR", QStringLiteral("99.9"), QStringLiteral("100"));
             s.Limit("txtMTL", QStringLiteral("99.9"), QStringLiteral("100"));
         }},
        {"Tides", "(mast height, 0 to 999.9)", [] {
             Session s(WindowId::Form25);
             s.Limit("txtBH", QStringLiteral("999.9"), QStringLiteral("1000"));
         }},
        {"Tides", "the charted depth and the boat's draft (0 to 99.9 each)", [] {
             Session s(WindowId::Form25);
             s.Limit("txtCD", QStringLiteral("99.9"), QStringLiteral("100"));
             s.Limit("txtDraft", QStringLiteral("99.9"), QStringLiteral("100"));
         }},

        // ---- Currents ---------------------------------------------------------------------
        {"Currents", "(true directions, whole degrees 0 to 359)", [] {
             Session s(WindowId::Form24);
             // Directions stop at 359, so 360 is refused in both set boxes.
             s.Limit("txtSetFlood", QStringLiteral("359"), QStringLiteral("360"));
             s.Limit("txtSetEbb", QStringLiteral("359"), QStringLiteral("360"));
         }},
        {"Currents", "Times are four digits hhmm (0000 to 2359)", [] {
             Session s(WindowId::Form24);
             for (const char* box :
                  {"txtDesTime", "txtTimeSlackBeforeFlood", "txtTimeFlood", "txtTimeSlackBeforeEbb", "txtTimeEbb"})
                 s.Limit(box, QStringLiteral("2359"), QStringLiteral("2360"));
         }},
        {"Currents", "as hours and minutes (minutes 0 to 59)", [] {
             Session s(WindowId::Form24);
             for (const char* box : {"txtTab2SlackFMin", "txtTab2FloodMin", "txtTab2SlackEMin", "txtTab2EbbMin"})
                 s.Limit(box, QStringLiteral("59"), QStringLiteral("60"));
         }},
        {"Currents", "Empty differences are filled in as zero and an empty ratio as 1", [] {
             // The Table 2 entries are left empty. BeginCurrents writes "0" for the difference and
             // "1" for the ratio back into the entries, so the maximum flood velocity stays at the
             // 2.0 typed.
             td::Form24Entries e;
             e.txtDesTime = "0100";
             e.txtTimeSlackBeforeFlood = "0000";
             e.txtTimeFlood = "0300";
             e.txtVelFlood = "2.0";
             td::Form24Variables vars;
             Canvas canvas(11520, 5000);
             EXPECT_TRUE(td::BeginCurrents(e, vars, canvas).proceed);
             EXPECT_EQ(e.txtTab2FloodMult, "1");
             EXPECT_EQ(e.txtTab2FloodMin, "0");
             EXPECT_FLOAT_EQ(vars.VelF, 2.0f);
         }},
        {"Currents", "\"Calculation\" (the default)", [] {
             Session s(WindowId::Form24);
             EXPECT_TRUE(s.Ticked("optCalc"));
         }},
        {"Currents", "entered with the intervals to 20 minutes", [] {
             // 50 minutes of a 180-minute interval: sin 25° = 0.42 by calculation, on the table's step to 60
             // minutes sin 30° = 0.5.
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Calculation, "0050"), 0.4);
             // The same 50 minutes under Table 3A yields 0.5, the factor of the table's step.
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Table3A, "0050"), 0.5);
         }},
        {"Currents", "0, 50, 90 and 100 percent of the maximum velocity at the nearest third of the interval", [] {
             // The interval is 180 minutes, with thirds at 0, 60, 120 and 180. 25 minutes is
             // nearest 0 and gives 0.0. 60 gives 0.5, 120 gives 0.9, and 165 is nearest 180,
             // giving 1.0.
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Rule5090, "0025"), 0.0);
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Rule5090, "0100"), 0.5);
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Rule5090, "0200"), 0.9);
             EXPECT_DOUBLE_EQ(CurrentFactor(td::CurrentMethod::Rule5090, "0245"), 1.0);
         }},

        // ---- Favorite places ----------------------------------------------------------------
        {"Favorites", "Enter a name of up to 35 characters", [] {
             FavoritesSession s;
             // Both the window's name box and the core line builder hold to 35 characters. 36 is
             // refused with its own error.
             EXPECT_EQ(s->Control<QLineEdit>("txtNewName")->maxLength(), 35);
             core::frame::FavoriteInput input = Place(std::string(35, 'A'));
             EXPECT_EQ(core::frame::BuildFavoriteLine(input).error, core::frame::FavoriteEntryError::None);
             input.name = std::string(36, 'A');
             EXPECT_EQ(core::frame::BuildFavoriteLine(input).error, core::frame::FavoriteEntryError::NameTooLong);
         }},
        {"Favorites", "the latitude in degrees (0 to 90) and minutes (0 to 59.9) with N or S, the longitude in degrees "
                      "(0 to 180) and minutes (0 to 59.9) with W or E",
         [] {
             FavoritesSession s;
             s->Limit("txtLDeg", QStringLiteral("90"), QStringLiteral("91"));
             s->Limit("txtLMin", QStringLiteral("59.9"), QStringLiteral("60"));
             s->Limit("txtLoDeg", QStringLiteral("180"), QStringLiteral("181"));
             s->Limit("txtLoMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"Favorites", "(each 0 to 360; 0 to 360 by default;", [] {
             FavoritesSession s;
             // The azimuth boxes open holding 0 and 360, so their defaults are checked before
             // Limit empties them.
             EXPECT_EQ(s->Box("txtMinAz")->text(), QStringLiteral("0"));
             EXPECT_EQ(s->Box("txtMaxAz")->text(), QStringLiteral("360"));
             s->Limit("txtMinAz", QStringLiteral("360"), QStringLiteral("361"));
             s->Limit("txtMaxAz", QStringLiteral("360"), QStringLiteral("361"));
         }},
        {"Favorites", "\"Natural\" (the default)", [] {
             FavoritesSession s;
             EXPECT_TRUE(s->Ticked("optHorizonNatural"));
         }},
        {"Favorites", "(at most five characters, not zero: \"You must enter a non-zero value for Ds distance\")", [] {
             core::frame::FavoriteInput input = Place("Pier");
             // The distance matters only with the dip-short horizon. Five digits are stored, six
             // cannot be stored, and "0" is refused as zero.
             input.horizon = core::frame::HorizonCode::DipShort;
             input.dsDist = "12345";
             EXPECT_EQ(core::frame::BuildFavoriteLine(input).error, core::frame::FavoriteEntryError::None);
             input.dsDist = "123456";
             EXPECT_EQ(core::frame::BuildFavoriteLine(input).error,
                       core::frame::FavoriteEntryError::DistanceNotStorable);
             input.dsDist = "0";
             EXPECT_EQ(core::frame::BuildFavoriteLine(input).error, core::frame::FavoriteEntryError::ZeroDistance);
         }},
        {"Favorites", "feet, yards, meters, statute miles or nautical miles", [] {
             // The extra parentheses keep the commas inside the braces from splitting the macro's
             // arguments.
             EXPECT_EQ(core::frame::kDipShortUnits,
                       (std::array<std::string_view, 5>{"feet", "yards", "meters", "statute miles", "nautical miles"}));
         }},
        {"Favorites", "(digits before letters, capitals and small letters alike)", [] {
             // `line` builds the stored line for a place with the given name. The list is already
             // sorted: "bay", then "Cove". "9 Mile Reef" goes first because digits sort before
             // letters. "Bravo" and "cape" both fall between "bay" and "Cove", since case is
             // ignored.
             const auto line = [](const char* name) { return core::frame::BuildFavoriteLine(Place(name)).line; };
             const std::vector<std::string> lines{line("bay"), line("Cove")};
             EXPECT_EQ(core::frame::FavoriteInsertIndex(lines, line("9 Mile Reef")), 0u);
             EXPECT_EQ(core::frame::FavoriteInsertIndex(lines, line("Bravo")), 1u);
             EXPECT_EQ(core::frame::FavoriteInsertIndex(lines, line("cape")), 1u);
         }},
        {"Favorites", "the favourites file Favorite_Places.txt", [] {
             EXPECT_EQ(core::frame::kFavoritesFileName, "Favorite_Places.txt");
         }},

        // ---- Sight reduction methods & fix ----------------------------------------------------
        {"LoCNASR", "Enter the GHA (degrees 0 to 719, minutes 0 to 59.9), the declination (degrees 0 to 90, minutes 0 "
                    "to 59.9, N or S)",
         [] {
             Session s(WindowId::Form8);
             s.Limit("txtGHADeg", QStringLiteral("719"), QStringLiteral("720"));
             s.Limit("txtGHAMin", QStringLiteral("59.9"), QStringLiteral("60"));
             s.Limit("txtDecDeg", QStringLiteral("90"), QStringLiteral("91"));
             s.Limit("txtDecMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"LoCNASR", "the observed altitude Ho (degrees 0 to 90, minutes -59.9 to 59.9)", [] {
             Session s(WindowId::Form8);
             // Ho degrees of 89 and 90 only warn (see the next row), so Limit cannot be used here.
             // The check is whether the box may be left: 90 may, 91 may not.
             s.Type("txtHoDeg", QStringLiteral("90"));
             EXPECT_TRUE(s.Box("txtHoDeg")->LeaveAllowed());
             s.Type("txtHoDeg", QStringLiteral("91"));
             EXPECT_FALSE(s.Box("txtHoDeg")->LeaveAllowed());
             s.Type("txtHoDeg", QString());
             // Ho minutes are signed, so both ends are tested: ±59.9 passes and ±60 is refused.
             s.Limit("txtHoMin", QStringLiteral("59.9"), QStringLiteral("60"));
             s.Limit("txtHoMin", QStringLiteral("-59.9"), QStringLiteral("-60"));
         }},
        {"LoCNASR", "above 88 the box turns red with \"Out of Range\"", [] {
             Session s(WindowId::Form8);
             // 88 passes in silence. 89 turns the box red with "Out of Range", yet the box may
             // still be left and Pub. 249 stays available, so this is a warning rather than a
             // refusal.
             s.Type("txtHoDeg", QStringLiteral("88"));
             EXPECT_TRUE(s.Messages().isEmpty());
             s.Type("txtHoDeg", QStringLiteral("89"));
             EXPECT_EQ(s.Messages(), QStringList{QStringLiteral("Out of Range")});
             EXPECT_EQ(s.Box("txtHoDeg")->Colour(), BoxColour::Red);
             EXPECT_TRUE(s.Box("txtHoDeg")->LeaveAllowed());
             EXPECT_TRUE(s.Enabled("cmd249"));
         }},
        {"LoCNASR", "the DR latitude (degrees 0 to 90, N or S) and the DR longitude (degrees 0 to 180, W or E); N, N and "
                    "W are the defaults",
         [] {
             Session s(WindowId::Form8);
             EXPECT_EQ(s.ListText("cboDec"), QStringLiteral("N"));
             EXPECT_EQ(s.ListText("cboL"), QStringLiteral("N"));
             EXPECT_EQ(s.ListText("cboLo"), QStringLiteral("W"));
             s.Limit("txtLDeg", QStringLiteral("90"), QStringLiteral("91"));
             s.Limit("txtLoDeg", QStringLiteral("180"), QStringLiteral("181"));
             s.Limit("txtLMin", QStringLiteral("59.9"), QStringLiteral("60"));
             s.Limit("txtLoMin", QStringLiteral("59.9"), QStringLiteral("60"));
         }},
        {"LoCNASR", "A negative Ho (a body just below the horizon, down to -59.9') is typed in the minutes box with a "
                    "leading \"-\", which empties and disables the degrees box",
         [] {
             Session s(WindowId::Form8);
             // A leading "-" in the minutes clears the degrees already typed and disables that
             // box, with no message at all.
             s.Type("txtHoDeg", QStringLiteral("5"));
             s.Type("txtHoMin", QStringLiteral("-59.9"));
             EXPECT_TRUE(s.Box("txtHoDeg")->text().isEmpty());
             EXPECT_FALSE(s.Enabled("txtHoDeg"));
             EXPECT_TRUE(s.Messages().isEmpty());
         }},
        {"LoCNASR", "The time (hhmm, 0000 to 2359)", [] {
             Session s(WindowId::Form8);
             s.Limit("txtTime", QStringLiteral("2359"), QStringLiteral("2360"));
         }},
        {"LoCNASR", "the law of cosines above 88°00', NASR above 75°00', Pub. 229 from 86°00'", [] {
             struct Ho {
                 const char *deg, *min;
                 bool loc, nasr, pub229;
             };
             // The thresholds are checked on both sides. NASR ends above 75°00' and Pub. 229 at
             // 86°00'. The law of cosines stays enabled through 88°00' and is disabled at
             // 88°00.1'. Pub. 249 is enabled in every case.
             for (const Ho& h : {Ho{"75", "0", true, true, true}, Ho{"75", "0.1", true, false, true},
                                 Ho{"85", "59.9", true, false, true}, Ho{"86", "0", true, false, false},
                                 Ho{"88", "0", true, false, false}, Ho{"88", "0.1", false, false, false}}) {
                 // A fresh window for each case, so the buttons enabled by one Ho cannot carry
                 // over to the next.
                 Session s(WindowId::Form8);
                 // The minutes first: at 88 degrees the minutes box is closed.
                 s.Type("txtHoMin", QString::fromLatin1(h.min));
                 s.Type("txtHoDeg", QString::fromLatin1(h.deg));
                 EXPECT_EQ(s.Enabled("cmdLawOfCosines"), h.loc) << h.deg << " " << h.min;
                 EXPECT_EQ(s.Enabled("cmdNASR"), h.nasr) << h.deg << " " << h.min;
                 EXPECT_EQ(s.Enabled("cmd229"), h.pub229) << h.deg << " " << h.min;
                 EXPECT_TRUE(s.Enabled("cmd249"));
             }
         }},
        {"LoCNASR", "(Pub. 249 covers declinations up to 29°)", [] {
             // Beyond the printed volumes the tool still reduces the sight.
             Session s(WindowId::Form8);
             // A declination of 35° lies beyond the 29° of the printed volumes. Pressing Pub. 249
             // still prints a reduction and raises no message.
             EnterSight(s, "30", "0", "35", "40");
             s.Press("cmd249");
             EXPECT_TRUE(s.Messages().isEmpty());
             EXPECT_FALSE(s.Printed().empty());
         }},
        {"LoCNASR", "the assumed longitude the one within 30' of the DR longitude that makes the LHA a whole degree", [] {
             // DR longitudes 10°00.3' to 11°58.3' W against GHA minutes 00.3' to 56.3': the tenths are kept, as
             // Pub. 249 and Pub. 229 keep them.
             for (int loTenths = 3; loTenths < 1200; loTenths += 50) {
                 for (int ghaTenths = 3; ghaTenths < 600; ghaTenths += 73) {
                     // `loTenths` runs past 600, so the degrees step from 10 to 11 and the
                     // remainder becomes the minutes, in tenths.
                     const int loMin = loTenths % 600;
                     m::MethodsControls c;
                     c.txtGHADeg = "40";
                     c.txtGHAMin = std::to_string(ghaTenths / 10) + "." + std::to_string(ghaTenths % 10);
                     c.txtLDeg = "20";
                     c.txtLoDeg = std::to_string(10 + loTenths / 600);
                     c.txtLoMin = std::to_string(loMin / 10) + "." + std::to_string(loMin % 10);
                     m::MethodsVariables v;
                     m::DecimalDegrees(c, v);
                     m::ChooseAssumedPosition(v, 40, ghaTenths / 10.0, 1);
                     // The assumed longitude stays within 0.5° of the DR, with a small tolerance
                     // for floating point. The assumed LHA is a whole degree, and the assumed
                     // latitude is the DR's 20.
                     EXPECT_LE(std::fabs(v.AsmLo - v.Lo), 0.5 + 1e-9) << c.txtLoMin << " " << c.txtGHAMin;
                     EXPECT_DOUBLE_EQ(v.AsmLHA, std::floor(v.AsmLHA));
                     EXPECT_DOUBLE_EQ(v.AsmL, 20);
                 }
             }
         }},
        {"LoCNASR", "when two lie exactly 30' from the DR, the one whose LHA is nearer the actual LHA is taken", [] {
             // DR 0°30.0' W; NASR takes the GHA to whole minutes, 10°00', so either assumed longitude, 0° or 1°,
             // lies 30' from the DR. The typed GHA decides: 9°59.6' gives LHA 9°29.6' (9 is nearer), 10°00.4'
             // gives 9°30.4' (10 is nearer), and an exact half goes to the larger.
             struct Case {
                 const char *ghaDeg, *ghaMin;
                 double asmLHA, asmLo;
             };
             // GHA 9°59.6' takes assumed longitude 1, GHA 10°00.4' takes 0, and the exact 10°00'
             // also takes 0, with LHA 10.
             for (const Case& k : {Case{"9", "59.6", 9, 1}, Case{"10", "0.4", 10, 0}, Case{"10", "0", 10, 0}}) {
                 m::MethodsControls c;
                 c.txtGHADeg = k.ghaDeg;
                 c.txtGHAMin = k.ghaMin;
                 c.txtLoMin = "30.0";
                 m::MethodsVariables v;
                 m::DecimalDegrees(c, v);
                 m::ChooseAssumedPosition(v, 10, 0);
                 EXPECT_DOUBLE_EQ(v.AsmLHA, k.asmLHA) << k.ghaDeg << " " << k.ghaMin;
                 EXPECT_NEAR(v.AsmLo, k.asmLo, 1e-9) << k.ghaDeg << " " << k.ghaMin;
             }
         }},
        {"LoCNASR", "\"Pre-1999/post-2004  Almanac \" (the default)", [] {
             Session s(WindowId::Form8);
             EXPECT_TRUE(s.Ticked("optNATable"));
         }},
        {"LoCNASR", "only when it exceeds 0.25', unless \"Always use DSD\" is ticked (not ticked by default)", [] {
             Session s(WindowId::Form8);
             EXPECT_FALSE(s.Ticked("chkDSD"));
             // The threshold is quoted as 0.25' and matches the constant the methods code holds.
             EXPECT_DOUBLE_EQ(m::kDSDCorrNeeded, 0.25);
         }},
        {"LoCNASR", "the \"Compact\" tables (the default, whole minutes)", [] {
             Session s(WindowId::Form8);
             EXPECT_TRUE(s.Ticked("optCompact"));
         }},
        {"LoCNASR", "the meridian angle t and the declination must be at least 0.5' (Compact) or 0.3' (Original)", [] {
             const QString tCompact = QStringLiteral(
                 "For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'.");
             const QString tOriginal = QStringLiteral(
                 "For Original H.O. 211 without interpolation, meridian angle t must be at least 0.3'.");
             const QString decCompact =
                 QStringLiteral("For Compact H.O. 211 without interpolation, Dec must be at least 0.5'.");
             Session s(WindowId::Form8);
             // Under Compact, GHA 0°00.4' gives the meridian-angle message and 0°00.5' gives none.
             // Switching to Original raises no message of its own. There, 0°00.3' passes and
             // 0°00.2' gives the Original message.
             EnterSight(s, "0", "0.4", "10", "30");
             s.Press("cmd211");
             EXPECT_EQ(s.Messages(), QStringList{tCompact});
             s.ClearMessages();
             s.Type("txtGHAMin", QStringLiteral("0.5"));
             s.Press("cmd211");
             EXPECT_TRUE(s.Messages().isEmpty());
             s.Check("optOriginal");
             EXPECT_TRUE(s.Messages().isEmpty());
             s.Type("txtGHAMin", QStringLiteral("0.3"));
             s.Press("cmd211");
             EXPECT_TRUE(s.Messages().isEmpty());
             s.Type("txtGHAMin", QStringLiteral("0.2"));
             s.Press("cmd211");
             EXPECT_EQ(s.Messages(), QStringList{tOriginal});
             s.ClearMessages();
             s.Check("optCompact");
             s.ClearMessages();
             // Back under Compact, a GHA of 30° moves the meridian angle well clear of its limit,
             // so only the declination of 0°00.4' is refused.
             s.Type("txtGHADeg", QStringLiteral("30"));
             s.Type("txtDecDeg", QStringLiteral("0"));
             s.Type("txtDecMin", QStringLiteral("0.4"));
             s.Press("cmd211");
             EXPECT_EQ(s.Messages(), QStringList{decCompact});
         }},
        {"LoCNASR", "Where K lies between 82° and 98°", [] {
             // Dec 10° N: tan K = tan Dec / cos t, so t 88°13' gives K near 80°, 88°56' near 84°, 91°04' near
             // 96° and 91°47' near 100°.
             struct Case {
                 const char *ghaDeg, *ghaMin;
                 bool weak;
             };
             for (const Case& c : {Case{"88", "13", false}, Case{"88", "56", true}, Case{"91", "4", true},
                                   Case{"91", "47", false}}) {
                 Session s(WindowId::Form8);
                 // An Ho of 1° with a declination of 10° N. Only the GHA changes between cases.
                 // The Sadler box is shown only for the two GHAs whose K falls between 82° and
                 // 98°.
                 EnterSight(s, c.ghaDeg, c.ghaMin, "10", "1");
                 s.Press("cmd211");
                 EXPECT_TRUE(s.Messages().isEmpty()) << c.ghaDeg << " " << c.ghaMin;
                 EXPECT_EQ(s.Control<QWidget>("chkSadler")->isVisible(), c.weak) << c.ghaDeg << " " << c.ghaMin;
             }
         }},
        {"LoCNASR", "delta d alone, from the assumed position (the default)", [] {
             Session s(WindowId::Form8);
             EXPECT_TRUE(s.Ticked("optd"));
         }},
        {"LoCNASR", "may not be 0° or 180°", [] {
             for (const char* gha : {"0", "180", "179", "181"}) {
                 Session s(WindowId::Form8);
                 EnterSight(s, gha, "0", "10", "30");
                 s.Press("cmd208");
                 // GHA 0 and 180 produce the H.O. 208 message, while 179 and 181 do not.
                 const bool refused = std::string(gha) == "0" || std::string(gha) == "180";
                 EXPECT_EQ(s.Messages().contains(QString::fromUtf8(m::kHO208LHAMessage)), refused) << gha;
             }
         }},
        {"LoCNASR", "the \"Pepperday\" version (the default)", [] {
             Session s(WindowId::Form8);
             EXPECT_TRUE(s.Ticked("optPepperday"));
         }},
        {"LoCNASR", "the ten most recent saved sights are kept", [] {
             m::LoCSightStore store = m::MakeLoCSightStore();
             // Eleven sights are saved, the second value running from 1 to 11. Ten rows remain,
             // and the first has Zn 2, so the oldest sight was dropped.
             for (int n = 1; n <= 11; ++n)
                 m::SaveLoCSight(store, {1.0, static_cast<double>(n), 40, 70}, {"", "40", "0", "N", "70", "0", "W"});
             const m::LoCFixList list = m::FixData(store);
             ASSERT_EQ(list.rows.size(), 10u);
             EXPECT_EQ(list.rows.front().Zn, 2);
         }},
        {"LoCNASR", "From the second saved sight on, \"Establish Fix\"", [] {
             m::LoCSightStore store = m::MakeLoCSightStore();
             const m::LoCSaveTexts texts{"", "40", "0", "N", "70", "0", "W"};
             // The first saved sight does not offer the fix, and the second does.
             EXPECT_FALSE(m::SaveLoCSight(store, {1.0, 10, 40, 70}, texts).showFix);
             EXPECT_TRUE(m::SaveLoCSight(store, {1.0, 100, 40, 70}, texts).showFix);
         }},
        {"LoCNASR", "tick two or more and press \"Calculate Fix\"", [] {
             m::LoCSightStore store = m::MakeLoCSightStore();
             const m::LoCSaveTexts texts{"", "40", "0", "N", "70", "0", "W"};
             m::SaveLoCSight(store, {1.0, 10, 40, 70}, texts);
             m::SaveLoCSight(store, {-2.0, 100, 40, 70}, texts);
             const m::LoCFixList list = m::FixData(store);
             Canvas canvas(5715, 6645);
             // One selected sight is refused with the message that two are needed. Two selected
             // sights give no message.
             EXPECT_EQ(m::LoCLeastSquaresFix(list, {true}, canvas).message, sr::kSelectTwoSights);
             EXPECT_EQ(m::LoCLeastSquaresFix(list, {true, true}, canvas).message, "");
         }},
        {"LoCNASR", "rounds the latitude, LHA and declination to five decimals of a degree", [] {
             m::MethodsControls c;
             c.txtGHADeg = "10";
             c.txtGHAMin = "0.1";
             c.txtDecMin = "0.1";
             c.txtLMin = "0.1";
             m::MethodsVariables v;
             // Each 0.1' is 0.1 / 60 = 0.0016667°, kept as 0.00167. Added to 10°, the GHA gives an
             // LHA of 10.00167.
             m::DecimalDegrees(c, v);
             EXPECT_DOUBLE_EQ(v.DecCalc, 0.00167);
             EXPECT_DOUBLE_EQ(v.L, 0.00167);
             EXPECT_DOUBLE_EQ(v.LHA, 10.00167);
         }},
    };
    return rows;
}

/// The text as a reader sees the phrase: line breaks read as blanks (a
/// break inside a tab table stays a break).
std::string Flat(std::string_view source)
{
    std::string out(source);
    // A newline becomes a blank unless the next character is a tab or a newline, or the previous
    // one was a newline. "a\nb" reads "a b", while "a\n\tb" and "a\n\nb" stay as they are. The
    // loop stops one short of the end, so a final newline is kept.
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '\n' && out[i + 1] != '\t' && out[i + 1] != '\n' && (i == 0 || out[i - 1] != '\n'))
            out[i] = ' ';
    }
    return out;
}

TEST(HelpLimitsB, EveryQuotedLimitIsTheToolsOwn)
{
    // Each row's phrase and tool check run in the order listed. SCOPED_TRACE labels any failure
    // with the row's topic and phrase.
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.key) + ": " + row.phrase);
        const std::string text = Flat(core::help::HelpSource(row.key));
        // An empty topic stops the whole test at this row, so later rows are not run. A missing
        // phrase, by contrast, is only an EXPECT, and the row's check still runs.
        ASSERT_FALSE(text.empty()) << "no such topic";
        EXPECT_NE(text.find(row.phrase), std::string::npos) << "the topic no longer says this";
        row.check();
    }
}

} // namespace
