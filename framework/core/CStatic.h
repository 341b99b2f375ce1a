// SPDX-License-Identifier: MIT
#pragma once
// A static control of a dialog: a text or an image. Its text is set and read as any window's.
#include "CWnd.h"

class CStatic : public CWnd {};
