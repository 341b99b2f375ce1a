// SPDX-License-Identifier: MIT
#pragma once
// Measures of the window system.

// The width and height of the rectangle that encloses all screens, in pixels.
constexpr int SM_CXVIRTUALSCREEN = 78;
constexpr int SM_CYVIRTUALSCREEN = 79;

// The measure asked for; 0 for one this framework does not know.
int GetSystemMetrics(int nIndex);
