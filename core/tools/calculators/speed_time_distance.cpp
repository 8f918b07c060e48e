#include "core/tools/calculators/speed_time_distance.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

namespace core::tools::calculators {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::RoundHalfUpBiased;

constexpr double kBias = 0.50000000000001;

/// A result put back into an entry box: "." whatever the locale, since the
/// box reads it back.
std::string BoxText(double x, std::string_view pattern) { return FormatNumber(x, pattern, "."); }

} // namespace

double TimeMinutes(const Form16Entries& e)
{
    if (!e.txtTime.empty())
        return FieldValue(e.txtTime);
    return FieldValue(e.txth) * 60 + FieldValue(e.txtm);
}

Form16Outcome DistanceClick(const Form16Entries& e, Form16Variables& v)
{
    Form16Outcome out;
    v.distance = FieldValue(e.txtSpeed) * TimeMinutes(e) / 60;
    if (v.distance > kDistanceLimit) {
        out.txtDistance = std::string(kDistanceHyphens);
        out.messages.emplace_back(kLimitExceeded);
    } else {
        out.txtDistance = BoxText(RoundHalfUpBiased(v.distance, 1, kBias), "0.0");
    }
    return out;
}

Form16Outcome SpeedClick(const Form16Entries& e, Form16Variables& v)
{
    Form16Outcome out;
    const double minutes = TimeMinutes(e);
    // A time box holding text comes with the other two empty (or, after
    // "&Time", agreeing with them), so all three 0 is the only way to a zero
    // divisor; the minutes are tested as well.
    if ((FieldValue(e.txtTime) == 0 && FieldValue(e.txth) == 0 && FieldValue(e.txtm) == 0) || minutes == 0) {
        out.messages.emplace_back(kNotEnoughInputs);
        return out;
    }
    v.speed = FieldValue(e.txtDistance) * 60 / minutes;
    if (v.speed > kSpeedLimit) {
        out.txtSpeed = std::string(kSpeedHyphens);
        out.messages.emplace_back(kLimitExceeded);
    } else {
        out.txtSpeed = BoxText(RoundHalfUpBiased(v.speed, 1, kBias), "0.0");
    }
    return out;
}

Form16Outcome TimeClick(const Form16Entries& e, Form16Variables& v)
{
    Form16Outcome out;
    const double speed = FieldValue(e.txtSpeed);
    if (speed == 0) {
        out.messages.emplace_back(kNotEnoughInputs);
        return out;
    }
    v.time = FieldValue(e.txtDistance) * 60 / speed;
    if (v.time > kTimeLimit) {
        out.txtTime = std::string(kTimeHyphens);
        out.txth = std::string(kHoursHyphens);
        out.txtm = std::string(kMinutesHyphens);
        out.messages.emplace_back(kLimitExceeded);
        return out;
    }
    const double M = RoundHalfUpBiased(v.time, 0, kBias);
    const double hours = Int(M / 60);
    out.txtTime = BoxText(M, "0");
    out.txth = BoxText(hours, "0");
    out.txtm = BoxText(M - 60 * hours, "0");
    return out;
}

} // namespace core::tools::calculators
