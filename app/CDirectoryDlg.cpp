// SPDX-License-Identifier: MIT
#include "CDirectoryDlg.h"

#include "DDX.h"
#include "DlgDir.h"
#include "resource.h"

#include <cstring>

// Walks the file system from a starting directory: DlgDirList fills the list box and the path
// control, a double click lists the chosen entry, and on OK the data exchange copies the path
// control's text to m_strDir for GetDirectory.
BEGIN_MESSAGE_MAP(CDirectoryDlg, CDialog)
    ON_LBN_DBLCLK(IDC_DIRECTORY_LIST, OnDblclkDirectoryList)
END_MESSAGE_MAP()

CDirectoryDlg::CDirectoryDlg(const CString& strDir, CWnd* pParent)
    : CDialog(IDD_DIRECTORY, pParent), m_strDir(strDir)
{
}

CString CDirectoryDlg::GetDirectory()
{
    return m_strDir;
}

void CDirectoryDlg::ListDirectory(CString path)
{
    char buffer[MAX_PATH] = {};
    // Copies at most MAX_PATH - 1 bytes, so the zeroed last byte still ends a longer path.
    std::strncpy(buffer, path, MAX_PATH - 1);
    DlgDirList(GetSafeHwnd(), buffer, IDC_DIRECTORY_LIST, IDC_DIRECTORY_PATH,
               DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY);
}

void CDirectoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DIRECTORY_PATH, m_strDir);
}

BOOL CDirectoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ListDirectory(m_strDir);
    return TRUE;
}

void CDirectoryDlg::OnDblclkDirectoryList()
{
    char buffer[MAX_PATH] = {};
    DlgDirSelectEx(GetSafeHwnd(), buffer, MAX_PATH, IDC_DIRECTORY_LIST);
    // The selected name can be relative; it resolves because listing a directory also enters it.
    ListDirectory(buffer);
}
