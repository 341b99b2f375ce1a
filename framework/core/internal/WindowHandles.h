// SPDX-License-Identifier: MIT
#pragma once
// The handles of the live windows, and the one way from a handle or a widget to its window. Each
// window an object takes gets a handle of its own, counted up and never given again while the
// program runs, so that a handle kept after its window ended finds nothing, whatever was made since
// at the same address. Messages come in runs to one window, and a control asks for its own handle
// once per notification: the last answer of each lookup is remembered.
#include "WinTypes.h"

#include <QHash>

class CWnd;
class QWidget;

class WindowHandles {
public:
    // A new handle for the widget, whose window wnd holds.
    static HWND Add(CWnd* wnd, const QWidget* widget);
    // The handle and its widget name no window from now on.
    static void Remove(HWND hWnd);
    // The object that holds the window; null for a handle whose window is gone, and for null.
    static CWnd* Window(HWND hWnd);
    // The handle of the window whose widget this is; null for a widget that is no window.
    static HWND HandleOf(const QWidget* widget);

private:
    struct Entry {
        CWnd* wnd;
        const QWidget* widget;
    };
    struct Tables {
        QHash<std::uintptr_t, Entry> windows;
        QHash<const QWidget*, HWND> handles;
    };
    // Never destroyed: a window may end while static objects are being destroyed at exit.
    static Tables& Live();
    static void ForgetLastLookups();

    static inline std::uintptr_t s_lastNumber = 0;
    static inline HWND s_lastHandle = nullptr;
    static inline CWnd* s_lastWnd = nullptr;
    static inline const QWidget* s_lastWidget = nullptr;
    static inline HWND s_lastWidgetHandle = nullptr;
};
