// SPDX-License-Identifier: MIT
#include "CFindDlg.h"

#include "CWinApp.h"
#include "DDX.h"
#include "FindMessages.h"
#include "MessageBox.h"
#include "ProfileKeys.h"
#include "SystemMetrics.h"
#include "resource.h"

#include <algorithm>
#include <climits>

namespace {
// From one stored edge to the other: the profile may hold edges too far apart for an int.
int Span(int from, int to)
{
    return int(std::clamp<long long>(static_cast<long long>(to) - from, INT_MIN, INT_MAX));
}
} // namespace

BEGIN_MESSAGE_MAP(CFindDlg, CDialog)
    ON_EN_CHANGE(IDC_FIND_TEXT, OnChangeFindText)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CFindDlg::CFindDlg(CWnd* pParent) : CDialog(IDD_FIND, pParent) {}

BOOL CFindDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_FIND, pParent);
}

void CFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Text(pDX, IDC_FIND_TEXT, m_strFind);
    DDV_MaxChars(pDX, m_strFind, 10);
}

BOOL CFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Where the window was last closed; without a stored place, where the template puts it. The
    // "Width" and "Height" values hold the right and bottom edges.
    RECT rect;
    GetWindowRect(&rect);
    CWinApp* app = AfxGetApp();
    const int left = int(app->GetProfileInt(ProfileKeys::kFindLeft, rect.left));
    const int top = int(app->GetProfileInt(ProfileKeys::kFindTop, rect.top));
    const int right = int(app->GetProfileInt(ProfileKeys::kFindRight, rect.right));
    const int bottom = int(app->GetProfileInt(ProfileKeys::kFindBottom, rect.bottom));
    // No larger than all screens together, wherever it stands.
    MoveWindow(left, top, std::min(Span(left, right), GetSystemMetrics(SM_CXVIRTUALSCREEN)),
               std::min(Span(top, bottom), GetSystemMetrics(SM_CYVIRTUALSCREEN)), TRUE);
    CheckRadioButton(IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_DOWN);
    return TRUE;
}

void CFindDlg::OnChangeFindText()
{
    EnableFindButton();
}

void CFindDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // Filling the field raises no change notification: a remembered text enables the button here.
    EnableFindButton();
}

void CFindDlg::EnableFindButton()
{
    UpdateData(TRUE);
    m_btnOK.EnableWindow(m_strFind.GetLength() > 0);
}

void CFindDlg::OnOK()
{
    UpdateData(TRUE);
    WPARAM flags = GetCheckedRadioButton(IDC_FIND_UP, IDC_FIND_DOWN) == IDC_FIND_UP ? FIND_UP : FIND_DOWN;
    if (IsDlgButtonChecked(IDC_FIND_IGNOREBLANK) == BST_CHECKED)
        flags |= FIND_IGNOREBLANK;
    const LRESULT found = m_pListView ? m_pListView->SendMessage(UM_FINDRECORD, flags,
                                                                 reinterpret_cast<LPARAM>(m_strFind.GetString()))
                                      : 0;
    if (!found)
        AfxMessageBox(IDS_NOT_FOUND, MB_ICONINFORMATION);
    // The window stays open for the next search.
}

void CFindDlg::OnCancel()
{
    CDialog::OnCancel();
    RECT rect;
    GetWindowRect(&rect);
    CWinApp* app = AfxGetApp();
    app->WriteProfileInt(ProfileKeys::kFindLeft, rect.left);
    app->WriteProfileInt(ProfileKeys::kFindTop, rect.top);
    app->WriteProfileInt(ProfileKeys::kFindRight, rect.right);
    app->WriteProfileInt(ProfileKeys::kFindBottom, rect.bottom);
    DestroyWindow();
}
