#pragma once
// A single-line edit field of a dialog.
#include "CWnd.h"

class CEdit : public CWnd {
public:
    // The most bytes of code page 932 the person can bring the text to; 0 for no limit.
    void SetLimitText(UINT nMax);
    void LimitText(int nChars = 0) { SetLimitText(UINT(nChars)); }
    // Selects the bytes from nStart to nEnd; -1 as the end selects to the end of the text, -1 as the
    // start removes the selection.
    void SetSel(int nStart, int nEnd);
};
