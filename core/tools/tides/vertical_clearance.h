#pragma once

// "Vertical Clearances": the clearance under an overhead object and the depth
// under the keel at the height of tide of the desired time. All values are in
// one linear unit (feet or metres); charted heights are above mean high water
// (MHW), heights of tide and charted depths above the chart datum, mean lower
// low water (MLLW).

#include "core/frame/canvas.h"

#include <string>

namespace core::tools::tides {

/// The texts of the window's seven boxes; each is read with Val, an empty box
/// counting as 0.
struct Form25Entries {
    std::string txtHeight{};  ///< height of tide at the desired time, above MLLW
    std::string txtCH{};      ///< charted height of the object, above MHW
    std::string txtMTR{};     ///< mean tidal range (Table 2)
    std::string txtMTL{};     ///< mean tide level (Table 2)
    std::string txtBH{};      ///< boat (mast) height
    std::string txtCD{};      ///< charted depth
    std::string txtDraft{};   ///< boat's draft
};

/// The results, single precision.
struct Clearances {
    float MHW = 0;  ///< height of MHW above MLLW = 1/2 mean range + mean tide level, rounded to 0.1
    float VC = 0;   ///< vertical clearance = charted height + MHW - height of tide, not rounded
    float AC = 0;   ///< actual clearance = VC - boat height, rounded to 0.1
    float DK = 0;   ///< depth under keel = charted depth + height of tide - draft, not rounded
};

/// "Calculate &Vertical Clearances": clears the surface, computes both parts
/// from whatever the boxes hold and prints each result as its formula with the
/// numbers put in (the clearances from 2460 twips down, the depth from 5040),
/// in the canvas's current font. Never refuses: negative clearances print as
/// they come out.
Clearances VerticalClearances(const Form25Entries& entries, core::frame::Canvas& canvas);

} // namespace core::tools::tides
