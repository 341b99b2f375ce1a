// SPDX-License-Identifier: MIT
#include "CListCtrl.h"

#include "CWnd.h"

// Turns each list-view operation into one LVM_ message, with Send as the single path to the window
// object given at construction. Arguments that do not fit the two message parameters travel in a
// structure on the stack, passed by address for the length of the call. Without a window object
// Send answers 0, so every method that returns its result gives 0 or FALSE too.
HWND CListCtrl::GetSafeHwnd() const
{
    return m_pWnd ? m_pWnd->GetSafeHwnd() : nullptr;
}

LRESULT CListCtrl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_pWnd ? m_pWnd->SendMessage(message, wParam, lParam) : 0;
}

int CListCtrl::GetItemCount() const
{
    return int(Send(LVM_GETITEMCOUNT));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A return of 0 can mean a failed read or an item whose data is 0; callers that store 0 cannot
    // tell the two apart.
    if (!Send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return DWORD_PTR(item.lParam);
}

int CListCtrl::GetItemDataRange(int nItem, int count, DWORD_PTR* data) const
{
    LVITEMDATARANGE range;
    // data must have room for count entries. From item 8 of a 10-item list, a count of 5 reads
    // items 8 and 9 and returns 2.
    range.cItems = count;
    range.pData = data;
    return int(Send(LVM_GETITEMDATARANGE, WPARAM(nItem), reinterpret_cast<LPARAM>(&range)));
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    return BOOL(Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.state = nState;
    item.stateMask = nStateMask;
    // pszText is not const because the same structure also serves for reading text; setting an
    // item only reads it.
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return SetItem(&item);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item;
    // The mask picks the bits to change and the state gives their new values: state 0 with mask
    // LVIS_SELECTED deselects the item and leaves its other bits alone.
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(Send(LVM_SETITEMSTATE, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return UINT(Send(LVM_GETITEMSTATE, WPARAM(nItem), LPARAM(nMask)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return int(Send(LVM_GETNEXTITEM, WPARAM(nItem), LPARAM(nFlags)));
}

UINT CListCtrl::GetSelectedCount() const
{
    return UINT(Send(LVM_GETSELECTEDCOUNT));
}

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    return int(Send(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    return BOOL(Send(LVM_DELETEITEM, WPARAM(nItem)));
}

BOOL CListCtrl::DeleteAllItems()
{
    return BOOL(Send(LVM_DELETEALLITEMS));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return BOOL(Send(LVM_ENSUREVISIBLE, WPARAM(nItem), LPARAM(bPartialOK)));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return BOOL(Send(LVM_SORTITEMS, WPARAM(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::SortItemsByKey(PFNLVCOMPARE pfnCompare, PFNLVSORTKEY pfnKey, DWORD_PTR dwData)
{
    // Two functions and a value are too many for wParam and lParam, so they go in one structure.
    LVSORTBYKEY sort;
    sort.pfnCompare = pfnCompare;
    sort.pfnKey = pfnKey;
    sort.lParamSort = LPARAM(dwData);
    return BOOL(Send(LVM_SORTITEMSBYKEY, 0, reinterpret_cast<LPARAM>(&sort)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column;
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    // Only -1 leaves the width out of the mask; a width of 0 is sent as a real width. With both
    // defaults the mask stays at format and text.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return int(Send(LVM_INSERTCOLUMN, WPARAM(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return int(Send(LVM_GETCOLUMNWIDTH, WPARAM(nCol)));
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    return BOOL(Send(LVM_SETCOLUMNWIDTH, WPARAM(nCol), LPARAM(cx)));
}

int CListCtrl::GetStringWidth(LPCTSTR lpsz) const
{
    return int(Send(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(lpsz)));
}
