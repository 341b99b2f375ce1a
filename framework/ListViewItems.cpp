#include "ListViewItems.h"

#include <algorithm>

void ListViewItems::Insert(int index, LPARAM lParam)
{
    m_items.insert(m_items.begin() + index, Item{lParam, 0});
    if (m_focused >= index)
        ++m_focused;
}

void ListViewItems::Remove(int index)
{
    if (IsSelected(index))
        --m_selectedCount;
    m_items.erase(m_items.begin() + index);
    if (m_focused > index) {
        --m_focused;
    } else if (m_focused == index) {
        m_focused = std::min(index, Count() - 1);
        if (m_focused >= 0)
            m_items[std::size_t(m_focused)].state |= LVIS_FOCUSED;
    }
}

void ListViewItems::Clear()
{
    m_items.clear();
    m_items.shrink_to_fit();
    m_selectedCount = 0;
    m_focused = -1;
}

bool ListViewItems::SetState(int index, UINT state, UINT mask)
{
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    Item& item = m_items[std::size_t(index)];
    const UINT old = item.state;
    const UINT wanted = (old & ~mask) | (state & mask);
    if (wanted == old)
        return false;
    if ((wanted ^ old) & LVIS_SELECTED)
        m_selectedCount += (wanted & LVIS_SELECTED) ? 1 : -1;
    if ((wanted ^ old) & LVIS_FOCUSED) {
        if (wanted & LVIS_FOCUSED) {
            if (m_focused >= 0)
                m_items[std::size_t(m_focused)].state &= ~LVIS_FOCUSED;
            m_focused = index;
        } else {
            m_focused = -1;
        }
    }
    item.state = wanted;
    return true;
}

bool ListViewItems::SetStateOfAll(UINT state, UINT mask)
{
    // A search clears the selection of a long list each time: touch only the items that hold it.
    if ((mask & (LVIS_SELECTED | LVIS_FOCUSED)) == LVIS_SELECTED && !(state & LVIS_SELECTED))
        return ClearSelection();
    // Only one item can hold the focus: giving it to all leaves it with the last one.
    bool changed = false;
    for (int i = 0; i < Count(); ++i)
        changed = SetState(i, state, mask) || changed;
    return changed;
}

bool ListViewItems::ClearSelection()
{
    if (m_selectedCount == 0)
        return false;
    for (Item& item : m_items) {
        if (!(item.state & LVIS_SELECTED))
            continue;
        item.state &= ~LVIS_SELECTED;
        if (--m_selectedCount == 0)
            break;
    }
    return true;
}

int ListViewItems::Next(int index, UINT flags) const
{
    if (index < -1 || index >= Count())
        return -1;
    if ((flags & LVNI_SELECTED) && m_selectedCount == 0)
        return -1;
    if (flags & LVNI_FOCUSED) {
        if (m_focused <= index)
            return -1;
        return (State(m_focused) & flags) == flags ? m_focused : -1;
    }
    for (int i = index + 1; i < Count(); ++i)
        if ((State(i) & flags) == flags)
            return i;
    return -1;
}

void ListViewItems::Sort(PFNLVCOMPARE compare, LPARAM lParamSort)
{
    std::stable_sort(m_items.begin(), m_items.end(), [&](const Item& a, const Item& b) {
        return compare(a.lParam, b.lParam, lParamSort) < 0;
    });
    m_focused = -1;
    for (int i = 0; i < Count(); ++i)
        if (State(i) & LVIS_FOCUSED) {
            m_focused = i;
            break;
        }
}
