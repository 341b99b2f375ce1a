// SPDX-License-Identifier: MIT
#include "RadixSorter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kDigitBits = 8;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;
// Fewer values than this are sorted by comparison: counting a byte's buckets costs more for them.
constexpr std::size_t kComparisonSortBelow = 128;
// Fewer values than this are left to std::sort, which takes them by insertion.
constexpr std::size_t kMergeFrom = 16;

inline std::size_t DigitOf(std::uint64_t value, int shift)
{
    return std::size_t(value >> shift) & (kBuckets - 1);
}

// How many values have each digit at shift.
std::array<std::size_t, kBuckets> CountDigits(std::span<const std::uint64_t> values, int shift)
{
    std::array<std::size_t, kBuckets> counts{};
    for (std::uint64_t value : values)
        ++counts[DigitOf(value, shift)];
    return counts;
}

// Turns counts into the position where each digit's values start.
void StartsFromCounts(std::array<std::size_t, kBuckets>& counts)
{
    std::size_t sum = 0;
    for (std::size_t& count : counts)
        sum += std::exchange(count, sum);
}

// Merges runs of doubling width between the values and the scratch array, and leaves the result in
// the values.
void MergeSort(std::span<std::uint64_t> values, std::uint64_t* scratch)
{
    const std::size_t n = values.size();
    std::uint64_t* from = values.data();
    std::uint64_t* to = scratch;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t first = 0; first < n; first += 2 * width) {
            const std::size_t middle = std::min(first + width, n);
            const std::size_t last = std::min(first + 2 * width, n);
            std::size_t left = first;
            std::size_t right = middle;
            std::size_t out = first;
            // The smaller value is chosen without a branch on it, which could not be foreseen.
            while (left < middle && right < last) {
                const bool takeRight = from[right] < from[left];
                to[out++] = takeRight ? from[right] : from[left];
                right += takeRight;
                left += !takeRight;
            }
            std::copy(from + right, from + last, std::copy(from + left, from + middle, to + out));
        }
        std::swap(from, to);
    }
    if (from != values.data())
        std::copy(from, from + n, values.data());
}

} // namespace

RadixSorter::RadixSorter(std::size_t scratchValues) : m_scratchLimit(std::min(scratchValues, kMostScratchValues)) {}

void RadixSorter::Sort(std::span<std::uint64_t> values)
{
    SortBelow(values, 64);
}

void RadixSorter::SortBelow(std::span<std::uint64_t> values, int top)
{
    if (values.size() < kComparisonSortBelow)
        SortByComparison(values);
    else if (values.size() <= m_scratchLimit)
        SortThroughScratch(values, top);
    else
        SortInPlace(values, top);
}

void RadixSorter::SortInPlace(std::span<std::uint64_t> values, int top)
{
    int shift = top - kDigitBits;
    std::array<std::size_t, kBuckets> starts = CountDigits(values, shift);
    // A digit that all values share orders nothing: the next one is looked at.
    while (starts[DigitOf(values[0], shift)] == values.size()) {
        if (shift == 0)
            return;
        shift -= kDigitBits;
        starts = CountDigits(values, shift);
    }
    StartsFromCounts(starts);
    auto end = [&](std::size_t bucket) { return bucket + 1 < kBuckets ? starts[bucket + 1] : values.size(); };
    // In rounds, each value not yet in place in a bucket is swapped into the next free place of its
    // own bucket, taking the value from there; four at a time, since those swaps do not wait for
    // each other. A round leaves only the values swapped in; once one bucket is left open, all
    // that remain belong to it.
    std::array<std::size_t, kBuckets> next = starts;
    std::array<std::size_t, kBuckets> open;
    std::size_t openCount = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
        if (next[bucket] < end(bucket))
            open[openCount++] = bucket;
    std::uint64_t* const base = values.data();
    auto place = [&](std::uint64_t& value) { std::swap(value, base[next[DigitOf(value, shift)]++]); };
    while (openCount > 1) {
        std::size_t stillOpen = 0;
        for (std::size_t k = 0; k < openCount; ++k) {
            const std::size_t bucket = open[k];
            std::uint64_t* it = base + next[bucket];
            std::uint64_t* const last = base + end(bucket);
            for (; last - it >= 4; it += 4) {
                place(it[0]);
                place(it[1]);
                place(it[2]);
                place(it[3]);
            }
            for (; it < last; ++it)
                place(*it);
            if (next[bucket] < end(bucket))
                open[stillOpen++] = bucket;
        }
        openCount = stillOpen;
    }
    if (shift == 0)
        return;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
        if (end(bucket) - starts[bucket] > 1)
            SortBelow(values.subspan(starts[bucket], end(bucket) - starts[bucket]), shift);
}

std::uint64_t* RadixSorter::ScratchFor(std::size_t count)
{
    if (m_scratch.size() < count)
        m_scratch.resize(std::min(std::max(count, 2 * m_scratch.size()), m_scratchLimit));
    return m_scratch.data();
}

void RadixSorter::SortByComparison(std::span<std::uint64_t> values)
{
    // std::sort mispredicts about every other comparison; merging through the scratch array, where
    // it holds the part, does not.
    if (values.size() < kMergeFrom || values.size() > m_scratchLimit)
        std::sort(values.begin(), values.end());
    else
        MergeSort(values, ScratchFor(values.size()));
}

void RadixSorter::SortThroughScratch(std::span<std::uint64_t> values, int top)
{
    // Least significant byte first, each pass stable, between the values and the scratch array.
    std::uint64_t* from = values.data();
    std::uint64_t* to = ScratchFor(values.size());
    for (int shift = 0; shift < top; shift += kDigitBits) {
        std::array<std::size_t, kBuckets> starts = CountDigits(std::span(from, values.size()), shift);
        if (starts[DigitOf(from[0], shift)] == values.size())
            continue;
        StartsFromCounts(starts);
        for (std::size_t i = 0; i < values.size(); ++i)
            to[starts[DigitOf(from[i], shift)]++] = from[i];
        std::swap(from, to);
    }
    if (from != values.data())
        std::copy(from, from + values.size(), values.data());
}
