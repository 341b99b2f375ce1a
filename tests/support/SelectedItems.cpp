// SPDX-License-Identifier: MIT
#include "SelectedItems.h"

#include "CListCtrl.h"

// Each hit becomes the point after which the next search goes on, until -1 ends the walk.
std::vector<int> SelectedItems(const CListCtrl& list)
{
    std::vector<int> rows;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i != -1; i = list.GetNextItem(i, LVNI_SELECTED))
        rows.push_back(i);
    return rows;
}
