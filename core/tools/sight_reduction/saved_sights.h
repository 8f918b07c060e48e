#pragma once

// The sights saved for a fix ("Save for Fix") and the ten fix entries the
// "Establish Fix" window takes its ticked sights from. The store belongs to
// the Sight Reduction window object and lives as long as the program runs:
// closing the window keeps it. The gui's Form1 owns one SavedSights and hands
// it to Form4.
//
// Vocabulary: ZT zone time, Zn true azimuth (whole degrees), a intercept in
// nautical miles (positive away from the body), DR dead-reckoning position
// (latitude north positive, longitude west positive).

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::tools::sight_reduction {

/// One saved sight: the numbers of the reduction it came from and the texts
/// of the window's controls at the moment of the save.
struct SavedSight {
    std::int16_t ZTh = 0;       ///< zone time of the sight: hours
    std::int16_t ZTm = 0;       ///< minutes
    std::int16_t ZTs = 0;       ///< seconds
    double a = 0;               ///< intercept, nautical miles, a signed multiple of 0.1, positive away
    double Zn = 0;              ///< true azimuth, whole degrees
    std::string LDegText;       ///< txtLDeg as typed
    std::string LMinText;       ///< txtLMin as typed
    double DRL = 0;             ///< DR latitude, decimal degrees, north positive
    std::string LoDegText;      ///< txtLoDeg as typed
    std::string LoMinText;      ///< txtLoMin as typed
    std::string EW;             ///< cboLo: "W" or "E"
    std::string TA;             ///< "T" toward, "A" away, " " for an intercept of 0.0
    std::string BodyName;       ///< cboBody as listed
    std::string NS;             ///< cboL: "N" or "S"
    double DRLo = 0;            ///< DR longitude, decimal degrees, west positive
};

/// What the fix takes of a saved sight. An entry of a slot that was never
/// written holds zeros.
struct FixEntry {
    std::int16_t ZTh = 0;
    std::int16_t ZTm = 0;
    std::int16_t ZTs = 0;
    double Zn = 0;
    double a = 0;
    double DRL = 0;
    double DRLo = 0;
};

/// Slots 0 to 19; slot 0 is never written, so at most 19 sights are kept.
inline constexpr int kSavedSightSlots = 20;
inline constexpr std::int16_t kMaxSavedSights = kSavedSightSlots - 1;
/// The fix entries FixData1 ... FixData10 and the rows of Form4's list.
inline constexpr int kFixEntryCount = 10;

/// The refusal of a save that would not fit.
inline constexpr std::string_view kStoreFull =
    "19 sights have been saved, as many as can be kept. This sight is not saved.";

/// The store of Form1 with its public counters and fix entries.
struct SavedSights {
    /// By slot; the k-th save of the run writes slot k, never changed afterwards.
    std::array<SavedSight, kSavedSightSlots> sights{};
    std::int16_t II = 0;   ///< slot of the last saved sight (0: none yet)
    std::int16_t IU = 0;   ///< number of saved sights; always equal to II
    std::int16_t IJ = 0;   ///< offset of the ten-entry window, written by FixData
    /// FixData1 ... FixData10 at indexes 0 ... 9, as the last FixData made them.
    std::array<FixEntry, kFixEntryCount> FixData{};
};

/// The intercept as saved: |i| rounded to 0.1 (halves upward), sign kept,
/// Int(|i| 10 + 0.5) Sgn(i) / 10; nautical miles.
double SavedIntercept(double interceptNm);

/// "T" for an intercept below 0, "A" above 0, " " for 0 (negative zero too).
/// The save applies it to the saved (rounded) intercept.
std::string TowardAway(double interceptNm);

/// What a "Save for Fix" press did.
struct SaveOutcome {
    bool saved = false;      ///< false: refused with message, the store unchanged
    bool showFix = false;    ///< show cmdFix ("Establish Fix"): true once IU exceeds 1
    bool hideSave = false;   ///< hide cmdSave (a saved sight is saved once)
    std::string message;     ///< the refusal's message box text, else empty
};

/// The sight as a save stores it, taken from one completed reduction: the
/// zone time, intercept, azimuth and DR of that run (vars) and the body and
/// position texts it was reduced from (controls). The window keeps it from
/// the run on, so that what a save stores is the sight that was reduced and
/// nothing an entry changed afterwards (typing in the longitude rewrites the
/// window's Lo without its sign).
SavedSight SightOfReduction(const Form1Controls& controls, const Form1Variables& vars);

/// cmdSave_Click: II and IU + 1, then slot II gets the reduced sight. With 19
/// sights already saved the save is refused with kStoreFull and nothing
/// changes (slots, II, IU).
SaveOutcome SaveForFix(SavedSights& store, const SavedSight& reduced);

/// The number of rows of Form4's list, and of check boxes shown: min(IU, 10).
int FixRowCount(const SavedSights& store);

/// The slot that row b (1 ... 10) of the list shows: b while IU is 10 or
/// less, else b + IU - 10 Int((IU - 1) / 10).
int FixRowSlot(const SavedSights& store, int row);

/// FixData: IJ = 0, or II mod 10 when II exceeds 10; entry K (1 ... 10)
/// becomes the entry of slot IJ + K.
void FixData(SavedSights& store);

} // namespace core::tools::sight_reduction
