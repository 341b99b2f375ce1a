// SPDX-License-Identifier: MIT
#pragma once
// The stable order of a list's items under a comparison, found from sort keys that order the items
// as the comparison does: one pass reads each item's key, a radix sort orders them, and only items
// whose keys tie are read again, the comparison itself deciding the last ties. Beside the items it
// holds one array of eight bytes an item, which in the end becomes their data in the new order.
#include "ListViewDefs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class RadixSorter;

class KeyedOrder {
public:
    // The order, or nothing when memory runs short or the list is too long for it; the caller
    // then sorts by the comparison alone.
    static std::optional<KeyedOrder> Of(std::span<const LPARAM> data, const LVSORTBYKEY& sort);

    // Puts each item's state where the item goes: states[p] becomes the state of the item that the
    // order puts at position p.
    void Apply(std::span<unsigned char> states);
    // The items' data in the order, made in the order's own memory, which leaves the order empty.
    std::vector<LPARAM> TakeOrderedData(std::span<const LPARAM> data) &&;

private:
    KeyedOrder(std::vector<LPARAM> entries, int indexBits);

    std::span<std::uint64_t> Entries();

    void SettleTies(std::span<const LPARAM> data, const LVSORTBYKEY& sort, RadixSorter& sorter);
    // Whether the entries of run, equal above the index, may still be told apart by their keys.
    bool IsOpenTie(std::span<const std::uint64_t> run) const;
    // The entry with its item's key bytes from byte offset on above the index.
    std::uint64_t WithKeyFrom(std::uint64_t entry, int offset, std::span<const LPARAM> data,
                              const LVSORTBYKEY& sort) const;
    // Orders run, whose keys are equal up to byte offset, by the key bytes its entries hold from
    // there, and its ties by the bytes further on.
    void OrderRun(std::span<std::uint64_t> run, int offset, std::span<const LPARAM> data, const LVSORTBYKEY& sort,
                  RadixSorter& sorter) const;

    // Each item's key bytes above its index: sorted, the entries give the order, and equal keys stay
    // in list order. Kept as the data's own type, so that the same memory can become the new data.
    std::vector<LPARAM> m_entries;
    int m_indexBits;
    std::uint64_t m_indexMask;
    // The bytes of a key that fit whole above the index.
    int m_wholeBytes;
};
