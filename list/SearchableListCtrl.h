#pragma once
// The list view's control as the search sees it: the names of the items' records and their selection.
#include "CListCtrl.h"
#include "RecordSearch.h"

class SearchableListCtrl : public SearchableList {
public:
    explicit SearchableListCtrl(CListCtrl& list) : m_list(list) {}

    int GetCount() const override;
    CString GetNameAt(int index) const override;
    int GetFirstSelected() const override;
    void ClearSelection() override;
    void SelectFound(int index) override;

private:
    CListCtrl& m_list;
};
