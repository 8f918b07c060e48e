/*
 * GUI tests for the window that keeps a list of named places, loaded from and saved to
 * Favorite_Places.txt as fixed-column Windows-1252 lines, and hands a chosen place to four other
 * windows. Form7Test gives every test its own Program in a fresh temporary current directory. Its
 * helpers reach controls by object name to type, click and read the list, and read or write the
 * file's raw bytes. A DialogCatcher records each message box, and answers No unless answers were
 * queued. The tests cover loading, sorting, checks on input, saving, damaged or unreadable files,
 * failed writes and the hand-over, then test WriteControl and SelectOption on bare widgets.
 */
#include "gui/frame/control_access.h"
#include "gui/frame/form7.h"
#include "gui/frame/program.h"

#include "dialog_catcher.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using gui::frame::Form7;
using gui::frame::Program;
using gui::frame::ToolWindow;
using gui::frame::WindowId;

// n spaces, for building the fixed columns of a place line.
QByteArray Blanks(int n) { return QByteArray(n, ' '); }

// The file format's layout example, column by column: Home Port at
// 41°05.3' N, 71°30.0' W, azimuths 0 to 360, natural horizon.
const QByteArray kHomePort = "Home Port" + Blanks(28) + "41\xB0" "05.3'N" + Blanks(3) + " 71\xB0" "30.0'W" +
                             Blanks(5) + "  0\xB0" + Blanks(5) + "360\xB0" + Blanks(4) + "NH" + Blanks(8);
// Lines are written back ended by CR LF, so each kHomePort line takes 91 + 2 = 93 bytes in the
// file.
const QByteArray kCrLf = "\r\n";

// Keeps kHomePort from column 37 onward and puts the given name, padded with blanks, in the 37
// columns before it. A name of at most 37 bytes keeps the line at 91 bytes; "Caf\xE9" takes 4
// bytes and is followed by 33 blanks.
QByteArray Named(const QByteArray& name) { return name + Blanks(37 - static_cast<int>(name.size())) + kHomePort.mid(37); }

const QString kFileName = QStringLiteral("Favorite_Places.txt");

