// "TVMDC" keystroke by keystroke: each key in one of the five boxes rewrites
// the others, Backspace and Delete recompute from the shortened text through
// the queued Enter (one beep), keys other than digits beep; and the chart
// data's corrected variation.

#include "gui/tools/calculators/form17.h"
#include "tides_fixture.h"

#include <QComboBox>
#include <QDate>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using tides_gui::WindowId;

struct Form17Test : tides_gui::WindowFixture {
    Form17Test() : WindowFixture(WindowId::Form17) {}

    QString Value(const char* name) { return Box(name)->text(); }

    /// Clicks into the box and presses the keys one by one where the caret
    /// is, each followed by the events it queued (the Enter of Backspace).
    bool Keys(const char* name, const QString& keys)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->end(false);
        for (const QChar c : keys) {
            QTest::keyClick(box, c.toLatin1());
            QCoreApplication::processEvents();
        }
        return true;
    }
    /// Empties the box as a student does: everything selected, Backspace.
    void Empty(const char* name)
    {
        FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        Press(name, Qt::Key_Backspace);
    }
    void Press(const char* name, Qt::Key key)
    {
        QTest::keyClick(Box(name), key);
        QCoreApplication::processEvents();
    }
    void Choose(const char* list, int index) { Control<QComboBox>(list)->setCurrentIndex(index); }
    QColor Background(const char* name) { return Text(name)->palette().color(QPalette::Base); }
};

TEST_F(Form17Test, TypingTrueFollowsEveryDigit)
{
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("5")));
    ASSERT_TRUE(Keys("txtDeviation", QStringLiteral("2")));
    Choose("cboD", 1);
    // Each conversion wrote "00" into the true box: a student empties it first.
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("00"));
    Empty("txtTrue");
    catcher.Clear();

    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("1")));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("006"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("004"));
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("2")));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("017"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("015"));
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("3")));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("128"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("126"));
    EXPECT_EQ(catcher.Beeps(), 0);

    // A fourth digit is refused with a beep.
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("4")));
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("123"));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("128"));
    EXPECT_EQ(catcher.Beeps(), 1);
    SavePicture(QStringLiteral("Form17-true-to-compass"), WindowId::Form17);
}

TEST_F(Form17Test, BackspaceAndDeleteRecomputeFromTheShortenedText)
{
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("5")));
    Empty("txtTrue");
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("123")));
    catcher.Clear();

    Press("txtTrue", Qt::Key_Backspace);
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("12"));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("017"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("017"));
    EXPECT_EQ(catcher.Beeps(), 1);

    // Delete in front of the "2": the box shows "1".
    Box("txtTrue")->setCursorPosition(1);
    Press("txtTrue", Qt::Key_Delete);
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("1"));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("006"));
    EXPECT_EQ(catcher.Beeps(), 2);

    // Emptied, the box counts 0 and stays empty.
    Box("txtTrue")->end(false);
    Press("txtTrue", Qt::Key_Backspace);
    EXPECT_TRUE(Value("txtTrue").isEmpty());
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("005"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("005"));
    EXPECT_EQ(catcher.Beeps(), 3);
}

TEST_F(Form17Test, EmptyingTrueWithoutCorrectionsShowsZero)
{
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("7")));
    Press("txtTrue", Qt::Key_Backspace);
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("00"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("00"));
}

TEST_F(Form17Test, OtherKeysBeepAndChangeNothing)
{
    ASSERT_TRUE(Keys("txtMagnetic", QStringLiteral("100")));
    catcher.Clear();
    for (const char* name : {"txtTrue", "txtVariation", "txtMagnetic", "txtDeviation", "txtCompass"}) {
        const QString before = Value(name);
        ASSERT_TRUE(Keys(name, QStringLiteral("-.")));
        EXPECT_EQ(Value(name), before) << name;
    }
    EXPECT_EQ(catcher.Beeps(), 10);
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("100"));
    Press("txtCompass", Qt::Key_Return);
    EXPECT_EQ(catcher.Beeps(), 11);
}

TEST_F(Form17Test, MagneticAndCompassWorkBothWays)
{
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("5")));
    ASSERT_TRUE(Keys("txtDeviation", QStringLiteral("2")));
    Choose("cboD", 1);
    Empty("txtMagnetic");
    ASSERT_TRUE(Keys("txtMagnetic", QStringLiteral("100")));
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("095"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("098"));

    Click("cmdClear");
    Choose("cboV", 1);
    Choose("cboD", 1);
    ASSERT_TRUE(Keys("txtDeviation", QStringLiteral("3")));
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("10")));
    Empty("txtCompass");
    ASSERT_TRUE(Keys("txtCompass", QStringLiteral("050")));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("053"));
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("063"));
}

