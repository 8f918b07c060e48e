// One press of each window's heaviest button, and the repaint it causes,
// through the real windows: the boxes are filled as a student fills them, the
// button is clicked (or the key typed, in the windows that compute as values
// are typed), then what the press left to repaint is painted, as the event
// loop would. The cases without a press paint the whole window at once (an
// unchanged surface uncovered). What a student waits for must fit in half a
// frame (8 ms of processor time).
//
// Run (Release build, no display needed):
//   QT_QPA_PLATFORM=offscreen build-rel/bench/gui/vellomar_gui_bench [--benchmark_filter=Planner]
// Each case reports the mean, median, spread of 5 repetitions of process
// processor time ("CPU", what counts on a machine shared with other work,
// all threads) and of the interface thread's alone (main_thread_ms); give
// --benchmark_repetitions=N to change that. Instructions per press:
// bench/gui/callgrind.sh CASE (it counts inside PressAndRepaint only). With
// VELLOMAR_SCREENSHOTS set to a folder, each case saves the window as its
// first press left it, to check that the press did what it should. A case
// that cannot run (a control missing, a message box) makes the program fail;
// the test build runs every case once that way (ctest -R gui_bench).

#include "gui/frame/application.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/fonts.h"
#include "gui/frame/locale.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"
#include "gui/tools/noon/form5.h"
#include "gui/tools/planner/form2.h"
#include "gui/tools/sight_reduction/form1.h"
#include "tests/gui/dialog_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using gui::frame::Program;
using gui::frame::WindowId;

namespace {

/// A set-up step that could not be done (a control missing, a box that kept
/// the focus): the case is reported as an error, not timed.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program with its main window and one tool window driven as the
/// tests drive it; every message box is closed and recorded.
class Session {
public:
    test::DialogCatcher catcher;
    Program program{[] {}};

    /// Opens a window beside the main window and makes it the one driven.
    void Open(WindowId id)
    {
        program.Show(id);
        Use(id);
    }
    /// Makes an open window the one driven, active as after a click on it.
    void Use(WindowId id)
    {
        window_ = &program.Window(id);
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_))
            throw Failure("the window did not become active");
    }
    gui::frame::ToolWindow& Window() const { return *window_; }

    template <class T>
    T* Control(const char* name) const
    {
        T* control = window_->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            throw Failure(std::string("no control ") + name);
        return control;
    }

    /// Clicks into the box, selects its text and types over it.
    void Type(const char* name, const char* text)
    {
        auto* box = Control<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            throw Failure(std::string("the focus did not go to ") + name);
        box->selectAll();
        if (!*text && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        for (const char* c = text; *c; ++c)
            QTest::keyClick(box, *c);
    }
    void TypeAll(std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        for (const auto& [name, text] : boxes)
            Type(name, text);
    }
    /// One key where the caret stands in the focused box, then the events it queued.
    /// Clicks into the box and types at its end, each key followed by the
    /// events it queued (as the boxes that convert at every key are tested).
    void Keys(const char* name, const char* keys)
    {
        auto* box = Control<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            throw Failure(std::string("the focus did not go to ") + name);
        box->end(false);
        for (const char* c = keys; *c; ++c)
            Key(name, *c);
    }
    /// Empties the box: everything selected, Backspace.
    void Empty(const char* name)
    {
        auto* box = Control<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        Key(name, Qt::Key_Backspace);
    }
    void Key(const char* name, Qt::Key key)
    {
        QTest::keyClick(Control<QLineEdit>(name), key);
        QCoreApplication::processEvents();
    }
    void Key(const char* name, char key)
    {
        QTest::keyClick(Control<QLineEdit>(name), key);
        QCoreApplication::processEvents();
    }
    void Choose(const char* name, const char* text)
    {
        auto* list = Control<QComboBox>(name);
        const int index = list->findText(QString::fromUtf8(text));
        if (index < 0)
            throw Failure(std::string(name) + " has no entry " + text);
        list->setCurrentIndex(index);
    }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    /// Clicks an option button or a check box on its round or square box.
    void Select(const char* name)
    {
        auto* button = Control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    bool Checked(const char* name) const { return Control<QAbstractButton>(name)->isChecked(); }

private:
    gui::frame::ToolWindow* window_ = nullptr;
};

using Step = std::function<void(Session&)>;

struct Case {
    std::string name;
    WindowId window;
    Step fill;           ///< once: the boxes filled, the earlier buttons pressed
    Step press;          ///< timed: the press (nothing for a repaint alone)
    Step reset = {};     ///< untimed, before each press: brings back the state the press needs
    std::optional<WindowId> painted = {};  ///< the window the press draws on, when not the one driven
    std::function<void(Program&)> beforeOpening = {};
    Step beforeCounting = {};  ///< once, after the first press (not counted): where the counted ones start
};

} // namespace

