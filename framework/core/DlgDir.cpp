// SPDX-License-Identifier: MIT
#include "DlgDir.h"

#include "CListBox.h"
#include "DirectoryListing.h"

#include <cstring>
#include <vector>

namespace {
// Shows the subdirectories of the current directory in a dialog's list box and turns the chosen
// entry back into a path. DlgDirList changes directory, fills the list and updates the path label;
// DlgDirSelectEx reads the selection from that same list. Its result is relative to the directory
// listed, so it can be handed to DlgDirList as the next path to enter.
CListBox* ListBoxOf(HWND hDlg, int id)
{
    CWnd* dialog = CWnd::FromHandle(hDlg);
    // The cast is not checked at run time, so the id must belong to a control wrapped as CListBox.
    return dialog ? static_cast<CListBox*>(dialog->GetDlgItem(id)) : nullptr;
}

void Fill(CListBox* list, const std::vector<CString>& entries)
{
    list->ResetContent();
    for (const CString& entry : entries)
        list->AddString(entry);
}
} // namespace

int DlgDirList(HWND hDlg, LPTSTR lpPathSpec, int nIDListBox, int nIDStaticPath, UINT)
{
    CWnd* dialog = CWnd::FromHandle(hDlg);
    if (!dialog)
        return FALSE;
    std::vector<CString> entries;
    // Enter the directory only when it can be listed, so that the list always shows where we are.
    CString current;
    AfxGetCurrentDirectory(current);
    const CString wanted = lpPathSpec ? CString(lpPathSpec) : CString();
    BOOL listed = FALSE;
    if (!wanted.IsEmpty() && AfxSetCurrentDirectory(wanted)) {
        CString entered;
        AfxGetCurrentDirectory(entered);
        listed = AfxListDirectories(entered, entries);
        if (!listed)
            AfxSetCurrentDirectory(current);
    }
    if (!listed)
        AfxListDirectories(current, entries);
    // Read again because the directory may have changed above; the label then shows the full path
    // even when lpPathSpec was relative.
    AfxGetCurrentDirectory(current);
    if (CListBox* list = ListBoxOf(hDlg, nIDListBox))
        Fill(list, entries);
    if (CWnd* label = dialog->GetDlgItem(nIDStaticPath))
        label->SetWindowText(current);
    return listed;
}

BOOL DlgDirSelectEx(HWND hDlg, LPTSTR lpString, int nCount, int nIDListBox)
{
    if (!lpString || nCount <= 0)
        return FALSE;
    lpString[0] = '\0';
    CListBox* list = ListBoxOf(hDlg, nIDListBox);
    if (!list)
        return FALSE;
    const int selected = list->GetCurSel();
    if (selected == LB_ERR)
        return FALSE;
    CString entry;
    list->GetText(selected, entry);
    const CString path = AfxEntryToPath(entry);
    // nCount includes the terminating zero: "abc/" has 4 bytes and needs nCount of at least 5. A
    // path that does not fit leaves the text empty rather than cut short.
    if (path.GetLength() >= nCount)
        return FALSE;
    std::memcpy(lpString, path.GetString(), std::size_t(path.GetLength()) + 1);
    return TRUE;
}
