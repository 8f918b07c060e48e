#include "gui/frame/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <cstdint>
#include <iterator>

namespace gui::frame {
namespace {

// Metric-compatible faces of the design's sans-serif fonts, as Debian's
// fonts-wine installs them in a folder fontconfig does not search. The main
// window's face comes first: the others are loaded when another window opens.
constexpr const char* kDesignFaceFolder = "/usr/share/wine/fonts/";
constexpr const char* kDesignFaceFiles[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
constexpr int kMainWindowFaces = 1;
constexpr int kBoldTahoma = 1;

void AddSubstitution(const char* face, const char* replacement)
{
    const QString name = QString::fromLatin1(face);
    const QString with = QString::fromLatin1(replacement);
    if (!QFont::substitutes(name).contains(with))
        QFont::insertSubstitution(name, with);
}

std::uint32_t Read32(const QByteArray& data, qsizetype at)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(data[at + i]);
    return value;
}

// Clears `bits` of the big-endian 16-bit field at `at`, or sets the field to
// `value` when `bits` is 0.
void Write16(QByteArray& data, qsizetype at, std::uint16_t value, std::uint16_t bits = 0)
{
    if (bits != 0) {
        const auto old = static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) << 8 |
                                                    static_cast<std::uint8_t>(data[at + 1]));
        value = static_cast<std::uint16_t>(old & ~bits);
    }
    data[at] = static_cast<char>(value >> 8);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

// fonts-wine's bold Tahoma has the bold face's widths but the regular face's
// thin strokes, so as it is, bold text looks regular. Marked semi-bold and
// without its bold flags (the OS/2 weight class and fsSelection, the head
// table's macStyle) it is still the face chosen for bold Tahoma, and the
// toolkit thickens its strokes as for any face lighter than the bold asked
// for: bold text keeps the design's widths and looks bold. A file whose
// tables are not where the directory says is loaded as it is.
QByteArray DrawnBold(QByteArray font)
{
    constexpr qsizetype kDirectory = 12, kRecord = 16;
    if (font.size() < kDirectory)
        return font;
    const qsizetype tables = static_cast<std::uint8_t>(font[4]) << 8 | static_cast<std::uint8_t>(font[5]);
    if (font.size() < kDirectory + tables * kRecord)
        return font;
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype record = kDirectory + i * kRecord;
        const QByteArray tag = font.mid(record, 4);
        const qsizetype offset = Read32(font, record + 8);
        if (tag == "OS/2" && offset + 64 <= font.size()) {
            Write16(font, offset + 4, 600);                // usWeightClass: semi-bold
            Write16(font, offset + 62, 0, 1u << 5);        // fsSelection: not BOLD
        } else if (tag == "head" && offset + 46 <= font.size()) {
            Write16(font, offset + 44, 0, 1u << 0);        // macStyle: not bold
        }
    }
    return font;
}

// Loads the first `count` faces of the list, each once.
void LoadDesignFaces(int count)
{
    static int loaded = 0;
    for (; loaded < count; ++loaded) {
        const QString path = QString::fromLatin1(kDesignFaceFolder) + QString::fromLatin1(kDesignFaceFiles[loaded]);
        if (loaded != kBoldTahoma) {
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(DrawnBold(file.readAll()));
    }
}

} // namespace

void InstallFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The design's own faces where they are installed; the substitutes below
    // only stand in for a face that is missing.
    LoadDesignFaces(kMainWindowFaces);
    AddSubstitution("Courier New", "Liberation Mono");
    AddSubstitution("Courier New", "DejaVu Sans Mono");
    AddSubstitution("Arial", "Liberation Sans");
    AddSubstitution("Arial", "DejaVu Sans");
    AddSubstitution("Tahoma", "Liberation Sans");
    AddSubstitution("Tahoma", "DejaVu Sans");
    AddSubstitution("MS Sans Serif", "Tahoma");
    AddSubstitution("MS Sans Serif", "Liberation Sans");
}

void InstallAllDesignFaces()
{
    InstallFontSubstitutes();
    LoadDesignFaces(static_cast<int>(std::size(kDesignFaceFiles)));
}

} // namespace gui::frame
