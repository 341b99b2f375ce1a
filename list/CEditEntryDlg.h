// SPDX-License-Identifier: MIT
#pragma once
// The dialog that edits one access point's name and number, for adding and for modifying. OK is
// enabled only while both fields hold text; on OK both texts go into the record exactly as typed.
// The name field starts with the input method on, the number field with it off, and each field gets
// back the state it was left in for as long as the dialog is open.
#include "CAccessPoint.h"
#include "CButton.h"
#include "CDialog.h"
#include "resource.h"

class CEditEntryDlg : public CDialog {
public:
    enum { IDD = IDD_EDIT_ENTRY };

    // The record stays the caller's; it is written only when the person confirms.
    explicit CEditEntryDlg(CAccessPoint* pEntry, CWnd* pParent = nullptr);

protected:
    CButton m_btnOK;
    CString m_strName;
    CString m_strTel;
    BOOL m_bTelImeOpen;
    BOOL m_bNameImeOpen;
    CAccessPoint* m_pEntry;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnChangeEntry();
    void OnSetfocusName();
    void OnKillfocusName();
    void OnSetfocusTel();
    void OnKillfocusTel();

    DECLARE_MESSAGE_MAP()

private:
    HWND FieldWindow(int nID) const;
};
