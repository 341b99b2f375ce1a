// SPDX-License-Identifier: MIT
#pragma once
// The records of a list's items in list order, for a step that visits every one of them: the items'
// data are read in runs, and each record is asked of the memory a fixed distance before it is handed
// out, since after a sort the records lie anywhere in memory.
#include "CAccessPoint.h"
#include "CListCtrl.h"

#include <array>

class RecordWalk {
public:
    explicit RecordWalk(const CListCtrl& list);

    // The next item's record, or nullptr after the last item.
    CAccessPoint* Next();

private:
    static constexpr int kAhead = CAccessPoint::kPrefetchAhead;
    static constexpr int kRun = 256;

    void Fill(int first);

    const CListCtrl& m_list;
    const int m_count;
    int m_index = 0;
    // The data of the items from m_first on, m_filled of them.
    std::array<DWORD_PTR, kRun> m_data{};
    int m_first = 0;
    int m_filled = 0;
};
