// SPDX-License-Identifier: MIT
// The list control's sorts, its own merge sort and the one from sort keys: each must give what a
// stable sort gives, for lists of every length around its run sizes, with the selected and focused
// flags travelling with their items.
#include "ListViewItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Item data: the key in the high half, the item's first position in the low half.
LPARAM Data(int key, int position)
{
    return (LPARAM(key) << 32) | LPARAM(position);
}

int CompareKeys(LPARAM a, LPARAM b, LPARAM calls)
{
    ++*reinterpret_cast<int*>(calls);
    const auto ka = a >> 32, kb = b >> 32;
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

std::vector<LPARAM> DataOf(const ListViewItems& items)
{
    std::vector<LPARAM> data;
    for (int i = 0; i < items.Count(); ++i)
        data.push_back(items.Data(i));
    return data;
}

// A key that orders the data as CompareKeys does: the key's three base-255 digits, each plus one so
// that no zero byte comes before the end.
unsigned long long ExactKey(LPARAM data, int part, LPARAM)
{
    if (part > 0)
        return 0;
    unsigned long long key = (unsigned long long)(data >> 32);
    unsigned long long bytes = 0;
    for (int digit = 0; digit < 3; ++digit) {
        bytes |= (key % 255 + 1) << (40 + 8 * digit);
        key /= 255;
    }
    return bytes;
}

// A key whose first depth bytes all items share, followed by ExactKey's three bytes and the end: the
// items tie that deep and are then told apart by their keys, or, deeper than the keys are read, by
// the comparison.
template <int Depth>
unsigned long long DeepKey(LPARAM data, int part, LPARAM)
{
    unsigned char bytes[Depth + 4] = {};
    std::fill_n(bytes, Depth, 0x41);
    const unsigned long long exact = ExactKey(data, 0, 0);
    for (int k = 0; k < 3; ++k)
        bytes[Depth + k] = (unsigned char)(exact >> (56 - 8 * k));
    unsigned long long key = 0;
    for (std::size_t at = std::size_t(part) * 8; at < std::size_t(part) * 8 + 8; ++at)
        key = (key << 8) | (at < sizeof bytes ? bytes[at] : 0);
    return key;
}

template <int Depth>
void SortByDeepKey(ListViewItems& items, int* calls)
{
    items.SortByKey({&CompareKeys, &DeepKey<Depth>, reinterpret_cast<LPARAM>(calls)});
}

// A key that never ends and never differs: every order is left to the comparison.
unsigned long long BlindKey(LPARAM, int, LPARAM)
{
    return ~0ULL;
}

struct Method {
    const char* name;
    void (*sort)(ListViewItems& items, int* calls);
};

const Method kMethods[] = {
    {"Comparison", [](ListViewItems& items, int* calls) { items.Sort(&CompareKeys, reinterpret_cast<LPARAM>(calls)); }},
    {"ExactKey",
     [](ListViewItems& items, int* calls) {
         items.SortByKey({&CompareKeys, &ExactKey, reinterpret_cast<LPARAM>(calls)});
     }},
    {"BlindKey",
     [](ListViewItems& items, int* calls) {
         items.SortByKey({&CompareKeys, &BlindKey, reinterpret_cast<LPARAM>(calls)});
     }},
    {"KeysTiedFor5Bytes", &SortByDeepKey<5>},
    {"KeysTiedFor8Bytes", &SortByDeepKey<8>},
    {"KeysTiedFor13Bytes", &SortByDeepKey<13>},
    {"KeysTiedFor17Bytes", &SortByDeepKey<17>},
    {"KeysTiedFor40Bytes", &SortByDeepKey<40>},
};

struct Shape {
    const char* name;
    int (*key)(int position, int count, std::mt19937& random);
};

const Shape kShapes[] = {
    {"FewKeysInRandomOrder", [](int, int count, std::mt19937& r) { return int(r() % unsigned(count / 4 + 1)); }},
    {"AllDifferent", [](int, int, std::mt19937& r) { return int(r() % 1000000); }},
    {"AlreadySorted", [](int p, int, std::mt19937&) { return p / 3; }},
    {"Reversed", [](int p, int count, std::mt19937&) { return count - p; }},
    {"AllEqual", [](int, int, std::mt19937&) { return 7; }},
};

// Sorts count items of shape by method and checks the order and, when flagged, that every third
// item stays selected and the middle one focused; otherwise no item may come out with a flag.
void CheckSort(const Method& method, const Shape& shape, int count, bool flagged)
{
    SCOPED_TRACE(testing::Message() << method.name << ", " << shape.name << ", " << count << " items"
                                    << (flagged ? ", flagged" : ""));
    std::mt19937 random{unsigned(count)};
    ListViewItems items;
    for (int p = 0; p < count; ++p)
        items.Insert(p, Data(shape.key(p, count, random), p));
    const int focusedPosition = flagged ? count / 2 : -1;
    if (flagged) {
        for (int p = 0; p < count; p += 3)
            items.SetState(p, LVIS_SELECTED, LVIS_SELECTED);
        if (count > 0)
            items.SetState(focusedPosition, LVIS_FOCUSED, LVIS_FOCUSED);
    }

    std::vector<LPARAM> expected = DataOf(items);
    std::stable_sort(expected.begin(), expected.end(), [](LPARAM a, LPARAM b) { return (a >> 32) < (b >> 32); });
    int calls = 0;
    method.sort(items, &calls);

    ASSERT_EQ(DataOf(items), expected);
    int selected = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const int position = int(items.Data(i) & 0xFFFFFFFF);
        EXPECT_EQ(items.IsSelected(i), flagged && position % 3 == 0) << "at " << i;
        if (items.IsSelected(i))
            ++selected;
        if (position == focusedPosition) {
            EXPECT_EQ(items.Focused(), i);
        }
    }
    EXPECT_EQ(items.SelectedCount(), selected);
    EXPECT_EQ(items.Focused() == -1, count == 0 || !flagged);
}

TEST(ListViewItemsTest, SortingGivesTheStableOrderAndTheFlagsTravel)
{
    for (const Method& method : kMethods)
        for (const Shape& shape : kShapes)
            for (int count : {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 100, 128, 129, 257, 1000, 2049, 2065, 4099})
                for (bool flagged : {true, false})
                    CheckSort(method, shape, count, flagged);
}

} // namespace
