#include "core/tools/sailings/calculate.h"

#include "core/frame/field_rules.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/tools/sailings/great_circle.h"
#include "core/tools/sailings/rhumb_line.h"
#include "core/tools/sailings/sailings_inputs.h"

#include <cmath>

namespace core::tools::sailings {

namespace {

bool UsesL2Row(Calculation c) { return c != Calculation::Destination; }

/// The rule of a great-circle Calculate's last step: true when cmdPoints must be disabled.
bool NoListOfPoints(const Form12Controls& c, const Form12Variables& v)
{
    if (!RouteHasPoints(v))
        return true;
    if (c.calculation != Calculation::Destination)
        return false;
    const double course = core::frame::FieldValue(c.txtCourse);
    return course == 0 || course == 180 || core::frame::FieldValue(c.txtDist) == 0;
}

} // namespace

CalculateOutcome Calculate(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas)
{
    CalculateOutcome out;
    if (const auto box = LatitudeBeyondLimit(c, UsesL2Row(c.calculation))) {
        out.refusedBox = box;
        out.messages.emplace_back(core::frame::kOutOfRange);
        return out;
    }
    LatLong(c, v, out.messages, canvas);
    if (v.CLSError == -1) {
        out.focusMLDeg = true;
        return out;
    }
    if (c.chkDriftAngle)
        DriftAngleCalc(v);
    if (IsRhumbLine(c.sailing)) {
        RhumbLineSailing(c, v, out.messages, canvas);
        // The route variables now hold a rhumb-line problem (without the
        // great circle's sense of the way): no list until the next great-circle Calculate.
        out.pointsEnabled = false;
        return out;
    }
    GreatCircleSailing(c, v, out.messages, canvas);
    out.clearRoutePoints = true;
    out.pointsEnabled = !NoListOfPoints(c, v);
    return out;
}

bool RouteHasPoints(const Form12Variables& v)
{
    if (std::fabs(v.L1) >= 90 || std::fabs(v.L2) >= 90)
        return false;
    return !SameMeridian(v.Lo1, v.Lo2) && !OppositeMeridians(v.Lo1, v.Lo2);
}

FirstPositionTexts DestinationAsFirstPosition(const Form12Variables& v)
{
    using core::frame::FormatNumber;
    // Texts for the boxes: "." whatever the locale.
    return {FormatNumber(v.L2Deg, "#0", "."),
            FormatNumber(v.L2Min, "00.0", "."),
            std::string(v.L2 >= 0 ? kNorth : kSouth),
            FormatNumber(v.Lo2Deg, "##0", "."),
            FormatNumber(v.Lo2Min, "00.0", "."),
            std::string(v.Lo2 >= 0 ? kWest : kEast)};
}

} // namespace core::tools::sailings
