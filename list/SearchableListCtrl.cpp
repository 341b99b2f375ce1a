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
void Prefetch(DWORD_PTR data)
{
    if (const auto* record = reinterpret_cast<const CAccessPoint*>(data)) {
        const auto* name = reinterpret_cast<const char*>(&record->m_strName);
        __builtin_prefetch(name);
        __builtin_prefetch(name + sizeof record->m_strName - 1);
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
    if (!m_readAhead) {
        names[0] = NameOf(m_list.GetItemData(index));
        return 1;
    }
    std::array<DWORD_PTR, 256> records;
    const int wanted = int(std::min(names.size(), records.size()));
    // The run in list order: from index on downwards, or up to index upwards.
    const int first = step > 0 ? index : index - wanted + 1;
    const int read = m_list.GetItemDataRange(first, wanted, records.data());
    if (read != wanted)
        return 0;
    for (int k = 0; k < read; ++k)
        Prefetch(records[std::size_t(k)]);
    for (int k = 0; k < read; ++k)
        names[std::size_t(k)] = NameOf(records[std::size_t(step > 0 ? k : read - 1 - k)]);
    return read;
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
