// SPDX-License-Identifier: MIT
#pragma once
// The list-view control as the program calls it. Every call is a message sent to the control's
// window, so that the message map of the window's object (a list view) sees it before the control.
#include "CString.h"
#include "ListViewDefs.h"

class CWnd;

class CListCtrl {
public:
    // The control whose window is that of window (a list view's own window).
    explicit CListCtrl(CWnd* window) : m_pWnd(window) {}

    HWND GetSafeHwnd() const;

    int GetItemCount() const;
    // The item's data, or 0 for an index outside the list.
    DWORD_PTR GetItemData(int nItem) const;
    // The data of up to count items from nItem on, into data, in one call: what GetItemData gives
    // for each. The number of items read, fewer at the end of the list; 0 for an index outside it.
    int GetItemDataRange(int nItem, int count, DWORD_PTR* data) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    // The new item's index, or -1 when the control refuses it.
    int InsertItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    // The order SortItems gives with pfnCompare, found faster from sort keys that order the items as
    // pfnCompare does (see PFNLVSORTKEY).
    BOOL SortItemsByKey(PFNLVCOMPARE pfnCompare, PFNLVSORTKEY pfnKey, DWORD_PTR dwData);

    // The column as described, its fields chosen by the mask; the new column's index, or -1.
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    // nWidth -1 and nSubItem -1 leave the width and the sub-item to the control.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    // Pixels, in the control's current font.
    int GetStringWidth(LPCTSTR lpsz) const;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* m_pWnd;
};
