// SPDX-License-Identifier: MIT
#include "DDX.h"

#include "CDialog.h"
#include "Cp932.h"
#include "EditControl.h"
#include "MessageBox.h"

namespace {
// The limit counts bytes; the person thinks in characters of either width.
QString TooLongMessage(int nChars)
{
    // Integer division rounds down: a limit of 5 reads as 5 narrow or 2 wide characters. A limit
    // of 1 has no room for a wide one, so that half is left out.
    if (nChars >= 2)
        return QString::fromUtf8("半角%1文字（全角%2文字）以内で入力してください。").arg(nChars).arg(nChars / 2);
    return QString::fromUtf8("半角%1文字以内で入力してください。").arg(nChars);
}
} // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

// Remembers the control for the checks that follow and for Fail; an unknown id clears it, so no
// earlier control is blamed.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(nIDC);
    m_hWndLastControl = control ? control->GetSafeHwnd() : nullptr;
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hwnd = PrepareCtrl(nIDC);
    const CWnd* control = CWnd::FromHandle(hwnd);
    m_bEditLastControl = control && qobject_cast<EditControl*>(control->Widget()) ? TRUE : FALSE;
    return hwnd;
}

// Never returns: the exception ends the exchange, so later fields are not read. Focus moves first,
// and an edit control has its whole text selected for retyping.
void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl) {
        if (CWnd* control = CWnd::FromHandle(m_hWndLastControl)) {
            control->SetFocus();
            if (m_bEditLastControl)
                control->SendMessage(EM_SETSEL, 0, -1);
        }
    }
    throw DataExchangeFailure{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hwnd = pDX->PrepareEditCtrl(nIDC);
    CWnd* control = CWnd::FromHandle(hwnd);
    // Without such a control, value keeps what it had.
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A repeated exchange leaves an object that already has a window as it is.
    if (rControl.GetSafeHwnd())
        return;
    if (HWND hwnd = pDX->PrepareCtrl(nIDC)) {
        pDX->m_pDlgWnd->AttachControl(hwnd, rControl);
        // The control's window now has the handle its new object gave it.
        pDX->m_hWndLastControl = rControl.GetSafeHwnd();
    }
}

// Call it right after the DDX_Text of the same field, since it acts on the last prepared control.
// Saving accepts exactly nChars bytes; loading limits typing instead.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            AfxMessageBox(TooLongMessage(nChars), MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else if (pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, WPARAM(nChars));
    }
}
