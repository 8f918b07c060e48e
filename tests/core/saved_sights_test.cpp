// The store of saved sights, its counters and the ten fix entries.

#include "core/tools/sight_reduction/saved_sights.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace sr = core::tools::sight_reduction;

/// A reduced sight as the window holds it; ZTm carries the save's number so
/// that each slot can be told apart.
struct Window {
    sr::Form1Controls controls;
    sr::Form1Variables vars;

    // Every save from this window carries the same body, position, time, Zn and intercept, so the
    // ten-sight test can check ZTh 19, Zn 45, a 1.5 and DR 40, 70 in each entry and tell slots
    // apart only by ZTm.
    Window()
    {
        controls.cboBody = "Vega";
        controls.txtLDeg = "40";
        controls.txtLMin = "00.0";
        controls.txtLoDeg = "70";
        controls.txtLoMin = "00.0";
        vars.Lat = 40;
        vars.Lo = 70;
        vars.ZTh = 19;
        vars.ZN = 45;
        vars.a = 1.5;
    }

    // ZTm is set before the sight is built, so the stored sight records this save's number; the
    // numbers used here run from 1 to 21 and fit the int16_t.
    sr::SaveOutcome Save(sr::SavedSights& store, int number)
    {
        vars.ZTm = static_cast<std::int16_t>(number);
        return sr::SaveForFix(store, sr::SightOfReduction(controls, vars));
    }
};

// Saves numbered 1 to count in that order and ignores each outcome; with count 19 or fewer every
// save is accepted, so save n lands in slot n.
sr::SavedSights StoreWith(int count)
{
    sr::SavedSights store;
    Window w;
    for (int n = 1; n <= count; ++n)
        w.Save(store, n);
    return store;
}

struct InterceptCase {
    const char* label;
    double interceptNm;
    double saved;
    const char* ta;
    // Lets GoogleTest name each parameter by its label in test output.
    friend void PrintTo(const InterceptCase& c, std::ostream* os) { *os << c.label; }
};

// The intercept is rounded to 0.1 once more, halves away from zero.
const InterceptCase kIntercepts[] = {
    {"2.25 away", 2.25, 2.3, "A"},
    {"2.25 toward", -2.25, -2.3, "T"},
    {"0.04 away", 0.04, 0.0, " "},
    {"0.04 toward", -0.04, 0.0, " "},
    {"zero", 0.0, 0.0, " "},
    {"negative zero", -0.0, 0.0, " "},
    {"12.3 toward", -12.3, -12.3, "T"},
};

class SavedIntercept : public ::testing::TestWithParam<InterceptCase> {};

TEST_P(SavedIntercept, RoundedWithItsLetter)
{
    const InterceptCase& c = GetParam();
    sr::SavedSights store;
    Window w;
    // The intercept goes in as vars.a; a positive value is expected to get "A", a negative one
    // "T", and one that rounds to 0.0 a blank, as with 0.04 or -0.0.
    w.vars.a = c.interceptNm;
    ASSERT_TRUE(w.Save(store, 1).saved);
    EXPECT_DOUBLE_EQ(store.Slot(1).a, c.saved);
    EXPECT_EQ(store.Slot(1).TA, c.ta);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedIntercept, ::testing::ValuesIn(kIntercepts));

TEST(SaveForFix, StoresTheReducedSightsNumbersAndTexts)
{
    sr::SavedSights store;
    Window w;
    w.vars.ZTh = 5;
    w.vars.ZTs = 7;
    w.vars.ZN = 359;
    w.vars.Lat = -12.5;
    w.vars.Lo = -150.25;
    w.controls.cboBody = "Sun L.L.";
    w.controls.txtLDeg = "13";
    // The boxes are kept as typed, comma and empty minutes included, while DRL and DRLo come from
    // the variables: -12.5 is saved although the boxes read 13 30,0 S.
    w.controls.txtLMin = "30,0";
    w.controls.cboL = "S";
    w.controls.txtLoDeg = "151";
    w.controls.txtLoMin = "";
    w.controls.cboLo = "E";
    const sr::SaveOutcome out = w.Save(store, 3);

    EXPECT_TRUE(out.saved);
    EXPECT_TRUE(out.hideSave);
    EXPECT_TRUE(out.message.empty());
    const sr::SavedSight s = store.Slot(1);
    EXPECT_EQ(s.ZTh, 5);
    EXPECT_EQ(s.ZTm, 3);
    EXPECT_EQ(s.ZTs, 7);
    EXPECT_EQ(s.Zn, 359);
    EXPECT_EQ(s.DRL, -12.5);
    EXPECT_EQ(s.DRLo, -150.25);
    EXPECT_EQ(s.BodyName, "Sun L.L.");
    EXPECT_EQ(s.LDegText, "13");
    EXPECT_EQ(s.LMinText, "30,0");
    EXPECT_EQ(s.NS, "S");
    EXPECT_EQ(s.LoDegText, "151");
    EXPECT_EQ(s.LoMinText, "");
    EXPECT_EQ(s.EW, "E");
}

