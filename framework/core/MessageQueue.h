// SPDX-License-Identifier: MIT
#pragma once
// The framework's own queue of posted messages. Posting is a small append; the queue is drained in
// order by the event loop, and always before an input event is delivered, so that a key or click
// never overtakes messages posted before it.
#include "WinTypes.h"

#include <QObject>

#include <deque>
#include <functional>
#include <unordered_map>

class CMessageQueue : public QObject {
    Q_OBJECT
public:
    static CMessageQueue& Instance();

    void Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches every message posted so far, also those posted while draining.
    void Drain();
    bool IsEmpty() const { return m_runs.empty(); }

    // Takes every waiting message of that kind for the window out of the queue, handing each to
    // dispose, so that what it carries is not lost.
    void Discard(HWND hWnd, UINT message, const std::function<void(WPARAM, LPARAM)>& dispose);

    // What a message of that kind carries is freed by dispose when the message is taken out unread
    // with its window; the code that gives the message its meaning registers it (null removes it).
    using Disposer = void (*)(WPARAM wParam, LPARAM lParam);
    void SetDisposer(UINT message, Disposer dispose);

    // Takes every waiting message for the window out of the queue, each through the disposer of its
    // kind. A window's life ends with it, so that nothing posted to it can reach a window made later
    // at the same address.
    void TakeWindow(HWND hWnd);

signals:
    // After a drain has dispatched its last message.
    void drained();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    CMessageQueue();
    // Messages in a row to one window with the same message and wParam, such as the records of a
    // file being read, form one run; their lParams alone are kept one by one, in posting order, so
    // that each such message costs a small append of 8 bytes.
    struct Run {
        HWND hWnd;
        UINT message;
        WPARAM wParam;
        std::size_t count;
    };
    // Takes out the runs taken chooses, handing each of their messages to dispose in posting order.
    void Take(const std::function<bool(const Run&)>& taken,
              const std::function<void(UINT, WPARAM, LPARAM)>& dispose);

    std::deque<Run> m_runs;
    std::deque<LPARAM> m_lParams;
    std::unordered_map<UINT, Disposer> m_disposers;
    bool m_drainScheduled = false;
    bool m_filterInstalled = false;
    int m_depth = 0;
};

// Dispatches every posted message now (tests, and code that must see the list complete).
void AfxDrainMessages();
