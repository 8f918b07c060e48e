#include "gui/frame/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace gui::frame {
namespace {

// Metric-compatible faces of the design's sans-serif fonts, as Debian's
// fonts-wine installs them in a folder fontconfig does not search.
constexpr const char* kDesignFaceFolder = "/usr/share/wine/fonts/";
constexpr const char* kDesignFaceFiles[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};

void AddSubstitution(const char* face, const char* replacement)
{
    const QString name = QString::fromLatin1(face);
    const QString with = QString::fromLatin1(replacement);
    if (!QFont::substitutes(name).contains(with))
        QFont::insertSubstitution(name, with);
}

void LoadDesignFaces()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const char* file : kDesignFaceFiles) {
        const QString path = QString::fromLatin1(kDesignFaceFolder) + QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

void InstallFontSubstitutes()
{
    // The design's own faces where they are installed; the substitutes below
    // only stand in for a face that is missing.
    LoadDesignFaces();
    AddSubstitution("Courier New", "Liberation Mono");
    AddSubstitution("Courier New", "DejaVu Sans Mono");
    AddSubstitution("Arial", "Liberation Sans");
    AddSubstitution("Arial", "DejaVu Sans");
    AddSubstitution("Tahoma", "Liberation Sans");
    AddSubstitution("Tahoma", "DejaVu Sans");
    AddSubstitution("MS Sans Serif", "Tahoma");
    AddSubstitution("MS Sans Serif", "Liberation Sans");
}

} // namespace gui::frame
