// SPDX-License-Identifier: MIT
#include "CEditEntryDlg.h"

#include "DDX.h"
#include "ImeControl.h"

// Edits copies of a record's two texts and writes them back only on confirmation. UpdateData(TRUE)
// runs DoDataExchange to bring the fields into the members, which OnOK then copies to the record.
// Changes in either field reach one handler that sets the OK button's state, and the focus
// handlers keep a separate input method state for each field.
BEGIN_MESSAGE_MAP(CEditEntryDlg, CDialog)
    ON_EN_CHANGE(IDC_ENTRY_NAME, OnChangeEntry)
    ON_EN_SETFOCUS(IDC_ENTRY_NAME, OnSetfocusName)
    ON_EN_KILLFOCUS(IDC_ENTRY_NAME, OnKillfocusName)
    ON_EN_CHANGE(IDC_ENTRY_TEL, OnChangeEntry)
    ON_EN_SETFOCUS(IDC_ENTRY_TEL, OnSetfocusTel)
    ON_EN_KILLFOCUS(IDC_ENTRY_TEL, OnKillfocusTel)
END_MESSAGE_MAP()

CEditEntryDlg::CEditEntryDlg(CAccessPoint* pEntry, CWnd* pParent)
    : CDialog(IDD, pParent), m_strName(pEntry->GetName()), m_strTel(pEntry->GetTel()), m_bTelImeOpen(FALSE),
      m_bNameImeOpen(TRUE), m_pEntry(pEntry)
{
}

void CEditEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Text(pDX, IDC_ENTRY_NAME, m_strName);
    // The check applies to the field exchanged just before it, so it must stay directly after the
    // name's DDX_Text.
    DDV_MaxChars(pDX, m_strName, 10);
    DDX_Text(pDX, IDC_ENTRY_TEL, m_strTel);
}

void CEditEntryDlg::OnOK()
{
    UpdateData(TRUE);
    m_pEntry->m_strName = m_strName;
    m_pEntry->m_strTel = m_strTel;
    CDialog::OnOK();
}

void CEditEntryDlg::OnChangeEntry()
{
    // Refreshes both members first, since the lengths tested below come from them and not from the
    // fields.
    UpdateData(TRUE);
    // A text of spaces only counts as text.
    m_btnOK.EnableWindow(m_strName.GetLength() > 0 && m_strTel.GetLength() > 0);
}

HWND CEditEntryDlg::FieldWindow(int nID) const
{
    CWnd* field = GetDlgItem(nID);
    return field ? field->GetSafeHwnd() : nullptr;
}

void CEditEntryDlg::OnSetfocusName()
{
    SetImeOpen(FieldWindow(IDC_ENTRY_NAME), m_bNameImeOpen);
}

void CEditEntryDlg::OnKillfocusName()
{
    HWND name = FieldWindow(IDC_ENTRY_NAME);
    // The state is read before it is switched off; the other way round, the field would always get
    // back a closed input method.
    m_bNameImeOpen = IsImeOpen(name);
    SetImeOpen(name, FALSE);
}

void CEditEntryDlg::OnSetfocusTel()
{
    SetImeOpen(FieldWindow(IDC_ENTRY_TEL), m_bTelImeOpen);
}

void CEditEntryDlg::OnKillfocusTel()
{
    HWND tel = FieldWindow(IDC_ENTRY_TEL);
    m_bTelImeOpen = IsImeOpen(tel);
    SetImeOpen(tel, FALSE);
}
