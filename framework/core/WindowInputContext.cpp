// SPDX-License-Identifier: MIT
#include "WindowInputContext.h"

#include "CWnd.h"

// Finds a window's input method context through its widget; releasing only reports whether the
// context was non-null.
HIMC ImmGetContext(HWND hWnd)
{
    const CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? InputMethodContext::Of(wnd->Widget()) : nullptr;
}

BOOL ImmReleaseContext(HWND, HIMC context)
{
    return context ? TRUE : FALSE;
}
