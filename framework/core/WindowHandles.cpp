// SPDX-License-Identifier: MIT
#include "WindowHandles.h"

// Keeps two hash tables in step, number to window and widget to handle, with a one-entry memory in
// front of each lookup. Add and Remove change the tables and then clear both memories, since a
// remembered answer, null included, would otherwise outlive the change.
WindowHandles::Tables& WindowHandles::Live()
{
    static Tables* tables = new Tables;
    return *tables;
}

HWND WindowHandles::Add(CWnd* wnd, const QWidget* widget)
{
    const HWND hWnd = HWND::FromNumber(++s_lastNumber);
    Tables& live = Live();
    live.windows.insert(hWnd.Number(), {wnd, widget});
    // If the second insert throws, the first is undone, so that no number stays without its widget
    // entry.
    try {
        live.handles.insert(widget, hWnd);
    } catch (...) {
        live.windows.remove(hWnd.Number());
        throw;
    }
    ForgetLastLookups();
    return hWnd;
}

void WindowHandles::Remove(HWND hWnd)
{
    Tables& live = Live();
    if (const auto it = live.windows.constFind(hWnd.Number()); it != live.windows.cend()) {
        // The widget is read from the entry before the erase, which invalidates the iterator.
        live.handles.remove(it->widget);
        live.windows.erase(it);
    }
    ForgetLastLookups();
}

CWnd* WindowHandles::Window(HWND hWnd)
{
    if (hWnd != s_lastHandle) {
        const Tables& live = Live();
        const auto it = live.windows.constFind(hWnd.Number());
        s_lastWnd = it == live.windows.cend() ? nullptr : it->wnd;
        s_lastHandle = hWnd;
    }
    return s_lastWnd;
}

HWND WindowHandles::HandleOf(const QWidget* widget)
{
    if (widget != s_lastWidget) {
        s_lastWidgetHandle = Live().handles.value(widget, nullptr);
        s_lastWidget = widget;
    }
    return s_lastWidgetHandle;
}

void WindowHandles::ForgetLastLookups()
{
    s_lastHandle = nullptr;
    s_lastWnd = nullptr;
    s_lastWidget = nullptr;
    s_lastWidgetHandle = nullptr;
}
