// SPDX-License-Identifier: MIT
#pragma once
// Switching the input method of one edit field on and off, and reading whether it is on. The window
// is the field's (GetDlgItem of its id); a null window or one that is no edit field does nothing and
// reads as off.
#include "WinTypes.h"

void SetImeOpen(HWND window, BOOL open);
BOOL IsImeOpen(HWND window);
