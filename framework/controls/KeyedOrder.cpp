// SPDX-License-Identifier: MIT
#include "KeyedOrder.h"

#include "RadixSorter.h"

#include <algorithm>
#include <bit>
#include <new>
#include <type_traits>
#include <utility>

// The entries are read and sorted as the unsigned type of the data they share their memory with.
static_assert(std::is_same_v<std::make_unsigned_t<LPARAM>, std::uint64_t>);

namespace {

// How far ahead of the item whose key is read the memory is asked for the next ones.
constexpr std::size_t kAhead = 16;
// Keys are read at most this deep; items whose keys are still equal there and go on are put in
// order by the comparison.
constexpr int kKeyDepth = 16;
// The radix sort's scratch array holds at most this share of the entries.
constexpr std::size_t kEntriesPerScratchValue = 16;
// The highest byte of an entry holds an item's state while the states are moved.
constexpr int kStateShift = 56;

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

// Eight bytes of an item's key from byte offset on, the first in the highest.
std::uint64_t KeyBytesAt(LPARAM item, int offset, const LVSORTBYKEY& sort)
{
    const int part = offset / 8;
    const int shift = 8 * (offset % 8);
    const std::uint64_t high = sort.pfnKey(item, part, sort.lParamSort);
    if (shift == 0)
        return high;
    return (high << shift) | (std::uint64_t(sort.pfnKey(item, part + 1, sort.lParamSort)) >> (64 - shift));
}

// Calls visit(first, last) for each run of entries that are equal above shift.
template <typename Visit>
void ForEachRun(std::span<const std::uint64_t> entries, int shift, Visit visit)
{
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first + 1;
        while (last < entries.size() && (entries[last] >> shift) == (entries[first] >> shift))
            ++last;
        visit(first, last);
        first = last;
    }
}

} // namespace

KeyedOrder::KeyedOrder(std::vector<LPARAM> entries, int indexBits)
    : m_entries(std::move(entries)),
      m_indexBits(indexBits),
      m_indexMask((std::uint64_t(1) << indexBits) - 1),
      m_wholeBytes((64 - indexBits) / 8)
{
}

std::span<std::uint64_t> KeyedOrder::Entries()
{
    return {reinterpret_cast<std::uint64_t*>(m_entries.data()), m_entries.size()};
}

