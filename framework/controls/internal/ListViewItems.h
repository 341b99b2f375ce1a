// SPDX-License-Identifier: MIT
#pragma once
// The items of a list-view control: item data in one contiguous array and their state flags in
// another beside it, so that an item inserted at the top of a long list moves 9 bytes an item, not
// 16. At most one item is focused; any number may be selected. The counts kept beside the arrays make
// the selection queries cheap at a million items. The flags are the only record of the selection,
// the focus and the anchor that a range of the selection is extended from.
#include "ListViewDefs.h"

#include <vector>

class ListViewItems {
public:
    int Count() const { return int(m_data.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    LPARAM Data(int index) const { return m_data[std::size_t(index)]; }
    void SetData(int index, LPARAM lParam) { m_data[std::size_t(index)] = lParam; }
    UINT State(int index) const { return m_states[std::size_t(index)]; }
    bool IsSelected(int index) const { return (State(index) & LVIS_SELECTED) != 0; }
    int SelectedCount() const { return m_selectedCount; }
    int Focused() const { return m_focused; }
    int Anchor() const { return m_anchor; }
    void SetAnchor(int index) { m_anchor = index; }

    // Room for one more item, so that the insert that follows cannot fail: the views are told of an
    // insert before it happens. Throws std::bad_alloc when memory runs out.
    void ReserveOneMore();
    // A new item is neither selected nor focused; it goes into the room reserved.
    void Insert(int index, LPARAM lParam);
    // Removes the item; the focus and the anchor pass to the item that takes its place, or to the new
    // last item.
    void Remove(int index);
    void Clear();

    // Sets the bits of mask to those of state; true when some bit changed.
    bool SetState(int index, UINT state, UINT mask);
    // The same for every item.
    bool SetStateOfAll(UINT state, UINT mask);
    // Selects the items from first to last, either way round, and no others.
    void SelectOnly(int first, int last);

    // The first item after index (-1: from the start) with every state bit of flags, or -1.
    int Next(int index, UINT flags) const;

    // Stable sort by the callback over the item data; states travel with their items.
    void Sort(PFNLVCOMPARE compare, LPARAM lParamSort);
    // The same order, found from the items' sort keys.
    void SortByKey(const LVSORTBYKEY& sort);

private:
    // The items in the order of their sort keys; false, the items untouched, when there was no memory
    // for the order.
    bool ReorderByKey(const LVSORTBYKEY& sort);
    bool ClearSelection();

    std::vector<LPARAM> m_data;
    std::vector<unsigned char> m_states; // LVIS_SELECTED, LVIS_FOCUSED
    int m_selectedCount = 0;
    int m_focused = -1;
    int m_anchor = -1;
};
