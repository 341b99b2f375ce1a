// SPDX-License-Identifier: MIT
#pragma once
// The message through which the find window asks the list view to find a name, and its flags.
#include "WinTypes.h"

// Sent; wParam the find flags, lParam the text to find; returns 1 when found.
constexpr UINT UM_FINDRECORD = WM_USER + 403;
static_assert(UM_FINDRECORD == 0x0593);

// Find flags, the wParam of UM_FINDRECORD.
constexpr WPARAM FIND_DOWN = 0x0001;
constexpr WPARAM FIND_UP = 0x0010;
constexpr WPARAM FIND_IGNOREBLANK = 0x0100;
