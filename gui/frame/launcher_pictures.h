#pragma once

// The launcher buttons' pictures, drawn when the program is built by
// tools/launcher_pictures.cpp, at the size a launcher button shows them and at
// twice that size: the main window shows them without drawing, decoding or
// scaling a picture.

#include <QIcon>

#include <cstddef>
#include <cstdint>

namespace gui::frame {

/// One picture: premultiplied ARGB pixels, row by row.
struct PictureData {
    int width;
    int height;
    const std::uint32_t* pixels;
};

struct LauncherPictureData {
    PictureData shown;
    PictureData doubled;  ///< for screens of two device pixels a pixel
};

/// In the order of kLaunchers (launchers.h); made by the build.
extern const LauncherPictureData kLauncherPictureData[];
extern const std::size_t kLauncherPictureCount;

/// The picture of launcher `index` in kLaunchers; an empty icon past the end.
QIcon LauncherPicture(std::size_t index);

} // namespace gui::frame
