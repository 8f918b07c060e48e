#pragma once

// "Calculate" of "The Sailings" and the window's other steps that work on its
// variables: Clear-and-swap's new first position and the rule that enables
// "Points on Great Circle Route". The window reads its controls into a
// Form12Controls, calls Calculate on its Form12Variables and its canvas,
// shows the outcome's messages in order and applies the outcome to its
// controls.

#include "core/frame/canvas.h"
#include "core/tools/sailings/form12_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::tools::sailings {

/// What a Calculate shows and does to the window's controls.
struct CalculateOutcome {
    Messages messages;                          ///< in the order shown
    std::optional<std::string_view> refusedBox; ///< a latitude box beyond the sailing's limit: red, focus, nothing computed
    bool focusMLDeg = false;                    ///< the CLS check failed: the caret to txtMLDeg
    std::optional<bool> pointsEnabled;          ///< cmdPoints' new state; nullopt leaves it
    bool clearRoutePoints = false;              ///< clear frmPointsOnGCR and empty its longitude boxes
};

/// cmdCalculate_Click's computation, in this order:
///  - a latitude beyond the selected sailing's limit, which a change of
///    sailing left in a position box, is refused ("Out of Range"; nothing
///    else changes), since the rhumb lines meet the poles only in the limit;
///  - LatLong; a failed CLS check stops here (focus to txtMLDeg, cmdPoints
///    as it was);
///  - DriftAngleCalc when the prior-fix box is ticked;
///  - RhumbLineSailing or GreatCircleSailing, whose displays print on canvas;
///  - Great Circle: cmdPoints enabled and the route window cleared; then
///    disabled again for a route that has no list of points (a pole at an
///    end, one meridian, opposite meridians, a meridian course, no way made);
///  - a rhumb-line sailing disables cmdPoints: the route variables no longer
///    hold a great circle.
/// The computing procedures' own refusals show their messages and leave the
/// results before them in vars and on the canvas, except where they clear it.
CalculateOutcome Calculate(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas);

/// Whether the great circle through (L1, Lo1) and (L2, Lo2) has a list of
/// points: neither end at a pole, the two on neither one meridian nor
/// opposite meridians.
bool RouteHasPoints(const Form12Variables& v);

/// Clear-and-swap after a destination problem: the new first position's texts
/// from the destination as printed ("46", "00.0", "N" for 45°59.96'N), named
/// by the sign of the destination ("N" and "W" for a destination printed as 0).
struct FirstPositionTexts {
    std::string txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1;
};
FirstPositionTexts DestinationAsFirstPosition(const Form12Variables& v);

} // namespace core::tools::sailings