/// Paints now what is waiting to be repainted, as the event loop does when
/// it comes back (a click has mostly done it already): the changes of the
/// surfaces are shown, then the windows painted where they changed.
void RepaintWhatChanged()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

/// The timed work: one press and the repaint it causes, or, for a case
/// without a press, a synchronous paint of the whole window. Not inlined, so
/// that callgrind can count inside it alone (--toggle-collect=*PressAndRepaint*).
[[gnu::noinline]] void PressAndRepaint(Session& session, const Step& press, QWidget& painted)
{
    if (press) {
        press(session);
        RepaintWhatChanged();
    } else {
        painted.repaint();
    }
}

namespace {

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// A case that could not run: the program ends with a failure.
bool anyFailed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    anyFailed = true;
    state.SkipWithError(why.c_str());
}

void Run(benchmark::State& state, const Case& c)
{
    Session session;
    QWidget* painted = nullptr;
    try {
        session.program.Show(WindowId::Form3);
        if (c.beforeOpening)
            c.beforeOpening(session.program);
        session.Open(c.window);
        c.fill(session);
        painted = c.painted ? &session.program.Window(*c.painted) : &session.Window();
        // One press before the timing: it must compute without a message,
        // and what is made once (fonts, glyph caches) is made.
        if (c.reset)
            c.reset(session);
        const int beeps = session.catcher.Beeps();
        if (c.press)
            c.press(session);
        painted->repaint();
        RepaintWhatChanged();
        if (session.catcher.Beeps() != beeps)
            throw Failure("the press was refused with a beep");
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            painted->grab().save(QDir(folder).filePath(QString::fromStdString(c.name).replace('/', '-') + ".png"));
        if (c.beforeCounting)
            c.beforeCounting(session);
    } catch (const Failure& failure) {
        Fail(state, failure.what());
        return;
    }
    if (!session.catcher.Texts().isEmpty()) {
        const std::string said = session.catcher.Texts().join(QStringLiteral(" | ")).toStdString();
        Fail(state, "a message box: " + said);
        return;
    }
    double mainThreadSeconds = 0;
    double slowestSeconds = 0;
    for (auto _ : state) {
        if (c.reset) {
            state.PauseTiming();
            c.reset(session);
            RepaintWhatChanged();
            state.ResumeTiming();
        }
        const double before = ThreadCpuSeconds();
        PressAndRepaint(session, c.press, *painted);
        const double press = ThreadCpuSeconds() - before;
        mainThreadSeconds += press;
        slowestSeconds = std::max(slowestSeconds, press);
    }
    // The toolkit hands some image work to its pool of threads: the process
    // time counts them, this is the interface thread's (what the student
    // waits for; callgrind counts this thread only). The mean hides one slow
    // press among many: the slowest is shown beside it.
    state.counters["main_thread_ms"] = benchmark::Counter(mainThreadSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["slowest_press_ms"] = benchmark::Counter(slowestSeconds * 1e3);
    if (!session.catcher.Texts().isEmpty())
        Fail(state, "a press in the timed loop gave a message");
}

// ---- The sight-taking tools --------------------------------------------------------

void PlannerDate(Program& program) { program.Get<gui::tools::planner::Form2>(WindowId::Form2).SetToday(QDate(2024, 5, 17)); }

/// The home port, 41°05.3'N 71°30.0'W, on 13 May 2024 with daylight saving,
/// the twilight table printed and 2030 typed: an evening in twilight with
/// many bodies above the horizon.
void PlannerEvening(Session& s)
{
    s.TypeAll({{"txtLDeg", "41"}, {"txtLMin", "5.3"}, {"txtLoDeg", "71"}, {"txtLoMin", "30"}});
    s.Select("chkDST");
    s.Choose("cboDay", "13");
    s.Click("cmdTwilights");
    s.Type("txtTime", "2030");
}

/// The evening's chart in the given view, with the names and the helper stars.
Step PlannerChart(const char* view)
{
    return [view](Session& s) {
        PlannerEvening(s);
        s.Click("CmdView");
        s.Select(view);
        s.Select("chkNames");
        s.Select("chkHelper");
    };
}

/// Turns the chart to face the other way (north or south): a full redraw.
void FaceTheOtherWay(Session& s) { s.Select(s.Checked("optN") ? "optS" : "optN"); }

/// The polar chart seen the other way (Overhead or Star Finder).
void TurnTheView(Session& s) { s.Select(s.Checked("optOverhead") ? "optStarFinder" : "optOverhead"); }

/// The names beside the dots shown or taken away.
void ToggleNames(Session& s) { s.Select("chkNames"); }

void SightReductionDate(Program& program)
{
    program.Get<gui::tools::sight_reduction::Form1>(WindowId::Form1).SetToday(QDate(2024, 5, 10));
}

/// A Sun sight of 21 June from 41°12.3'N 70°05.6'W.
void SunSight(Session& s)
{
    s.Choose("cboDay", "21");
    s.Choose("cboMonth", "Jun");
    s.TypeAll({{"txtTime", "111530"}, {"txtLDeg", "41"}, {"txtLMin", "12.3"}, {"txtLoDeg", "70"},
               {"txtLoMin", "05.6"}, {"txtHsDeg", "64"}, {"txtHsMin", "24.6"}, {"txtHE", "9"}});
}

/// Two star sights of 14 March 2024 from 40°N 70°W, a few miles off the
/// computed altitudes, reduced and saved.
void TwoSavedStarSights(Session& s)
{
    s.Choose("cboDay", "14");
    s.Choose("cboMonth", "Mar");
    const char* const sights[][4] = {{"Sirius", "190000", "33", "21.6"}, {"Capella", "191000", "70", "12.2"}};
    for (const auto& [star, time, hsDeg, hsMin] : sights) {
        s.Choose("cboBody", star);
        s.TypeAll({{"txtTime", time}, {"txtLDeg", "40"}, {"txtLMin", "00.0"}, {"txtLoDeg", "70"},
                   {"txtLoMin", "00.0"}, {"txtHE", "10"}, {"txtHsDeg", hsDeg}, {"txtHsMin", hsMin}});
        s.Click("cmdReduce");
        s.Click("cmdSave");
    }
}

void NoonDate(Program& program) { program.Get<gui::tools::noon::Form5>(WindowId::Form5).SetToday(QDate(2024, 3, 15)); }

/// The zone time of LAN at 70°W, and a lower-limb sight of 45° facing south.
void NoonSight(Session& s)
{
    s.TypeAll({{"txtLoDeg", "70"}, {"txtLoMin", "0"}});
    s.Click("cmdLAN");
    s.Select("optAzS");
    s.TypeAll({{"txtHsDeg", "45"}, {"txtHsMin", "0"}, {"txtHE", "10"}});
}

// ---- The methods workbench ----------------------------------------------------------

/// GHA, Dec and Ho in whole and decimal parts, the DR as given.
void MethodsSight(Session& s, std::initializer_list<std::pair<const char*, const char*>> boxes,
                  const char* latName = "N", const char* loName = "W")
{
    s.TypeAll(boxes);
    s.Choose("cboDec", "N");
    s.Choose("cboL", latName);
    s.Choose("cboLo", loName);
}

/// GHA 30°, Dec 20°N, Ho 57°20.0', L 40°N: the law-of-cosines worked example.
void LawOfCosinesSight(Session& s)
{
    MethodsSight(s, {{"txtGHADeg", "30"}, {"txtDecDeg", "20"}, {"txtHoDeg", "57"}, {"txtHoMin", "20.0"},
                     {"txtLDeg", "40"}});
}

/// The worked sight of the published tables' examples (Pub. 249, H.O. 214).
void TableSight(Session& s)
{
    MethodsSight(s, {{"txtGHADeg", "100"}, {"txtGHAMin", "20.4"}, {"txtDecDeg", "15"}, {"txtDecMin", "24"},
                     {"txtHoDeg", "55"}, {"txtHoMin", "42.3"}, {"txtLDeg", "41"}, {"txtLMin", "45"},
                     {"txtLoDeg", "75"}, {"txtLoMin", "10"}});
}

/// Three law-of-cosines sights from 40°N 70°W saved for the fix.
void ThreeSavedSights(Session& s)
{
    MethodsSight(s, {{"txtGHADeg", "100"}, {"txtDecDeg", "30"}, {"txtHoDeg", "63"}, {"txtHoMin", "30.0"},
                     {"txtLDeg", "40"}, {"txtLoDeg", "70"}});
    s.Click("cmdLawOfCosines");
    s.Click("cmdSave");
    MethodsSight(s, {{"txtGHADeg", "70"}, {"txtDecDeg", "60"}, {"txtHoDeg", "69"}, {"txtHoMin", "54.0"}});
    s.Click("cmdLawOfCosines");
    s.Click("cmdSave");
    s.Type("txtHoMin", "-6");
    MethodsSight(s, {{"txtGHADeg", "340"}, {"txtDecDeg", "0"}});
    s.Click("cmdLawOfCosines");
    s.Click("cmdSave");
}

/// A text no press has printed before: "Station 1", "Station 2" ...
std::string NewName()
{
    static int count = 0;
    return "Station " + std::to_string(++count);
}

/// Measures as many new texts as the store of measured texts keeps, twice
/// over, in the font that `printed` was printed in, so that the store of that
/// font is full to its bound, whatever it held before: a store that makes
/// room one text at a time holds the new texts after the first pass; one that
/// empties itself when full has done so in the first pass and fills up again
/// in the second.
void FillTextMeasureStore(Session& s, const char* printed)
{
    const core::frame::Canvas& record = s.Control<gui::frame::CanvasWidget>("canvas")->Record();
    const auto texts = record.Texts();
    const auto found = std::find_if(texts.begin(), texts.end(), [printed](const core::frame::CanvasText& t) {
        return t.text.find(printed) != std::string::npos;
    });
    if (found == texts.end())
        throw Failure(std::string("nothing printed ") + printed);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < gui::frame::CanvasWidget::kMeasuredTextsKept; ++i)
            record.Metrics().TextWidthTwips(found->font, "Filler " + std::to_string(i));
}

