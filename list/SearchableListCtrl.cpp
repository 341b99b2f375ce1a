// SPDX-License-Identifier: MIT
#include "SearchableListCtrl.h"

#include "CAccessPoint.h"

#include <array>

namespace {
std::string_view NameOf(DWORD_PTR data)
{
    const auto* record = reinterpret_cast<const CAccessPoint*>(data);
    return record ? record->m_strName.view() : std::string_view();
}

// Where the record keeps its name; asking for it early lets the memory fetch many records at once.
// The last line asked for holds the end of the 32 bytes that memchr reads from a short name.
void Prefetch(DWORD_PTR data)
{
    if (const auto* record = reinterpret_cast<const CAccessPoint*>(data)) {
        const auto* name = reinterpret_cast<const char*>(&record->m_strName);
        __builtin_prefetch(name);
        __builtin_prefetch(name + sizeof record->m_strName - 1);
        __builtin_prefetch(name + sizeof record->m_strName + 15);
    }
}
} // namespace

int SearchableListCtrl::GetCount() const
{
    return m_list.GetItemCount();
}

int SearchableListCtrl::GetNames(int index, int step, std::span<std::string_view> names) const
{
    if (names.empty())
        return 0;
    // The run, and the items after it in the direction of the search as far as the list goes: the
    // memory is asked for each record a fixed distance ahead of the one read, across runs, since
    // records asked for all at once would mostly be dropped while the first are on their way.
    constexpr int kAhead = CAccessPoint::kPrefetchAhead;
    constexpr int kRun = 256;
    std::array<DWORD_PTR, kRun + kAhead> records;
    const int wanted = int(std::min(names.size(), std::size_t(kRun)));
    const int ahead = step > 0 ? std::min(kAhead, m_list.GetItemCount() - index - wanted)
                               : std::min(kAhead, index - wanted + 1);
    const int fetched = wanted + std::max(ahead, 0);
    // In list order: from index on downwards, or up to index upwards.
    const int first = step > 0 ? index : index - fetched + 1;
    if (m_list.GetItemDataRange(first, fetched, records.data()) != fetched)
        return 0;
    auto record = [&](int k) { return records[std::size_t(step > 0 ? k : fetched - 1 - k)]; };
    for (int k = 0; k < std::min(kAhead, fetched); ++k)
        Prefetch(record(k));
    for (int k = 0; k < wanted; ++k) {
        if (k + kAhead < fetched)
            Prefetch(record(k + kAhead));
        names[std::size_t(k)] = NameOf(record(k));
    }
    return wanted;
}

int SearchableListCtrl::GetFirstSelected() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void SearchableListCtrl::ClearSelection()
{
    // All items at once: one call, whatever the length of the list.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
}

void SearchableListCtrl::SelectFound(int index)
{
    m_list.SetItem(index, 0, LVIF_STATE, nullptr, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, 0);
    m_list.EnsureVisible(index, FALSE);
}
