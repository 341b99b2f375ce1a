// SPDX-License-Identifier: MIT
#pragma once
// The items a list holds selected, as the program asks for them.
#include <vector>

class CListCtrl;

// The selected items' indices, in list order.
std::vector<int> SelectedItems(const CListCtrl& list);
