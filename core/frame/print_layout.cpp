/*
 * Works out where a window's image prints on a page. The pixel size becomes twips through the
 * screen's pixels per inch; if wider than the printable width, the image is scaled down with its
 * aspect kept, then centred.
 */
#include "core/frame/print_layout.h"

#include <cmath>

namespace core::frame {
namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Rejects NaN, infinities, zero and negatives; a zero resolution would be a divisor below.
bool Usable(double x) { return std::isfinite(x) && x > 0; }

} // namespace

PrintedImage LayOutWindowImage(int widthPixels, int heightPixels, double pixelsPerInchX, double pixelsPerInchY,
                               double printableWidthTwips, double pageWidthTwips, double pageHeightTwips)
{
    PrintedImage p;
    if (widthPixels <= 0 || heightPixels <= 0 || !Usable(pixelsPerInchX) || !Usable(pixelsPerInchY) ||
        !Usable(printableWidthTwips) || !Usable(pageWidthTwips) || !Usable(pageHeightTwips))
        return p;

    // 800 pixels at 96 per inch is 800 / 96 * 1440 = 12000 twips.
    p.imageWidth = RoundHalfEven(widthPixels / pixelsPerInchX * 1440.0);
    p.imageHeight = RoundHalfEven(heightPixels / pixelsPerInchY * 1440.0);
    if (printableWidthTwips >= p.imageWidth) {
        p.printedWidth = p.imageWidth;
        p.printedHeight = p.imageHeight;
    } else {
        p.printedWidth = RoundHalfEven(printableWidthTwips);
        // The height takes the width's ratio: an image of 12000 by 9000 in 10000 printable twips
        // prints 10000 by 7500.
        p.printedHeight = RoundHalfEven(printableWidthTwips / p.imageWidth * p.imageHeight);
    }
    // Kept as a double so an odd difference keeps its half twip.
    p.left = (pageWidthTwips - p.printedWidth) / 2.0;
    p.top = (pageHeightTwips - p.printedHeight) / 2.0;
    return p;
}

} // namespace core::frame
