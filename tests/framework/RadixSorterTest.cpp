// SPDX-License-Identifier: MIT
// The radix sort of the list's sort keys: whatever the values share, and whichever way a part of them
// is sorted (where it lies or through the scratch array), the result is what std::sort gives.
#include "RadixSorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Shape {
    const char* name;
    std::uint64_t (*value)(std::size_t position, std::size_t count, std::mt19937_64& random);
};

const Shape kShapes[] = {
    {"Random", [](std::size_t, std::size_t, std::mt19937_64& r) -> std::uint64_t { return std::uint64_t(r()); }},
    // Keys of one length that share their first five bytes, with an index below as the list's are.
    {"SharedHighBytes",
     [](std::size_t p, std::size_t, std::mt19937_64& r) -> std::uint64_t {
         return 0x4142434445000000ULL | ((r() % 256) << 16) | std::uint64_t(p & 0xFFFF);
     }},
    {"OnlyTheLowestByteDiffers", [](std::size_t, std::size_t, std::mt19937_64& r) -> std::uint64_t { return 0x7700ULL | (r() % 256); }},
    {"OnlyTheHighestByteDiffers", [](std::size_t, std::size_t, std::mt19937_64& r) -> std::uint64_t { return (r() % 256) << 56; }},
    // Nearly all values in one bucket of the highest byte, the rest spread.
    {"Skewed",
     [](std::size_t, std::size_t, std::mt19937_64& r) -> std::uint64_t {
         return r() % 16 == 0 ? std::uint64_t(r()) : (0x41ULL << 56) | (r() >> 8);
     }},
    {"FewValues", [](std::size_t, std::size_t, std::mt19937_64& r) -> std::uint64_t { return (r() % 5) * 0x0101010101010101ULL; }},
    {"AllEqual", [](std::size_t, std::size_t, std::mt19937_64&) -> std::uint64_t { return 0x8000000000000001ULL; }},
    {"Descending", [](std::size_t p, std::size_t count, std::mt19937_64&) -> std::uint64_t { return std::uint64_t(count - p) << 20; }},
    {"Extremes", [](std::size_t p, std::size_t, std::mt19937_64&) -> std::uint64_t { return p % 2 ? ~0ULL : 0ULL; }},
};

TEST(RadixSorterTest, SortsAsStdSortWhateverTheValuesShare)
{
    // 127 to 129 lie around where the sort stops counting bytes; the scratch limits send parts of
    // every size one way or the other.
    const std::size_t counts[] = {0, 1, 2, 3, 127, 128, 129, 200, 1000, 20000};
    const std::size_t scratchLimits[] = {0, 200, RadixSorter::kMostScratchValues};
    for (const Shape& shape : kShapes) {
        for (std::size_t count : counts) {
            for (std::size_t scratch : scratchLimits) {
                std::mt19937_64 random{count};
                std::vector<std::uint64_t> values(count);
                for (std::size_t p = 0; p < count; ++p)
                    values[p] = shape.value(p, count, random);
                std::vector<std::uint64_t> expected = values;
                std::sort(expected.begin(), expected.end());

                RadixSorter sorter(scratch);
                sorter.Sort(values);
                ASSERT_EQ(values, expected) << shape.name << ", " << count << " values, scratch " << scratch;
            }
        }
    }
}

TEST(RadixSorterTest, OneSorterSortsOneArrayAfterAnother)
{
    // The scratch array kept from a longer sort must not leak into a shorter one, nor the reverse.
    RadixSorter sorter(RadixSorter::kMostScratchValues);
    std::mt19937_64 random{7};
    for (std::size_t count : {5000, 300, 9000, 129, 16384, 16385}) {
        std::vector<std::uint64_t> values(count);
        for (std::uint64_t& value : values)
            value = random() >> (random() % 64);
        std::vector<std::uint64_t> expected = values;
        std::sort(expected.begin(), expected.end());
        sorter.Sort(values);
        ASSERT_EQ(values, expected) << count;
    }
}

} // namespace
