#pragma once

namespace core::frame {

/// Where a window's image lands on the page, all in twips.
struct PrintedImage {
    int imageWidth = 0;      // the window's size in twips at the screen's logical inches
    int imageHeight = 0;
    int printedWidth = 0;    // the size drawn on the page
    int printedHeight = 0;
    double left = 0;         // from the printer's origin; a half twip is kept
    double top = 0;
};

/// Lays a window image out on one page: its own size in twips (pixels over
/// the screen's pixels per inch, halves to the even twip), shrunk to the
/// printable width with the aspect kept when wider, and centred on the page.
/// The height is never compared with the page: a tall image runs off the top
/// and bottom, there is no second page. Non-positive or non-finite inputs
/// give an empty layout (all zeros).
PrintedImage LayOutWindowImage(int widthPixels, int heightPixels, double pixelsPerInchX, double pixelsPerInchY,
                               double printableWidthTwips, double pageWidthTwips, double pageHeightTwips);

} // namespace core::frame
