// SPDX-License-Identifier: MIT
#pragma once
// A window's input method context, as the original platform's input method manager hands it out
// and takes it back.
#include "InputMethod.h"

// Null for a window without an input method context (anything but an edit field) and for a
// handle whose window has ended.
HIMC ImmGetContext(HWND hWnd);
BOOL ImmReleaseContext(HWND hWnd, HIMC context);