Step Press(const char* button)
{
    return [button](Session& s) { s.Click(button); };
}

std::vector<Case> Cases()
{
    using W = WindowId;
    std::vector<Case> cases;
    const auto add = [&cases](Case c) { cases.push_back(std::move(c)); };

    // The Sight Planner.
    add({"Planner/ListVisibleBodies", W::Form2, PlannerEvening, Press("CmdVisible"), {}, {}, PlannerDate});
    add({"Planner/Twilights", W::Form2, PlannerEvening, Press("cmdTwilights"), {}, {}, PlannerDate});
    add({"Planner/StarFinderData", W::Form2, PlannerEvening, Press("cmdData"), {}, {}, PlannerDate});
    add({"Planner/ViewVisibleBodies", W::Form2, PlannerEvening, Press("CmdView"), {}, {}, PlannerDate});
    add({"Planner/OverheadChartRedraw", W::Form2, PlannerChart("optOverhead"), FaceTheOtherWay, {}, {}, PlannerDate});
    add({"Planner/StarFinderChartRedraw", W::Form2, PlannerChart("optStarFinder"), FaceTheOtherWay, {}, {},
         PlannerDate});
    add({"Planner/HorizonChartRedraw", W::Form2, PlannerChart("optHorizon"), FaceTheOtherWay, {}, {}, PlannerDate});
    add({"Planner/ViewOption", W::Form2, PlannerChart("optOverhead"), TurnTheView, {}, {}, PlannerDate});
    add({"Planner/NamesCheckBox", W::Form2, PlannerChart("optOverhead"), ToggleNames, {}, {}, PlannerDate});
    add({"Planner/HorizonNamesCheckBox", W::Form2, PlannerChart("optHorizon"), ToggleNames, {}, {}, PlannerDate});
    add({"Planner/TemplateRotationStep", W::Form2,
         [](Session& s) {
             PlannerEvening(s);
             s.Click("CmdView");
             s.Select("optTwo");
         },
         [](Session& s) {
             auto* cw = s.Control<QPushButton>("cmdCW");
             QTest::mousePress(cw, Qt::LeftButton);
             QTest::mouseRelease(cw, Qt::LeftButton);
         },
         {}, {}, PlannerDate});
    add({"Planner/RepaintListsUnchanged", W::Form2,
         [](Session& s) {
             PlannerEvening(s);
             s.Click("CmdVisible");
         },
         {}, {}, {}, PlannerDate});
    add({"Planner/RepaintChartUnchanged", W::Form2, PlannerChart("optOverhead"), {}, {}, {}, PlannerDate});

    // Sight reduction, its fix and meridian diagram.
    add({"SightReduction/ReduceSunSight", W::Form1, SunSight, Press("cmdReduce"), {}, {}, SightReductionDate});
    add({"SightReduction/ReducePolarisLatitude", W::Form1,
         [](Session& s) {
             SunSight(s);
             s.Choose("cboBody", "Polaris");
             s.TypeAll({{"txtTime", "203000"}, {"txtHsDeg", "41"}});
         },
         Press("cmdReduce"), {}, {}, SightReductionDate});
    add({"EstablishFix/Fix", W::Form1,
         [](Session& s) {
             TwoSavedStarSights(s);
             s.Click("cmdFix");
             s.Use(W::Form4);
             s.Select("Check1");
             s.Select("Check2");
         },
         Press("cmdFix"), {}, {}, SightReductionDate});
    add({"MeridianDiagram/CircleOrEllipse", W::Form1,
         [](Session& s) {
             SunSight(s);
             s.Click("cmdReduce");
             s.Click("cmdMerDiag");
             s.Use(W::Form22);
         },
         [](Session& s) { s.Select(s.Checked("optCircle") ? "optEllipse" : "optCircle"); }, {}, {},
         SightReductionDate});

    // Noon sight and the almanac-table tools.
    add({"NoonSight/NoonSight", W::Form5, NoonSight, Press("cmdNoonSight"), {}, {}, NoonDate});
    const auto fiveSights = [](Session& s) {
        const char* const rows[][3] = {{"120000", "30", "10.0"}, {"120100", "30", "20.0"}, {"120200", "30", "31.0"},
                                       {"120300", "30", "38.0"}, {"120400", "30", "50.0"}};
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            s.Type(("txtTime(" + n + ")").c_str(), rows[i][0]);
            s.Type(("txtHsDeg(" + n + ")").c_str(), rows[i][1]);
            s.Type(("txtHsMin(" + n + ")").c_str(), rows[i][2]);
        }
    };
    add({"SightAveraging/Average", W::Form9,
         [fiveSights](Session& s) {
             fiveSights(s);
             s.Click("cmdAnalyze");
         },
         Press("cmdCalculate")});
    add({"ArcTime/Convert", W::Form10,
         [](Session& s) {
             s.TypeAll({{"txtDeg", "245"}, {"txtLoDeg", "80"}, {"txtLoMin", "00.0"}, {"txtTime2", "000000"}});
         },
         Press("cmdConvert")});
    // Recomputes at every key: the last digit of the seconds typed again.
    add({"IncrementsCorrections/TypeSeconds", W::Form19,
         [](Session& s) {
             s.Select("optSunPlanets");
             s.TypeAll({{"txtUTm", "10"}, {"txtUTs", "30"}, {"txtvd", "2.0"}});
             s.Type("txtUTs", "30");
         },
         [](Session& s) { s.Key("txtUTs", '0'); }, [](Session& s) { s.Key("txtUTs", Qt::Key_Backspace); }});

    // The methods workbench: one case per method.
    add({"Methods/LawOfCosines", W::Form8, LawOfCosinesSight, Press("cmdLawOfCosines")});
    add({"Methods/NASR", W::Form8, LawOfCosinesSight, Press("cmdNASR")});
    add({"Methods/Pub249", W::Form8, TableSight, Press("cmd249")});
    add({"Methods/Pub229", W::Form8,
         [](Session& s) {
             MethodsSight(s, {{"txtGHADeg", "29"}, {"txtGHAMin", "14.6"}, {"txtDecDeg", "36"}, {"txtDecMin", "31"},
                              {"txtHoDeg", "82"}, {"txtHoMin", "10"}, {"txtLDeg", "40"}, {"txtLMin", "10"},
                              {"txtLoDeg", "20"}, {"txtLoMin", "0"}});
         },
         Press("cmd229")});
    const auto weakZoneSight = [](Session& s) {
        MethodsSight(s, {{"txtGHADeg", "88"}, {"txtGHAMin", "0"}, {"txtDecDeg", "20"}, {"txtHoDeg", "14"},
                         {"txtHoMin", "15"}, {"txtLDeg", "40"}});
    };
    add({"Methods/HO211", W::Form8, weakZoneSight, Press("cmd211")});
    // The tick offered in the weak zone of K; unticking (untimed) goes back to H.O. 211.
    add({"Methods/Sadler", W::Form8,
         [weakZoneSight](Session& s) {
             weakZoneSight(s);
             s.Click("cmd211");
         },
         [](Session& s) { s.Select("chkSadler"); },
         [](Session& s) {
             if (s.Checked("chkSadler"))
                 s.Select("chkSadler");
         }});
    add({"Methods/HO208", W::Form8,
         [](Session& s) {
             MethodsSight(s, {{"txtGHADeg", "30"}, {"txtGHAMin", "0"}, {"txtDecDeg", "20"}, {"txtHoDeg", "50"},
                              {"txtHoMin", "0"}, {"txtLDeg", "0"}, {"txtLMin", "20"}},
                          "S");
         },
         Press("cmd208")});
    add({"Methods/HO214", W::Form8, TableSight, Press("cmd214")});
    add({"Methods/STable", W::Form8,
         [](Session& s) {
             MethodsSight(s, {{"txtGHADeg", "30"}, {"txtGHAMin", "0"}, {"txtDecDeg", "20"}, {"txtHoDeg", "57"},
                              {"txtHoMin", "20"}, {"txtLDeg", "40"}});
         },
         Press("cmdSTable")});
    add({"LoCFix/Fix", W::Form8,
         [](Session& s) {
             ThreeSavedSights(s);
             s.Click("cmdFix");
             s.Use(W::Form11);
             s.Select("Check2");
             s.Select("Check3");
         },
         Press("cmdFix")});

    // The sailings.
    const auto greatCircle = [](Session& s) {
        s.Select("optGreatCircle");
        s.TypeAll({{"txtL1Deg", "30"}, {"txtL1Min", "0"}, {"txtLo1Deg", "142"}, {"txtLo1Min", "0"}});
        s.Choose("cboL1", "N");
        s.Choose("cboLo1", "E");
        s.TypeAll({{"txtL2Deg", "35"}, {"txtL2Min", "0"}, {"txtLo2Deg", "121"}, {"txtLo2Min", "0"}});
        s.Choose("cboL2", "N");
        s.Choose("cboLo2", "W");
    };
    // The route's points: one press per Calculate, which (untimed) gives the button back.
    add({"Sailings/PointsOnRoute", W::Form12, greatCircle, Press("cmdPoints"),
         [](Session& s) {
             s.Use(W::Form12);
             s.Click("cmdCalculate");
         },
         W::frmPointsOnGCR});
    add({"PointsOnGreatCircle/PointLatitude", W::Form12,
         [greatCircle](Session& s) {
             greatCircle(s);
             s.Click("cmdCalculate");
             s.Click("cmdPoints");
             s.Use(W::frmPointsOnGCR);
             s.Type("txtLoPointDeg", "180");
         },
         Press("cmdWaypoint")});

    // Piloting.
    add({"Bearings/DistanceOffTwoBearings", W::Form21,
         [](Session& s) {
             s.TypeAll({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtTime1", "1000"}, {"txtTime2", "1030"},
                        {"txtSpeed", "10"}});
         },
         Press("cmdCalculateD")});
    add({"MoBoard/TypeA", W::Form20,
         [](Session& s) {
             s.TypeAll({{"txtTime1", "1000"}, {"txtTime2", "1006"}, {"txtBearing1", "15"}, {"txtBearing2", "25"},
                        {"txtRange1", "5"}, {"txtRange2", "4"}});
         },
         Press("cmdCalculate")});
    add({"CourseToSteer/Calculate", W::Form13,
         [](Session& s) { s.TypeAll({{"txtDC", "0"}, {"txtCS", "6"}, {"txtSet", "90"}, {"txtDrift", "3"}}); },
         Press("cmdCalculate")});

    // Tides and currents.
    const auto tide = [](Session& s) {
        s.TypeAll({{"txtDesTime", "0700"}, {"txtTimeHigh", "0412"}, {"txtHtHigh", "5.6"}, {"txtTimeLow", "1030"},
                   {"txtHtLow", "0.4"}, {"txtLocation", "Pier 7"}});
    };
    add({"HeightOfTide/Calculate", W::Form23, tide, Press("cmdTides")});
    // Each press prints a station name never printed before, and the store
    // of measured texts is full to its bound as the counted presses begin
    // (after the first press, which is not counted): from the first counted
    // press on, each new text must find room past the bound, and no press may
    // cost more for that.
    add({"HeightOfTide/NewNamesAcrossTheMeasureBound", W::Form23,
         [tide](Session& s) {
             tide(s);
             s.Click("cmdTides");
         },
         Press("cmdTides"), [](Session& s) { s.Type("txtLocation", NewName().c_str()); }, {}, {},
         [](Session& s) { FillTextMeasureStore(s, "Station "); }});
    add({"TidalCurrent/Calculate", W::Form24,
         [](Session& s) {
             s.TypeAll({{"txtDesTime", "1400"}, {"txtTimeSlackBeforeEbb", "1300"}, {"txtTimeFlood", "1600"},
                        {"txtVelFlood", "2.0"}, {"txtSetFlood", "45"}});
         },
         Press("cmdCurrents")});
    add({"VerticalClearances/Calculate", W::Form23,
         [tide](Session& s) {
             tide(s);
             s.Click("cmdTides");
             s.Click("cmdVertical");
             s.Use(W::Form25);
             s.TypeAll({{"txtCH", "65"}, {"txtMTR", "4.5"}, {"txtMTL", "2.3"}, {"txtBH", "55"}, {"txtCD", "12"},
                        {"txtDraft", "4.5"}});
         },
         Press("cmdCalcVert")});

    // The calculators.
    add({"Distances/SeaHorizonToTop", W::Form14,
         [](Session& s) {
             s.Select("optVertSeaTop");
             s.TypeAll({{"txtHE", "10"}, {"txtHO", "200"}, {"txtHsDeg", "0"}, {"txtHsMin", "30"}});
         },
         Press("cmdCalculate")});
    add({"NavigationMath/Convert", W::Form15, [](Session& s) { s.TypeAll({{"txtHsDeg", "1"}, {"txtTime", "013000"}}); },
         Press("cmdConvert")});
    add({"SpeedTimeDistance/Time", W::Form16, [](Session& s) { s.TypeAll({{"txtDistance", "100"}, {"txtSpeed", "6"}}); },
         Press("cmdTime")});
    add({"TVMDC/TypeTrue", W::Form17,
         [](Session& s) {
             s.Keys("txtVariation", "5");
             s.Keys("txtDeviation", "2");
             s.Control<QComboBox>("cboD")->setCurrentIndex(1);
             s.Empty("txtTrue");
             s.Keys("txtTrue", "12");
         },
         [](Session& s) { s.Key("txtTrue", '3'); }, [](Session& s) { s.Key("txtTrue", Qt::Key_Backspace); }});
    add({"LengthOfDegree/TypeLatitude", W::Form18, [](Session& s) { s.Type("txtLDeg", "45"); },
         [](Session& s) { s.Key("txtLDeg", '5'); }, [](Session& s) { s.Key("txtLDeg", Qt::Key_Backspace); }});

    // The frame: favourite places and help.
    add({"FavoritePlaces/UseLocation", W::Form7,
         [](Session& s) {
             s.Control<QLineEdit>("txtNewName")->setText(QStringLiteral("Home Port"));
             s.TypeAll({{"txtLDeg", "41"}, {"txtLMin", "5.3"}, {"txtLoDeg", "71"}, {"txtLoMin", "30"}});
             s.Click("cmdAddLocation");
             s.Control<QListWidget>("lstFavorites")->setCurrentRow(0);
         },
         Press("cmdUse")});
    add({"Help/SightReductionTopic", W::Form6, [](Session&) {}, Press("cmdHelpSRF"), Press("cmdHelpGeneral")});
    return cases;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform cannot raise a window; every Show says so.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String("This plugin does not support raise()"))
            qt_message_output(type, context, message);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::frame::Application app(argc, argv);
    // As the program starts: the ending rule is the program's, the faces
    // substituted, the locale's decimal separator read.
    QApplication::setQuitOnLastWindowClosed(false);
    gui::frame::InstallFontSubstitutes();
    gui::frame::UseLocaleDecimalSeparator(QLocale::system());
    // The favourites window reads and writes its file in the working folder.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 1;

    // A fixed number of presses per case (for counting instructions), else
    // as many as benchmark's timing wants.
    const int iterations = std::atoi(qgetenv("VELLOMAR_BENCH_ITERATIONS").constData());
    static const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        auto* b = benchmark::RegisterBenchmark(c.name.c_str(), [&c](benchmark::State& state) { Run(state, c); });
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
        if (iterations > 0)
            b->Iterations(iterations);
    }

    // Five repetitions with their median, unless the command line says otherwise.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=" + std::string(iterations > 0 ? "1" : "5");
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyFailed ? 1 : 0;
}
