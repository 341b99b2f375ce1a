// SPDX-License-Identifier: MIT
#include "CKolvarView.h"

#include "CDocument.h"
#include "CEditEntryDlg.h"
#include "CFontDialog.h"
#include "CWinApp.h"
#include "FindMessages.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "ProfileKeys.h"
#include "RecordMessages.h"
#include "RecordWalk.h"
#include "SearchableListCtrl.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <limits>
#include <new>

namespace {
// What a header click hands to the comparison callback.
struct SortParam {
    CKolvarView* view;
    int column;
};
} // namespace

IMPLEMENT_DYNCREATE(CKolvarView)

BEGIN_MESSAGE_MAP(CKolvarView, CListView)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(LVM_DELETEITEM, OnDeleteItem)
    ON_MESSAGE(LVM_DELETEALLITEMS, OnDeleteAllItems)
    ON_MESSAGE(UM_ADDRECORD, OnAddRecord)
    ON_MESSAGE(UM_GETCOUNT, OnGetCount)
    ON_MESSAGE(UM_GETRECORD, OnGetRecord)
    ON_MESSAGE(UM_FINDRECORD, OnFindRecord)
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_GETTEXTRANGE, OnGetTextRange)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblclk)
    ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
    ON_COMMAND(ID_AP_DELETE, OnApDelete)
    ON_COMMAND(ID_AP_ADD, OnApAdd)
    ON_COMMAND(ID_AP_MODIFY, OnApModify)
    ON_UPDATE_COMMAND_UI(ID_AP_DELETE, OnUpdateApDelete)
    ON_UPDATE_COMMAND_UI(ID_AP_MODIFY, OnUpdateApModify)
    ON_COMMAND(ID_SET_FONT, OnSetFont)
    ON_COMMAND(ID_AP_FIND, OnApFind)
    ON_UPDATE_COMMAND_UI(ID_AP_FIND, OnUpdateApFind)
END_MESSAGE_MAP()

CKolvarView::CKolvarView()
{
    m_dlgFind.SetListView(this);
}

CKolvarView::~CKolvarView() = default;

BOOL CKolvarView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CListView::PreCreateWindow(cs))
        return FALSE;
    // A report with a clickable header, in the order the items are inserted.
    cs.style &= ~(LVS_SORTASCENDING | LVS_SORTDESCENDING | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER);
    cs.style |= LVS_REPORT;
    return TRUE;
}

void CKolvarView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    m_font.DeleteObject();
    BYTE* data = nullptr;
    UINT size = 0;
    LOGFONTA lf;
    // A value too short to hold the whole description counts as missing.
    if (AfxGetApp()->GetProfileBinary(ProfileKeys::kFontData, &data, &size) &&
        LogFontFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), lf))
        m_font.Attach(CreateFontIndirectA(&lf));
    else
        m_font.CreatePointFont(140, "FixedSys");
    delete[] data;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    AddColumn(IDS_COLUMN_NAME, 0);
    AddColumn(IDS_COLUMN_TEL, 1);
    m_bColumns = TRUE;
}

void CKolvarView::OnDraw(CDC*)
{
}

int CKolvarView::InsertEntry(CAccessPoint* record, int index)
{
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // A position past the last item appends, as the count itself does, without asking for it: a
    // file's records arrive here one message each.
    item.iItem = index == -1 ? std::numeric_limits<int>::max() : index;
    item.iSubItem = 0;
    item.pszText = LPSTR_TEXTCALLBACK;
    item.lParam = reinterpret_cast<LPARAM>(record);
    return GetListCtrl().InsertItem(&item);
}

void CKolvarView::AddEntry()
{
    // Before the first selected item, or at the end.
    const int position = GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    CAccessPoint* record;
    try {
        record = new CAccessPoint;
    } catch (const std::bad_alloc&) {
        return;
    }
    CEditEntryDlg dlg(record);
    if (dlg.DoModal() != IDOK) {
        DestroyEntry(record);
        return;
    }
    // The texts stay as typed; they take the line format's form when the file is saved and read.
    if (InsertEntry(record, position) == -1)
        DestroyEntry(record);
    SetModified();
}

void CKolvarView::ModifyEntry()
{
    CListCtrl& list = GetListCtrl();
    const int count = int(list.GetSelectedCount());
    if (count == 0)
        return;
    // Each selected item in list order, one dialog each. A replaced item is no longer selected, and
    // the walk goes on after it, so it never comes round again.
    int cursor = -1;
    for (int i = 0; i < count; ++i) {
        const int index = list.GetNextItem(cursor, LVNI_SELECTED);
        if (index == -1)
            return;
        cursor = index;
        CAccessPoint* record = RecordAt(index);
        CEditEntryDlg dlg(record);
        if (dlg.DoModal() == IDOK)
            ReplaceEntry(index, *record);
    }
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    list.SetItem(cursor, 0, LVIF_STATE, nullptr, 0, both, both, 0);
}

