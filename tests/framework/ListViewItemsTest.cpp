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

TEST(ListViewItemsTest, SortingGivesTheStableOrderAndTheFlagsTravel)
{
    for (const Method& method : kMethods) {
        SCOPED_TRACE(method.name);
        for (const Shape& shape : kShapes) {
            for (int count : {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 100, 257, 1000, 4099}) {
                std::mt19937 random{unsigned(count)};
                ListViewItems items;
                for (int p = 0; p < count; ++p)
                    items.Insert(p, Data(shape.key(p, count, random), p));
                // Every third item selected, one focused.
                for (int p = 0; p < count; p += 3)
                    items.SetState(p, LVIS_SELECTED, LVIS_SELECTED);
                const int focusedPosition = count / 2;
                if (count > 0)
                    items.SetState(focusedPosition, LVIS_FOCUSED, LVIS_FOCUSED);

                std::vector<LPARAM> expected = DataOf(items);
                std::stable_sort(expected.begin(), expected.end(), [](LPARAM a, LPARAM b) { return (a >> 32) < (b >> 32); });
                int calls = 0;
                method.sort(items, &calls);

                ASSERT_EQ(DataOf(items), expected) << shape.name << " " << count;
                int selected = 0;
                for (int i = 0; i < items.Count(); ++i) {
                    const int position = int(items.Data(i) & 0xFFFFFFFF);
                    EXPECT_EQ(items.IsSelected(i), position % 3 == 0) << shape.name << " " << count << " at " << i;
                    if (items.IsSelected(i))
                        ++selected;
                    if (position == focusedPosition) {
                        EXPECT_EQ(items.Focused(), i) << shape.name << " " << count;
                    }
                }
                EXPECT_EQ(items.SelectedCount(), selected);
                EXPECT_EQ(items.Focused() == -1, count == 0);
            }
        }
    }
}

} // namespace
