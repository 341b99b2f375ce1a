// SPDX-License-Identifier: MIT
#include "ViewRecordSource.h"

#include "CWnd.h"
#include "RecordMessages.h"

std::size_t ViewRecordSource::Count()
{
    const LRESULT count = m_view.SendMessage(UM_GETCOUNT);
    // A negative answer counts as no records; cast to std::size_t it would become a huge count.
    return count > 0 ? std::size_t(count) : 0;
}

const CAccessPoint* ViewRecordSource::At(std::size_t index)
{
    return reinterpret_cast<const CAccessPoint*>(m_view.SendMessage(UM_GETRECORD, WPARAM(index)));
}