void CKolvarView::ReplaceEntry(int index, const CAccessPoint& edited)
{
    CAccessPoint* replacement;
    try {
        replacement = new CAccessPoint;
        replacement->Parse(edited.Format());
    } catch (const std::bad_alloc&) {
        // The item keeps the record with the texts as the dialog wrote them.
        return;
    }
    // The new item goes in before the old one leaves, so that a list that refuses it keeps the edited
    // record rather than losing the access point.
    if (InsertEntry(replacement, index) == -1) {
        DestroyEntry(replacement);
    } else {
        SendMessage(LVM_DELETEITEM, WPARAM(index + 1));
    }
    SetModified();
}

void CKolvarView::DeleteEntry()
{
    CListCtrl& list = GetListCtrl();
    const int count = int(list.GetSelectedCount());
    // Each selected item once, in list order; those declined stay selected.
    int cursor = -1;
    for (int i = 0; i < count; ++i) {
        const int index = list.GetNextItem(cursor, LVNI_SELECTED);
        if (index == -1)
            return;
        CString question;
        question.Format(IDS_DELETE_QUESTION, RecordAt(index)->GetName().GetString());
        cursor = index;
        if (AfxMessageBox(question, MB_YESNO | MB_DEFBUTTON2) == IDYES && SendMessage(LVM_DELETEITEM, WPARAM(index))) {
            SetModified();
            // The next selected item has moved up into the deleted one's place.
            cursor = index - 1;
        }
    }
}

void CKolvarView::SetModified()
{
    if (CDocument* document = GetDocument())
        document->SetModifiedFlag(TRUE);
}

void CKolvarView::AddColumn(UINT idString, int column)
{
    CString text;
    try {
        text.LoadString(idString);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (m_bColumns)
        return;
    CListCtrl& list = GetListCtrl();
    const int defaultWidth = list.GetStringWidth(text) + 13;
    CString valueName;
    valueName.Format(IDS_COLUMN_WIDTH, column);
    // The stored width whatever it is, -1 included, which the short form would take for none.
    LVCOLUMN description;
    description.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    description.fmt = LVCFMT_LEFT;
    description.pszText = const_cast<LPTSTR>(text.GetString());
    description.cx = int(AfxGetApp()->GetProfileInt(ProfileKeys::kSettings, valueName, defaultWidth));
    list.InsertColumn(column, &description);
}

CString CKolvarView::GetEntryText(CAccessPoint* record, int column)
{
    return record->GetText(column);
}

int CKolvarView::CompareEntries(CAccessPoint* first, CAccessPoint* second, int column)
{
    return first->Compare(second, column);
}

void CKolvarView::DestroyEntry(CAccessPoint* record)
{
    delete record;
}

CAccessPoint* CKolvarView::RecordAt(int index) const
{
    return reinterpret_cast<CAccessPoint*>(GetListCtrl().GetItemData(index));
}

void CKolvarView::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

LRESULT CKolvarView::OnDeleteItem(WPARAM wParam, LPARAM)
{
    CAccessPoint* record = RecordAt(int(wParam));
    const LRESULT result = Default();
    // A record whose item stayed in the list must stay alive with it.
    if (result)
        DestroyEntry(record);
    return result;
}

LRESULT CKolvarView::OnDeleteAllItems(WPARAM, LPARAM)
{
    const CWaitCursor wait;
    DestroyAllEntries();
    return Default();
}

void CKolvarView::DestroyAllEntries()
{
    RecordWalk records(GetListCtrl());
    while (CAccessPoint* record = records.Next())
        DestroyEntry(record);
}

LRESULT CKolvarView::OnAddRecord(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<CAccessPoint*>(lParam);
    const int index = InsertEntry(record, -1);
    // The sender never sees the result: a refused record would be lost.
    if (index == -1)
        DestroyEntry(record);
    return index;
}

LRESULT CKolvarView::OnGetCount(WPARAM, LPARAM)
{
    return GetListCtrl().GetItemCount();
}

LRESULT CKolvarView::OnGetRecord(WPARAM wParam, LPARAM)
{
    return reinterpret_cast<LRESULT>(RecordAt(int(wParam)));
}

LRESULT CKolvarView::OnFindRecord(WPARAM wParam, LPARAM lParam)
{
    // The wait cursor goes on every way out, an exception included.
    const CWaitCursor wait;
    SetFocus();
    SearchableListCtrl list(GetListCtrl());
    return FindRecord(list, wParam, reinterpret_cast<const char*>(lParam)) == -1 ? 0 : 1;
}

void CKolvarView::OnDestroy()
{
    // Records still on their way to the list would be lost with the window.
    CMessageQueue::Instance().Discard(m_hWnd, UM_ADDRECORD, [this](WPARAM, LPARAM lParam) {
        DestroyEntry(reinterpret_cast<CAccessPoint*>(lParam));
    });
    {
        const CWaitCursor wait;
        DestroyAllEntries();
    }
    CListCtrl& list = GetListCtrl();
    // A list that never had its columns would store widths of 0 for the next start.
    if (m_bColumns) {
        for (int column = 0; column < 2; ++column) {
            CString valueName;
            valueName.Format(IDS_COLUMN_WIDTH, column);
            AfxGetApp()->WriteProfileInt(ProfileKeys::kSettings, valueName, list.GetColumnWidth(column));
        }
    }
    CListView::OnDestroy();
}

int CKolvarView::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* param = reinterpret_cast<const SortParam*>(lParamSort);
    return param->view->CompareEntries(reinterpret_cast<CAccessPoint*>(lParam1),
                                       reinterpret_cast<CAccessPoint*>(lParam2), param->column);
}

