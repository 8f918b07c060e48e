#pragma once

namespace core::frame {

/// A tool tip's rectangle in pixels of its window's client area; right and
/// bottom lie just outside it.
struct TipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr TipRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    /// left <= x < right and top <= y < bottom.
    constexpr bool PointInBounds(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};

} // namespace core::frame
