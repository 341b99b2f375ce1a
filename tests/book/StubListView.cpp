// SPDX-License-Identifier: MIT
#include "StubListView.h"

#include "RecordMessages.h"
#include "resource.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

// Keeps an ordered list of records that tests fill directly with Add, or that a document fills,
// counts, reads and clears through window messages. Both routes work on the same vector, so Texts
// and SortByColumn see whatever the messages changed.
BEGIN_MESSAGE_MAP(StubListView, CView)
    ON_MESSAGE(UM_ADDRECORD, OnAddRecord)
    ON_MESSAGE(UM_GETCOUNT, OnGetCount)
    ON_MESSAGE(UM_GETRECORD, OnGetRecord)
    ON_MESSAGE(LVM_DELETEALLITEMS, OnDeleteAllItems)
END_MESSAGE_MAP()

StubListView::StubListView()
{
    Attach(new QWidget);
}

void StubListView::Add(const char* name, const char* tel)
{
    auto record = std::make_unique<CAccessPoint>();
    record->m_strName = name;
    record->m_strTel = tel;
    records.push_back(std::move(record));
}

std::vector<std::pair<std::string, std::string>> StubListView::Texts() const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& record : records)
        out.emplace_back(record->GetName().str(), record->GetTel().str());
    return out;
}

void StubListView::SortByColumn(int column)
{
    std::stable_sort(records.begin(), records.end(), [column](const auto& a, const auto& b) {
        // Records that compare equal in the column keep their earlier order, because the sort is
        // stable.
        return a->Compare(b.get(), column) < 0;
    });
}

LRESULT StubListView::OnAddRecord(WPARAM, LPARAM lParam)
{
    // The raw pointer in lParam becomes owned here, so the sender must not delete it.
    records.emplace_back(reinterpret_cast<CAccessPoint*>(lParam));
    return 0;
}

LRESULT StubListView::OnGetCount(WPARAM, LPARAM)
{
    const QCursor* cursor = QApplication::overrideCursor();
    waitCursorAtCount = cursor && cursor->shape() == Qt::WaitCursor;
    return LRESULT(records.size());
}

LRESULT StubListView::OnGetRecord(WPARAM wParam, LPARAM)
{
    // The pointer is only lent: clearing the list deletes the record. An index at or past the end
    // gives 0.
    return wParam < records.size() ? reinterpret_cast<LRESULT>(records[wParam].get()) : 0;
}

LRESULT StubListView::OnDeleteAllItems(WPARAM, LPARAM)
{
    records.clear();
    return TRUE;
}
