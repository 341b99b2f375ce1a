// SPDX-License-Identifier: MIT
#pragma once
// A list view for document tests: it owns the records it is given, in a vector, and answers the
// document's messages the way the real list view does.
#include "CAccessPoint.h"
#include "CView.h"

#include <QCursor>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class StubListView : public CView {
public:
    StubListView();

    std::vector<std::unique_ptr<CAccessPoint>> records;
    // Whether the wait cursor showed when the document asked for the count.
    bool waitCursorAtCount = false;

    void OnDraw(CDC*) override {}

    // Appends a record as the edit command would.
    void Add(const char* name, const char* tel);
    // (name, number) of each record, in list order.
    std::vector<std::pair<std::string, std::string>> Texts() const;
    void SortByColumn(int column);

protected:
    LRESULT OnAddRecord(WPARAM, LPARAM lParam);
    LRESULT OnGetCount(WPARAM, LPARAM);
    LRESULT OnGetRecord(WPARAM wParam, LPARAM);
    LRESULT OnDeleteAllItems(WPARAM, LPARAM);
    // The test owns the view; it is not deleted with its window.
    void PostNcDestroy() override {}

    DECLARE_MESSAGE_MAP()
};
