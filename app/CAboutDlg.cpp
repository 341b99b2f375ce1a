// SPDX-License-Identifier: MIT
#include "CAboutDlg.h"

#include "resource.h"

// Only names the dialog template; the window appears when DoModal runs.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
