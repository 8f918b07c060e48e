#pragma once

// "Arc-Time, LMT-ZT Conversion": two conversions side by side. On the left an
// arc into its time at 15 deg an hour (one minute of arc is four seconds of
// time) or a time into its arc; on the right a local mean time (LMT) into the
// zone time (ZT) of the zone meridian (ZM) nearest the longitude, or a ZT into
// LMT. "&Convert" runs both halves (Convert) and prints them (Display) below
// the window's horizontal line.

#include "core/frame/canvas.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core::tools::noon {

/// The window's entries as typed. Empty boxes read 0.
struct Form10Entries {
    bool optArcToTime = true;  ///< left half: "Arc to Time" (else "Time to Arc")
    std::string txtDeg{};        ///< arc degrees, 0 to 359
    std::string txtMin{};        ///< arc minutes, 0 to 59.9
    std::string txtTime{};       ///< time "hhmmss"
    bool optLMTtoZT = true;    ///< right half: "LMT to ZT" (else "ZT to LMT")
    std::string txtLoDeg{};      ///< longitude degrees, 0 to 180
    std::string txtLoMin{};      ///< longitude minutes, 0 to 59.9
    std::string cboLo{};         ///< "W" or "E"
    std::string txtTime2{};      ///< LMT or ZT "hhmmss"
};

/// The window state, kept between presses.
struct Form10Variables {
    std::int16_t TimeH = 0;  ///< the arc's time: hours
    float TimeM = 0;         ///< minutes (whole)
    float TimeS = 0;         ///< seconds (whole)
    float ArcDeg = 0;        ///< the time's arc: whole degrees
    float ArcMin = 0;        ///< arcmin to 0.1'
    double Lo = 0;           ///< degrees, west positive
    std::int16_t ZM = 0;     ///< zone meridian, whole degrees, west positive
    std::int16_t ConvH = 0;  ///< the converted ZT or LMT
    std::int16_t ConvM = 0;
    std::int16_t ConvS = 0;
};

/// Where the results are printed, twips.
inline constexpr double kConversionTopTwips = 1750;

/// Arc to time: 4 x (60 deg + min) seconds rounded half up to a whole second,
/// split into TimeH, TimeM, TimeS (359 deg 59.9' gives 24h 00m 00s).
void ArcToTime(const Form10Entries& entries, Form10Variables& vars);

/// Time to arc: S seconds of txtTime; ArcDeg = Int(S / 240), ArcMin = the
/// rest / 4 (a multiple of 0.25') rounded half up to 0.1' (0.25' shows as
/// 0.3'); the minutes never reach 60.0'.
void TimeToArc(const Form10Entries& entries, Form10Variables& vars);

/// ZMCalc: Lo = deg + min / 60, ZM = 15 Int(Lo / 15 + 0.5), both negated for
/// "E" (7 deg 30.0' W gives 15, 172 deg 30.0' E gives -180).
void ZMCalc(const Form10Entries& entries, Form10Variables& vars);

/// LMT and ZT: X = T + D ("LMT to ZT") or T - D ("ZT to LMT") with D =
/// (Lo - ZM) x 240 seconds; X above 86400 loses a day, below 0 gains one (86400
/// itself stays); then hours, minutes and the seconds rounded to the nearest
/// whole second, a remainder of exactly half a second rounding up (it needs a
/// minutes entry like ".125", and D is formed exactly so that it is exact);
/// 60 s and 60 m carry, nothing wraps after them (24h 00m 00s can show).
void ConvertLmtZt(const Form10Entries& entries, Form10Variables& vars);

/// cmdConvert_Click's computation: the left half's selected conversion, then
/// ZMCalc and the LMT-ZT conversion (always).
void Convert(const Form10Entries& entries, Form10Variables& vars);

/// Display: clears the canvas and prints, in "Tahoma" 8.25, at y 1750 the
/// left half's line (only when its entries are not all empty) at x 940
/// "Time         16h20m00s" or at x 930 " Arc          245°00.0'", and the
/// right half (only when a longitude or time entry is not empty) at x 4500
/// "ZT         00h20m00s" or "LMT        23h40m00s" with "ZM             75 °W"
/// on the next line. The arc's minutes take the user's decimal separator.
void Display(const Form10Entries& entries, const Form10Variables& vars, core::frame::Canvas& canvas);

/// Whether the longitude entries are beyond the box's range in a way that
/// keeps the focus in the degrees box: above 180, or 180 with minutes other
/// than 0 (such a longitude is painted red and may not be left either).
bool LongitudeHeld(std::string_view txtLoDeg, std::string_view txtLoMin);

} // namespace core::tools::noon
