// SPDX-License-Identifier: MIT
#include "RecordPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

// Checks a pool of equal slots by what its user can see: addresses, bytes, and the counts of live
// slots and blocks. Each test takes enough slots to need several blocks, frees them in some order,
// and looks at what is handed out next or given back. Every slot is returned before its pool goes
// out of scope.
constexpr std::size_t kSlot = 72;
// Enough slots for several blocks.
constexpr int kMany = 40000;

std::vector<char*> AllocateMany(RecordPool& pool, int count)
{
    std::vector<char*> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(static_cast<char*>(pool.Allocate()));
        // Fills the whole slot with the low byte of its index, 1 for index 257, so that
        // overlapping neighbours show up later.
        std::memset(slots.back(), i & 0xFF, kSlot);
    }
    return slots;
}

TEST(RecordPoolTest, SlotsAreDistinctAlignedAndThoseMadeInTurnLieSideBySide)
{
    RecordPool pool(kSlot);
    const std::vector<char*> slots = AllocateMany(pool, kMany);
    EXPECT_GT(pool.BlockCount(), 1u);
    EXPECT_EQ(pool.LiveCount(), std::size_t(kMany));
    EXPECT_EQ(std::set<char*>(slots.begin(), slots.end()).size(), slots.size());
    int adjacent = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots[i]) % alignof(std::max_align_t), 0u);
        // What one slot holds is never overwritten by another.
        EXPECT_EQ(slots[i][0], char(i & 0xFF));
        // The last byte is checked as well as the first, to catch an overlap from either side.
        EXPECT_EQ(slots[i][kSlot - 1], char(i & 0xFF));
        // Allows for a slot being rounded up for alignment, for example from 72 to 80 bytes;
        // anything under 144 leaves no room for a slot between the two.
        if (i > 0 && slots[i] > slots[i - 1] && std::size_t(slots[i] - slots[i - 1]) < 2 * kSlot)
            ++adjacent;
    }
    // All but the first slot of each new block follow the one before.
    EXPECT_GE(adjacent, kMany - int(pool.BlockCount()));
    for (char* slot : slots)
        pool.Free(slot);
}

TEST(RecordPoolTest, SlotsFreedInAnyOrderAreUsedAgainBeforeAnyNewBlock)
{
    RecordPool pool(kSlot);
    std::vector<char*> slots = AllocateMany(pool, kMany);
    const std::size_t blocks = pool.BlockCount();
    // The fixed seed gives the same shuffle in each run with the same library. It decides which
    // 20000 slots go, leaving gaps across the blocks.
    std::shuffle(slots.begin(), slots.end(), std::mt19937(7));
    const std::set<char*> freed(slots.begin(), slots.begin() + kMany / 2);
    for (char* slot : freed)
        pool.Free(slot);
    EXPECT_EQ(pool.LiveCount(), std::size_t(kMany - kMany / 2));
    const std::vector<char*> again = AllocateMany(pool, kMany / 2);
    EXPECT_EQ(pool.BlockCount(), blocks);
    // As many slots are taken as were freed, so the addresses must be exactly the same set.
    EXPECT_EQ(std::set<char*>(again.begin(), again.end()), freed);
    for (auto it = slots.begin() + kMany / 2; it != slots.end(); ++it)
        pool.Free(*it);
    for (char* slot : again)
        pool.Free(slot);
}

TEST(RecordPoolTest, TheLastSlotFreedGivesBackEveryBlockButOneAndStartsItAfresh)
{
    RecordPool pool(kSlot);
    std::vector<char*> slots = AllocateMany(pool, kMany);
    ASSERT_GT(pool.BlockCount(), 1u);
    std::shuffle(slots.begin(), slots.end(), std::mt19937(11));
    for (char* slot : slots)
        pool.Free(slot);
    EXPECT_EQ(pool.LiveCount(), 0u);
    EXPECT_EQ(pool.BlockCount(), 1u);
    // A list filled again is laid out in the order of its new records, not of the old ones' going.
    const std::vector<char*> again = AllocateMany(pool, 3);
    // Equal steps show the block being used from one end again; reusing slots in the shuffled
    // order of their release would scatter these three.
    EXPECT_EQ(again[1] - again[0], again[2] - again[1]);
    EXPECT_EQ(pool.BlockCount(), 1u);
    for (char* slot : again)
        pool.Free(slot);
}

} // namespace
