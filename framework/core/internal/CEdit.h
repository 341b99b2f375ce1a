// SPDX-License-Identifier: MIT
#pragma once
// A single-line edit field of a dialog.
#include "CWnd.h"

class CEdit : public CWnd {
public:
    // The most bytes of code page 932 the person can bring the text to; 0 for no limit.
    void SetLimitText(UINT nMax);
};
