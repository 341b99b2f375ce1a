// SPDX-License-Identifier: MIT
#include "MessageQueue.h"

#include "CWnd.h"
#include "ControlHost.h"
#include "HandlerGuard.h"

#include <QCoreApplication>
#include <algorithm>
#include <QEvent>

namespace {
// Holds posted messages and sends them to their windows in order. Consecutive messages that differ
// only in lParam share one Run with a count, while m_lParams keeps one value for each message; the
// counts must always add up to its size. Delivery starts from an event posted to Qt's loop, from
// user input about to be handled, or from AfxDrainMessages. Discard and TakeWindow remove messages
// undelivered and let a callback dispose of what they carry.
const QEvent::Type DrainEvent = QEvent::Type(QEvent::registerEventType());

// Before one of these reaches its target, eventFilter delivers the waiting messages, so a message
// posted before the input is also handled before it.
bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
} // namespace

CMessageQueue::CMessageQueue()
{
    connect(this, &CMessageQueue::drained, &ControlHost::Instance(), &ControlHost::messagesDispatched);
}

CMessageQueue& CMessageQueue::Instance()
{
    // The queue is never deleted, so it stays usable while static objects are destroyed at exit.
    static CMessageQueue* queue = new CMessageQueue;
    return *queue;
}

void CMessageQueue::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    m_lParams.push_back(lParam);
    Run* last = m_runs.empty() ? nullptr : &m_runs.back();
    if (last && last->hWnd == hWnd && last->message == message && last->wParam == wParam) {
        // Three posts alike but for lParams 5, 6 and 7 make one run with count 3 and three stored
        // values.
        ++last->count;
    } else {
        try {
            m_runs.push_back({hWnd, message, wParam, 1});
        } catch (...) {
            // Without this, the leftover value would pair every later message with the wrong
            // lParam.
            m_lParams.pop_back();
            throw;
        }
    }
    // Messages posted before the application object exists only wait; the first post after that
    // installs the filter and schedules the delivery.
    if (!m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    }
    // One event per burst, not one per message.
    if (!m_drainScheduled && QCoreApplication::instance()) {
        m_drainScheduled = true;
        QCoreApplication::postEvent(this, new QEvent(DrainEvent));
    }
}

void CMessageQueue::Drain()
{
    // Handlers can drain again from inside this loop. The depth makes only the outermost call
    // announce the end, once the queue is empty.
    ++m_depth;
    while (!m_runs.empty()) {
        // Taken out of the queue before it is dispatched, since the handler may post or drain.
        Run& run = m_runs.front();
        // Copied because pop_front may destroy the run that the reference points to.
        const HWND hWnd = run.hWnd;
        const UINT message = run.message;
        const WPARAM wParam = run.wParam;
        const LPARAM lParam = m_lParams.front();
        m_lParams.pop_front();
        if (--run.count == 0)
            m_runs.pop_front();
        // An exception that leaves a handler is reported; the messages after it still arrive.
        if (CWnd* wnd = CWnd::FromHandle(hWnd))
            AfxCallHandler([&] { wnd->SendMessage(message, wParam, lParam); });
    }
    --m_depth;
    if (m_depth == 0)
        emit drained();
}

void CMessageQueue::Discard(HWND hWnd, UINT message, const std::function<void(WPARAM, LPARAM)>& dispose)
{
    Take([&](const Run& run) { return run.hWnd == hWnd && run.message == message; },
         [&](UINT, WPARAM wParam, LPARAM lParam) { dispose(wParam, lParam); });
}

void CMessageQueue::SetDisposer(UINT message, Disposer dispose)
{
    // A null disposer removes the entry. TakeWindow then drops messages of that kind without a
    // call.
    if (dispose)
        m_disposers[message] = dispose;
    else
        m_disposers.erase(message);
}

void CMessageQueue::TakeWindow(HWND hWnd)
{
    Take([&](const Run& run) { return run.hWnd == hWnd; },
         [this](UINT message, WPARAM wParam, LPARAM lParam) {
             if (const auto it = m_disposers.find(message); it != m_disposers.end())
                 it->second(wParam, lParam);
         });
}

void CMessageQueue::Take(const std::function<bool(const Run&)>& taken,
                         const std::function<void(UINT, WPARAM, LPARAM)>& dispose)
{
    if (std::none_of(m_runs.begin(), m_runs.end(), taken))
        return;
    // The messages kept are gathered first: running out of memory then leaves the queue as it was.
    std::deque<Run> runs;
    std::deque<LPARAM> lParams;
    auto lParam = m_lParams.cbegin();
    for (const Run& run : m_runs) {
        // Each run owns the next count values: runs of 2, 1 and 3 cover positions 0-1, 2 and 3-5.
        // The position must move on for runs that are skipped too.
        const auto end = lParam + std::ptrdiff_t(run.count);
        if (!taken(run)) {
            runs.push_back(run);
            lParams.insert(lParams.end(), lParam, end);
        }
        lParam = end;
    }
    // Swapping before any disposal means that dispose may post or take messages itself, since the
    // loop below reads only the local queues.
    m_runs.swap(runs);
    m_lParams.swap(lParams);
    // The old queue is now in runs and lParams: what the messages taken carry, in order.
    lParam = lParams.cbegin();
    for (const Run& run : runs) {
        const auto end = lParam + std::ptrdiff_t(run.count);
        // The predicate is asked a second time and must answer as it did above, or a message would
        // be both kept and disposed of, or lost.
        if (taken(run))
            for (; lParam != end; ++lParam)
                dispose(run.message, run.wParam, *lParam);
        lParam = end;
    }
}

bool CMessageQueue::event(QEvent* e)
{
    if (e->type() == DrainEvent) {
        // Cleared before delivery so that a post made by a handler can schedule a new event; if
        // this loop has already delivered that message, the event finds nothing to do.
        m_drainScheduled = false;
        Drain();
        return true;
    }
    return QObject::event(e);
}

bool CMessageQueue::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_runs.empty() && IsInputEvent(e->type()))
        Drain();
    // The base class returns false, so the input event goes on to its target after the drain.
    return QObject::eventFilter(watched, e);
}

void AfxDrainMessages()
{
    CMessageQueue::Instance().Drain();
}
