// SPDX-License-Identifier: MIT
#pragma once
// A list box of a dialog: lines of code page 932 text, one of them selected or none.
#include "CWnd.h"

class CListBox : public CWnd {
public:
    // The index of the new line (its sorted place in a sorted list), or LB_ERR.
    int AddString(const char* text);
    // The number of lines left, or LB_ERR for an index outside the list.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    // The selected line, or LB_ERR when none is.
    int GetCurSel() const;
    // -1 removes the selection; returns LB_ERR then and for an index outside the list.
    int SetCurSel(int nSelect);
    // The line's length in bytes, or LB_ERR; the text stays empty then.
    int GetText(int nIndex, CString& text) const;
    int GetTextLen(int nIndex) const;
};
