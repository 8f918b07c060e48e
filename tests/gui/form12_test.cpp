// "The Sailings" and "Points on Great Circle Route" driven as a student drives
// them: options clicked, keys typed into the boxes, Calculate, the clear
// buttons and the route list.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/sailings/form12.h"
#include "gui/tools/sailings/points_on_gcr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::sailings::Form12;
using gui::tools::sailings::frmPointsOnGCR;

// The one dialog text that every range check raises here; tests compare catcher.Texts() to a
// one-item list of it, so a second dialog or any other wording fails the comparison.
const QString kOutOfRange = QStringLiteral("Out of Range");

/// The window opened with the main window beside it, so that closing it does
/// not end the program.
struct Form12Fixture : ::testing::Test {
    Program program{[] {}};
    Form12* form = nullptr;
    // Collects the texts of the dialogs raised during a test. Tests call Clear() between steps, so
    // each expectation sees only the dialogs raised since the last clear.
    test::DialogCatcher catcher;

    // Form3 is shown before Form12 so that the main window already exists. Form12 is then fetched
    // by its id and made the active window, because Type clicks into a box and needs the keyboard
    // focus to land there.
    void SetUp() override
    {
        program.Show(WindowId::Form3);
        program.Show(WindowId::Form12);
        form = &program.Get<Form12>(WindowId::Form12);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    /// Brings the sailings window to the front again (after the route window).
    void Activate()
    {
        // An ASSERT in this void helper returns from Activate only, not from the calling test, so
        // a failed activation is recorded and the test goes on.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Looks the control up by object name in the given window, or in the sailings window when none
    // is given. A missing name is reported with that name and null is returned to the caller.
    template <class T>
    T* Control(const char* name, const QWidget* window = nullptr) const
    {
        T* control = (window ? window : form)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    FieldWidget* Box(const char* name) const { return Control<FieldWidget>(name); }
    QComboBox* List(const char* name) const { return Control<QComboBox>(name); }
    // Uses isHidden rather than isVisible. That reads the control's own hidden flag, so the answer
    // does not depend on whether its parent frame or window is on screen.
    bool Shown(const char* name) const { return !Control<QWidget>(name)->isHidden(); }

    // Sends a real press and release 6 pixels from the left edge at half height, so the option's
    // own click handling runs as it does for a student.
    void Select(const char* name)
    {
        auto* option = Control<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void Tick(const char* name)
    {
        auto* box = Control<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // findText returns -1 for a text the list lacks, and setCurrentIndex(-1) then leaves the list
    // with no selection. No mouse is used, so only the list's index-change signals fire.
    void Choose(const char* name, const char* text)
    {
        QComboBox* list = List(name);
        list->setCurrentIndex(list->findText(QString::fromLatin1(text)));
    }
    // The window argument defaults to the sailings window; passing &route presses a button in the
    // route window instead.
    void Click(const char* name, const QWidget* window = nullptr)
    {
        QTest::mouseClick(Control<QPushButton>(name, window), Qt::LeftButton);
    }

    /// Clicks into the box, selects its text and types over it ("" empties
    /// it). False when the click could not bring the focus.
    bool Type(const char* name, const QString& text)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        // The click does not take the focus when the box is disabled, or when another box holds
        // the focus because its value is out of range. The caller then gets false, and its
        // ASSERT_TRUE stops there.
        if (QApplication::focusWidget() != box)
            return false;
        // All the text is selected first, so the typed keys replace the old value instead of
        // adding to it.
        box->selectAll();
        // With everything selected, one Backspace deletes the whole value through a key event, so
        // the box's edit handling runs just as it does for typed text.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        return true;
    }

    /// Types a position into the L1 or L2 row: "1" or "2".
    void Position(const char* row, const char* latDeg, const char* latMin, const char* ns, const char* loDeg,
                  const char* loMin, const char* ew)
    {
        // The row string builds the control names, for example "1" gives txtL1Deg, cboL1,
        // txtLo1Deg and cboLo1.
        const std::string r(row);
        ASSERT_TRUE(Type(("txtL" + r + "Deg").c_str(), QString::fromLatin1(latDeg)));
        // A null latMin skips the minutes box. At 90° of latitude that box is locked, so Type
        // could not focus it and would fail.
        if (latMin) {  // none at a pole, whose minutes box is locked
            ASSERT_TRUE(Type(("txtL" + r + "Min").c_str(), QString::fromLatin1(latMin)));
        }
        Choose(("cboL" + r).c_str(), ns);
        ASSERT_TRUE(Type(("txtLo" + r + "Deg").c_str(), QString::fromLatin1(loDeg)));
        ASSERT_TRUE(Type(("txtLo" + r + "Min").c_str(), QString::fromLatin1(loMin)));
        Choose(("cboLo" + r).c_str(), ew);
    }

    /// Great Circle, Destination L and Lo from 40°00.0'N 30°00.0'W, calculated.
    void GreatCircleDestination(const char* course, const char* distance)
    {
        // Great Circle is selected before optL2Lo2GC, because the great-circle destination option
        // is only offered in that sailing.
        Select("optGreatCircle");
        Select("optL2Lo2GC");
        Position("1", "40", "0", "N", "30", "0", "W");
        ASSERT_TRUE(Type("txtCourse", course));
        ASSERT_TRUE(Type("txtDist", distance));
        Click("cmdCalculate");
    }

    std::vector<std::string> Printed(const QWidget* window = nullptr) const
    {
        std::vector<std::string> lines;
        // Copies only the text of each line in the canvas record of the given window, or of the
        // sailings window, in the order the record holds them.
        for (const auto& line : Control<gui::frame::CanvasWidget>("canvas", window)->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }

    /// With VELLOMAR_SCREENSHOTS set to a folder, the window's picture there.
    static void Shoot(QWidget* window, const char* fileName)
    {
        // An unset or empty variable takes no picture, so the tests run the same without a folder.
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(QString::fromLatin1(fileName)));
    }

    /// Whether any printed line holds the text.
    bool PrintedHas(const std::string& text, const QWidget* window = nullptr) const
    {
        // A substring match over every printed line, so expected texts can leave out the padding
        // around a value.
        for (const auto& line : Printed(window))
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(Form12Fixture, OpensInMidLatitudeCourseAndDistance)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("The Sailings"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    // These three options are the defaults: mid-latitude sailing, course and distance, and the
    // option named optICD.
    for (const char* name : {"optMidLat", "optCD", "optICD"})
        EXPECT_TRUE(Control<QRadioButton>(name)->isChecked()) << name;
    for (const char* name : {"txtL1Deg", "txtLo1Deg", "txtL2Deg", "txtLo2Deg", "chkML", "txtMLDeg", "cboMLmin",
                             "cmdCalculate", "cmdClearAll", "cmdClearSwap", "cmdPrint", "lblL1", "lblL2"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"txtCourse", "txtDist", "txtSpeed", "txtTimeh", "txtLog1", "txtTime1", "Shape1",
                             "cmdPoints", "chkDriftAngle", "txtFix1LD", "lblDRL", "lblFixL", "frameCalculateGC",
                             "lblInitial", "lblor", "lblor2"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_FALSE(Control<QPushButton>("cmdPoints")->isEnabled());
    EXPECT_EQ(List("cboL1")->currentText(), QStringLiteral("N"));
    EXPECT_EQ(List("cboLo2")->currentText(), QStringLiteral("W"));
    // An index of -1 means the mid-latitude minutes list opens with nothing chosen.
    EXPECT_EQ(List("cboMLmin")->currentIndex(), -1);
    // The two leading spaces are part of the option's text and are compared exactly.
    EXPECT_EQ(Control<QRadioButton>("optAccurateRhumb")->text(), QStringLiteral("  Accurate Rhumb Line"));
}

TEST_F(Form12Fixture, LatitudeLimitsFollowTheSailing)
{
    // Mercator accepts a latitude of 86°. Switching to mid-latitude sailing then checks the same
    // typed value against the new limit, which raises the dialog and turns the box red but keeps
    // the text.
    Select("optMercator");
    ASSERT_TRUE(Type("txtL1Deg", "86"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_EQ(Box("txtL1Deg")->Colour(), BoxColour::Normal);
    Select("optMidLat");
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    EXPECT_EQ(Box("txtL1Deg")->Colour(), BoxColour::Red);
    EXPECT_EQ(Box("txtL1Deg")->text(), QStringLiteral("86"));  // the typed values stay
    catcher.Clear();

    // 84 deg 59.9' is a valid latitude in mid-latitude sailing.
    ASSERT_TRUE(Type("txtL1Deg", "84"));
    ASSERT_TRUE(Type("txtL1Min", "59.9"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Box("txtL1Min")->isEnabled());

    // In great-circle sailing a latitude of 90° locks its minutes box. The dialog comes from the
    // 59.9' still in that box. Going back to Mercator re-enables the minutes and reports the value
    // again.
    Select("optGreatCircle");
    ASSERT_TRUE(Type("txtL1Deg", "90"));
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});  // 90 with minutes
    EXPECT_FALSE(Box("txtL1Min")->isEnabled());
    EXPECT_EQ(Box("txtL1Min")->Colour(), BoxColour::Locked);
    catcher.Clear();
    Select("optMercator");
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    EXPECT_TRUE(Box("txtL1Min")->isEnabled());
}

TEST_F(Form12Fixture, CalculationModesShowTheirBoxesAndEmptyThem)
{
    Position("1", "40", "10", "N", "70", "0", "W");
    // A change of calculation mode empties the position boxes and shows the boxes for drift and
    // for the dead-reckoning and fix positions instead of L1 and L2.
    Select("optSD");
    EXPECT_EQ(Box("txtL1Deg")->text(), QString());
    for (const char* name : {"lblDRL", "lblDRLo", "lblFixL", "lblFixLo", "txtTime1", "txtTimeh", "lblor2",
                             "chkDriftAngle", "txtL2Deg"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"lblL1", "lblL2", "txtDist", "txtSpeed", "txtLog1", "Shape1", "cmdClearSwap", "txtFix1LD"})
        EXPECT_FALSE(Shown(name)) << name;

    // The fix latitude box appears only once the drift-angle box is ticked.
    Tick("chkDriftAngle");
    EXPECT_TRUE(Shown("txtFix1LD"));
    ASSERT_TRUE(Type("txtFix1LD", "12"));
    Select("optMercator");  // a change of sailing keeps the inputs
    EXPECT_TRUE(Control<QCheckBox>("chkDriftAngle")->isChecked());
    EXPECT_TRUE(Shown("txtFix1LD"));
    EXPECT_EQ(Box("txtFix1LD")->text(), QStringLiteral("12"));
    EXPECT_FALSE(Shown("chkML"));

    // Great-circle sailing has no drift angle: the box is unticked and hidden, and its fix
    // latitude is emptied, unlike the change to Mercator above, which kept them.
    Select("optGreatCircle");
    EXPECT_FALSE(Control<QCheckBox>("chkDriftAngle")->isChecked());
    EXPECT_FALSE(Shown("chkDriftAngle"));
    EXPECT_FALSE(Shown("txtFix1LD"));
    EXPECT_EQ(Box("txtFix1LD")->text(), QString());
    EXPECT_TRUE(Shown("cmdPoints"));
    EXPECT_TRUE(Shown("optICD"));
    Select("optL2Lo2GC");
    for (const char* name : {"txtCourse", "lblInitial", "txtDist"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"txtL2Deg", "txtSpeed", "txtTime1", "lblor"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(Form12Fixture, RunDataLocksFollowTyping)
{
    Select("optL2Lo2");
    // A distance locks all the boxes that could produce one, namely speed, hours, minutes, both
    // logs and both times. Emptying the distance unlocks every one of them.
    ASSERT_TRUE(Type("txtDist", "12"));
    for (const char* name : {"txtSpeed", "txtTimeh", "txtTimem", "txtLog1", "txtLog2", "txtTime1", "txtTime2"}) {
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
        EXPECT_EQ(Box(name)->Colour(), BoxColour::Locked) << name;
    }
    ASSERT_TRUE(Type("txtDist", ""));
    for (const char* name : {"txtSpeed", "txtTimeh", "txtTimem", "txtLog1", "txtLog2", "txtTime1", "txtTime2"})
        EXPECT_TRUE(Box(name)->isEnabled()) << name;
    // A distance beyond 10800 is marked, but kept.
    ASSERT_TRUE(Type("txtDist", "12000"));
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    // An out-of-range distance is marked but still lets Tab move the focus on. The other range
    // checks in these tests keep the focus in their box.
    QTest::keyClick(Box("txtDist"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Box("txtDist"));
    ASSERT_TRUE(Type("txtDist", ""));
    catcher.Clear();

    ASSERT_TRUE(Type("txtTime1", "0800"));
    // A start time together with a speed locks the distance, both logs and the run time. Emptying
    // the speed alone is not enough: the distance stays locked until the start time is emptied
    // too.
    ASSERT_TRUE(Type("txtSpeed", "6"));
    for (const char* name : {"txtDist", "txtLog1", "txtLog2", "txtTimeh", "txtTimem"})
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
    ASSERT_TRUE(Type("txtSpeed", ""));
    EXPECT_FALSE(Box("txtDist")->isEnabled());  // Time1 still holds a time
    ASSERT_TRUE(Type("txtTime1", ""));
    EXPECT_TRUE(Box("txtDist")->isEnabled());
    EXPECT_TRUE(Box("txtTimeh")->isEnabled());

    // Minutes above 59 lock the hours; with hours, they are marked but accepted.
    ASSERT_TRUE(Type("txtTimem", "75"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_FALSE(Box("txtTimeh")->isEnabled());
    ASSERT_TRUE(Type("txtTimem", ""));
    ASSERT_TRUE(Type("txtTimeh", "1"));
    ASSERT_TRUE(Type("txtTimem", "75"));
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    EXPECT_EQ(Box("txtTimem")->Colour(), BoxColour::Red);
    QTest::keyClick(Box("txtTimem"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Box("txtTimem"));
}

TEST_F(Form12Fixture, MidLatitudeDestinationAndClearAndSwap)
{
    Select("optL2Lo2");
    Position("1", "45", "0", "N", "10", "30", "W");
    ASSERT_TRUE(Type("txtCourse", "0"));
    // Due north from 45°00.0'N, 59.96' gives 45°59.96'N. Printed to one decimal that rounds to
    // 60.0', which is carried into the degrees to give 46°00.0'N.
    ASSERT_TRUE(Type("txtDist", "59.96"));
    Click("cmdCalculate");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedHas("46\u00B000.0'N"));  // 45 deg 59.96' with the carry
    Shoot(form, "Form12-destination.png");
    // Clear & Swap moves the computed position into the first row, written as "46" and "00.0". It
    // empties the course, the distance and the printout.
    Click("cmdClearSwap");
    EXPECT_EQ(Box("txtL1Deg")->text(), QStringLiteral("46"));
    EXPECT_EQ(Box("txtL1Min")->text(), QStringLiteral("00.0"));
    EXPECT_EQ(List("cboL1")->currentText(), QStringLiteral("N"));
    EXPECT_EQ(Box("txtLo1Deg")->text(), QStringLiteral("10"));
    EXPECT_EQ(Box("txtLo1Min")->text(), QStringLiteral("30.0"));
    EXPECT_EQ(Box("txtCourse")->text(), QString());
    EXPECT_EQ(Box("txtDist")->text(), QString());
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Form12Fixture, ClearAndSwapKeepsTheClsMidLatitudeAndLogs)
{
    Select("optL2Lo2");
    Tick("chkML");
    ASSERT_TRUE(Type("txtMLDeg", "40"));
    Choose("cboMLmin", "10");
    ASSERT_TRUE(Type("txtLog1", "100"));
    ASSERT_TRUE(Type("txtLog2", "120"));
    // While the mid-latitude box is ticked, Clear & Swap keeps the mid-latitude values and the
    // logs. After it is unticked, the same press empties them and leaves the minutes list with no
    // selection.
    Click("cmdClearSwap");
    EXPECT_TRUE(Control<QCheckBox>("chkML")->isChecked());
    EXPECT_EQ(Box("txtMLDeg")->text(), QStringLiteral("40"));
    EXPECT_EQ(List("cboMLmin")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Box("txtLog1")->text(), QStringLiteral("100"));
    Tick("chkML");
    Click("cmdClearSwap");
    EXPECT_EQ(Box("txtMLDeg")->text(), QString());
    EXPECT_EQ(List("cboMLmin")->currentIndex(), -1);
    EXPECT_EQ(Box("txtLog1")->text(), QString());
}

TEST_F(Form12Fixture, ClsFailureComputesNothing)
{
    Tick("chkML");
    ASSERT_TRUE(Type("txtMLDeg", "40"));
    Position("1", "40", "0", "N", "70", "0", "W");
    Position("2", "41", "30", "N", "70", "0", "W");
    // The latitudes differ by 1°30', more than the 1° the CLS plot allows. The dialog stops the
    // calculation before anything is printed and puts the focus on the mid-latitude degrees.
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("Maximum difference in latitude for CLS SAPS plot is 1\u00BA.")});
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtMLDeg"));
}

TEST_F(Form12Fixture, GreatCircleRouteAndItsPoints)
{
    Select("optGreatCircle");
    // From 142°E to 121°W the route crosses the 180° meridian, so one row of the point list falls
    // on 180°00.0'.
    Position("1", "30", "0", "N", "142", "0", "E");
    Position("2", "35", "0", "N", "121", "0", "W");
    Click("cmdCalculate");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedHas("Distance   4706.6 nm"));
    EXPECT_TRUE(PrintedHas("Maximum latitude   44\u00B003.2'N"));
    auto* points = Control<QPushButton>("cmdPoints");
    EXPECT_TRUE(points->isEnabled());
    Shoot(form, "Form12-great-circle.png");

    // Opening the point list disables cmdPoints. The list has 22 rows: the start row, 19 points,
    // the end row and the total line.
    Click("cmdPoints");
    auto& route = program.Get<frmPointsOnGCR>(WindowId::frmPointsOnGCR);
    ASSERT_TRUE(route.isVisible());
    EXPECT_FALSE(points->isEnabled());
    const auto list = Printed(&route);
    ASSERT_EQ(list.size(), 22u);  // start row, 19 points, end row, total
    EXPECT_EQ(list.front(), " 30\u00B000.0'N  142\u00B000.0'E       057          184.6");
    EXPECT_NE(list[8].find("180\u00B000.0' "), std::string::npos) << list[8];
    EXPECT_EQ(list.back(), "             Total rhumb line distance = 4707.3 nm");

    // Point Latitude at 180: the list drawn again and the latitude beside it.
    auto* deg = route.findChild<FieldWidget*>(QStringLiteral("txtLoPointDeg"));
    QTest::mouseClick(deg, Qt::LeftButton);
    // Typing 180 into the point's longitude degrees locks its minutes box, as a longitude of 180°
    // has minutes of 0 only.
    QTest::keyClicks(deg, "180");
    EXPECT_FALSE(route.findChild<FieldWidget*>(QStringLiteral("txtLoPointMin"))->isEnabled());
    Click("cmdWaypoint", &route);
    EXPECT_TRUE(PrintedHas("43\u00B000.8'N", &route));
    EXPECT_TRUE(PrintedHas("Total rhumb line distance = 4707.3 nm", &route));
    Shoot(&route, "frmPointsOnGCR-list.png");

    // The next great-circle Calculate clears the route window and its boxes.
    Activate();
    // A new great-circle Calculate empties the route window's printout and its longitude box, and
    // enables cmdPoints again.
    Click("cmdCalculate");
    EXPECT_TRUE(Printed(&route).empty());
    EXPECT_EQ(deg->text(), QString());
    EXPECT_TRUE(points->isEnabled());
}

TEST_F(Form12Fixture, PointLatitudeWithoutASingleGreatCircleOrWithTheWindowClosed)
{
    Select("optGreatCircle");
    Position("1", "30", "0", "N", "142", "0", "E");
    Position("2", "35", "0", "N", "121", "0", "W");
    Click("cmdCalculate");
    Click("cmdPoints");
    auto& route = program.Get<frmPointsOnGCR>(WindowId::frmPointsOnGCR);
    auto* deg = route.findChild<FieldWidget*>(QStringLiteral("txtLoPointDeg"));

    // Positions typed since on one meridian: no latitude, the list stays.
    Activate();
    // With the route window still open, the second position is moved onto 142°E, the first
    // position's meridian. Point Latitude reads the open sailings window's boxes, so it is refused
    // and the list stays as it was.
    ASSERT_TRUE(Type("txtLo2Deg", "142"));
    Choose("cboLo2", "E");
    deg->setText(QStringLiteral("150"));
    Click("cmdWaypoint", &route);
    EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("No single great circle passes through these positions: they "
                                                          "lie on one meridian, on opposite meridians or at a pole.")});
    EXPECT_TRUE(PrintedHas("Total rhumb line distance = 4707.3 nm", &route));
    catcher.Clear();

    // With the sailings window closed its positions are those of the last Calculate.
    form->close();
    deg->setText(QStringLiteral("180"));
    Click("cmdWaypoint", &route);
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(PrintedHas("43\u00B000.8'N", &route));
    EXPECT_TRUE(PrintedHas(" 30\u00B000.0'N  142\u00B000.0'E", &route));
}

TEST_F(Form12Fixture, GreatCircleDestinationPointsAndSwap)
{
    GreatCircleDestination("45", "3000");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(Control<QPushButton>("cmdPoints")->isEnabled());
    // A reference, so the values read after cmdPoints and Clear & Swap are the window's values at
    // that moment.
    const auto& v = form->Variables();
    Click("cmdPoints");
    // The computed destination goes into the (hidden) second-position boxes.
    EXPECT_EQ(Box("txtL2Deg")->text(), QString::number(static_cast<int>(v.L2)).prepend(QLatin1Char(' ')));
    Click("cmdClearSwap");
    EXPECT_EQ(Box("txtL1Deg")->text().toInt(), v.L2Deg);
    // A non-negative Lo2 is shown as W, a negative one as E.
    EXPECT_EQ(List("cboLo1")->currentText(), v.Lo2 >= 0 ? QStringLiteral("W") : QStringLiteral("E"));

    // A course along the meridian has no list.
    Activate();
    // A course of 180 runs along the meridian, which has no point list, so Calculate leaves
    // cmdPoints disabled.
    ASSERT_TRUE(Type("txtCourse", "180"));
    ASSERT_TRUE(Type("txtDist", "600"));
    Click("cmdCalculate");
    EXPECT_FALSE(Control<QPushButton>("cmdPoints")->isEnabled());
}

// Minutes a hair below 60 (59.9583529560945) were written in full, so the
// valid route turned its box red with "Out of Range": the boxes now hold the
// destination as the list prints it, 60.0' carried into the degrees.
TEST_F(Form12Fixture, ListingPointsWritesTheDestinationAsPrinted)
{
    // From 40°N, 599.96 nm on a course of 0.1 reaches 49°59.96'. That prints as 50°00.0', and the
    // boxes are written as " 50" and " 0", so no box holds 59.96' or turns red.
    GreatCircleDestination("0.1", "599.96");
    Click("cmdPoints");
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(", ").toStdString();
    for (FieldWidget* box : form->findChildren<FieldWidget*>())
        EXPECT_NE(box->Colour(), BoxColour::Red) << box->objectName().toStdString();
    EXPECT_EQ(Box("txtL2Deg")->text(), QStringLiteral(" 50"));
    EXPECT_EQ(Box("txtL2Min")->text(), QStringLiteral(" 0"));
    const auto& route = program.Get<frmPointsOnGCR>(WindowId::frmPointsOnGCR);
    EXPECT_TRUE(PrintedHas("50\u00B000.0'N", &route));

    Activate();
    // Clear & Swap reformats the carried destination as "50" and "00.0" without raising any
    // dialog.
    Click("cmdClearSwap");
    EXPECT_EQ(Box("txtL1Deg")->text(), QStringLiteral("50"));
    EXPECT_EQ(Box("txtL1Min")->text(), QStringLiteral("00.0"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

// A destination at 180° or 90° listed over an earlier route's: each minutes
// box is written before its degrees box, so the degrees are checked beside
// their own minutes, not the earlier route's.
TEST_F(Form12Fixture, ListingPointsOverAnEarlierRouteWritesTheDestinationAsPrinted)
{
    // Each row gives a start position, course and distance, then whether L2 or Lo2 holds the edge
    // value, the texts expected in its degrees and minutes boxes, and the end row the list must
    // print. The first row ends on 180° of longitude, the second on 90° of latitude.
    const struct {
        const char *lDeg, *lMin, *loDeg, *loMin, *course, *distance;
        const char *latOrLon, *deg, *min;
        const char* endRow;
    } routes[] = {
        {"42", "39.4", "178", "11.6", "297.5", "88.91", "Lo2", " 180", " 0", "180\u00B000.0'"},
        {"89", "0", "40", "0", "0.01", "59.96", "L2", " 90", " 0", "90\u00B000.0'N"},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.endRow);
        Activate();
        // The earlier 100 nm route first fills the second-position boxes with 41°10.1' and
        // 28°26.1', so the edge destination is written over values that are not empty.
        GreatCircleDestination("45", "100");
        Click("cmdPoints");
        EXPECT_EQ(Box("txtL2Deg")->text(), QStringLiteral(" 41"));
        EXPECT_EQ(Box("txtL2Min")->text(), QStringLiteral(" 10.1"));
        EXPECT_EQ(Box("txtLo2Deg")->text(), QStringLiteral(" 28"));
        EXPECT_EQ(Box("txtLo2Min")->text(), QStringLiteral(" 26.1"));

        Activate();
        Position("1", r.lDeg, r.lMin, "N", r.loDeg, r.loMin, "W");
        ASSERT_TRUE(Type("txtCourse", r.course));
        ASSERT_TRUE(Type("txtDist", r.distance));
        Click("cmdCalculate");
        Click("cmdPoints");
        // No dialog and no red box show that each degrees value was checked beside its own new
        // minutes.
        EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(", ").toStdString();
        for (FieldWidget* box : form->findChildren<FieldWidget*>())
            EXPECT_NE(box->Colour(), BoxColour::Red) << box->objectName().toStdString();
        const std::string row(r.latOrLon);
        EXPECT_EQ(Box(("txt" + row + "Deg").c_str())->text(), QString::fromLatin1(r.deg));
        EXPECT_EQ(Box(("txt" + row + "Min").c_str())->text(), QString::fromLatin1(r.min));
        const auto& route = program.Get<frmPointsOnGCR>(WindowId::frmPointsOnGCR);
        EXPECT_TRUE(PrintedHas(r.endRow, &route));
    }
}

TEST_F(Form12Fixture, LatitudeLeftBeyondTheLimitIsRefusedAtCalculate)
{
    Select("optGreatCircle");
    // At 90°S no minutes are typed, since that box is locked in great-circle sailing. The Accurate
    // Rhumb option then rejects the 90° and leaves it in the box.
    Position("1", "90", nullptr, "S", "10", "0", "W");
    Position("2", "80", "0", "S", "10", "0", "W");
    Select("optAccurateRhumb");
    ASSERT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    catcher.Clear();
    // Calculate checks the kept latitude again: the same dialog, nothing printed, and the focus
    // returned to txtL1Deg.
    Click("cmdCalculate");
    EXPECT_EQ(catcher.Texts(), QStringList{kOutOfRange});
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtL1Deg"));
}

TEST_F(Form12Fixture, MercatorSetAndDriftWithDriftAngle)
{
    Select("optMercator");
    Select("optSD");
    Position("1", "40", "0", "N", "70", "0", "W");
    Position("2", "40", "3", "N", "69", "56", "W");
    // From 0800 to 1030 the run time is 2h30m, one of the printed lines checked below.
    ASSERT_TRUE(Type("txtTime1", "0800"));
    ASSERT_TRUE(Type("txtTime2", "1030"));
    Tick("chkDriftAngle");
    ASSERT_TRUE(Type("txtFix1LD", "39"));
    ASSERT_TRUE(Type("txtFix1LM", "30"));
    ASSERT_TRUE(Type("txtFix1LoD", "70"));
    Click("cmdCalculate");
    EXPECT_TRUE(catcher.Texts().isEmpty());
    for (const char* text : {"Set", "Total Drift", "Drift", "Drift Angle", "Run Time     2h30m", " M1", " m"})
        EXPECT_TRUE(PrintedHas(text)) << text;
    Shoot(form, "Form12-set-and-drift.png");
}

TEST_F(Form12Fixture, ClosingAndOpeningAgainStartsAfresh)
{
    Select("optGreatCircle");
    Position("1", "40", "0", "N", "30", "0", "W");
    form->close();
    // Closing drops the window's state, so the window shown again has the default sailing and
    // empty boxes.
    program.Show(WindowId::Form12);
    EXPECT_TRUE(Control<QRadioButton>("optMidLat")->isChecked());
    EXPECT_EQ(Box("txtL1Deg")->text(), QString());
}

} // namespace
