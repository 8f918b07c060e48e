#pragma once

// The sights saved for a fix ("Save for Fix") and the ten fix entries an
// "Establish Fix" window takes its ticked sights from.
//
// Two windows keep such a store for the whole run (closing the window keeps
// it): the Sight Reduction window (Form1, for Form4) and the methods
// workbench (Form8, for Form11). Both use SightStore with their own saved-sight
// record and their own rule for a save beyond the store's room, and both list
// the ten most recent sights, oldest first, in their fix window.
//
// Vocabulary: ZT zone time, Zn true azimuth (whole degrees), a intercept in
// nautical miles (positive away from the body), DR dead-reckoning position
// (latitude north positive, longitude west positive).

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sight_reduction {

/// The fix entries FixData1 ... FixData10 and the rows of a fix window's list.
inline constexpr int kFixEntryCount = 10;

/// What a save does once the store holds as many sights as it can keep.
enum class WhenStoreFull {
    Refuse,      ///< the save is refused with a message; nothing changes
    DropOldest,  ///< the oldest kept sight leaves the store
};

/// The saved sights of one window, oldest first, and the number of saves made.
template <class Sight>
class SightStore {
public:
    SightStore(std::size_t capacity, WhenStoreFull whenFull) : capacity_(capacity), whenFull_(whenFull) {}

    /// Appends a sight; false (nothing changed) when the store is full and
    /// refuses.
    bool Add(const Sight& sight)
    {
        if (kept_.size() >= capacity_) {
            if (whenFull_ == WhenStoreFull::Refuse || capacity_ == 0)
                return false;
            kept_.erase(kept_.begin());
        }
        kept_.push_back(sight);
        ++saveCount_;
        return true;
    }

    /// The saves made since the store was created, dropped sights included.
    int SaveCount() const { return saveCount_; }
    /// The kept sights, oldest first.
    std::span<const Sight> Kept() const { return kept_; }
    /// The rows of the fix window's list: the kFixEntryCount most recent kept
    /// sights, oldest first.
    std::span<const Sight> Listed() const
    {
        const std::size_t rows = std::min<std::size_t>(kept_.size(), kFixEntryCount);
        return std::span<const Sight>(kept_).last(rows);
    }

private:
    std::size_t capacity_;
    WhenStoreFull whenFull_;
    std::vector<Sight> kept_;
    int saveCount_ = 0;
};

/// What a "Save for Fix" press did.
struct SaveOutcome {
    bool saved = false;      ///< false: refused with message, the store unchanged
    bool showFix = false;    ///< show cmdFix ("Establish Fix"): true once two saves were made
    bool hideSave = false;   ///< hide cmdSave (a saved sight is saved once)
    std::string message;     ///< the refusal's message box text, else empty
};

/// Adds `sight` to `store`; a refusal (a full store that refuses) carries
/// `fullMessage`. "Establish Fix" is offered from the second save on.
template <class Sight>
SaveOutcome SaveSight(SightStore<Sight>& store, const Sight& sight, std::string_view fullMessage)
{
    SaveOutcome out;
    out.saved = store.Add(sight);
    out.hideSave = out.saved;
    if (!out.saved)
        out.message = std::string(fullMessage);
    out.showFix = store.SaveCount() > 1;
    return out;
}

/// Whether check box k (1 ... 10) of a fix window is shown: Check1 and
/// Check2 from the second save on, Check k once more than k - 1 saves were
/// made; one box per listed row.
inline bool FixBoxShown(int saveCount, int k) { return saveCount > std::max(1, k - 1); }

/// The fix entries of the listed rows, entry K for row K; the entries past
/// the listed rows are empty (value-initialised) and are never used.
template <class Entry, class Sight, class ToEntry>
std::array<Entry, kFixEntryCount> FixEntries(std::span<const Sight> listed, ToEntry toEntry)
{
    std::array<Entry, kFixEntryCount> entries{};
    for (std::size_t k = 0; k < listed.size() && k < entries.size(); ++k)
        entries[k] = toEntry(listed[k]);
    return entries;
}

/// The intercept as saved: |i| rounded to 0.1 (halves upward), sign kept,
/// Int(|i| 10 + 0.5) Sgn(i) / 10; nautical miles.
double SavedIntercept(double interceptNm);

/// "T" for an intercept below 0, "A" above 0, " " for 0 (negative zero too).
/// The saves apply it to the saved (rounded) intercept.
std::string TowardAway(double interceptNm);

// ---- The Sight Reduction window's store --------------------------------------

/// One saved sight of Form1: the numbers of the reduction it came from and
/// the texts of the window's controls at the moment of the save.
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

/// What Form4's fix takes of a saved sight. An entry of a slot that was never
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

/// Form1 keeps 19 sights, in slots 1 to 19 (the k-th save writes slot k).
inline constexpr int kSavedSightSlots = 20;
inline constexpr std::int16_t kMaxSavedSights = kSavedSightSlots - 1;

/// The refusal of a save that would not fit.
inline constexpr std::string_view kStoreFull =
    "19 sights have been saved, as many as can be kept. This sight is not saved.";

/// The store of Form1 with its public counters and fix entries.
struct SavedSights {
    SightStore<SavedSight> saved{kMaxSavedSights, WhenStoreFull::Refuse};
    std::int16_t IJ = 0;   ///< offset of the ten-entry window, written by FixData
    /// FixData1 ... FixData10 at indexes 0 ... 9, as the last FixData made them.
    std::array<FixEntry, kFixEntryCount> FixData{};

    /// The slot of the last saved sight (0: none yet).
    std::int16_t II() const { return static_cast<std::int16_t>(saved.SaveCount()); }
    /// The number of saved sights; always equal to II.
    std::int16_t IU() const { return II(); }
    /// Slot k (1 ... 19): the k-th save; slot 0 and unwritten slots are empty.
    SavedSight Slot(int k) const;
};

/// The sight as a save stores it, taken from one completed reduction: the
/// zone time, intercept, azimuth and DR of that run (vars) and the body and
/// position texts it was reduced from (controls). The window keeps it from
/// the run on, so that what a save stores is the sight that was reduced and
/// nothing an entry changed afterwards (typing in the longitude rewrites the
/// window's Lo without its sign).
SavedSight SightOfReduction(const Form1Controls& controls, const Form1Variables& vars);

/// cmdSave_Click: slot II + 1 gets the reduced sight. With 19 sights already
/// saved the save is refused with kStoreFull and nothing changes.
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
