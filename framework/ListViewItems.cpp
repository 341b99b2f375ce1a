#include "ListViewItems.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

using Item = ListViewItems::Item;

// An item's data is almost always a pointer to what the comparison reads. Sorting a long list
// compares items whose data lie anywhere in memory; asking for them a few items ahead lets the
// memory fetch them side by side instead of one after the other. A prefetch never faults, whatever
// the data holds.
constexpr std::ptrdiff_t kPrefetchAhead = 8;
constexpr std::ptrdiff_t kInsertionRun = 8;

inline void Prefetch(const Item* item, const Item* end)
{
    if (item < end)
        __builtin_prefetch(reinterpret_cast<const void*>(item->lParam));
}

template <typename Less>
void InsertionSort(Item* first, Item* last, Less& less)
{
    for (const Item* p = first; p != last; ++p)
        Prefetch(p, last);
    for (Item* i = first + 1; i < last; ++i) {
        const Item item = *i;
        Item* j = i;
        for (; j != first && less(item, *(j - 1)); --j)
            *j = *(j - 1);
        *j = item;
    }
}

// A stable merge sort: an item goes before one it was before unless the comparison puts it after.
// buffer holds at least half of the items.
template <typename Less>
void MergeSort(Item* first, Item* last, Item* buffer, Less& less)
{
    const std::ptrdiff_t n = last - first;
    if (n <= kInsertionRun) {
        InsertionSort(first, last, less);
        return;
    }
    Item* const middle = first + n / 2;
    MergeSort(first, middle, buffer, less);
    MergeSort(middle, last, buffer, less);
    if (!less(*middle, *(middle - 1)))
        return;
    // The left run waits in the buffer while both runs merge back into place.
    Item* const leftEnd = std::copy(first, middle, buffer);
    Item* left = buffer;
    Item* right = middle;
    Item* out = first;
    for (std::ptrdiff_t k = 0; k < kPrefetchAhead; ++k) {
        Prefetch(left + k, leftEnd);
        Prefetch(right + k, last);
    }
    while (left != leftEnd && right != last) {
        if (less(*right, *left)) {
            Prefetch(right + kPrefetchAhead, last);
            *out++ = *right++;
        } else {
            Prefetch(left + kPrefetchAhead, leftEnd);
            *out++ = *left++;
        }
    }
    // What is left of the right run is in place already.
    std::copy(left, leftEnd, out);
}

} // namespace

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
    auto less = [&](const Item& a, const Item& b) { return compare(a.lParam, b.lParam, lParamSort) < 0; };
    const std::size_t n = m_items.size();
    // Without room for the buffer, the standard sort makes do without one.
    const std::unique_ptr<Item[]> buffer(n > 1 ? new (std::nothrow) Item[n / 2 + 1] : nullptr);
    if (buffer)
        MergeSort(m_items.data(), m_items.data() + n, buffer.get(), less);
    else
        std::stable_sort(m_items.begin(), m_items.end(), less);
    m_focused = -1;
    for (int i = 0; i < Count(); ++i)
        if (State(i) & LVIS_FOCUSED) {
            m_focused = i;
            break;
        }
}
