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

} // namespace

RadixSorter::RadixSorter(std::size_t scratchValues) : m_scratchLimit(std::min(scratchValues, kMostScratchValues)) {}

void RadixSorter::Sort(std::span<std::uint64_t> values)
{
    SortBelow(values, 64);
}

void RadixSorter::SortBelow(std::span<std::uint64_t> values, int top)
{
    if (values.size() < kComparisonSortBelow)
        std::sort(values.begin(), values.end());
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
    // Each value is swapped straight into the next free place of its bucket; a bucket is done when
    // its next free place reaches the start of the following one.
    std::array<std::size_t, kBuckets> next = starts;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        while (next[bucket] < end(bucket)) {
            std::uint64_t value = values[next[bucket]];
            for (std::size_t digit = DigitOf(value, shift); digit != bucket; digit = DigitOf(value, shift))
                std::swap(value, values[next[digit]++]);
            values[next[bucket]++] = value;
        }
    }
    if (shift == 0)
        return;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
        if (end(bucket) - starts[bucket] > 1)
            SortBelow(values.subspan(starts[bucket], end(bucket) - starts[bucket]), shift);
}

void RadixSorter::SortThroughScratch(std::span<std::uint64_t> values, int top)
{
    // Least significant byte first, each pass stable, between the values and the scratch array.
    if (m_scratch.size() < values.size())
        m_scratch.resize(std::min(std::max(values.size(), 2 * m_scratch.size()), m_scratchLimit));
    std::uint64_t* from = values.data();
    std::uint64_t* to = m_scratch.data();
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
