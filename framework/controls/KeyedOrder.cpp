// SPDX-License-Identifier: MIT
#include "KeyedOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <utility>

namespace {

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;
// How far ahead of the item whose key is read the memory is asked for the next ones.
constexpr std::size_t kAhead = 16;

// A key is read from what the item's data points to; its first two cache lines are asked for.
inline void Prefetch(LPARAM data)
{
    const auto* p = reinterpret_cast<const char*>(data);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}

// Whether one of the highest bytes of key is zero, that is, whether the key ends within them.
bool EndsWithin(std::uint64_t key, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        if (((key >> (56 - 8 * b)) & 0xFF) == 0)
            return true;
    return false;
}

// The items of a run of equal cut keys, with their keys' first sixteen bytes whole.
struct Tie {
    std::uint64_t first;
    std::uint64_t second;
    std::uint64_t entry;
};

// Orders a run of entries whose cut keys are equal by their keys' first sixteen bytes, then by the
// comparison where those are equal too and go on; equal ones stay in list order. readAhead(p) asks
// for the items up to position p.
template <typename ReadAhead>
void SettleRun(std::span<std::uint64_t> run, std::size_t position, std::uint64_t indexMask,
               std::span<const LPARAM> data, const LVSORTBYKEY& sort, std::vector<Tie>& ties, ReadAhead& readAhead)
{
    ties.clear();
    for (std::size_t k = 0; k < run.size(); ++k) {
        readAhead(position + k + kAhead + 1);
        const LPARAM item = data[run[k] & indexMask];
        ties.push_back({sort.pfnKey(item, 0, sort.lParamSort), sort.pfnKey(item, 1, sort.lParamSort), run[k]});
    }
    // The entries' cut keys are equal, so their order is that of their indexes.
    std::sort(ties.begin(), ties.end(), [](const Tie& a, const Tie& b) {
        return a.first != b.first ? a.first < b.first : a.second != b.second ? a.second < b.second : a.entry < b.entry;
    });
    auto less = [&](const Tie& a, const Tie& b) {
        return sort.pfnCompare(data[a.entry & indexMask], data[b.entry & indexMask], sort.lParamSort) < 0;
    };
    for (auto first = ties.begin(); first != ties.end();) {
        auto last = std::find_if(first + 1, ties.end(),
                                 [&](const Tie& t) { return t.first != first->first || t.second != first->second; });
        if (last - first > 1 && !EndsWithin(first->first, 8) && !EndsWithin(first->second, 8))
            std::stable_sort(first, last, less);
        first = last;
    }
    for (std::size_t k = 0; k < run.size(); ++k)
        run[k] = ties[k].entry;
}

} // namespace

KeyedOrder::KeyedOrder(std::vector<std::uint64_t> entries, int indexBits)
    : m_entries(std::move(entries)), m_indexBits(indexBits), m_indexMask((std::uint64_t(1) << indexBits) - 1)
{
}

std::optional<KeyedOrder> KeyedOrder::Of(std::span<const LPARAM> data, const LVSORTBYKEY& sort)
{
    const std::size_t n = data.size();
    const int indexBits = std::max(1, int(std::bit_width(n)));
    if (indexBits > 32)
        return std::nullopt;
    try {
        std::vector<std::uint64_t> entries(n);
        const std::uint64_t kept = ~std::uint64_t(0) << indexBits;
        for (std::size_t i = 0; i < std::min(kAhead, n); ++i)
            Prefetch(data[i]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n)
                Prefetch(data[i + kAhead]);
            entries[i] = (sort.pfnKey(data[i], 0, sort.lParamSort) & kept) | i;
        }
        KeyedOrder order(std::move(entries), indexBits);
        {
            std::vector<std::uint64_t> buffer(n);
            order.RadixSort(buffer);
        }
        order.SettleTies(data, sort);
        return order;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void KeyedOrder::RadixSort(std::vector<std::uint64_t>& buffer)
{
    // Least significant digit first, each pass stable: entries of equal keys keep their list order.
    const std::size_t n = m_entries.size();
    std::array<std::size_t, kBuckets> offsets;
    for (int shift = m_indexBits; shift < 64; shift += kDigitBits) {
        offsets.fill(0);
        for (std::uint64_t entry : m_entries)
            ++offsets[(entry >> shift) & (kBuckets - 1)];
        // A digit that all entries share orders nothing.
        if (std::find(offsets.begin(), offsets.end(), n) != offsets.end())
            continue;
        std::size_t sum = 0;
        for (std::size_t& offset : offsets)
            sum += std::exchange(offset, sum);
        for (std::uint64_t entry : m_entries)
            buffer[offsets[(entry >> shift) & (kBuckets - 1)]++] = entry;
        m_entries.swap(buffer);
    }
}

void KeyedOrder::SettleTies(std::span<const LPARAM> data, const LVSORTBYKEY& sort)
{
    const std::size_t n = m_entries.size();
    // The bytes of a key that survive whole above the index.
    const int wholeBytes = (64 - m_indexBits) / 8;
    auto cut = [&](std::size_t p) { return m_entries[p] >> m_indexBits; };
    auto unsettled = [&](std::size_t p) { return !EndsWithin(m_entries[p], wholeBytes); };
    auto tied = [&](std::size_t p) {
        return ((p > 0 && cut(p) == cut(p - 1)) || (p + 1 < n && cut(p) == cut(p + 1))) && unsettled(p);
    };
    // Only items that tie are read again: they are asked for a fixed distance ahead, and their data
    // twice as far ahead, since the data of items in sorted order lie anywhere in their array too.
    std::size_t considered = 0;
    std::size_t dataConsidered = 0;
    auto readAhead = [&](std::size_t upTo) {
        for (; dataConsidered < std::min(upTo + kAhead, n); ++dataConsidered)
            if (tied(dataConsidered))
                __builtin_prefetch(&data[std::size_t(IndexAt(int(dataConsidered)))]);
        for (; considered < std::min(upTo, n); ++considered)
            if (tied(considered))
                Prefetch(data[std::size_t(IndexAt(int(considered)))]);
    };
    std::vector<Tie> ties;
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        while (last < n && cut(last) == cut(first))
            ++last;
        readAhead(first + kAhead);
        // Keys that end within the part kept are whole: equal, their items compare equal.
        if (last - first > 1 && unsettled(first))
            SettleRun(std::span(m_entries).subspan(first, last - first), first, m_indexMask, data, sort, ties,
                      readAhead);
        first = last;
    }
}
