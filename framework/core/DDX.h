// SPDX-License-Identifier: MIT
#pragma once
// Data exchange between a dialog's members and its controls, and validation of what was read.
#include "CString.h"

class CDialog;
class CWnd;

// Thrown by CDataExchange::Fail; UpdateData catches it and reports FALSE.
struct DataExchangeFailure {};

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    // TRUE: controls to members, with validation; FALSE: members to controls.
    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

    // The control being exchanged, for the validation that follows it; null when the dialog lacks it.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the focus back to the control that failed (its text selected) and ends the exchange.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// The control's text and a string member.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Makes rControl the object of the control (once; later exchanges leave it).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// At most nChars bytes: sets the edit field's limit when the controls are filled, and fails with the
// framework's message when a longer text is read.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
