#pragma once

// Window designs place everything in twips (1/1440 inch); the screen is taken
// at 96 logical dots per inch, so one pixel is 15 twips.
namespace core::frame {

inline constexpr int kTwipsPerPixel = 15;

/// Twips to whole pixels at 96 dpi, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

/// Twips to pixels without rounding, for drawing at sub-pixel precision.
constexpr double TwipsToPixelsF(double twips) { return twips / kTwipsPerPixel; }

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace core::frame
