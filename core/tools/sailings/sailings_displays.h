#pragma once

// The result displays of "The Sailings", printed in the window's own font
// (Tahoma 8.25, proportional: a Tab column is the font's average character
// width) from 4600 twips down, below the line that ends the inputs. Each
// display clears the canvas first and prints nothing more after a failed CLS
// check. What a display prints it also writes back where later steps read it:
// the destination's degrees and minutes as printed (Clear-and-swap takes the
// new first position from them), the distance and courses as rounded.
//
// Names of printed angles: a latitude is named N or S and a longitude W or E
// by its sign, except a value printed 0°00.0' (and a longitude printed
// 180°00.0'), which has no name; such a zero is stored as exactly 0.

#include "core/frame/canvas.h"
#include "core/tools/sailings/form12_state.h"

#include <cstdint>
#include <string>

namespace core::tools::sailings {

/// The canvas height where results start, twips.
inline constexpr double kResultsTopTwips = 4600;

/// An angle as the displays print it: degrees Int(|x|), minutes rounded to
/// 0.1' half up, 60.0' carried into the degrees. A non-finite x shows as 0.
struct ShownAngle {
    std::int16_t deg = 0;
    double min = 0;
};
ShownAngle ShowAngle(double x);

/// DisplayDestination: L2, Lo2; the run time (from Time1 and Time2 only), the
/// run distance (when it was not typed; not in the great circle), M1, M2, m
/// in Mercator (or the note for a course due east or west); in Great Circle
/// the largest latitude reached and the final course. Writes L2Deg, L2Min,
/// Lo2Deg, Lo2Min, VertexLDeg, VertexLMin, and zeroes of L2, Lo2, VertexL.
void DisplayDestination(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas);

/// DisplayCD: course and distance (in Great Circle as "Initial Course", with
/// the largest latitude reached and the final course), M1, M2, m in
/// Mercator. Dist becomes |Dist| rounded to 0.1 nm; Course and FinalCourse
/// are rounded to 0.01 deg, 360.00 printing as 000.00.
void DisplayCD(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas);

/// DisplaySD: the set, the total drift (Dist becomes |Dist| rounded to
/// 0.1 nm), the drift in knots when a run time is known, the drift angle
/// when asked for, the run time when it came from Time1 and Time2, and M1,
/// M2, m in Mercator.
void DisplaySD(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas);

} // namespace core::tools::sailings
