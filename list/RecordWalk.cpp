// SPDX-License-Identifier: MIT
#include "RecordWalk.h"

#include <algorithm>

RecordWalk::RecordWalk(const CListCtrl& list) : m_list(list), m_count(list.GetItemCount())
{
    Fill(0);
    for (int k = 0; k < std::min(kAhead, m_filled); ++k)
        CAccessPoint::Prefetch(reinterpret_cast<const CAccessPoint*>(m_data[std::size_t(k)]));
}

CAccessPoint* RecordWalk::Next()
{
    if (m_index >= m_count)
        return nullptr;
    const int ahead = m_index + kAhead;
    // Refilling from m_index keeps the records prefetched but not yet handed out, and brings the
    // look-ahead back inside the run.
    if (ahead >= m_first + m_filled && m_first + m_filled < m_count)
        Fill(m_index);
    if (m_index >= m_first + m_filled)
        return nullptr;
    if (ahead < m_first + m_filled)
        CAccessPoint::Prefetch(reinterpret_cast<const CAccessPoint*>(m_data[std::size_t(ahead - m_first)]));
    // The walk never touches a record after handing it out, so the caller may delete it, as
    // DestroyAllEntries does.
    return reinterpret_cast<CAccessPoint*>(m_data[std::size_t(m_index++ - m_first)]);
}

void RecordWalk::Fill(int first)
{
    m_first = first;
    const int wanted = std::min(kRun, m_count - first);
    // A negative result counts as an empty run, which ends the walk.
    m_filled = wanted > 0 ? std::max(m_list.GetItemDataRange(first, wanted, m_data.data()), 0) : 0;
}
