/*
 * Holds posted window messages in order and delivers them from Qt's event loop. Post appends a
 * message and schedules one drain event for the burst; Drain then sends the messages to their
 * windows, oldest first. The queue is also an event filter on the application, so messages posted
 * before a key press or click arrive before that input is handled.
 */
#include "MessageQueue.h"

#include "CWnd.h"
#include "HandlerGuard.h"

#include <QCoreApplication>
#include <algorithm>
#include <QEvent>

namespace {
const QEvent::Type DrainEvent = QEvent::Type(QEvent::registerEventType());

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

CMessageQueue::CMessageQueue() = default;

CMessageQueue& CMessageQueue::Instance()
{
    // Allocated once and not deleted, so it outlives the destruction of static objects.
    static CMessageQueue* queue = new CMessageQueue;
    return *queue;
}

void CMessageQueue::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    m_messages.push_back({hWnd, message, wParam, lParam});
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
    ++m_depth;
    // Each message leaves the queue before it is sent, because its handler may post more, which
    // this loop also delivers, or drain again from inside.
    while (!m_messages.empty()) {
        const Message m = m_messages.front();
        m_messages.pop_front();
        // An exception that leaves a handler is reported; the messages after it still arrive.
        if (CWnd* wnd = CWnd::FromHandle(m.hWnd))
            AfxCallHandler([&] { wnd->SendMessage(m.message, m.wParam, m.lParam); });
    }
    --m_depth;
    // Only the outermost drain reports the end: after a nested one the depth is still 1.
    if (m_depth == 0)
        emit drained();
}

// Gives the parameters of each dropped message to dispose, which must not post or drain, as it
// runs in the middle of the removal.
void CMessageQueue::Discard(HWND hWnd, UINT message, const std::function<void(WPARAM, LPARAM)>& dispose)
{
    const auto kept = std::remove_if(m_messages.begin(), m_messages.end(), [&](const Message& m) {
        if (m.hWnd != hWnd || m.message != message)
            return false;
        dispose(m.wParam, m.lParam);
        return true;
    });
    m_messages.erase(kept, m_messages.end());
}

bool CMessageQueue::event(QEvent* e)
{
    if (e->type() == DrainEvent) {
        // Cleared before draining, so that messages posted by the handlers can schedule an event
        // again.
        m_drainScheduled = false;
        Drain();
        return true;
    }
    return QObject::event(e);
}

bool CMessageQueue::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_messages.empty() && IsInputEvent(e->type()))
        Drain();
    return QObject::eventFilter(watched, e);
}

void AfxDrainMessages()
{
    CMessageQueue::Instance().Drain();
}
