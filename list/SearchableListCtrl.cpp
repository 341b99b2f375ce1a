#include "SearchableListCtrl.h"

#include "CAccessPoint.h"

int SearchableListCtrl::GetCount() const
{
    return m_list.GetItemCount();
}

CString SearchableListCtrl::GetNameAt(int index) const
{
    const auto* record = reinterpret_cast<const CAccessPoint*>(m_list.GetItemData(index));
    return record ? record->GetName() : CString();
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