TEST_F(Form17Test, TheDirectionSteersTheCorrections)
{
    // Compass to true: a new variation moves only the true direction.
    ASSERT_TRUE(Keys("txtMagnetic", QStringLiteral("100")));
    Select("optUp");
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("5")));
    EXPECT_EQ(Value("txtTrue"), QStringLiteral("095"));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("100"));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("100"));

    // True to compass: choosing "E" for a deviation of 2 moves the compass.
    Select("optDown");
    ASSERT_TRUE(Keys("txtDeviation", QStringLiteral("2")));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("102"));
    Choose("cboD", 1);
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("098"));
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("100"));
}

TEST_F(Form17Test, ClearEmptiesOnlyTheFiveBoxes)
{
    ASSERT_TRUE(Keys("txtVariation", QStringLiteral("5")));
    Empty("txtTrue");
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("40")));
    Choose("cboV", 1);
    Select("optUp");
    ASSERT_TRUE(Type("txtCVDeg", QStringLiteral("4")));
    Click("cmdClear");
    for (const char* name : {"txtTrue", "txtVariation", "txtMagnetic", "txtDeviation", "txtCompass"})
        EXPECT_TRUE(Value(name).isEmpty()) << name;
    EXPECT_EQ(Control<QComboBox>("cboV")->currentText(), QStringLiteral("E"));
    EXPECT_TRUE(Control<QRadioButton>("optUp")->isChecked());
    EXPECT_EQ(Value("txtCVDeg"), QStringLiteral("4"));
    // The values are 0 again: a deviation alone gives the compass from 0.
    Select("optDown");
    ASSERT_TRUE(Keys("txtDeviation", QStringLiteral("3")));
    EXPECT_EQ(Value("txtCompass"), QStringLiteral("003"));
}

TEST_F(Form17Test, ADirectionAbove359IsMarkedAndStillConverted)
{
    ASSERT_TRUE(Keys("txtTrue", QStringLiteral("400")));
    EXPECT_EQ(Box("txtTrue")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Value("txtMagnetic"), QStringLiteral("040"));
    EXPECT_FALSE(Keys("txtMagnetic", QStringLiteral("1")));  // the box keeps the focus
}

TEST_F(Form17Test, ChartDataGivesTheVariationForAYear)
{
    EXPECT_EQ(Value("txtYI"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 0"));
    EXPECT_EQ(Text("txtEW")->text(), QStringLiteral("W"));
    EXPECT_EQ(Background("txtCorrVar"), QColor(0xE0, 0xE0, 0xE0));

    // The chart's year still empty: a large variation, flagged yellow.
    ASSERT_TRUE(Type("txtChange", QStringLiteral("5")));
    ASSERT_TRUE(Type("txtYI", QStringLiteral("2024")));
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 169"));
    EXPECT_EQ(Background("txtCorrVar"), QColor(255, 200, 0));
    EXPECT_EQ(Background("txtEW"), QColor(255, 200, 0));

    TypeAll({{"txtCVDeg", "4"}, {"txtCVMin", "15"}, {"txtCY", "2010"}, {"txtChange", "8"}});
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 6"));
    EXPECT_EQ(Background("txtCorrVar"), QColor(0xE0, 0xE0, 0xE0));
    Choose("cboIncDec", 1);
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 2"));
    SavePicture(QStringLiteral("Form17-chart-data"), WindowId::Form17);

    // Through zero the name flips.
    TypeAll({{"txtCVDeg", "0"}, {"txtCVMin", "30"}, {"txtCY", "2000"}, {"txtChange", "5"}});
    Choose("cboCV", 1);
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Text("txtEW")->text(), QStringLiteral("W"));

    // A minutes value above 59 is marked and still computed with.
    ASSERT_TRUE(Type("txtChange", QStringLiteral("60")));
    EXPECT_EQ(Box("txtChange")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(Text("txtCorrVar")->text(), QStringLiteral(" 23"));
    EXPECT_EQ(Text("txtEW")->text(), QStringLiteral("W"));
}

} // namespace
