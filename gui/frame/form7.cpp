/*
 * Manages the list of favourite places kept in the favourites file. Load builds the list, its
 * buttons and the new-place rows, then reads the file. lines_ holds each row's Windows-1252 line,
 * in step with the list's rows. New places are built and checked in core and inserted where
 * FavoriteInsertIndex says. A save writes through a temporary file, and when the file was not read
 * whole it first asks and keeps a .bak copy. Use Location parses the selected line and hands its
 * values to other windows, and closing asks to save when the list changed.
 */
#include "gui/frame/form7.h"

#include "core/frame/app_info.h"
#include "core/frame/field_rules.h"
#include "core/frame/twips.h"
#include "core/frame/windows_1252.h"
#include "gui/frame/control_access.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/frame/regular_file.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStyle>

#include <span>
#include <string_view>

namespace gui::frame {

namespace {

using core::frame::FavoriteEntryError;
using core::frame::FavoriteField;
using core::frame::FavoriteLineFault;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HorizonCode;

// Rules for the degree, arc-minute and azimuth boxes; they apply through the FieldWidget that
// MakeField gives each box.
const FieldSpec kLatDeg{.family = FieldFamily::IntegerField, .limit = 90};
const FieldSpec kLoDeg{.family = FieldFamily::IntegerField, .limit = 180};
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9};
const FieldSpec kAzimuth{.family = FieldFamily::IntegerField, .limit = 360};
// The Ds distance takes decimals but gets no range check here; a zero distance is refused when the
// place is added.
const FieldSpec kDistance{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
// Load selects index 0 of each list, so a new place starts as N and W.
constexpr std::string_view kLatNames[] = {"N", "S"};
constexpr std::string_view kLoNames[] = {"W", "E"};

QString FileName() { return QString::fromLatin1(core::frame::kFavoritesFileName); }

/// The list's text of a Windows-1252 line.
QString DisplayText(const std::string& line)
{
    // A line that does not convert to UTF-8 shows as an empty row.
    return FromStd(core::frame::Windows1252ToUtf8(line).value_or(std::string()));
}

/// A character as a message names it: visible ones quoted, others by code.
QString CharacterName(char32_t c)
{
    // Code points below U+0020, U+007F, U+0080 to U+009F and U+FFFD are named by a four-digit hex
    // code; any other character is quoted as itself.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD)
        return QStringLiteral("the character U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
}

// The text fills the "(%3)" of the load message; None gives an empty string.
QString FaultText(FavoriteLineFault fault)
{
    switch (fault) {
    case FavoriteLineFault::NotText: return QStringLiteral("it holds a byte that is not Windows-1252 text");
    case FavoriteLineFault::TooShort: return QStringLiteral("it is too short");
    case FavoriteLineFault::BadLayout: return QStringLiteral("its columns do not hold a place");
    case FavoriteLineFault::BadNumber: return QStringLiteral("it holds a number that cannot be read");
    case FavoriteLineFault::TooMany: return QStringLiteral("the list holds at most 32767 places");
    case FavoriteLineFault::None: break;
    }
    return QString();
}

// A value outside the listed windows falls back to Form1.
WindowId TargetId(core::frame::HandOverWindow window)
{
    switch (window) {
    case core::frame::HandOverWindow::Form1: return WindowId::Form1;
    case core::frame::HandOverWindow::Form2: return WindowId::Form2;
    case core::frame::HandOverWindow::Form5: return WindowId::Form5;
    case core::frame::HandOverWindow::Form8: return WindowId::Form8;
    }
    return WindowId::Form1;
}

/// Runs the writes in their order; each target is created and loaded, hidden,
/// by the first write to it, and the handlers of each write run before the
/// next write.
void HandOver(Program& program, const std::vector<core::frame::HandOverWrite>& writes)
{
    for (const auto& write : writes) {
        const ToolWindow& target = program.Loaded(TargetId(write.window));
        const QString name = FromStd(write.control);
        // An Option write selects a control by name, and any other kind writes the given text into
        // the named control.
        if (write.kind == core::frame::HandOverKind::Option)
            SelectOption(&target, name);
        else
            WriteControl(&target, name, FromStd(write.text));
    }
}

/// Writes every byte, or reports the failure. Unbuffered, each write reaches
/// the file at once: a short write is retried, so a disk that fills up gives
/// its error here. (Buffered, the last block would only be written by
/// commit(), which renames a short file as if it were whole.)
bool WriteAll(QSaveFile& file, const std::string& bytes)
{
    // Each write sends what is still left: with 100 bytes and a first write of 60, the second call
    // writes the remaining 40. A zero or negative return stops the loop with failure, so it cannot
    // spin.
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Layout, twips. Upper section: the list and its buttons; lower section: the
// new place's rows, each a caption in the left column and its controls from
// kFieldLeft on.
constexpr int kMargin = 120;
// The list runs from 600 to 2295 twips, and its buttons start 90 twips below it.
constexpr int kListTop = 600;
constexpr int kListHeight = 1695;
constexpr int kButtonTop = 2385;
constexpr int kButtonWidth = 2055;
constexpr int kButtonHeight = 375;
// The divider at 2880 separates the two sections, and the "New Location:" caption sits just under
// it.
constexpr int kLineTop = 2880;
constexpr int kNewTop = 2970;
constexpr int kRowTop = 3270;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 285;
constexpr int kFieldLeft = 1440;
constexpr int kWindowWidth = 11640;

// Row 0 starts at 3270 twips and row 5, the Ds distance row, at 3270 + 5 × 360 = 5070.
int RowTop(int row) { return kRowTop + row * kRowStep; }

} // namespace

Form7::Form7(Program& program) : ToolWindow(program, WindowId::Form7) {}

void Form7::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    // lines_ must match the list's rows index for index, and the list is made new here, so old
    // lines are dropped first.
    lines_.clear();

    // Upper section.
    MakeLabel(surface, "lblSelect", QStringLiteral("Select location:"), {kMargin, 60, 2400, 240});

    lstFavorites_ = new QListWidget(surface);
    lstFavorites_->setObjectName(QStringLiteral("lstFavorites"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(8.25);
    fixed.setStyleHint(QFont::TypeWriter);
    lstFavorites_->setFont(fixed);
    lstFavorites_->setSelectionMode(QAbstractItemView::SingleSelection);
    Place(lstFavorites_, kMargin, kListTop, kWindowWidth - 2 * kMargin, kListHeight);
    // A double-click runs the same handler as the Use Location button.
    connect(lstFavorites_, &QListWidget::itemDoubleClicked, this, &Form7::UseFavoritePlace);

    // Each heading stands over the first column of its field in the list's
    // fixed-pitch lines.
    const double advance = QFontMetricsF(lstFavorites_->font()).horizontalAdvance(QLatin1Char('0'));
    // The item text starts past the list's left edge, its frame, the style's focus-frame margin
    // and one more pixel.
    const int textLeft = lstFavorites_->x() + lstFavorites_->frameWidth() +
                         lstFavorites_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstFavorites_) + 1;
    struct Heading {
        const char* name;
        const char* text;
        int column;
    };
    constexpr Heading kHeadings[] = {
        {"lblHeadName", "Name", 1},        {"lblHeadLatitude", "Latitude", 38}, {"lblHeadLongitude", "Longitude", 50},
        {"lblHeadFromZn", "From Zn", 65},  {"lblHeadToZn", "To Zn", 74},       {"lblHeadHor", "Hor", 82},
        {"lblHeadDsDist", "Ds dist.", 87},
    };
    for (const auto& h : kHeadings) {
        QLabel* label = MakeLabel(surface, h.name, QString::fromLatin1(h.text), {0, 0, 0, 0});
        label->adjustSize();
        // Columns count from 1. With a '0' advance of 7.0 pixels, "Latitude" at column 38 sits 37
        // × 7 = 259 pixels right of textLeft, rounded to the nearest pixel. All headings share the
        // 360-twip row.
        label->move(textLeft + static_cast<int>((h.column - 1) * advance + 0.5), core::frame::TwipsToPixels(360));
    }

    auto* cmdRemove = new QPushButton(QStringLiteral("&Remove Location"), surface);
    cmdRemove->setObjectName(QStringLiteral("cmdRemoveLocation"));
    Place(cmdRemove, kMargin, kButtonTop, kButtonWidth, kButtonHeight);
    connect(cmdRemove, &QPushButton::clicked, this, &Form7::cmdRemoveLocation_Click);

    auto* cmdSave = new QPushButton(QStringLiteral("&Save Location List"), surface);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    Place(cmdSave, (kWindowWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight);
    connect(cmdSave, &QPushButton::clicked, this, &Form7::cmdSave_Click);

    auto* cmdUse = new QPushButton(QStringLiteral("&Use Location"), surface);
    cmdUse->setObjectName(QStringLiteral("cmdUse"));
    Place(cmdUse, kWindowWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    connect(cmdUse, &QPushButton::clicked, this, &Form7::UseFavoritePlace);

    auto* line = new QFrame(surface);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette dark = line->palette();
    // The frame is filled with the palette's text colour, which draws a 2-pixel rule across the
    // window's width as it is at load.
    dark.setColor(QPalette::Window, dark.color(QPalette::WindowText));
    line->setPalette(dark);
    line->setGeometry(0, core::frame::TwipsToPixels(kLineTop), width(), 2);

    // Lower section.
    MakeLabel(surface, "lblNewLocation", QStringLiteral("New Location:"), {kMargin, kNewTop, 2400, 240});
    const char* kCaptions[] = {"Name", "Latitude", "Longitude", "Azimuth from", "Horizon"};
    const char* kCaptionNames[] = {"lblName", "lblLatitude", "lblLongitude", "lblAzimuth", "lblHorizon"};
    // Only rows 0 to 4 get a caption here; the Ds distance caption in row 5 is made later, with
    // its tooltip, so it can be hidden.
    for (int row = 0; row < 5; ++row)
        MakeLabel(surface, kCaptionNames[row], QString::fromLatin1(kCaptions[row]),
                  {kMargin, RowTop(row) + 30, kFieldLeft - kMargin - 60, 240});
    const auto degreeSign = [surface](const char* name, int left, int row) {
        MakeLabel(surface, name, QStringLiteral("\u00B0"), {left, RowTop(row), 150, kRowHeight});
    };

    txtNewName_ = new QLineEdit(surface);
    txtNewName_->setObjectName(QStringLiteral("txtNewName"));
    // This box is a plain QLineEdit, so its own length limit of kFavoriteNameMax cuts what is
    // typed.
    txtNewName_->setMaxLength(static_cast<int>(core::frame::kFavoriteNameMax));
    txtNewName_->setToolTip(QStringLiteral("Max. 35 characters"));
    Place(txtNewName_, kFieldLeft, RowTop(0), 3735, kRowHeight);

    txtLDeg_ = MakeField(surface, "txtLDeg", kLatDeg, 2, {kFieldLeft, RowTop(1), 405, kRowHeight}, "Range 0 to 90");
    
    degreeSign("lblLDeg", 1875, 1);
    txtLMin_ = MakeField(surface, "txtLMin", kArcmin, 4, {2040, RowTop(1), 555, kRowHeight}, "Range 0 to 59.9");
    
    MakeLabel(surface, "lblLMin", QStringLiteral("'"), {2625, RowTop(1), 120, kRowHeight});
    cboL_ = MakeList(surface, "cboL", kLatNames, {2760, RowTop(1), 615, kRowHeight + 30});

    txtLoDeg_ =
        MakeField(surface, "txtLoDeg", kLoDeg, 3, {kFieldLeft, RowTop(2), 495, kRowHeight}, "Range 0 to 180");
    
    degreeSign("lblLoDeg", 1965, 2);
    txtLoMin_ = MakeField(surface, "txtLoMin", kArcmin, 4, {2130, RowTop(2), 555, kRowHeight}, "Range 0 to 59.9");
    
    MakeLabel(surface, "lblLoMin", QStringLiteral("'"), {2715, RowTop(2), 120, kRowHeight});
    cboLo_ = MakeList(surface, "cboLo", kLoNames, {2850, RowTop(2), 615, kRowHeight + 30});

    txtMinAz_ =
        MakeField(surface, "txtMinAz", kAzimuth, 3, {kFieldLeft, RowTop(3), 495, kRowHeight}, "Range 0 to 360");
    // The azimuth range starts as the full circle, 0 to 360.
    txtMinAz_->setText(QStringLiteral("0"));
    
    degreeSign("lblMinAz", 1965, 3);
    MakeLabel(surface, "lblTo", QStringLiteral("to"), {2160, RowTop(3) + 30, 270, 240});
    txtMaxAz_ = MakeField(surface, "txtMaxAz", kAzimuth, 3, {2430, RowTop(3), 495, kRowHeight}, "Range 0 to 360");
    txtMaxAz_->setText(QStringLiteral("360"));
    
    degreeSign("lblMaxAz", 2955, 3);

    optHorizonNatural_ = new QRadioButton(QStringLiteral("Natural"), surface);
    optHorizonNatural_->setObjectName(QStringLiteral("optHorizonNatural"));
    // Natural starts selected, which matches the Ds distance row being hidden below.
    optHorizonNatural_->setChecked(true);
    Place(optHorizonNatural_, kFieldLeft, RowTop(4), 1155, kRowHeight);
    optHorizonArtificial_ = new QRadioButton(QStringLiteral("Artificial"), surface);
    optHorizonArtificial_->setObjectName(QStringLiteral("optHorizonArtificial"));
    Place(optHorizonArtificial_, kFieldLeft + 1200, RowTop(4), 1155, kRowHeight);
    optHorizonDipShort_ = new QRadioButton(QStringLiteral("Dip Short"), surface);
    optHorizonDipShort_->setObjectName(QStringLiteral("optHorizonDipShort"));
    Place(optHorizonDipShort_, kFieldLeft + 2400, RowTop(4), 1155, kRowHeight);
    for (QRadioButton* option : {optHorizonNatural_, optHorizonArtificial_, optHorizonDipShort_})
        connect(option, &QRadioButton::clicked, this, &Form7::optHorizon_Click);

    lblDsDist_ = MakeLabel(surface, "lblDsDist", QStringLiteral("Ds distance"),
                           {kMargin, RowTop(5) + 30, kFieldLeft - kMargin - 60, 240}, "Distance to dip short horizon");
    txtDsDist_ = MakeField(surface, "txtDsDist", kDistance, 5, {kFieldLeft, RowTop(5), 735, kRowHeight},
                           "Limited to four characters");
    
    cboDsUnit_ =
        MakeList(surface, "cboDsUnit", core::frame::kDipShortUnits, {2280, RowTop(5), 1695, kRowHeight + 30});
    // The distance row stays hidden until Dip Short is selected; optHorizon_Click shows or hides
    // it again.
    lblDsDist_->hide();
    txtDsDist_->hide();
    cboDsUnit_->hide();

    auto* cmdAdd = new QPushButton(QStringLiteral("&Add New Location"), surface);
    cmdAdd->setObjectName(QStringLiteral("cmdAddLocation"));
    Place(cmdAdd, 5400, RowTop(4), kButtonWidth, kButtonHeight);
    connect(cmdAdd, &QPushButton::clicked, this, &Form7::cmdAddLocation_Click);

    // A freshly loaded list has nothing to save. Only Add and Remove set the flag, and loading
    // goes through AddEntry, which leaves it alone.
    listChanged_ = false;
    cboL_->setCurrentIndex(0);
    cboLo_->setCurrentIndex(0);
    cboDsUnit_->setCurrentIndex(0);
    LoadList();
}

void Form7::AddEntry(const std::string& line, int row)
{
    // row must lie between 0 and lines_.size(). The line and its display row are inserted at the
    // same index, so lines_[i] always backs row i.
    lines_.insert(lines_.begin() + row, line);
    lstFavorites_->insertItem(row, DisplayText(line));
}

void Form7::LoadList()
{
    // The flag is reset on every load, so only this load's read decides whether a save must ask.
    fileNotWhole_ = false;
    const QString name = FileName();
    const RegularFileRead file = ReadRegularFile(name);
    if (!file.exists) {
        // A missing file is created empty; should that fail, the list simply
        // starts empty.
        QFile create(name);
        // NewOnly never overwrites a file that appeared in the meantime, and the result is
        // ignored, so the list starts empty either way.
        create.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        return;
    }
    // The list stays empty, and fileNotWhole_ makes the next save ask and keep a backup first.
    if (!file.ok) {
        // A save must not replace a file it never read.
        fileNotWhole_ = true;
        ShowMessage(this, QStringLiteral("%1 could not be read: %2.\n\nSaving the list will ask before it replaces "
                                         "the file.")
                              .arg(name, file.error));
        return;
    }

    // Core splits the raw bytes into place lines and counts the lines it refuses, noting the first
    // one and its fault.
    const auto read = core::frame::ReadFavoritesFile(
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    for (const auto& line : read.lines)
        AddEntry(line, static_cast<int>(lines_.size()));
    if (read.Whole())
        return;
    fileNotWhole_ = true;
    // With 4 bad lines, the message names the first one and adds "3 more lines could not be read
    // either."
    QString text = QStringLiteral("Line %1 of %2 could not be read (%3) and is not in the list.")
                       .arg(read.firstBadLine)
                       .arg(name, FaultText(read.firstFault));
    if (read.badLines == 2)
        text += QStringLiteral(" 1 more line could not be read either.");
    else if (read.badLines > 2)
        text += QStringLiteral(" %1 more lines could not be read either.").arg(read.badLines - 1);
    text += QStringLiteral("\n\nSaving the list will ask before it replaces the file.");
    ShowMessage(this, text);
}

// Returns true when there is nothing to keep or the copy went in whole, and false after telling
// the user that the save stops. An unreadable regular file ends up here with old.ok false, so it
// cannot be copied and its read error is reported.
bool Form7::KeepReplacedFile()
{
    const QString name = FileName();
    const RegularFileRead old = ReadRegularFile(name);
    // Only a file holds places to keep; a folder or a pipe under the name
    // holds none.
    if (!old.exists || (!old.ok && !QFileInfo(name).isFile()))
        return true;
    const QString backup = name + QStringLiteral(".bak");
    QSaveFile copy(backup);
    // The copy is unbuffered and goes through WriteAll, and commit renames it to .bak only when
    // every byte was written.
    const bool kept = old.ok && copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                      WriteAll(copy, old.bytes.toStdString()) && copy.commit();
    if (!kept) {
        ShowMessage(this, QStringLiteral("The list was not saved: %1 could not be kept as %2 (%3).\n\nThe file was "
                                         "not changed.")
                              .arg(name, backup, old.ok ? copy.errorString() : old.error));
        return false;
    }
    return true;
}

// Returns true only when the file now holds lines_. On success both flags are cleared, so a second
// save neither asks again nor makes another backup.
bool Form7::SaveList()
{
    const QString name = FileName();
    if (fileNotWhole_) {
        // Enter keeps the file: what did not load would be lost.
        if (!AskYesNo(this,
                      QStringLiteral("%1 was not read whole when this window opened, so the list may lack some of its "
                                     "lines. Saving replaces the file with the list as shown, and those lines are "
                                     "lost (the file is kept as %1.bak).\n\nReplace the file?")
                          .arg(name),
                      DefaultAnswer::No))
            return false;
        // The backup comes after the yes: a No changes nothing on disk.
        if (!KeepReplacedFile())
            return false;
    }

    // Written to a temporary file beside it and renamed over it, so a failed
    // save leaves the old file as it was.
    QSaveFile file(name);
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       WriteAll(file, core::frame::WriteFavoritesFile(lines_)) && file.commit();
    if (!saved) {
        ShowMessage(this, QStringLiteral("The list could not be saved to %1: %2.\n\nThe file was not changed.")
                              .arg(QFileInfo(name).absoluteFilePath(), file.errorString()));
        return false;
    }
    listChanged_ = false;
    fileNotWhole_ = false;
    return true;
}

void Form7::cmdAddLocation_Click()
{
    listChanged_ = true;
    core::frame::FavoriteInput input;
    if (optHorizonDipShort_->isChecked()) {
        input.horizon = HorizonCode::DipShort;
    } else {
        input.horizon = optHorizonArtificial_->isChecked() ? HorizonCode::Artificial : HorizonCode::Natural;
        // Outside Dip Short the distance box is emptied, so a hidden, stale distance does not go
        // into the place.
        txtDsDist_->clear();
    }
    // Every field goes to core as its raw text; BuildFavoriteLine does all range and storage
    // checks and, on error, names the offending field and character.
    input.name = txtNewName_->text().toStdString();
    input.latDeg = txtLDeg_->text().toStdString();
    input.latArcmin = txtLMin_->text().toStdString();
    input.latName = cboL_->currentText().toStdString();
    input.loDeg = txtLoDeg_->text().toStdString();
    input.loArcmin = txtLoMin_->text().toStdString();
    input.loName = cboLo_->currentText().toStdString();
    input.minAzDeg = txtMinAz_->text().toStdString();
    input.maxAzDeg = txtMaxAz_->text().toStdString();
    input.dsDist = txtDsDist_->text().toStdString();
    input.dsUnit = cboDsUnit_->currentText().toStdString();

    const auto entry = core::frame::BuildFavoriteLine(input);
    if (entry.error != FavoriteEntryError::None) {
        // The focus moves to the field at fault before the message shows; FieldOf gives null for
        // None, and then the focus stays where it is.
        if (QWidget* field = FieldOf(entry.field))
            field->setFocus();
    }
    switch (entry.error) {
    case FavoriteEntryError::None:
        break;
    case FavoriteEntryError::ZeroDistance:
        ShowMessage(this, QStringLiteral("You must enter a non-zero value for Ds distance"));
        return;
    case FavoriteEntryError::NameNotStorable:
        ShowMessage(this, QStringLiteral("The name holds %1, which %2 cannot store. Use the letters, digits and signs "
                                         "of Western European text.")
                              .arg(CharacterName(entry.refused), FileName()));
        return;
    case FavoriteEntryError::NameTooLong:
        ShowMessage(this, QStringLiteral("The name is limited to 35 characters."));
        return;
    case FavoriteEntryError::DistanceNotStorable:
        // A non-zero refused character means a character the file cannot store; zero means the
        // distance is too long.
        ShowMessage(this, entry.refused != 0
                              ? QStringLiteral("The Ds distance holds %1, which %2 cannot store.")
                                    .arg(CharacterName(entry.refused), FileName())
                              : QStringLiteral("The Ds distance is limited to five characters."));
        return;
    case FavoriteEntryError::OutOfRange:
        ShowMessage(this, QString::fromUtf8(core::frame::kOutOfRange.data(), core::frame::kOutOfRange.size()));
        return;
    }
    // The count limit is checked only after the entry passed its checks, so a bad entry reports
    // its own error first.
    if (lines_.size() >= core::frame::kMaxFavoritePlaces) {
        ShowMessage(this, QStringLiteral("The list holds at most 32767 places."));
        return;
    }
    // The new line goes where FavoriteInsertIndex puts it among the current lines, and AddEntry
    // keeps lines_ and the rows in step.
    AddEntry(entry.line, static_cast<int>(core::frame::FavoriteInsertIndex(lines_, entry.line)));
}

void Form7::cmdRemoveLocation_Click()
{
    listChanged_ = true;
    const auto selected = lstFavorites_->selectedItems();
    if (selected.isEmpty()) {
        ShowMessage(this, QStringLiteral("No location selected."));
        return;
    }
    // SingleSelection leaves at most one selected item, so the first is the one.
    const int row = lstFavorites_->row(selected.first());
    if (!AskYesNo(this, QStringLiteral("Are you sure?")))
        return;
    // The window's state and the row are checked again after the question, before anything is
    // removed.
    if (!IsLoaded() || row < 0 || row >= static_cast<int>(lines_.size()))
        return;
    // takeItem gives up ownership of the item, so it is deleted here; lines_ then loses the same
    // index.
    delete lstFavorites_->takeItem(row);
    lines_.erase(lines_.begin() + row);
    // No entry is selected after a removal.
    lstFavorites_->clearSelection();
    lstFavorites_->setCurrentRow(-1);
}

void Form7::cmdSave_Click() { SaveList(); }

void Form7::optHorizon_Click()
{
    // The three distance controls show only while Dip Short is selected.
    const bool dipShort = optHorizonDipShort_->isChecked();
    lblDsDist_->setVisible(dipShort);
    txtDsDist_->setVisible(dipShort);
    cboDsUnit_->setVisible(dipShort);
}

void Form7::UseFavoritePlace()
{
    if (!IsLoaded())
        return;
    const auto selected = lstFavorites_->selectedItems();
    if (selected.isEmpty()) {
        ShowMessage(this, QStringLiteral("No location selected."));
        return;
    }
    const int row = lstFavorites_->row(selected.first());
    // The row comes from the list and indexes lines_, which holds the same line at the same index.
    const auto place = core::frame::ParseFavoriteLine(lines_.at(static_cast<std::size_t>(row)));
    if (!place) {
        // The list holds only lines that were read or built as places.
        ShowMessage(this, QStringLiteral("The selected line does not hold a place."));
        return;
    }
    // The parsed place becomes an ordered list of control writes, which HandOver runs into the
    // target windows.
    HandOver(Owner(), core::frame::HandOverWrites(*place));
}

void Form7::closeEvent(QCloseEvent* event)
{
    // A save that was asked for and failed keeps the window open, so the
    // list is not lost with it.
    if (IsLoaded() && isVisible() && listChanged_ &&
        AskYesNo(this, QStringLiteral("Save Location List?")) && !SaveList()) {
        event->ignore();
        return;
    }
    ToolWindow::closeEvent(event);
}

// Maps core's field tag to the control the user fixes.
QWidget* Form7::FieldOf(FavoriteField field) const
{
    switch (field) {
    case FavoriteField::Name: return txtNewName_;
    case FavoriteField::LatDeg: return txtLDeg_;
    case FavoriteField::LatArcmin: return txtLMin_;
    case FavoriteField::LatName: return cboL_;
    case FavoriteField::LoDeg: return txtLoDeg_;
    case FavoriteField::LoArcmin: return txtLoMin_;
    case FavoriteField::LoName: return cboLo_;
    case FavoriteField::MinAz: return txtMinAz_;
    case FavoriteField::MaxAz: return txtMaxAz_;
    case FavoriteField::DsDist: return txtDsDist_;
    case FavoriteField::DsUnit: return cboDsUnit_;
    case FavoriteField::None: break;
    }
    return nullptr;
}

} // namespace gui::frame
