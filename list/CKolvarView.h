// SPDX-License-Identifier: MIT
#pragma once
// The list of the open phone book: a report list whose items own the access-point records, one
// record per item, with the cell texts produced from the records whenever the list asks for them.
#include "CAccessPoint.h"
#include "CFindDlg.h"
#include "CFont.h"
#include "CListView.h"
#include "RuntimeClass.h"

class CKolvarView : public CListView {
    DECLARE_DYNCREATE(CKolvarView)
public:
    CKolvarView();
    ~CKolvarView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // After every New and Open: the stored font each time, the columns the first time only.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Hands the record to a new item at index (-1: at the end); the item's index, or -1 when the
    // list refuses it, in which case the record stays the caller's.
    int InsertEntry(CAccessPoint* record, int index);

    virtual void AddEntry();
    virtual void ModifyEntry();
    virtual void DeleteEntry();
    virtual void AddColumn(UINT idString, int column);
    virtual CString GetEntryText(CAccessPoint* record, int column);
    virtual int CompareEntries(CAccessPoint* first, CAccessPoint* second, int column);
    virtual void DestroyEntry(CAccessPoint* record);

protected:
    CFindDlg m_dlgFind;
    CFont m_font;
    BOOL m_bColumns = FALSE;

    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteAllItems(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindRecord(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetTextRange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    void OnApDelete();
    void OnApAdd();
    void OnApModify();
    void OnUpdateApDelete(CCmdUI* pCmdUI);
    void OnUpdateApModify(CCmdUI* pCmdUI);
    void OnSetFont();
    void OnApFind();
    void OnUpdateApFind(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    static int CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static unsigned long long SortKeyProc(LPARAM lParam, int part, LPARAM lParamSort);
    CAccessPoint* RecordAt(int index) const;
    // DestroyEntry for every item's record, in list order; the items stay.
    void DestroyAllEntries();
    // The record at index, edited by the dialog, replaced by what a save and a fresh read would give.
    void ReplaceEntry(int index, const CAccessPoint& edited);
    void SetModified();
};
