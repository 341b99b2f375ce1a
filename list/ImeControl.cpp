// SPDX-License-Identifier: MIT
#include "ImeControl.h"

#include "WindowInputContext.h"

void SetImeOpen(HWND window, BOOL open)
{
    HIMC context = ImmGetContext(window);
    ImmSetOpenStatus(context, open);
    ImmReleaseContext(window, context);
}

BOOL IsImeOpen(HWND window)
{
    HIMC context = ImmGetContext(window);
    // The state is kept in a local because the context has to be released before returning and is
    // unusable after that.
    const BOOL open = ImmGetOpenStatus(context);
    ImmReleaseContext(window, context);
    return open;
}
