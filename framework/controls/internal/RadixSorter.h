// SPDX-License-Identifier: MIT
#pragma once
// Sorts 64-bit values ascending, a byte at a time, with a bounded array beside them: a long array is
// split by its highest bytes where it lies, each value swapped into its byte's bucket (an American
// flag sort), and only parts that fit the scratch array are sorted through it, from the lowest byte
// up, which is faster. Equal values are alike, so the order among them cannot be seen. The scratch
// array is kept for the next sort.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class RadixSorter {
public:
    // The most the scratch array is given: parts of this size still fit a core's cache with it.
    static constexpr std::size_t kMostScratchValues = std::size_t(1) << 14;

    // Parts of at most scratchValues values (and at most kMostScratchValues) go through the scratch array.
    explicit RadixSorter(std::size_t scratchValues);

    // Throws std::bad_alloc when there is no memory for the scratch array.
    void Sort(std::span<std::uint64_t> values);

private:
    // Sorts values that are equal above bit top.
    void SortBelow(std::span<std::uint64_t> values, int top);
    void SortInPlace(std::span<std::uint64_t> values, int top);
    void SortThroughScratch(std::span<std::uint64_t> values, int top);
    void SortByComparison(std::span<std::uint64_t> values);
    // The scratch array, grown to hold count values (at most the limit).
    std::uint64_t* ScratchFor(std::size_t count);

    std::size_t m_scratchLimit;
    std::vector<std::uint64_t> m_scratch;
};