std::optional<KeyedOrder> KeyedOrder::Of(std::span<const LPARAM> data, const LVSORTBYKEY& sort)
{
    const std::size_t n = data.size();
    const int indexBits = std::max(1, int(std::bit_width(n)));
    if (indexBits > 32)
        return std::nullopt;
    try {
        KeyedOrder order(std::vector<LPARAM>(n), indexBits);
        const std::span<std::uint64_t> entries = order.Entries();
        const std::uint64_t kept = ~std::uint64_t(0) << indexBits;
        for (std::size_t i = 0; i < std::min(kAhead, n); ++i)
            Prefetch(data[i]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n)
                Prefetch(data[i + kAhead]);
            entries[i] = (sort.pfnKey(data[i], 0, sort.lParamSort) & kept) | i;
        }
        RadixSorter sorter(n / kEntriesPerScratchValue);
        sorter.Sort(entries);
        order.SettleTies(data, sort, sorter);
        return order;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool KeyedOrder::IsOpenTie(std::span<const std::uint64_t> run) const
{
    // Keys that end within the bytes they share are whole: equal, their items compare equal.
    return run.size() > 1 && !EndsWithin(run[0], m_wholeBytes);
}

void KeyedOrder::SettleTies(std::span<const LPARAM> data, const LVSORTBYKEY& sort, RadixSorter& sorter)
{
    const std::span<std::uint64_t> entries = Entries();
    const std::size_t n = entries.size();
    auto cut = [&](std::size_t p) { return entries[p] >> m_indexBits; };
    auto tied = [&](std::size_t p) {
        return ((p > 0 && cut(p) == cut(p - 1)) || (p + 1 < n && cut(p) == cut(p + 1))) &&
               !EndsWithin(entries[p], m_wholeBytes);
    };
    // Only items that tie are read again: they are asked for a fixed distance ahead, and their data
    // twice as far ahead, since the data of items in sorted order lie anywhere in their array too.
    // Only entries behind those asked for are given other key bytes, so that the ties ahead are
    // still seen.
    std::size_t considered = 0;
    std::size_t dataConsidered = 0;
    auto readAhead = [&](std::size_t upTo) {
        for (; dataConsidered < std::min(upTo + kAhead, n); ++dataConsidered)
            if (tied(dataConsidered))
                __builtin_prefetch(&data[entries[dataConsidered] & m_indexMask]);
        for (; considered < std::min(upTo, n); ++considered)
            if (tied(considered))
                Prefetch(data[entries[considered] & m_indexMask]);
    };
    ForEachRun(entries, m_indexBits, [&](std::size_t first, std::size_t last) {
        readAhead(first + kAhead);
        const std::span<std::uint64_t> run = entries.subspan(first, last - first);
        if (!IsOpenTie(run))
            return;
        for (std::size_t k = 0; k < run.size(); ++k) {
            readAhead(first + k + kAhead + 1);
            run[k] = WithKeyFrom(run[k], m_wholeBytes, data, sort);
        }
        OrderRun(run, m_wholeBytes, data, sort, sorter);
    });
}

std::uint64_t KeyedOrder::WithKeyFrom(std::uint64_t entry, int offset, std::span<const LPARAM> data,
                                      const LVSORTBYKEY& sort) const
{
    const std::uint64_t kept = ~std::uint64_t(0) << (64 - 8 * m_wholeBytes);
    const std::uint64_t index = entry & m_indexMask;
    return (KeyBytesAt(data[index], offset, sort) & kept) | index;
}

void KeyedOrder::OrderRun(std::span<std::uint64_t> run, int offset, std::span<const LPARAM> data,
                          const LVSORTBYKEY& sort, RadixSorter& sorter) const
{
    sorter.Sort(run);
    const int next = offset + m_wholeBytes;
    ForEachRun(run, m_indexBits, [&](std::size_t first, std::size_t last) {
        const std::span<std::uint64_t> tie = run.subspan(first, last - first);
        if (!IsOpenTie(tie))
            return;
        if (next < kKeyDepth) {
            for (std::uint64_t& entry : tie)
                entry = WithKeyFrom(entry, next, data, sort);
            OrderRun(tie, next, data, sort, sorter);
            return;
        }
        // The entries of equal keys are in list order, which the comparison keeps where it finds no
        // difference either.
        std::stable_sort(tie.begin(), tie.end(), [&](std::uint64_t a, std::uint64_t b) {
            return sort.pfnCompare(data[a & m_indexMask], data[b & m_indexMask], sort.lParamSort) < 0;
        });
    });
}

void KeyedOrder::Apply(std::span<unsigned char> states)
{
    // Each entry carries its item's state in the byte above the index, so that the states can then
    // be written over in position order.
    const std::span<std::uint64_t> entries = Entries();
    for (std::uint64_t& entry : entries) {
        const std::uint64_t index = entry & m_indexMask;
        entry = index | (std::uint64_t(states[index]) << kStateShift);
    }
    for (std::size_t p = 0; p < entries.size(); ++p)
        states[p] = (unsigned char)(entries[p] >> kStateShift);
}

std::vector<LPARAM> KeyedOrder::TakeOrderedData(std::span<const LPARAM> data) &&
{
    const std::span<std::uint64_t> entries = Entries();
    const std::size_t n = entries.size();
    for (std::size_t p = 0; p < n; ++p) {
        if (p + kAhead < n)
            __builtin_prefetch(&data[entries[p + kAhead] & m_indexMask]);
        entries[p] = std::uint64_t(data[entries[p] & m_indexMask]);
    }
    return std::move(m_entries);
}
