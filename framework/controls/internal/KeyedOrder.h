// SPDX-License-Identifier: MIT
#pragma once
// The stable order of a list's items under a comparison, found from sort keys that order the items
// as the comparison does: one pass reads each item's key, a radix sort orders them, and only items
// whose keys tie are read again, the comparison itself deciding the last ties.
#include "ListViewDefs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class KeyedOrder {
public:
    // The order, or nothing when memory runs short or the list is too long for it; the caller
    // then sorts by the comparison alone.
    static std::optional<KeyedOrder> Of(std::span<const LPARAM> data, const LVSORTBYKEY& sort);

    int Count() const { return int(m_entries.size()); }
    // The index of the item that goes to position.
    int IndexAt(int position) const { return int(m_entries[std::size_t(position)] & m_indexMask); }

private:
    KeyedOrder(std::vector<std::uint64_t> entries, int indexBits);

    void RadixSort(std::vector<std::uint64_t>& buffer);
    void SettleTies(std::span<const LPARAM> data, const LVSORTBYKEY& sort);

    // Each item's key, cut to the bits above the index, with its index below: sorted, the entries
    // give the order, and equal keys stay in list order.
    std::vector<std::uint64_t> m_entries;
    int m_indexBits;
    std::uint64_t m_indexMask;
};
