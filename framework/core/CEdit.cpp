// SPDX-License-Identifier: MIT
#include "CEdit.h"

// Passes the limit as wParam of a message to itself.
void CEdit::SetLimitText(UINT nMax)
{
    SendMessage(EM_LIMITTEXT, nMax);
}