/// Every test runs in a fresh temporary current directory with a program of
/// its own; the end of the program is recorded instead of quitting.
class Form7Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(dir_.isValid());
        // Saved so TearDown can leave the temporary directory before dir_ is destroyed and removes
        // it.
        previousDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        // The callback replaces the program's ending, so tests such as
        // FailedSaveKeepsTheListAndTheWindow can check ended_ to see whether closing would have
        // ended the program.
        program_ = std::make_unique<Program>([this] { ended_ = true; });
    }
    void TearDown() override
    {
        // The program and its windows are destroyed while the temporary directory is still
        // current.
        program_.reset();
        QDir::setCurrent(previousDir_);
    }

    // Shows the window first, which loads it and reads the file, then returns the instance the
    // program holds.
    Form7& Open()
    {
        program_->Show(WindowId::Form7);
        return program_->Get<Form7>(WindowId::Form7);
    }
    // Gets the window without showing it, for checks made after it was closed, where IsLoaded is
    // expected to be false.
    Form7& Window() { return program_->Get<Form7>(WindowId::Form7); }
    void Close()
    {
        Window().close();
        // Runs pending events, so whatever the close queued has run before the caller checks the
        // file, the catcher or ended_.
        QCoreApplication::processEvents();
    }
    template <class T>
    T* Control(const char* name)
    {
        // Finds the control among all descendants of the window by exact object name.
        T* control = Window().findChild<T*>(QString::fromLatin1(name));
        // A missing control is a non-fatal failure that names it; the caller still gets null.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(const char* button) { Control<QPushButton>(button)->click(); }
    // Reads the visible list text row by row, which is each place line as loaded or built.
    QStringList Entries()
    {
        QStringList entries;
        auto* list = Control<QListWidget>("lstFavorites");
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    }
    // Only moves the current row; Use and Remove act on this selection.
    void Select(int row) { Control<QListWidget>("lstFavorites")->setCurrentRow(row); }

    /// Types a place into the new-location fields.
    void Type(const QString& name, const char* latDeg, const char* latMin, const char* loDeg, const char* loMin)
    {
        // The name is set directly rather than typed, so it can hold characters such as those in
        // NameTheFileCannotStoreIsRefused.
        Control<QLineEdit>("txtNewName")->setText(name);
        for (const auto& [box, text] : {std::pair{"txtLDeg", latDeg}, std::pair{"txtLMin", latMin},
                                        std::pair{"txtLoDeg", loDeg}, std::pair{"txtLoMin", loMin}}) {
            auto* field = Control<QLineEdit>(box);
            // Each coordinate box is emptied and then given real key clicks, so whatever the form
            // runs on key input runs as it would for a user.
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(text));
        }
    }

    // Truncates and writes Favorite_Places.txt in the current directory, that is the test's
    // temporary one, before the window is opened.
    static void WriteFile(const QByteArray& bytes)
    {
        QFile file(kFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray FileBytes()
    {
        QFile file(kFileName);
        // An unopenable file gives a marker instead of an empty array, so comparing it with
        // expected bytes fails rather than matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Declared first, so it is destroyed after every other member and no dialog from the program's
    // teardown goes unhandled.
    test::DialogCatcher catcher_;
    QTemporaryDir dir_;
    QString previousDir_;
    bool ended_ = false;
    std::unique_ptr<Program> program_;
};

TEST_F(Form7Test, FirstOpeningCreatesAnEmptyFileAndSetsTheDefaults)
{
    ASSERT_FALSE(QFile::exists(kFileName));
    Form7& form = Open();
    // Only opening the window creates the file: zero bytes, with no line ending.
    EXPECT_TRUE(QFile::exists(kFileName));
    EXPECT_EQ(QFileInfo(kFileName).size(), 0);
    EXPECT_TRUE(Entries().isEmpty());
    // A freshly loaded list counts as unchanged, so closing asks nothing and ended_ is set.
    EXPECT_FALSE(form.ListChanged());
    EXPECT_EQ(Control<QComboBox>("cboL")->currentText(), "N");
    EXPECT_EQ(Control<QComboBox>("cboLo")->currentText(), "W");
    EXPECT_EQ(Control<QComboBox>("cboDsUnit")->currentText(), "feet");
    EXPECT_EQ(Control<QLineEdit>("txtMinAz")->text(), "0");
    EXPECT_EQ(Control<QLineEdit>("txtMaxAz")->text(), "360");
    EXPECT_TRUE(Control<QRadioButton>("optHorizonNatural")->isChecked());
    // Courier New is checked because the list shows whole fixed-column lines, which line up only
    // in a monospaced font.
    EXPECT_EQ(Control<QListWidget>("lstFavorites")->font().family(), "Courier New");
    // The distance controls belong to the dip-short horizon and stay hidden while the natural
    // horizon is chosen.
    for (const char* hidden : {"lblDsDist", "txtDsDist", "cboDsUnit"})
        EXPECT_TRUE(Control<QWidget>(hidden)->isHidden()) << hidden;
    Close();
    EXPECT_TRUE(catcher_.Texts().isEmpty());
    EXPECT_TRUE(ended_);
}

TEST_F(Form7Test, LoadsTheLinesInFileOrder)
{
    // The lines are not sorted: loading keeps file order, unlike adding, which inserts in order.
    WriteFile(Named("Zulu") + kCrLf + Named("Alpha") + kCrLf + Named("Caf\xE9") + kCrLf);
    Open();
    EXPECT_EQ(Entries(), QStringList({QString::fromLatin1(Named("Zulu")), QString::fromLatin1(Named("Alpha")),
                                      QString::fromLatin1(Named("Caf\xE9"))}));
    // Byte E9 is read as Windows-1252 and shown as U+00E9.
    EXPECT_TRUE(Entries()[2].startsWith(QStringLiteral("Caf\u00E9 ")));
    EXPECT_TRUE(catcher_.Texts().isEmpty());
}

TEST_F(Form7Test, AddedPlaceIsSavedAsTheExampleBytes)
{
    Form7& form = Open();
    // Typed as 5.3 minutes and 30 minutes, but stored as "05.3" and "30.0", two digits before the
    // point and one after, as kHomePort shows.
    Type(QStringLiteral("Home Port"), "41", "5.3", "71", "30");
    Click("cmdAddLocation");
    // The built line equals kHomePort byte for byte: 37 name columns, then latitude, longitude,
    // both azimuths and "NH" with eight trailing blanks, 91 columns in all.
    EXPECT_EQ(Entries(), QStringList(QString::fromLatin1(kHomePort)));
    EXPECT_TRUE(form.ListChanged());
    Click("cmdSave");
    EXPECT_FALSE(form.ListChanged());
    EXPECT_EQ(FileBytes(), kHomePort + kCrLf);
    // Closing right after a save asks nothing.
    Close();
    EXPECT_TRUE(catcher_.Texts().isEmpty());
    EXPECT_FALSE(Window().IsLoaded());
}

TEST_F(Form7Test, NewPlacesGoToTheirSortedPlace)
{
    Open();
    // "mike" lands between "Alpha" and "Zulu", so new places are ordered without regard to letter
    // case.
    for (const char* name : {"Zulu", "Alpha", "mike"}) {
        // The minutes are left empty; the place is still accepted.
        Type(QString::fromLatin1(name), "1", "", "2", "");
        Click("cmdAddLocation");
    }
    ASSERT_EQ(Entries().size(), 3);
    EXPECT_TRUE(Entries()[0].startsWith("Alpha"));
    EXPECT_TRUE(Entries()[1].startsWith("mike"));
    EXPECT_TRUE(Entries()[2].startsWith("Zulu"));
}

TEST_F(Form7Test, DipShortNeedsANonZeroDistance)
{
    Form7& form = Open();
    Type(QStringLiteral("Pier"), "41", "5.3", "71", "30");
    Control<QRadioButton>("optHorizonDipShort")->click();
    for (const char* shown : {"lblDsDist", "txtDsDist", "cboDsUnit"})
        EXPECT_FALSE(Control<QWidget>(shown)->isHidden()) << shown;
    // An empty box, "0" and "0.0" each count as zero and are refused with the same message, with
    // focus moved to the distance box.
    for (const char* distance : {"", "0", "0.0"}) {
        Control<QLineEdit>("txtDsDist")->setText(QString::fromLatin1(distance));
        catcher_.Clear();
        Click("cmdAddLocation");
        EXPECT_EQ(catcher_.Texts(), QStringList("You must enter a non-zero value for Ds distance")) << distance;
        EXPECT_EQ(form.focusWidget(), Control<QWidget>("txtDsDist"));
    }
    EXPECT_TRUE(Entries().isEmpty());
    // The changed flag is expected to be set even though no place was added.
    EXPECT_TRUE(form.ListChanged());

    Control<QLineEdit>("txtDsDist")->setText(QStringLiteral("0.5"));
    Control<QComboBox>("cboDsUnit")->setCurrentText(QStringLiteral("meters"));
    Click("cmdAddLocation");
    ASSERT_EQ(Entries().size(), 1);
    // The dip-short field is laid out as "DS", three blanks, the distance in five columns ("
    // 0.5"), a blank and the unit name.
    EXPECT_TRUE(Entries()[0].endsWith(QStringLiteral("DS     0.5 meters")));
}

TEST_F(Form7Test, NaturalHorizonEmptiesTheDistance)
{
    Open();
    Type(QStringLiteral("Pier"), "41", "5.3", "71", "30");
    Control<QRadioButton>("optHorizonDipShort")->click();
    Control<QLineEdit>("txtDsDist")->setText(QStringLiteral("12"));
    // Going back to the natural horizon hides the distance box; the add then empties it, so no
    // stale distance remains for a later dip-short place.
    Control<QRadioButton>("optHorizonNatural")->click();
    EXPECT_TRUE(Control<QWidget>("txtDsDist")->isHidden());
    Click("cmdAddLocation");
    EXPECT_EQ(Control<QLineEdit>("txtDsDist")->text(), "");
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_TRUE(Entries()[0].endsWith(QStringLiteral("NH        ")));
    // The same 91 columns as kHomePort: "NH" plus eight blanks take the room a dip-short field
    // would use.
    EXPECT_EQ(Entries()[0].size(), 91);
}

TEST_F(Form7Test, NameTheFileCannotStoreIsRefused)
{
    Form7& form = Open();
    // The first character cannot be stored in the file's single-byte encoding, so the message
    // quotes that character and the name box gets focus.
    Type(QStringLiteral("\u6771\u4EAC Bay"), "35", "", "139", "");
    Click("cmdAddLocation");
    ASSERT_EQ(catcher_.Texts().size(), 1);
    EXPECT_TRUE(catcher_.Texts()[0].startsWith(QStringLiteral("The name holds \"\u6771\", which Favorite_Places.txt "
                                                              "cannot store.")))
        << catcher_.Texts()[0].toStdString();
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(form.focusWidget(), Control<QWidget>("txtNewName"));
    const auto& box = catcher_.Messages()[0];
    EXPECT_EQ(box.title, QStringLiteral("Vellomar for the Kelmin Student"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
}

TEST_F(Form7Test, RemoveAsksAndRemovesOnlyOnYes)
{
    WriteFile(Named("Alpha") + kCrLf + Named("Bravo") + kCrLf);
    Form7& form = Open();
    Select(0);
    // With no queued answer the question is declined, so both entries stay.
    Click("cmdRemoveLocation");  // the catcher answers No
    EXPECT_EQ(catcher_.Texts(), QStringList("Are you sure?"));
    EXPECT_EQ(catcher_.Messages()[0].buttons.size(), 2);
    EXPECT_EQ(Entries().size(), 2);
    catcher_.Answer(QMessageBox::Yes);
    Click("cmdRemoveLocation");
    EXPECT_EQ(Entries(), QStringList(QString::fromLatin1(Named("Bravo"))));
    // After a removal nothing is left selected, so a second Remove click cannot remove a neighbour
    // by accident.
    EXPECT_TRUE(Control<QListWidget>("lstFavorites")->selectedItems().isEmpty());
    EXPECT_TRUE(form.ListChanged());
    // The file changes only by a save.
    EXPECT_EQ(FileBytes(), Named("Alpha") + kCrLf + Named("Bravo") + kCrLf);
}

TEST_F(Form7Test, RemoveWithNothingSelectedStillAsksOnClosing)
{
    WriteFile(Named("Alpha") + kCrLf);
    Open();
    // The click only reports that nothing is selected, yet the changed flag is set, so closing
    // asks whether to save.
    Click("cmdRemoveLocation");
    EXPECT_EQ(catcher_.Texts(), QStringList("No location selected."));
    EXPECT_EQ(Entries().size(), 1);
    catcher_.Clear();
    Close();  // answered No: closes without saving
    EXPECT_EQ(catcher_.Texts(), QStringList("Save Location List?"));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(FileBytes(), Named("Alpha") + kCrLf);
}

TEST_F(Form7Test, YesOnClosingSavesTheList)
{
    Open();
    Type(QStringLiteral("Home Port"), "41", "5.3", "71", "30");
    Click("cmdAddLocation");
    // Queued before Close, so it answers the "Save Location List?" question that the unsaved add
    // raises.
    catcher_.Answer(QMessageBox::Yes);
    Close();
    EXPECT_EQ(catcher_.Texts(), QStringList("Save Location List?"));
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(FileBytes(), kHomePort + kCrLf);
    // Showing it again loads the file again.
    Open();
    EXPECT_EQ(Entries(), QStringList(QString::fromLatin1(kHomePort)));
    EXPECT_FALSE(Window().ListChanged());
}

TEST_F(Form7Test, BadLineIsReportedAndTheFileIsNotSilentlyReplaced)
{
    // The middle line is too short for the column layout; the lines before and after it load.
    const QByteArray file = Named("Alpha") + kCrLf + "too short" + kCrLf + Named("Mike") + kCrLf;
    WriteFile(file);
    Open();
    EXPECT_EQ(catcher_.Texts(),
              QStringList("Line 2 of Favorite_Places.txt could not be read (it is too short) and is not in the list."
                          "\n\nSaving the list will ask before it replaces the file."));
    EXPECT_EQ(Entries().size(), 2);

    catcher_.Clear();
    // Declining keeps the file as it was, because saving would drop the line that was never
    // loaded.
    Click("cmdSave");  // answered No: the file stays
    ASSERT_EQ(catcher_.Texts().size(), 1);
    EXPECT_TRUE(catcher_.Texts()[0].endsWith("Replace the file?"));
    EXPECT_EQ(FileBytes(), file);
    // The flag stays clear: the list in memory did not change, only the save was declined.
    EXPECT_FALSE(Window().ListChanged());

    catcher_.Answer(QMessageBox::Yes);
    Click("cmdSave");
    EXPECT_EQ(FileBytes(), Named("Alpha") + kCrLf + Named("Mike") + kCrLf);
    // The file is whole now: the next save asks nothing.
    catcher_.Clear();
    Click("cmdSave");
    EXPECT_TRUE(catcher_.Texts().isEmpty());
}

// Lines ended by CR alone, as another system's editor writes them, are
// places like any other; the file is written back with CR LF.
TEST_F(Form7Test, LinesEndedByCarriageReturnsAloneLoadWhole)
{
    // A lone CR ends a line just as CR LF does, so three lines load and none are reported.
    WriteFile(Named("Alpha") + "\r" + Named("Mike") + "\r" + Named("Zulu") + "\r");
    Open();
    EXPECT_TRUE(catcher_.Texts().isEmpty()) << catcher_.Texts().join("|").toStdString();
    EXPECT_EQ(Entries().size(), 3);
    Click("cmdSave");
    EXPECT_TRUE(catcher_.Texts().isEmpty());  // nothing was left out: no question
    EXPECT_EQ(FileBytes(), Named("Alpha") + kCrLf + Named("Mike") + kCrLf + Named("Zulu") + kCrLf);
    // No backup is made when the file loaded whole.
    EXPECT_FALSE(QFileInfo::exists(kFileName + ".bak"));
}

/// A file that does not load whole: what did not load must survive a hasty
/// Enter at the question, and a replace keeps the old file beside the new.
struct NotWholeCase {
    // Shown instead of the raw bytes when gtest prints a case, through PrintTo.
    const char* label;
    QByteArray bytes;
    // How many places are expected to load; after a confirmed replace it is also the number of CR
    // LF endings in the new file.
    int entries;
    friend void PrintTo(const NotWholeCase& c, std::ostream* os) { *os << c.label; }
};

// Reuses Form7Test's fixture, so every case has its own directory and program.
class Form7NotWhole : public Form7Test, public ::testing::WithParamInterface<NotWholeCase> {};

TEST_P(Form7NotWhole, EnterKeepsTheFileAndAReplaceKeepsItAsBak)
{
    const NotWholeCase& c = GetParam();
    WriteFile(c.bytes);
    Open();
    ASSERT_EQ(catcher_.Texts().size(), 1);  // what did not load is told
    EXPECT_EQ(Entries().size(), c.entries);

    catcher_.Clear();
    // Enter takes the default button, and the replace question makes No the default, so a hasty
    // Enter keeps the file.
    catcher_.AnswerWithEnter();
    Click("cmdSave");
    ASSERT_EQ(catcher_.Messages().size(), 1u);
    EXPECT_TRUE(catcher_.Texts()[0].endsWith("Replace the file?"));
    EXPECT_EQ(catcher_.Messages()[0].defaultButton, QStringLiteral("&No"));
    EXPECT_TRUE(FileBytes() == c.bytes) << "Enter replaced the file";
    // A declined replace leaves no backup either.
    EXPECT_FALSE(QFileInfo::exists(kFileName + ".bak"));

    catcher_.Clear();
    catcher_.Answer(QMessageBox::Yes);
    Click("cmdSave");
    // Only the replace question is shown; no save failure follows.
    EXPECT_EQ(catcher_.Texts().size(), 1);
    QFile backup(kFileName + ".bak");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The replaced file is kept byte for byte as Favorite_Places.txt.bak.
    EXPECT_TRUE(backup.readAll() == c.bytes) << "the replaced file was not kept";
    EXPECT_EQ(FileBytes().count(kCrLf), c.entries);
}

QByteArray PlacesPastTheLimit()
{
    QByteArray bytes;
    const QByteArray line = Named("Alpha") + kCrLf;
    // 32769 lines of 93 bytes come to 3,047,517 bytes; reserving them avoids regrowing the array
    // on each append.
    bytes.reserve(line.size() * 32769);
    // Two lines more than the 32767 places the case expects to load.
    for (int i = 0; i < 32769; ++i)
        bytes += line;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, Form7NotWhole, ::testing::Values(
    NotWholeCase{"a line holding a NUL byte",
                 Named("Alpha") + kCrLf + QByteArray("Mike\0", 5) + Named("Mike").mid(5) + kCrLf + Named("Zulu") + kCrLf, 2},
    NotWholeCase{"places past the limit", PlacesPastTheLimit(), 32767}));

// A pipe under the file's name would hold the opening in open() for good: it
// is refused as a file that cannot be read.
TEST_F(Form7Test, APipeUnderTheFileNameIsNotWaitedOn)
{
    // Makes a FIFO in place of the file, with owner read and write only.
    ASSERT_EQ(mkfifo(QFile::encodeName(kFileName).constData(), 0600), 0);
    Open();
    EXPECT_EQ(catcher_.Texts(), QStringList("Favorite_Places.txt could not be read: it is not a regular file.\n\n"
                                            "Saving the list will ask before it replaces the file."));
    EXPECT_EQ(Entries().size(), 0);
    catcher_.Clear();
    Click("cmdSave");  // the question, answered No by Escape
    EXPECT_EQ(catcher_.Texts().size(), 1);
    // The declined question leaves the pipe under the file's name.
    EXPECT_FALSE(QFileInfo(kFileName).isFile());
}

TEST_F(Form7Test, BadBytesNeverBreakTheLoad)
{
    // Split at CR LF and at lone CR, these bytes give four lines; the last has no ending and
    // carries 200 extra bytes. The message names the first bad line and counts the other three.
    WriteFile(QByteArray("\x00\xFF\x81\r\n\r\r\n", 8) + Named("Alpha") + QByteArray(200, '\xB0'));
    Open();
    EXPECT_EQ(Entries().size(), 0);
    ASSERT_EQ(catcher_.Texts().size(), 1) << catcher_.Texts().join("|").toStdString();
    EXPECT_TRUE(catcher_.Texts()[0].startsWith(
        "Line 1 of Favorite_Places.txt could not be read (it holds a byte that is not Windows-1252 text)"));
    EXPECT_TRUE(catcher_.Texts()[0].contains("3 more lines could not be read either."))
        << catcher_.Texts()[0].toStdString();

    catcher_.Clear();
    // The file is rewritten while the window is open; the unchanged list lets Close go without a
    // question, and the next Open rereads it.
    WriteFile(Named("Alpha") + kCrLf + "short" + kCrLf + "short" + kCrLf);
    Close();
    Open();
    // Only the second "short" line is counted after the first is named, and the count then uses
    // "line" in the singular.
    EXPECT_TRUE(catcher_.Texts()[0].contains("1 more line could not be read either."));
}

// A target that cannot be written: the save reports the file and the reason,
// the list and the unsaved flag stay, and closing does not lose them.
TEST_F(Form7Test, FailedSaveKeepsTheListAndTheWindow)
{
    // A folder under the file's name makes both the read and the later write fail.
    ASSERT_TRUE(QDir().mkdir(kFileName));  // the file's path is taken by a folder
    Form7& form = Open();
    EXPECT_EQ(catcher_.Texts(), QStringList("Favorite_Places.txt could not be read: it is not a regular file.\n\n"
                                            "Saving the list will ask before it replaces the file."));
    catcher_.Clear();
    Type(QStringLiteral("Home Port"), "41", "5.3", "71", "30");
    Click("cmdAddLocation");

    // Answers the replace question that comes up because the file was not read.
    catcher_.Answer(QMessageBox::Yes);  // replace a file that was not read
    Click("cmdSave");
    ASSERT_EQ(catcher_.Texts().size(), 2);
    const QString failure = catcher_.Texts()[1];
    // The failure names the absolute path, built from the temporary directory, and keeps the
    // system's reason between ": " and the closing sentence.
    EXPECT_TRUE(failure.startsWith("The list could not be saved to " + QDir(dir_.path()).absoluteFilePath(kFileName) +
                                   ": "))
        << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(".\n\nThe file was not changed."));
    EXPECT_TRUE(form.ListChanged());
    EXPECT_EQ(Entries().size(), 1);

    catcher_.Clear();
    catcher_.Answer(QMessageBox::Yes);  // Save Location List?
    // Answers are used in the order they were queued: the save question on close, then the replace
    // question that the save raises.
    catcher_.Answer(QMessageBox::Yes);  // Replace the file?
    Close();
    ASSERT_EQ(catcher_.Texts().size(), 3);
    EXPECT_EQ(catcher_.Texts()[0], "Save Location List?");
    EXPECT_TRUE(catcher_.Texts()[2].startsWith("The list could not be saved"));
    // A save that fails while closing cancels the close: the window stays shown and loaded, and
    // the program does not end.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(ended_);
    EXPECT_EQ(Entries().size(), 1);

    catcher_.Clear();
    Close();  // No: the user lets the list go
    EXPECT_EQ(catcher_.Texts(), QStringList("Save Location List?"));
    EXPECT_FALSE(form.IsLoaded());
    // The folder is untouched after the failed saves and the declined close.
    EXPECT_TRUE(QFileInfo(kFileName).isDir());
}

// A write that fails half-way (here the process's file-size limit; as a disk
// that fills up) leaves the old file exactly as it was.
TEST_F(Form7Test, WriteFailureLeavesTheOldFile)
{
    const QByteArray old = Named("Alpha") + kCrLf + Named("Bravo") + kCrLf;
    WriteFile(old);
    Form7& form = Open();
    Type(QStringLiteral("Charlie"), "1", "", "2", "");
    Click("cmdAddLocation");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Each of the three lines takes 93 bytes with its CR LF, so the write fails after 200 bytes.
    small.rlim_cur = 200;  // the three lines need 279 bytes
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ASSERT_EQ(Entries().size(), 3);
    Click("cmdSave");
    // The limit and the signal handler are restored right after the save, before any check that
    // could return early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(catcher_.Texts().size(), 1);
    EXPECT_TRUE(catcher_.Texts()[0].startsWith("The list could not be saved to"));
    // The old file is still whole, so the save never shortened it in place.
    EXPECT_EQ(FileBytes(), old);
    // Only Favorite_Places.txt is left in the folder, so the save leaves no other file behind
    // after the failed write.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList(kFileName));  // no temporary file left
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_TRUE(form.ListChanged());

    Click("cmdSave");
    // With the limit lifted the same save succeeds: 3 × 93 = 279 bytes, and the flag clears.
    EXPECT_EQ(FileBytes().size(), 3 * 93);
    EXPECT_FALSE(form.ListChanged());
}

TEST_F(Form7Test, UseWithNothingSelectedCreatesNoWindow)
{
    WriteFile(kHomePort + kCrLf);
    Open();
    Click("cmdUse");
    EXPECT_EQ(catcher_.Texts(), QStringList("No location selected."));
    // None of the four target windows is created when the click only reports a missing selection.
    for (const WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form5, WindowId::Form8})
        EXPECT_EQ(program_->Existing(id), nullptr);
}

/// Position and horizon controls of the given names on a loaded target
/// window: the window's own where it has them, else stand-ins; each logs its
/// handler runs as "window.control=value".
class TargetControls {
public:
    // Holds references only: the window and the log must outlive this object and the handlers it
    // connects.
    TargetControls(ToolWindow& window, QStringList& log) : window_(window), log_(log) {}

    QLineEdit* Box(const char* name)
    {
        auto* box = Existing<QLineEdit>(name);
        if (!box)
            box = Named(new QLineEdit(window_.Surface()), name);
        QObject::connect(box, &QLineEdit::textChanged, [this, name](const QString& t) { Log(name, t); });
        return box;
    }
    QComboBox* List(const char* name, const QStringList& entries)
    {
        auto* list = Existing<QComboBox>(name);
        if (!list) {
            list = Named(new QComboBox(window_.Surface()), name);
            list->addItems(entries);
        }
        QObject::connect(list, &QComboBox::currentTextChanged, [this, name](const QString& t) { Log(name, t); });
        return list;
    }
    QAbstractButton* Option(const char* name, bool selected = false)
    {
        auto* option = Existing<QAbstractButton>(name);
        if (!option) {
            option = Named(new QRadioButton(window_.Surface()), name);
            option->setChecked(selected);
        }
        QObject::connect(option, &QAbstractButton::toggled, [this, name](bool on) {
            if (on)
                Log(name, QStringLiteral("selected"));
        });
        return option;
    }

private:
    template <class T>
    T* Existing(const char* name)
    {
        // Null when no control of that name exists, or when the control found is not of type T.
        return qobject_cast<T*>(gui::frame::FindControl(&window_, QString::fromLatin1(name)));
    }
    template <class T>
    static T* Named(T* control, const char* name)
    {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }
    // Builds entries such as "Form1.txtLDeg= 5" from the window's object name, the control name
    // and the new value.
    void Log(const char* name, const QString& value) { log_ << window_.objectName() + "." + name + "=" + value; }

    ToolWindow& window_;
    QStringList& log_;
};

const QStringList kUnits = {"feet", "yards", "meters", "statute miles", "nautical miles"};

TEST_F(Form7Test, UseHandsThePlaceToTheFourWindowsHidden)
{
    // A dip-short place at 5°07.5' S whose minutes were written with a comma.
    QByteArray line = "Pier" + Blanks(33) + " 5\xB0" "07,5'S" + Blanks(3) + " 71\xB0" "30.0'E" + Blanks(5) + " 45\xB0" +
                      Blanks(5) + "360\xB0" + Blanks(4) + "DS" + Blanks(3) + "  0.5 meters";
    // The degrees, minutes and distance fields are handed on as written, leading blanks included
    // (" 5", " 71", "  0.5"), while the comma in "07,5" becomes a point.
    WriteFile(line + kCrLf);
    Open();

    // Form1 and Form5 are loaded first, and stand-ins are added for the
    // controls they do not have yet; Form2 and Form8 are never opened before
    // the hand-over.
    QStringList log;
    ToolWindow& form1 = program_->Loaded(WindowId::Form1);
    TargetControls one(form1, log);
    QLineEdit* txtLDeg = one.Box("txtLDeg");
    QLineEdit* txtLMin = one.Box("txtLMin");
    QComboBox* cboL = one.List("cboL", {"N", "S"});
    one.Box("txtLoDeg");
    one.Box("txtLoMin");
    QComboBox* cboLo = one.List("cboLo", {"W", "E"});
    one.Option("optHorizonNatural", true);
    one.Option("optHorizonArtificial");
    QAbstractButton* dipShort = one.Option("optHorizonDipShort");
    QLineEdit* txtDsDist = one.Box("txtDsDist");
    QComboBox* cboDsUnit = one.List("cboDsUnit", kUnits);
    ToolWindow& form5 = program_->Loaded(WindowId::Form5);
    TargetControls five(form5, log);
    QLineEdit* txtDRLDeg = five.Box("txtDRLDeg");
    // Disabled, the box still gets the text, as the " 5" in the log and the later check show.
    txtDRLDeg->setEnabled(false);  // a disabled box still receives the text
    five.Box("txtDRLMin");
    five.List("cboDRL", {"N", "S"});
    five.Box("txtLoDeg");
    five.Box("txtLoMin");
    five.List("cboLo", {"W", "E"});
    five.Option("optHorizonNatural", true);
    five.Option("optHorizonDipShort");
    five.Box("txtDsDist");
    five.List("cboDsUnit", kUnits);

    log.clear();
    Select(0);
    Click("cmdUse");
    EXPECT_TRUE(catcher_.Texts().isEmpty());
    // The order is fixed: positions for Form1 then Form5, then the horizon, distance and unit for
    // Form1 then Form5. The horizon option is chosen before its distance and unit are written.
    EXPECT_EQ(log, QStringList({
                       "Form1.txtLDeg= 5",
                       "Form1.txtLMin=07.5",
                       "Form1.cboL=S",
                       "Form1.txtLoDeg= 71",
                       "Form1.txtLoMin=30.0",
                       "Form1.cboLo=E",
                       "Form5.txtDRLDeg= 5",
                       "Form5.txtDRLMin=07.5",
                       "Form5.cboDRL=S",
                       "Form5.txtLoDeg= 71",
                       "Form5.txtLoMin=30.0",
                       "Form5.cboLo=E",
                       "Form1.optHorizonDipShort=selected",
                       "Form1.txtDsDist=  0.5",
                       "Form1.cboDsUnit=meters",
                       "Form5.optHorizonDipShort=selected",
                       "Form5.txtDsDist=  0.5",
                       "Form5.cboDsUnit=meters",
                   }));
    EXPECT_TRUE(dipShort->isChecked());
    EXPECT_EQ(txtDRLDeg->text(), " 5");
    // Form2 and Form8 are created by the hand-over itself; all four windows end up loaded but not
    // shown.
    for (const WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form5, WindowId::Form8}) {
        const ToolWindow* w = program_->Existing(id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->IsLoaded());
        EXPECT_FALSE(w->isVisible());
    }

    // Opened later, the window shows the place.
    program_->Show(WindowId::Form1);
    // Showing Form1 later keeps the handed values; showing it does not reset them.
    EXPECT_EQ(txtLDeg->text(), " 5");
    EXPECT_EQ(txtLMin->text(), "07.5");
    EXPECT_EQ(cboL->currentText(), "S");
    EXPECT_EQ(cboLo->currentText(), "E");
    EXPECT_EQ(txtDsDist->text(), "  0.5");
    EXPECT_EQ(cboDsUnit->currentText(), "meters");

    // A second use changes nothing, so no handler runs again.
    log.clear();
    // WriteControl skips a box whose text already matches and selecting an option already selected
    // runs nothing, so an identical second hand-over logs nothing.
    Click("cmdUse");
    EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
}

// Each write runs its checks before the next one: a place at 90°00.0' meets
// Form1's old minutes of 30, so Form1's degrees check marks the pair before
// the minutes are overwritten.
TEST_F(Form7Test, EachWriteIsCheckedBeforeTheNext)
{
    QByteArray line = Named("Pole");
    // Replaces the seven bytes "41°05.3" at column 37 with "90°00.0", seven bytes too, so the
    // column layout holds.
    line.replace(37, 7, "90\xB0" "00.0");
    WriteFile(line + kCrLf);
    Open();
    ToolWindow& form1 = program_->Loaded(WindowId::Form1);
    auto* minutes = qobject_cast<QLineEdit*>(gui::frame::FindControl(&form1, "txtLMin"));
    // Without both latitude boxes there is nothing to check, so the test is skipped rather than
    // failed.
    if (!minutes || !gui::frame::FindControl(&form1, "txtLDeg"))
        GTEST_SKIP() << "Form1 has no latitude boxes yet";
    minutes->setText("30");
    catcher_.Clear();
    Select(0);
    Click("cmdUse");
    ASSERT_FALSE(catcher_.Texts().isEmpty());
    EXPECT_EQ(catcher_.Texts()[0], "Out of Range");
    // The range message comes up, yet the hand-over still overwrites the minutes afterwards.
    EXPECT_EQ(minutes->text(), "00.0");
}

// The student left the keyboard in a box that the place fills: back in that
// window, keys typed at once replace the handed value, instead of running on
// after its digits or being refused by a box the value has filled.
TEST_F(Form7Test, KeysTypedAtOnceReplaceAHandedValue)
{
    WriteFile(kHomePort + kCrLf);
    // Sends each key to the window's handle, so it reaches whatever widget has focus there, with
    // no click first.
    const auto typeAtOnce = [](ToolWindow& w, const char* keys) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (const char* c = keys; *c; ++c)
            QTest::keyClick(w.windowHandle(), *c);
    };
    for (const auto& [id, name] : {std::pair{WindowId::Form1, "txtLDeg"}, std::pair{WindowId::Form2, "txtLoMin"},
                                   std::pair{WindowId::Form5, "txtLoDeg"}, std::pair{WindowId::Form8, "txtLMin"}}) {
        program_->Show(id);
        ToolWindow& target = program_->Window(id);
        SCOPED_TRACE(target.objectName().toStdString() + "." + name);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
        auto* box = target.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        // A real click puts focus in the box that the hand-over will fill.
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);

        Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        Select(0);
        Click("cmdUse");
        // The hand-over filled the box while Form7 was the active window.
        ASSERT_FALSE(box->text().isEmpty());

        target.activateWindow();
        typeAtOnce(target, "12");
        // Exactly "12": the two keys replace the handed value instead of being added after it or
        // being refused.
        EXPECT_EQ(box->text().toStdString(), "12");
    }
    EXPECT_TRUE(catcher_.Texts().isEmpty());
}

