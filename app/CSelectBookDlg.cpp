// SPDX-License-Identifier: MIT
#include "CSelectBookDlg.h"

#include "CKolvarApp.h"
#include "Catalogue.h"
#include "DDX.h"
#include "resource.h"

// Offers the display names of the application's catalogue and turns the chosen one into a file
// name. FillList rebuilds the list box, a selection enables OK, a double click posts OK's command,
// and OnOK leaves the file in m_strFile for the caller to read after DoModal.
BEGIN_MESSAGE_MAP(CSelectBookDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_BOOK_LIST, OnSelchangeBookList)
    ON_LBN_DBLCLK(IDC_BOOK_LIST, OnDblclkBookList)
    ON_BN_CLICKED(IDC_CHANGE_DIRECTORY, OnChangeDirectory)
END_MESSAGE_MAP()

namespace {
CKolvarApp* App()
{
    return static_cast<CKolvarApp*>(AfxGetApp());
}
} // namespace

CSelectBookDlg::CSelectBookDlg(BOOL bExistingOnly, CWnd* pParent)
    : CDialog(IDD_SELECT_BOOK, pParent), m_bExistingOnly(bExistingOnly)
{
}

void CSelectBookDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOOK_DIRECTORY, m_wndDirectory);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_BOOK_LIST, m_lbBooks);
}

BOOL CSelectBookDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList();
    m_wndDirectory.SetWindowText(App()->m_strDirectory);
    return TRUE;
}

void CSelectBookDlg::FillList()
{
    int count = m_lbBooks.GetCount();
    // DeleteString returns how many items remain, so the loop ends at 0.
    while (count > 0)
        count = m_lbBooks.DeleteString(UINT(count - 1));
    for (const CBookEntry* entry : App()->m_Catalogue)
        if (!m_bExistingOnly || App()->FileExists(entry->m_strFile))
            m_lbBooks.AddString(entry->m_strName);
}

void CSelectBookDlg::OnSelchangeBookList()
{
    m_btnOK.EnableWindow(TRUE);
}

void CSelectBookDlg::OnDblclkBookList()
{
    // Posted, not sent, so the list box finishes its own click handling before the dialog closes.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), LPARAM(m_lbBooks.GetSafeHwnd().Number()));
}

void CSelectBookDlg::OnOK()
{
    CString name;
    m_lbBooks.GetText(m_lbBooks.GetCurSel(), name);
    // The list box holds only names, so the entry is looked up by name; without a match m_strFile
    // keeps its value.
    if (const CBookEntry* entry = FindBook(App()->m_Catalogue, name))
        m_strFile = entry->m_strFile;
    CDialog::OnOK();
}

void CSelectBookDlg::OnChangeDirectory()
{
    App()->OnSetDirectory();
    m_wndDirectory.SetWindowText(App()->m_strDirectory);
    FillList();
    // Refilling the list dropped the selection, so OK waits for a new one.
    m_btnOK.EnableWindow(FALSE);
}
