// SPDX-License-Identifier: MIT
#pragma once
// The About box (dialog 100): the program's name and version beside its icons, and OK.
#include "CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