TEST_F(Form7Test, DoubleClickOnAnEntryUsesIt)
{
    WriteFile(kHomePort + kCrLf);
    Open();
    auto* list = Control<QListWidget>("lstFavorites");
    const QRect entry = list->visualItemRect(list->item(0));
    // A single click first selects the entry; the double click then runs Use on it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_TRUE(catcher_.Texts().isEmpty());
    // Form8, one of the four hand-over targets, now exists, so the double click ran Use.
    EXPECT_NE(program_->Existing(WindowId::Form8), nullptr);
}

// ---------------------------------------------------------------- control access

TEST(ControlAccess, WritesBoxesAndListsAndSkipsWhatIsMissing)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setObjectName("txtBox");
    box->setEnabled(false);
    auto* list = new QComboBox(&window);
    list->setObjectName("cboList");
    list->addItems({"N", "S"});
    auto* editable = new QComboBox(&window);
    editable->setObjectName("cboEdit");
    editable->setEditable(true);
    editable->addItems({"feet", "yards"});
    QSignalSpy boxChanged(box, &QLineEdit::textChanged);
    QSignalSpy listChanged(list, &QComboBox::currentIndexChanged);

    using gui::frame::WriteControl;
    EXPECT_TRUE(WriteControl(&window, "txtBox", " 5"));
    EXPECT_EQ(box->text(), " 5");
    // The same text again still counts as written: true, with no second textChanged signal.
    EXPECT_TRUE(WriteControl(&window, "txtBox", " 5"));
    EXPECT_EQ(boxChanged.count(), 1);  // the same text again runs no change check

    EXPECT_TRUE(WriteControl(&window, "cboList", "S"));
    EXPECT_EQ(list->currentText(), "S");
    // A non-editable list takes only an exact, case-sensitive item text. Anything else returns
    // false and leaves the current item as it was.
    EXPECT_FALSE(WriteControl(&window, "cboList", "s"));  // exact, case-sensitive
    EXPECT_FALSE(WriteControl(&window, "cboList", "X"));
    EXPECT_EQ(list->currentText(), "S");
    EXPECT_EQ(listChanged.count(), 1);

    EXPECT_TRUE(WriteControl(&window, "cboEdit", "yards"));
    EXPECT_EQ(editable->currentIndex(), 1);
    // An editable list takes text that matches no item: it becomes the current text, no item is
    // added here and nothing is refused.
    EXPECT_TRUE(WriteControl(&window, "cboEdit", "fathoms"));
    EXPECT_EQ(editable->currentText(), "fathoms");

    EXPECT_FALSE(WriteControl(&window, "txtMissing", "1"));
    EXPECT_EQ(gui::frame::FindControl(&window, "txtMissing"), nullptr);
    // A null window is refused with false instead of being searched.
    EXPECT_FALSE(WriteControl(nullptr, "txtBox", "1"));
}

