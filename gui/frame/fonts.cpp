#include "gui/frame/fonts.h"

#include <QFont>
#include <QStringList>

namespace gui::frame {

void InstallFontSubstitutes()
{
    const auto faces = [](const char* first, const char* second) {
        return QStringList() << QString::fromLatin1(first) << QString::fromLatin1(second);
    };
    QFont::insertSubstitutions(QStringLiteral("Courier New"), faces("Liberation Mono", "DejaVu Sans Mono"));
    QFont::insertSubstitutions(QStringLiteral("Arial"), faces("Liberation Sans", "DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), faces("Liberation Sans", "DejaVu Sans"));
}

} // namespace gui::frame
