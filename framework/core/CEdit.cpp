#include "CEdit.h"

void CEdit::SetLimitText(UINT nMax)
{
    SendMessage(EM_LIMITTEXT, nMax);
}

void CEdit::SetSel(int nStart, int nEnd)
{
    SendMessage(EM_SETSEL, WPARAM(nStart), LPARAM(nEnd));
}
