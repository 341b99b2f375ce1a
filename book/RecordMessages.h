// SPDX-License-Identifier: MIT
#pragma once
// The messages through which the document hands the records of a file to the list view that owns
// them, and asks for them back, in list order, when it writes the file.
#include "WinTypes.h"

// Posted; lParam a new CAccessPoint*, which the list takes over and appends.
constexpr UINT UM_ADDRECORD = WM_USER + 400;
// Sent; returns the number of records in the list.
constexpr UINT UM_GETCOUNT = WM_USER + 401;
// Sent; wParam an index; returns that item's CAccessPoint*, still the list's, or 0 outside the list.
constexpr UINT UM_GETRECORD = WM_USER + 402;
static_assert(UM_ADDRECORD == 0x0590 && UM_GETRECORD == 0x0592);
