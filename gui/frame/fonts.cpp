#include "gui/frame/fonts.h"

#include <QFont>
#include <QStringList>

namespace gui::frame {
namespace {

void AddSubstitution(const char* face, const char* replacement)
{
    const QString name = QString::fromLatin1(face);
    const QString with = QString::fromLatin1(replacement);
    if (!QFont::substitutes(name).contains(with))
        QFont::insertSubstitution(name, with);
}

} // namespace

void InstallFontSubstitutes()
{
    AddSubstitution("Courier New", "Liberation Mono");
    AddSubstitution("Courier New", "DejaVu Sans Mono");
    AddSubstitution("Arial", "Liberation Sans");
    AddSubstitution("Arial", "DejaVu Sans");
    // Liberation Sans is about as narrow as the design face, so labels still
    // fit; DejaVu Sans is the fallback where it is missing.
    AddSubstitution("Tahoma", "Liberation Sans");
    AddSubstitution("Tahoma", "DejaVu Sans");
}

} // namespace gui::frame