TEST(ControlAccess, SelectsOptionsAsAClickWould)
{
    QWidget window;
    auto* natural = new QRadioButton(&window);
    natural->setObjectName("optNatural");
    natural->setChecked(true);
    auto* dipShort = new QRadioButton(&window);
    dipShort->setObjectName("optDipShort");
    auto* disabled = new QRadioButton(&window);
    disabled->setObjectName("optDisabled");
    disabled->setEnabled(false);
    QSignalSpy dipClicked(dipShort, &QRadioButton::clicked);
    QSignalSpy naturalToggled(natural, &QRadioButton::toggled);
    QSignalSpy disabledToggled(disabled, &QRadioButton::toggled);

    using gui::frame::SelectOption;
    EXPECT_TRUE(SelectOption(&window, "optDipShort"));
    EXPECT_TRUE(dipShort->isChecked());
    EXPECT_FALSE(natural->isChecked());
    // Selection behaves like a click: the clicked signal runs once, and the auto-exclusive sibling
    // is toggled off once.
    EXPECT_EQ(dipClicked.count(), 1);
    EXPECT_EQ(naturalToggled.count(), 1);
    EXPECT_TRUE(SelectOption(&window, "optDipShort"));
    EXPECT_EQ(dipClicked.count(), 1);  // already selected: nothing runs

    // A disabled option is still selected and toggled, although a plain click on a disabled button
    // would do nothing.
    EXPECT_TRUE(SelectOption(&window, "optDisabled"));
    EXPECT_TRUE(disabled->isChecked());
    EXPECT_EQ(disabledToggled.count(), 1);
    EXPECT_FALSE(SelectOption(&window, "optMissing"));
}

} // namespace
