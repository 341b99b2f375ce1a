// SPDX-License-Identifier: MIT
#pragma once
// The list view's control as the search sees it: the names of the items' records and their selection.
// The search reads every name of a long list in turn: the records of a run of items are asked for in
// one call and fetched from memory side by side before their names are read.
#include "CListCtrl.h"
#include "RecordSearch.h"

class SearchableListCtrl : public SearchableList {
public:
    explicit SearchableListCtrl(CListCtrl& list) : m_list(list) {}

    int GetCount() const override;
    int GetNames(int index, int step, std::span<std::string_view> names) const override;
    int GetFirstSelected() const override;
    void ClearSelection() override;
    void SelectFound(int index) override;

private:
    CListCtrl& m_list;
};