unsigned long long CKolvarView::SortKeyProc(LPARAM lParam, int part, LPARAM lParamSort)
{
    const auto* param = reinterpret_cast<const SortParam*>(lParamSort);
    return reinterpret_cast<const CAccessPoint*>(lParam)->SortKey(param->column, part);
}

void CKolvarView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* column = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    SortParam param{this, column->iSubItem};
    const CWaitCursor wait;
    // The records' sort keys order them as CompareEntries does here; a class that compares its own
    // way has every comparison asked of it.
    if (typeid(*this) == typeid(CKolvarView))
        GetListCtrl().SortItemsByKey(&CompareProc, &SortKeyProc, reinterpret_cast<DWORD_PTR>(&param));
    else
        GetListCtrl().SortItems(&CompareProc, reinterpret_cast<DWORD_PTR>(&param));
    *pResult = 0;
}

void CKolvarView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if (item.mask & LVIF_TEXT) {
        CString text;
        try {
            text = GetEntryText(reinterpret_cast<CAccessPoint*>(item.lParam), item.iSubItem);
        } catch (const std::bad_alloc&) {
            text.Empty();
        }
        if (item.pszText && item.cchTextMax > 0) {
            const int length = std::min(text.GetLength(), item.cchTextMax - 1);
            std::memcpy(item.pszText, text.GetString(), std::size_t(length));
            item.pszText[length] = '\0';
        }
    }
    *pResult = 0;
}

void CKolvarView::OnGetTextRange(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The names of a run of records read side by side, as the search reads them: typing a letter
    // may read every name of the list.
    const auto* range = reinterpret_cast<NMLVTEXTRANGE*>(pNMHDR);
    *pResult = range->pTexts && range->cItems > 0
                   ? SearchableListCtrl(GetListCtrl()).GetNames(range->iFirst, 1, std::span(range->pTexts, std::size_t(range->cItems)))
                   : 0;
}

void CKolvarView::OnDblclk(NMHDR*, LRESULT* pResult)
{
    ModifyEntry();
    *pResult = 0;
}

void CKolvarView::OnApDelete()
{
    DeleteEntry();
}

void CKolvarView::OnApAdd()
{
    AddEntry();
}

void CKolvarView::OnApModify()
{
    ModifyEntry();
}

void CKolvarView::OnUpdateApDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetListCtrl().GetSelectedCount() != 0);
}

void CKolvarView::OnUpdateApModify(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetListCtrl().GetSelectedCount() != 0);
}

void CKolvarView::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Decided by the key alone, whatever Shift and Ctrl are doing.
    switch (reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey) {
    case VK_RETURN:
        ModifyEntry();
        break;
    case VK_INSERT:
        AddEntry();
        break;
    case VK_DELETE:
        DeleteEntry();
        break;
    default:
        break;
    }
    *pResult = 0;
}

void CKolvarView::OnSetFont()
{
    LOGFONTA current;
    const bool hasFont =
        GetObjectA(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), sizeof current, &current) == sizeof current;
    CFontDialog dlg(hasFont ? &current : nullptr, CF_SCREENFONTS);
    if (dlg.DoModal() != IDOK)
        return;
    const LOGFONTA chosen = *dlg.m_cf.lpLogFont;
    m_font.DeleteObject();
    m_font.Attach(CreateFontIndirectA(&chosen));
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    const QByteArray image = LogFontToBytes(chosen);
    AfxGetApp()->WriteProfileBinary(ProfileKeys::kFontData, reinterpret_cast<const BYTE*>(image.constData()),
                                    UINT(image.size()));
}

void CKolvarView::OnApFind()
{
    m_dlgFind.Create(nullptr);
    m_dlgFind.ShowWindow(SW_SHOW);
}

void CKolvarView::OnUpdateApFind(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_dlgFind.GetSafeHwnd() && GetListCtrl().GetItemCount() > 0);
}
