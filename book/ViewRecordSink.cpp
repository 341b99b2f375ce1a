// SPDX-License-Identifier: MIT
#include "ViewRecordSink.h"

#include "CAccessPoint.h"
#include "CWnd.h"
#include "MessageQueue.h"
#include "RecordMessages.h"

ViewRecordSink::ViewRecordSink(CWnd& view) : m_view(view)
{
    // A record still on its way when the list's window ends goes with the message.
    CMessageQueue::Instance().SetDisposer(UM_ADDRECORD, [](WPARAM, LPARAM lParam) {
        delete reinterpret_cast<CAccessPoint*>(lParam);
    });
}

void ViewRecordSink::Receive(std::unique_ptr<CAccessPoint> record)
{
    // Once posted, the record belongs to the list; one that could not be posted goes here.
    if (m_view.PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record.get())))
        record.release();
}
