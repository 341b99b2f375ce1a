#pragma once
// The items of a list-view control: item data and state flags in one contiguous array. At most one
// item is focused; any number may be selected. The counts kept beside the array make the selection
// queries cheap at a million items.
#include "ListViewDefs.h"

#include <vector>

class ListViewItems {
public:
    struct Item {
        LPARAM lParam;
        UINT state; // LVIS_SELECTED, LVIS_FOCUSED
    };

    int Count() const { return int(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    LPARAM Data(int index) const { return m_items[std::size_t(index)].lParam; }
    void SetData(int index, LPARAM lParam) { m_items[std::size_t(index)].lParam = lParam; }
    UINT State(int index) const { return m_items[std::size_t(index)].state; }
    bool IsSelected(int index) const { return (State(index) & LVIS_SELECTED) != 0; }
    int SelectedCount() const { return m_selectedCount; }
    int Focused() const { return m_focused; }

    // A new item is neither selected nor focused. Throws std::bad_alloc when memory runs out.
    void Insert(int index, LPARAM lParam);
    // Removes the item; the focus passes to the item that takes its place, or to the new last item.
    void Remove(int index);
    void Clear();

    // Sets the bits of mask to those of state; true when some bit changed.
    bool SetState(int index, UINT state, UINT mask);
    // The same for every item.
    bool SetStateOfAll(UINT state, UINT mask);

    // The first item after index (-1: from the start) with every state bit of flags, or -1.
    int Next(int index, UINT flags) const;

    // Stable sort by the callback over the item data; states travel with their items.
    void Sort(PFNLVCOMPARE compare, LPARAM lParamSort);

private:
    bool ClearSelection();

    std::vector<Item> m_items;
    int m_selectedCount = 0;
    int m_focused = -1;
};
