// SPDX-License-Identifier: MIT
#pragma once
// A button of a dialog: push button, radio button, check box or group box.
#include "CWnd.h"

class CButton : public CWnd {
public:
    void SetCheck(int nCheck);
};
