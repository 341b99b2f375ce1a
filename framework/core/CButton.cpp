// SPDX-License-Identifier: MIT
#include "CButton.h"

// Passes the check state to the button's window as a BM_SETCHECK message.
void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, WPARAM(nCheck));
}
