// SPDX-License-Identifier: MIT
#pragma once
// The virtual-key code of a Qt key, as key notifications carry it; 0 for a key without one.
#include "WinTypes.h"

WORD AfxVirtualKeyFromQt(int qtKey);
