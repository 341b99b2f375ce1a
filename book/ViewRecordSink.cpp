// SPDX-License-Identifier: MIT
#include "ViewRecordSink.h"

#include "CWnd.h"
#include "RecordMessages.h"

void ViewRecordSink::Receive(std::unique_ptr<CAccessPoint> record)
{
    // Once posted, the record belongs to the list; one that could not be posted goes here.
    if (m_view.PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record.get())))
        record.release();
}
