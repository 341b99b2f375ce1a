#include "ListViewControl.h"

#include "ControlHost.h"
#include "Cp932.h"
#include "HandlerGuard.h"
#include "ListCellDelegate.h"
#include "ListViewModel.h"
#include "UniformRowHeader.h"
#include "VirtualKey.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// The buffer a cell text is asked into, terminating NUL included.
constexpr int kTextBufferSize = MAX_PATH;

// Events before which the Qt view must show what the program has set, since Qt acts on its own
// selection and current item.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

LPARAM PackPoint(int x, int y)
{
    return LPARAM(DWORD(WORD(x)) | (DWORD(WORD(y)) << 16));
}
} // namespace

ListViewControl::ListViewControl(QWidget* parent, DWORD style)
    : QTableView(parent),
      m_model(new ListViewModel(
          m_items, [this](int row, int subItem) { return CellText(row, subItem); }, this))
{
    setVerticalHeader(new UniformRowHeader(this));
    setModel(m_model);
    m_cells = new ListCellDelegate(this);
    setItemDelegate(m_cells);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (!(style & WS_BORDER))
        setFrameShape(QFrame::NoFrame);

    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(RowHeight());

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    header->setVisible(!(style & LVS_NOCOLUMNHEADER));
    // Widths are the user's and the program's only: never measured from the contents.
    disconnect(header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, &ListViewControl::OnHeaderClicked);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListViewControl::OnSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
    connect(&ControlHost::Instance(), &ControlHost::messagesDispatched, this, &ListViewControl::Flush);

    if (parent)
        setVisible((style & WS_VISIBLE) != 0);
}

bool ListViewControl::ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case LVM_GETITEMCOUNT:
        result = m_items.Count();
        return true;
    case LVM_GETITEM:
        result = GetItem(reinterpret_cast<LVITEM*>(lParam));
        return true;
    case LVM_GETITEMDATARANGE:
        result = GetItemDataRange(int(wParam), reinterpret_cast<LVITEMDATARANGE*>(lParam));
        return true;
    case LVM_SETITEM:
        result = SetItem(reinterpret_cast<const LVITEM*>(lParam));
        return true;
    case LVM_INSERTITEM:
        result = InsertItem(reinterpret_cast<const LVITEM*>(lParam));
        return true;
    case LVM_DELETEITEM:
        result = DeleteItem(int(wParam));
        return true;
    case LVM_DELETEALLITEMS:
        result = DeleteAllItems();
        return true;
    case LVM_GETNEXTITEM:
        result = m_items.Next(int(wParam), UINT(lParam));
        return true;
    case LVM_GETSTRINGWIDTH:
        result = GetStringWidth(reinterpret_cast<const char*>(lParam));
        return true;
    case LVM_ENSUREVISIBLE:
        result = EnsureVisible(int(wParam));
        return true;
    case LVM_INSERTCOLUMN:
        result = InsertColumn(int(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
        return true;
    case LVM_GETCOLUMNWIDTH:
        result = GetColumnWidth(int(wParam));
        return true;
    case LVM_SETCOLUMNWIDTH:
        result = SetColumnWidth(int(wParam), int(lParam));
        return true;
    case LVM_SETITEMSTATE:
        result = SetItemState(int(wParam), reinterpret_cast<const LVITEM*>(lParam));
        return true;
    case LVM_GETITEMSTATE:
        result = m_items.IsValid(int(wParam)) ? LRESULT(m_items.State(int(wParam)) & UINT(lParam)) : 0;
        return true;
    case LVM_SORTITEMS:
        result = SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), LPARAM(wParam));
        return true;
    case LVM_GETSELECTEDCOUNT:
        result = m_items.SelectedCount();
        return true;
    case WM_CONTEXTMENU:
        PassContextMenuOn(wParam, lParam);
        result = 0;
        return true;
    case WM_DESTROY:
        // The items go with the window; whatever their data pointed to is no longer asked for.
        {
            QScopedValueRollback<bool> guard(m_updatingView, true);
            m_model->Reset([this] { m_items.Clear(); });
        }
        result = 0;
        return true;
    default:
        return false;
    }
}

