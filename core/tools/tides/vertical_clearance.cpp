/*
 * Computes the height of mean high water, the vertical and actual clearance under an overhead
 * object, and the depth under the keel from seven box texts. The four single-precision results are
 * printed as formulas with the numbers filled in and are also returned.
 */
#include "core/tools/tides/vertical_clearance.h"

#include "core/tools/tides/tide_tables.h"
#include "core/tools/tides/work_form.h"

namespace core::tools::tides {

namespace {

using core::frame::Num;
using core::frame::Tab;

// Twip positions of the clearance block and the depth block.
constexpr double kClearancesTwips = 2460;
constexpr double kDepthTwips = 5040;

} // namespace

Clearances VerticalClearances(const Form25Entries& e, core::frame::Canvas& canvas)
{
    const double height = Val(e.txtHeight);
    const double chartedHeight = Val(e.txtCH);
    const double meanRange = Val(e.txtMTR);
    const double meanLevel = Val(e.txtMTL);
    const double boatHeight = Val(e.txtBH);
    const double chartedDepth = Val(e.txtCD);
    const double draft = Val(e.txtDraft);

    canvas.Clear();
    Clearances r;
    // Example: a mean range of 6.0 and a mean level of 3.2 give 3.0 + 3.2 = 6.2.
    r.MHW = RoundSingle(static_cast<float>(meanRange * 0.5 + meanLevel), 1);
    r.VC = static_cast<float>(chartedHeight + r.MHW - height);
    // Actual clearance subtracts the boat height from the unrounded VC, then rounds to 0.1.
    r.AC = RoundSingle(static_cast<float>(r.VC - boatHeight), 1);
    r.DK = static_cast<float>(chartedDepth + height - draft);

    // Results go through SingleShown so a float prints with its seven significant digits, while
    // the entered inputs print as read.
    const auto shown = [](float x) { return Num(SingleShown(x)); };
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kClearancesTwips);
    canvas.Print({"  Height of MHW above MLLW = 1/2 Mean Range + Mean Tide", Tab(30), " = 1/2 (", Num(meanRange),
                  ") + ", Num(meanLevel), " = ", shown(r.MHW)});
    canvas.Print({"  Vertical Clearance = Charted Height + Height of MHW above MLLW - Height of Tide above MLLW"});
    canvas.Print({Tab(19), " = ", Num(chartedHeight), " + ", shown(r.MHW), " - ", Num(height), " = ", shown(r.VC)});
    canvas.Print({"  Actual Clearance = Vertical Clearance - Boat Height", Tab(18), " = ", shown(r.VC), " - ",
                  Num(boatHeight), " = ", shown(r.AC)});

    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kDepthTwips);
    canvas.Print({"  Depth Clearance (under keel) = Charted Depth + Height of Tide above MLLW - Boat's Draft"});
    canvas.Print({Tab(30), " = ", Num(chartedDepth), " + ", Num(height), " - ", Num(draft), " = ", shown(r.DK)});
    return r;
}

} // namespace core::tools::tides
