// SPDX-License-Identifier: MIT
#pragma once
// The phone book selection dialog (dialog 131): the catalogue's display names, all of them or only
// those whose file exists in the working directory; OK gives the chosen entry's file name.
#include "CButton.h"
#include "CDialog.h"
#include "CListBox.h"
#include "CStatic.h"

class CSelectBookDlg : public CDialog {
public:
    explicit CSelectBookDlg(BOOL bExistingOnly, CWnd* pParent = nullptr);

    CString m_strFile;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void FillList();

    void OnSelchangeBookList();
    void OnDblclkBookList();
    void OnChangeDirectory();

    DECLARE_MESSAGE_MAP()

private:
    CStatic m_wndDirectory;
    CButton m_btnOK;
    CListBox m_lbBooks;
    BOOL m_bExistingOnly;
};
