#include "gui/frame/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <iterator>

namespace gui::frame {
namespace {

// Metric-compatible faces of the design's sans-serif fonts, as Debian's
// fonts-wine installs them in a folder fontconfig does not search. The main
// window's face comes first: the others are loaded when another window opens.
constexpr const char* kDesignFaceFolder = "/usr/share/wine/fonts/";
constexpr const char* kDesignFaceFiles[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
constexpr int kMainWindowFaces = 1;

void AddSubstitution(const char* face, const char* replacement)
{
    const QString name = QString::fromLatin1(face);
    const QString with = QString::fromLatin1(replacement);
    if (!QFont::substitutes(name).contains(with))
        QFont::insertSubstitution(name, with);
}

// Loads the first `count` faces of the list, each once.
void LoadDesignFaces(int count)
{
    static int loaded = 0;
    for (; loaded < count; ++loaded) {
        const QString path = QString::fromLatin1(kDesignFaceFolder) + QString::fromLatin1(kDesignFaceFiles[loaded]);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

void InstallFontSubstitutes()
{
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
