/*
 * Builds a launcher button's icon from pixel tables made at build time, adding each picture at its
 * shown size and at double size so Qt can pick the one that suits the screen.
 */
#include "gui/frame/launcher_pictures.h"

#include <QImage>
#include <QPixmap>

#include <utility>

namespace gui::frame {

QIcon LauncherPicture(std::size_t index)
{
    QIcon icon;
    if (index >= kLauncherPictureCount)
        return icon;
    const LauncherPictureData& data = kLauncherPictureData[index];
    for (const auto& [picture, ratio] : {std::pair{data.shown, 1.0}, std::pair{data.doubled, 2.0}}) {
        // The QImage only wraps the static pixels, four bytes a pixel per row, and
        // QPixmap::fromImage makes the copy that the icon keeps.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                           picture.width * 4, QImage::Format_ARGB32_Premultiplied);
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace gui::frame
