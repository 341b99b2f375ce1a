// SPDX-License-Identifier: MIT
#pragma once
// The working directory dialog (dialog 132): walks through directories by double clicks; OK takes
// the directory being listed.
#include "CDialog.h"

class CDirectoryDlg : public CDialog {
public:
    CDirectoryDlg(const CString& strDir, CWnd* pParent = nullptr);

    virtual CString GetDirectory();
    virtual void ListDirectory(CString path);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDblclkDirectoryList();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strDir;
};