TEST(SaveForFix, EstablishFixIsOfferedFromTheSecondSave)
{
    sr::SavedSights store;
    Window w;
    // After one save there is nothing to fix against; from the second save on, showFix is true.
    EXPECT_FALSE(w.Save(store, 1).showFix);
    EXPECT_TRUE(w.Save(store, 2).showFix);
    EXPECT_TRUE(w.Save(store, 3).showFix);
}

// 11 saved: rows 10, IJ 1, first slot 2, so the window covers slots 2 to 11. 19 saved: IJ 9, first
// slot 10, so it covers slots 10 to 19.
struct WindowCase {
    int saved;
    int rows;
    int offset;      // IJ
    int firstSlot;   // slot of row 1 and of FixData1
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.saved << " saved"; }
};

const WindowCase kWindows[] = {
    {3, 3, 0, 1},
    {10, 10, 0, 1},
    {11, 10, 1, 2},
    {19, 10, 9, 10},
};

class TenSightWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TenSightWindow, ListRowsAndEntriesAreTheTenMostRecent)
{
    const WindowCase& c = GetParam();
    sr::SavedSights store = StoreWith(c.saved);
    EXPECT_EQ(store.II(), c.saved);
    EXPECT_EQ(store.IU(), c.saved);
    EXPECT_EQ(sr::FixRowCount(store), c.rows);

    // IJ and the FixData entries are read only after FixData has filled them from the store.
    sr::FixData(store);
    EXPECT_EQ(store.IJ, c.offset);
    for (int k = 1; k <= sr::kFixEntryCount; ++k) {
        // The FixData array counts from 0 while rows, k and slots count from 1.
        const sr::FixEntry& e = store.FixData[static_cast<std::size_t>(k - 1)];
        const int slot = c.firstSlot + k - 1;
        if (k <= c.rows) {
            EXPECT_EQ(sr::FixRowSlot(store, k), slot) << "row " << k;
            // ZTm holds the number of the save, which is its slot.
            EXPECT_EQ(e.ZTm, slot) << "FixData" << k;
            EXPECT_EQ(e.ZTh, 19);
            EXPECT_EQ(e.Zn, 45);
            EXPECT_EQ(e.a, 1.5);
            EXPECT_EQ(e.DRL, 40);
            EXPECT_EQ(e.DRLo, 70);
        } else {
            // Entries of slots never written read as zero.
            EXPECT_EQ(e.ZTh, 0) << "FixData" << k;
            EXPECT_EQ(e.ZTm, 0);
            EXPECT_EQ(e.Zn, 0);
            EXPECT_EQ(e.a, 0);
            EXPECT_EQ(e.DRL, 0);
            EXPECT_EQ(e.DRLo, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TenSightWindow, ::testing::ValuesIn(kWindows));

TEST(SaveForFix, TheTwentiethSaveIsRefusedAndChangesNothing)
{
    sr::SavedSights store = StoreWith(19);
    // A copy taken before the refused saves, so every slot can be compared afterward.
    const sr::SavedSights before = store;
    Window w;
    w.controls.cboBody = "Deneb";
    // Two attempts show that a refusal changes nothing and that the next save is refused the same
    // way.
    for (int attempt = 20; attempt <= 21; ++attempt) {
        const sr::SaveOutcome out = w.Save(store, attempt);
        EXPECT_FALSE(out.saved);
        EXPECT_FALSE(out.hideSave);
        EXPECT_TRUE(out.showFix);
        EXPECT_EQ(out.message, sr::kStoreFull);
        EXPECT_EQ(store.II(), 19);
        EXPECT_EQ(store.IU(), 19);
        // Slot 0 is included, so the comparison covers the unwritten slot as well.
        for (int slot = 0; slot < sr::kSavedSightSlots; ++slot) {
            EXPECT_EQ(store.Slot(slot).ZTm, before.Slot(slot).ZTm) << "slot " << slot;
            EXPECT_EQ(store.Slot(slot).BodyName, before.Slot(slot).BodyName) << "slot " << slot;
        }
    }
    // The window over the store is still the last ten.
    sr::FixData(store);
    // With 19 saved, the window still starts after slot 9, and its last entry comes from save 19.
    EXPECT_EQ(store.IJ, 9);
    EXPECT_EQ(store.FixData[9].ZTm, 19);
}

TEST(SaveForFix, SlotZeroIsNeverWritten)
{
    // Two saves fill slots 1 and 2; slot 0 and slot 3 still hold an empty body name and zero.
    const sr::SavedSights store = StoreWith(2);
    EXPECT_TRUE(store.Slot(0).BodyName.empty());
    EXPECT_EQ(store.Slot(0).ZTm, 0);
    EXPECT_EQ(store.Slot(1).ZTm, 1);
    EXPECT_EQ(store.Slot(2).ZTm, 2);
    EXPECT_TRUE(store.Slot(3).BodyName.empty());
}

} // namespace