LRESULT ListViewControl::InsertItem(const LVITEM* item)
{
    if (!item || item->iItem < 0 || item->iSubItem != 0)
        return -1;
    const int index = std::min(item->iItem, m_items.Count());
    const bool append = index == m_items.Count();
    if (!append)
        Flush();
    try {
        m_items.Insert(index, (item->mask & LVIF_PARAM) ? item->lParam : 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (append) {
        ScheduleFlush();
    } else {
        QScopedValueRollback<bool> guard(m_updatingView, true);
        m_model->RowInserted(index);
    }
    return index;
}

BOOL ListViewControl::DeleteItem(int index)
{
    if (!m_items.IsValid(index))
        return FALSE;
    Flush();
    const int focused = m_items.Focused();
    {
        QScopedValueRollback<bool> guard(m_updatingView, true);
        m_model->RemoveRow(index, [&] { m_items.Remove(index); });
    }
    if (focused == index) {
        m_focusStale = true;
        ScheduleFlush();
    }
    return TRUE;
}

BOOL ListViewControl::DeleteAllItems()
{
    QScopedValueRollback<bool> guard(m_updatingView, true);
    m_model->Reset([this] { m_items.Clear(); });
    m_cells->Forget();
    m_selectionStale = false;
    m_focusStale = false;
    return TRUE;
}

BOOL ListViewControl::GetItem(LVITEM* item) const
{
    if (!item || !m_items.IsValid(item->iItem))
        return FALSE;
    if (item->mask & LVIF_PARAM)
        item->lParam = m_items.Data(item->iItem);
    if (item->mask & LVIF_STATE)
        item->state = m_items.State(item->iItem) & item->stateMask;
    return TRUE;
}

int ListViewControl::GetItemDataRange(int first, LVITEMDATARANGE* range) const
{
    if (!range || !range->pData || range->cItems <= 0 || !m_items.IsValid(first))
        return 0;
    const int count = std::min(range->cItems, m_items.Count() - first);
    for (int i = 0; i < count; ++i)
        range->pData[i] = DWORD_PTR(m_items.Data(first + i));
    return count;
}

BOOL ListViewControl::SetItem(const LVITEM* item)
{
    if (!item || !m_items.IsValid(item->iItem))
        return FALSE;
    if (item->mask & LVIF_PARAM) {
        m_items.SetData(item->iItem, item->lParam);
        if (item->iItem < m_model->rowCount() && m_model->ColumnCount() > 0)
            emit m_model->dataChanged(m_model->index(item->iItem, 0),
                                      m_model->index(item->iItem, m_model->ColumnCount() - 1));
    }
    if (item->mask & LVIF_STATE)
        SetItemState(item->iItem, item);
    return TRUE;
}

BOOL ListViewControl::SetItemState(int index, const LVITEM* item)
{
    if (!item || (index != -1 && !m_items.IsValid(index)))
        return FALSE;
    const bool changed = index == -1 ? m_items.SetStateOfAll(item->state, item->stateMask)
                                     : m_items.SetState(index, item->state, item->stateMask);
    if (changed) {
        // Rebuilt from the flags at the next flush, however many items changed in between.
        m_selectionStale = m_selectionStale || (item->stateMask & LVIS_SELECTED);
        m_focusStale = m_focusStale || (item->stateMask & LVIS_FOCUSED);
        ScheduleFlush();
    }
    return TRUE;
}

BOOL ListViewControl::EnsureVisible(int index)
{
    if (!m_items.IsValid(index))
        return FALSE;
    Flush();
    if (m_model->ColumnCount() > 0)
        scrollTo(m_model->index(index, 0), QAbstractItemView::EnsureVisible);
    return TRUE;
}

LRESULT ListViewControl::InsertColumn(int index, const LVCOLUMN* column)
{
    if (!column || index < 0)
        return -1;
    index = std::min(index, m_model->ColumnCount());
    ListViewModel::Column description{
        (column->mask & LVCF_TEXT) && column->pszText ? cp932::ToUnicode(std::string_view(column->pszText))
                                                      : QString(),
        (column->mask & LVCF_FMT) ? column->fmt : LVCFMT_LEFT,
        (column->mask & LVCF_SUBITEM) ? column->iSubItem : index};
    try {
        QScopedValueRollback<bool> guard(m_updatingView, true);
        m_model->InsertColumn(index, std::move(description));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (column->mask & LVCF_WIDTH)
        horizontalHeader()->resizeSection(index, std::max(0, column->cx));
    // Qt's selection and current item cover cells: show them again over the new column.
    m_selectionStale = m_items.SelectedCount() > 0;
    m_focusStale = m_items.Focused() >= 0;
    ScheduleFlush();
    return index;
}

BOOL ListViewControl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_model->ColumnCount() || width < 0)
        return FALSE;
    horizontalHeader()->resizeSection(column, width);
    return TRUE;
}

int ListViewControl::GetColumnWidth(int column) const
{
    if (column < 0 || column >= m_model->ColumnCount())
        return 0;
    return horizontalHeader()->sectionSize(column);
}

int ListViewControl::GetStringWidth(const char* text) const
{
    if (!text)
        return 0;
    return fontMetrics().horizontalAdvance(cp932::ToUnicode(std::string_view(text)));
}

BOOL ListViewControl::SortItems(PFNLVCOMPARE compare, LPARAM lParamSort)
{
    if (!compare)
        return FALSE;
    Flush();
    {
        QScopedValueRollback<bool> guard(m_updatingView, true);
        m_model->Reset([&] { m_items.Sort(compare, lParamSort); });
    }
    ShowSelection();
    ShowFocus();
    return TRUE;
}

void ListViewControl::PassContextMenuOn(WPARAM wParam, LPARAM lParam)
{
    // As the window system's default processing does for a child window: the parent decides.
    const ControlHost& host = ControlHost::Instance();
    if (HWND parent = host.Parent(this))
        host.Send(parent, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT ListViewControl::Notify(NMHDR& header, int code)
{
    const ControlHost& host = ControlHost::Instance();
    header.hwndFrom = this;
    header.idFrom = UINT(host.ControlId(this));
    header.code = code;
    return host.Send(this, WM_REFLECT_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

QString ListViewControl::CellText(int row, int subItem)
{
    char buffer[kTextBufferSize] = "";
    NMLVDISPINFO info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = subItem;
    info.item.lParam = m_items.Data(row);
    info.item.pszText = buffer;
    info.item.cchTextMax = kTextBufferSize;
    Notify(info.hdr, LVN_GETDISPINFO);
    const char* text = info.item.pszText;
    if (!text || text == LPSTR_TEXTCALLBACK)
        return {};
    // The answer may point to a text of its own instead of filling the buffer.
    const std::size_t length = text == buffer ? strnlen(buffer, kTextBufferSize) : std::strlen(text);
    return cp932::ToUnicode(std::string_view(text, length));
}

int ListViewControl::RowHeight() const
{
    return fontMetrics().height() + 4;
}

void ListViewControl::keyboardSearch(const QString&)
{
    // Searching by typed letters would ask for the texts of every row; the program has its own find.
}

bool ListViewControl::event(QEvent* e)
{
    if (IsUserInput(e->type()))
        Flush();
    return QTableView::event(e);
}

bool ListViewControl::viewportEvent(QEvent* e)
{
    if (IsUserInput(e->type()))
        Flush();
    return QTableView::viewportEvent(e);
}

void ListViewControl::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(RowHeight());
    QTableView::changeEvent(e);
}

void ListViewControl::keyPressEvent(QKeyEvent* e)
{
    // The notification comes first; the key then does what it does in the list.
    if (const WORD key = AfxVirtualKeyFromQt(e->key())) {
        QPointer<ListViewControl> alive(this);
        NMLVKEYDOWN keyDown;
        keyDown.wVKey = key;
        AfxCallHandler([&] { Notify(keyDown.hdr, LVN_KEYDOWN); });
        if (!alive)
            return;
    }
    QTableView::keyPressEvent(e);
}

void ListViewControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPointer<ListViewControl> alive(this);
    QTableView::mouseDoubleClickEvent(e);
    if (alive && e->button() == Qt::LeftButton) {
        NMHDR header;
        AfxCallHandler([&] { Notify(header, NM_DBLCLK); });
    }
}

void ListViewControl::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    // A menu asked for from the keyboard has no position.
    const LPARAM where = e->reason() == QContextMenuEvent::Keyboard ? PackPoint(-1, -1)
                                                                    : PackPoint(e->globalPos().x(), e->globalPos().y());
    AfxCallHandler([&] { ControlHost::Instance().Send(this, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(static_cast<QWidget*>(this)), where); });
}

void ListViewControl::ScheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushScheduled = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void ListViewControl::Flush()
{
    if (m_model->HasUnshownRows()) {
        QScopedValueRollback<bool> guard(m_updatingView, true);
        m_model->ShowAppendedRows();
    }
    if (m_selectionStale) {
        m_selectionStale = false;
        ShowSelection();
    }
    if (m_focusStale) {
        m_focusStale = false;
        ShowFocus();
    }
}

void ListViewControl::ShowSelection()
{
    QItemSelection selection;
    const int lastColumn = m_model->ColumnCount() - 1;
    if (lastColumn >= 0 && m_items.SelectedCount() > 0) {
        const int rows = m_model->rowCount();
        for (int top = 0; top < rows; ++top) {
            if (!m_items.IsSelected(top))
                continue;
            int bottom = top;
            while (bottom + 1 < rows && m_items.IsSelected(bottom + 1))
                ++bottom;
            selection.append(QItemSelectionRange(m_model->index(top, 0), m_model->index(bottom, lastColumn)));
            top = bottom;
        }
    }
    QScopedValueRollback<bool> guard(m_updatingView, true);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListViewControl::ShowFocus()
{
    const int focused = m_items.Focused();
    const QModelIndex current = focused >= 0 && focused < m_model->rowCount() && m_model->ColumnCount() > 0
                                    ? m_model->index(focused, 0)
                                    : QModelIndex();
    // Moving the focus does not scroll the list.
    QScopedValueRollback<bool> guard(m_updatingView, true);
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScroll);
}

void ListViewControl::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (m_updatingView)
        return;
    for (const QItemSelectionRange& range : deselected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            m_items.SetState(row, 0, LVIS_SELECTED);
    for (const QItemSelectionRange& range : selected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            m_items.SetState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void ListViewControl::OnCurrentChanged(const QModelIndex& current)
{
    if (m_updatingView)
        return;
    if (current.isValid())
        m_items.SetState(current.row(), LVIS_FOCUSED, LVIS_FOCUSED);
    else if (m_items.Focused() >= 0)
        m_items.SetState(m_items.Focused(), 0, LVIS_FOCUSED);
}

void ListViewControl::OnHeaderClicked(int section)
{
    NMLISTVIEW column;
    column.iItem = -1;
    column.iSubItem = section;
    AfxCallHandler([&] { Notify(column.hdr, LVN_COLUMNCLICK); });
}
