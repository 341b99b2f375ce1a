// SPDX-License-Identifier: MIT
#include "ListViewItems.h"

#include "KeyedOrder.h"

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <new>

namespace {

// An item with its state, as a sort moves it when some item has a state to carry along.
struct StatedItem {
    LPARAM lParam;
    unsigned char state;
};

inline LPARAM DataOf(LPARAM data) { return data; }
inline LPARAM DataOf(const StatedItem& item) { return item.lParam; }

// An item's data is almost always a pointer to what the comparison reads. Sorting a long list
// compares items whose data lie anywhere in memory; asking for them a few items ahead lets the
// memory fetch them side by side instead of one after the other. A prefetch never faults, whatever
// the data holds.
constexpr std::ptrdiff_t kPrefetchAhead = 8;
constexpr std::ptrdiff_t kInsertionRun = 8;

template <typename Item>
inline void Prefetch(const Item* item, const Item* end)
{
    if (item < end)
        __builtin_prefetch(reinterpret_cast<const void*>(DataOf(*item)));
}

template <typename Item, typename Less>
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
template <typename Item, typename Less>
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

template <typename Item>
void StableSort(std::vector<Item>& items, PFNLVCOMPARE compare, LPARAM lParamSort)
{
    auto less = [&](const Item& a, const Item& b) { return compare(DataOf(a), DataOf(b), lParamSort) < 0; };
    const std::size_t n = items.size();
    // Without room for the buffer, the standard sort makes do without one.
    const std::unique_ptr<Item[]> buffer(n > 1 ? new (std::nothrow) Item[n / 2 + 1] : nullptr);
    if (buffer)
        MergeSort(items.data(), items.data() + n, buffer.get(), less);
    else
        std::stable_sort(items.begin(), items.end(), less);
}

} // namespace

void ListViewItems::ReserveOneMore()
{
    // Doubling, as the arrays would grow by themselves: items appended one by one stay cheap.
    auto reserve = [](auto& array) {
        if (array.size() == array.capacity())
            array.reserve(std::max<std::size_t>(16, array.size() * 2));
    };
    reserve(m_data);
    reserve(m_states);
}

void ListViewItems::Insert(int index, LPARAM lParam)
{
    m_data.insert(m_data.begin() + index, lParam);
    m_states.insert(m_states.begin() + index, 0);
    if (m_focused >= index)
        ++m_focused;
    if (m_anchor >= index)
        ++m_anchor;
}

void ListViewItems::Remove(int index)
{
    if (IsSelected(index))
        --m_selectedCount;
    m_data.erase(m_data.begin() + index);
    m_states.erase(m_states.begin() + index);
    if (m_focused > index) {
        --m_focused;
    } else if (m_focused == index) {
        m_focused = std::min(index, Count() - 1);
        if (m_focused >= 0)
            m_states[std::size_t(m_focused)] |= LVIS_FOCUSED;
    }
    if (m_anchor > index)
        --m_anchor;
    else if (m_anchor == index)
        m_anchor = std::min(index, Count() - 1);
}

void ListViewItems::Clear()
{
    m_data.clear();
    m_data.shrink_to_fit();
    m_states.clear();
    m_states.shrink_to_fit();
    m_selectedCount = 0;
    m_focused = -1;
    m_anchor = -1;
}

bool ListViewItems::SetState(int index, UINT state, UINT mask)
{
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    unsigned char& flags = m_states[std::size_t(index)];
    const UINT old = flags;
    const UINT wanted = (old & ~mask) | (state & mask);
    if (wanted == old)
        return false;
    if ((wanted ^ old) & LVIS_SELECTED)
        m_selectedCount += (wanted & LVIS_SELECTED) ? 1 : -1;
    if ((wanted ^ old) & LVIS_FOCUSED) {
        if (wanted & LVIS_FOCUSED) {
            if (m_focused >= 0)
                m_states[std::size_t(m_focused)] &= ~LVIS_FOCUSED;
            m_focused = index;
        } else {
            m_focused = -1;
        }
    }
    flags = static_cast<unsigned char>(wanted);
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

void ListViewItems::SelectOnly(int first, int last)
{
    if (first > last)
        std::swap(first, last);
    ClearSelection();
    for (int i = first; i <= last; ++i)
        m_states[std::size_t(i)] |= LVIS_SELECTED;
    m_selectedCount = last - first + 1;
}

bool ListViewItems::ClearSelection()
{
    if (m_selectedCount == 0)
        return false;
    for (unsigned char& flags : m_states) {
        if (!(flags & LVIS_SELECTED))
            continue;
        flags &= ~LVIS_SELECTED;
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
    // Most sorts follow a header click on a list that nobody has selected in: the data alone move.
    if (m_selectedCount == 0 && m_focused < 0) {
        StableSort(m_data, compare, lParamSort);
        m_anchor = -1;
        return;
    }
    std::vector<StatedItem> items(m_data.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {m_data[i], m_states[i]};
    StableSort(items, compare, lParamSort);
    m_focused = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_data[i] = items[i].lParam;
        m_states[i] = items[i].state;
        if (items[i].state & LVIS_FOCUSED)
            m_focused = int(i);
    }
    // A range of the selection is extended from the focus again, wherever the sort put it.
    m_anchor = m_focused;
}

void ListViewItems::SortByKey(const LVSORTBYKEY& sort)
{
    if (!ReorderByKey(sort)) {
        Sort(sort.pfnCompare, sort.lParamSort);
        return;
    }
    // The order and the old item array were as large as the list; what the allocator now keeps free
    // goes back to the system, so that a sorted list holds no more than it did before.
    malloc_trim(0);
}

bool ListViewItems::ReorderByKey(const LVSORTBYKEY& sort)
{
    std::optional<KeyedOrder> order = KeyedOrder::Of(m_data, sort);
    if (!order)
        return false;
    // The states and then the data are moved through the order's own memory: nothing else as large
    // as the list is made beside the items.
    if (m_selectedCount > 0 || m_focused >= 0) {
        order->Apply(m_states);
        const auto focused = std::find_if(m_states.begin(), m_states.end(),
                                          [](unsigned char state) { return (state & LVIS_FOCUSED) != 0; });
        m_focused = focused == m_states.end() ? -1 : int(focused - m_states.begin());
    }
    m_data = std::move(*order).TakeOrderedData(m_data);
    // A range of the selection is extended from the focus again, wherever the sort put it.
    m_anchor = m_focused;
    return true;
}
