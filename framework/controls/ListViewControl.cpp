// SPDX-License-Identifier: MIT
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
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string>

namespace {
// The buffer a cell text is asked into, terminating NUL included.
constexpr int kTextBufferSize = MAX_PATH;

// Events before which the Qt view must show what the program has set, since Qt acts on its own
// selection and current item.
bool IsUserInput(QEvent::Type type)
{
    // Keys and focus reach the list itself, the mouse its viewport; event and viewportEvent both
    // ask here, so that neither way leads past the flush.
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
    // x goes into the low 16 bits and y into the 16 above: 10 and 20 give 20 * 65536 + 10 =
    // 1310730. Each is cut to a WORD, so a negative coordinate has to be sign-extended by whoever
    // unpacks it.
    return LPARAM(DWORD(WORD(x)) | (DWORD(WORD(y)) << 16));
}
} // namespace

// The items hold the list's real state; the model and Qt's selection are brought into step with
// them by Flush. Messages from the program change the items at once and mostly leave the showing
// for later, while input from the person is shown straight away. The model stores no cell texts
// given here: it gets a function that asks for them. INT_MAX as the first changed row stands for
// no change pending.
ListViewControl::ListViewControl(QWidget* parent, DWORD style)
    : QTableView(parent),
      m_navigation(m_items, (style & LVS_SINGLESEL) != 0),
      m_mirror(m_items, this),
      m_model(new ListViewModel(
          m_items, [this](int row, int subItem) { return CellText(row, subItem); }, this)),
      m_changedFirst(INT_MAX)
{
    setVerticalHeader(new UniformRowHeader(this));
    setModel(m_model);
    m_cells = new ListCellDelegate(this);
    setItemDelegate(m_cells);
    // The items' flags are the selection; Qt's only follows them.
    setSelectionMode(QAbstractItemView::NoSelection);
    // The focus item is scrolled into view up and down only, by the list itself.
    setAutoScroll(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Typed characters find items; an input method would compose them instead.
    setAttribute(Qt::WA_InputMethodEnabled, false);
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
    // A header asks its selection model whether a whole column is selected, row by row, at every
    // paint; the column header shows no selection, so it has one of its own that stays empty.
    header->setSelectionModel(new QItemSelectionModel(m_model, header));
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    // A width of 0 must be possible, since InsertColumn and SetColumnWidth both accept it.
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    header->setVisible(!(style & LVS_NOCOLUMNHEADER));
    // Widths are the user's and the program's only: never measured from the contents.
    disconnect(header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    // A press on a section selects nothing: the table view would make a column current.
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, &ListViewControl::OnHeaderClicked);

    // Pending changes are shown when the host emits this signal, without waiting for the call that
    // ScheduleFlush has queued.
    connect(&ControlHost::Instance(), &ControlHost::messagesDispatched, this, &ListViewControl::Flush);

    // Without a parent the widget would be a window of its own, and setVisible would open it on
    // the screen; such a list is left hidden until someone shows it.
    if (parent)
        setVisible((style & WS_VISIBLE) != 0);
}

// The return value tells whether the message was handled here; the message's own answer goes to
// answer, which is left untouched for a message not handled. A failed request still counts as
// handled: it returns true with an answer such as FALSE, 0 or -1.
bool ListViewControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer)
{
    LRESULT& result = *answer;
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
    case LVM_SORTITEMSBYKEY:
        result = SortItemsByKey(reinterpret_cast<const LVSORTBYKEY*>(lParam));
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
        DeleteAllItems();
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
    // A position past the end means the end: with 5 items, an iItem of 1000 inserts at 5, and 5 is
    // what the caller gets back.
    const int index = std::min(item->iItem, m_items.Count());
    const LPARAM data = (item->mask & LVIF_PARAM) ? item->lParam : 0;
    try {
        // Memory is asked for before the model is told of a new row, so that running out of it is
        // answered with -1 while the items and the model still agree.
        m_items.ReserveOneMore();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // An appended item is not announced to the model yet. Flush announces all that have gathered,
    // so that filling a list with thousands of items does not make the view work once for each.
    if (index == m_items.Count()) {
        m_items.Insert(index, data);
        ScheduleFlush();
    } else {
        // Rows appended earlier must be announced first: the model would otherwise count fewer
        // rows than there are items when it announces a row in their midst. The items are changed
        // inside InsertRow, so that the model can frame the change with its own announcements.
        Flush();
        m_model->InsertRow(index, [&] { m_items.Insert(index, data); });
    }
    return index;
}

BOOL ListViewControl::DeleteItem(int index)
{
    if (!m_items.IsValid(index))
        return FALSE;
    // Both the appended rows and the pending range of changed rows are given by position, and the
    // removal shifts the positions behind index; they have to be shown while they still fit.
    Flush();
    // Read before the removal, since afterwards the focus already belongs to another item or to
    // none.
    const bool focused = m_items.Focused() == index;
    m_model->RemoveRow(index, [&] { m_items.Remove(index); });
    // The focus has passed to the item now in the removed one's place.
    if (focused)
        StatesChanged(m_items.Focused(), m_items.Focused());
    return TRUE;
}

BOOL ListViewControl::DeleteAllItems()
{
    m_model->Reset([this] { m_items.Clear(); });
    m_cells->Forget();
    // The pending range names rows that are gone. Emptied like this, it gives a flush that is
    // still queued nothing to show.
    m_changedFirst = INT_MAX;
    m_changedLast = -1;
    return TRUE;
}

BOOL ListViewControl::GetItem(LVITEM* item) const
{
    if (!item || !m_items.IsValid(item->iItem))
        return FALSE;
    // Only the fields the mask names are written. State bits outside stateMask come back as 0,
    // whatever the item has set.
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
    // Clipped to the end of the list: with 10 items, a request for 5 from item 8 fills 2 and
    // returns 2. The caller has to go by the returned count, as the rest of its array is not
    // written.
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
        // An item appended but not announced has no row the view could refresh; its new data is
        // read once the row is shown. Without columns there is no last cell to name either.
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
    // An index of -1 stands for all items at once. Any other index has to be that of an item.
    if (!item || (index != -1 && !m_items.IsValid(index)))
        return FALSE;
    // Kept from before the change, so that the item that loses the focus can be shown anew as
    // well.
    const int focused = m_items.Focused();
    const bool changed = index == -1 ? m_items.SetStateOfAll(item->state, item->stateMask)
                                     : m_items.SetState(index, item->state, item->stateMask);
    // Setting what is set already succeeds but marks nothing, so that repeating a state costs no
    // repaint.
    if (!changed)
        return TRUE;
    // The item the program gives the focus is where the person's Shift extends from.
    if ((item->stateMask & item->state & LVIS_FOCUSED) && m_items.Focused() >= 0)
        m_items.SetAnchor(m_items.Focused());
    if (index == -1) {
        StatesChanged(0, m_items.Count() - 1);
    } else {
        StatesChanged(index, index);
        // Only one item has the focus. When it moves from item 3 to item 7, both need painting,
        // though the program named only 7.
        if (focused >= 0 && focused != m_items.Focused())
            StatesChanged(focused, focused);
    }
    return TRUE;
}

BOOL ListViewControl::EnsureVisible(int index)
{
    if (!m_items.IsValid(index))
        return FALSE;
    // A row just appended is unknown to the model until now, and ScrollToRow would turn it away:
    // after 100 inserts, a call for item 99 depends on this.
    Flush();
    ScrollToRow(index);
    return TRUE;
}

LRESULT ListViewControl::InsertColumn(int index, const LVCOLUMN* column)
{
    if (!column || index < 0)
        return -1;
    // As with items, a position past the end means the end. Without LVCF_SUBITEM the column shows
    // the sub-item of the same number as this clipped position.
    index = std::min(index, m_model->ColumnCount());
    ListViewModel::Column description{
        (column->mask & LVCF_TEXT) && column->pszText ? cp932::ToUnicode(std::string_view(column->pszText))
                                                      : QString(),
        (column->mask & LVCF_FMT) ? column->fmt : LVCFMT_LEFT,
        (column->mask & LVCF_SUBITEM) ? column->iSubItem : index};
    try {
        m_model->InsertColumn(index, std::move(description));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The header has a section for the column only once the model has inserted it, so the width
    // comes after. A negative width becomes 0; without LVCF_WIDTH the header's default stays.
    if (column->mask & LVCF_WIDTH)
        horizontalHeader()->resizeSection(index, std::max(0, column->cx));
    return index;
}

BOOL ListViewControl::SetColumnWidth(int column, int width)
{
    // A negative width is refused here, whereas InsertColumn takes it as 0.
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
    // The width of the text alone in the list's font; no cell margin is added.
    return fontMetrics().horizontalAdvance(cp932::ToUnicode(std::string_view(text)));
}

BOOL ListViewControl::SortItems(PFNLVCOMPARE compare, LPARAM lParamSort)
{
    if (!compare)
        return FALSE;
    // The sort runs inside the model's reset, where Reorder puts it, because every row may change
    // its place.
    Reorder([&] { m_items.Sort(compare, lParamSort); });
    return TRUE;
}

BOOL ListViewControl::SortItemsByKey(const LVSORTBYKEY* sort)
{
    if (!sort || !sort->pfnCompare || !sort->pfnKey)
        return FALSE;
    Reorder([&] { m_items.SortByKey(*sort); });
    return TRUE;
}

void ListViewControl::Reorder(const std::function<void()>& sort)
{
    // Changes waiting to be shown are named by row, and after the sort those rows hold other
    // items.
    Flush();
    m_model->Reset(sort);
    // The reset has emptied Qt's selection; the states travelled with their items.
    StatesChanged(0, m_items.Count() - 1);
}

void ListViewControl::PassContextMenuOn(WPARAM wParam, LPARAM lParam)
{
    // As the window system's default processing does for a child window: the parent decides.
    const ControlHost& host = ControlHost::Instance();
    // wParam is passed on unchanged, so that the parent still learns from which window the menu
    // was asked for. For a list without a parent the message ends here.
    if (HWND parent = host.Parent(this))
        host.Send(parent, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT ListViewControl::Notify(NMHDR& header, int code)
{
    // Looks the control's id up for this one notification. Code that sends many in a row looks it
    // up once and calls the other overload.
    return Notify(header, code, UINT(ControlHost::Instance().ControlId(this)));
}

LRESULT ListViewControl::Notify(NMHDR& header, int code, UINT id)
{
    const ControlHost& host = ControlHost::Instance();
    header.hwndFrom = host.Handle(this);
    header.idFrom = id;
    header.code = code;
    // The notification goes to the list's own window, not to the parent. header is usually part of
    // a larger structure on the caller's stack, such as NMLVDISPINFO; the receiver writes its
    // answer into that, and the caller reads it as soon as Send returns.
    return host.Send(header.hwndFrom, WM_REFLECT_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
}

// The returned view points into buffer or to a text of the owner, never to a copy: it has to be
// used before buffer is filled again or the owner changes its text.
std::string_view ListViewControl::CellBytes(int row, int subItem, char* buffer, int size, UINT id)
{
    // If nobody answers the notification, the text is empty and not whatever the buffer held
    // before.
    buffer[0] = '\0';
    NMLVDISPINFO info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = subItem;
    info.item.lParam = m_items.Data(row);
    info.item.pszText = buffer;
    info.item.cchTextMax = size;
    Notify(info.hdr, LVN_GETDISPINFO, id);
    const char* text = info.item.pszText;
    if (!text || text == LPSTR_TEXTCALLBACK)
        return {};
    // The answer may point to a text of its own instead of filling the buffer.
    return text == buffer ? std::string_view(buffer, strnlen(buffer, std::size_t(size))) : std::string_view(text);
}

int ListViewControl::TextRun(int first, std::span<std::string_view> texts, UINT id)
{
    NMLVTEXTRANGE range;
    range.iFirst = first;
    range.cItems = int(texts.size());
    range.pTexts = texts.data();
    // The answer is held within the texts asked for, so that the caller never reads past its
    // array: for 256 texts, an answer of 300 counts as 256 and one of -1 as 0. 0 tells TypeAhead
    // that the owner gives no runs.
    return int(std::clamp<LRESULT>(Notify(range.hdr, LVN_GETTEXTRANGE, id), 0, range.cItems));
}

QString ListViewControl::CellText(int row, int subItem)
{
    char buffer[kTextBufferSize];
    // The conversion makes a QString of its own, so nothing refers to the local buffer after the
    // return.
    return cp932::ToUnicode(CellBytes(row, subItem, buffer, kTextBufferSize, UINT(ControlHost::Instance().ControlId(this))));
}

int ListViewControl::RowHeight() const
{
    // Four pixels more than the font needs: a font height of 16 gives rows of 20. The constructor
    // and changeEvent both use it, so that the rows follow a change of font.
    return fontMetrics().height() + 4;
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

void ListViewControl::paintEvent(QPaintEvent* e)
{
    QTableView::paintEvent(e);
    const int focused = m_items.Focused();
    // The focused item may have been appended without its row being announced yet; there is then
    // no place to draw a frame.
    if (!hasFocus() || focused < 0 || focused >= m_model->rowCount() || m_model->ColumnCount() == 0)
        return;
    // The focus frames the whole row, across every column.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = QRect(horizontalHeader()->sectionViewportPosition(0), rowViewportPosition(focused),
                       horizontalHeader()->length(), rowHeight(focused));
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    frame.backgroundColor = palette().color(m_items.IsSelected(focused) ? QPalette::Highlight : QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ListViewControl::focusInEvent(QFocusEvent* e)
{
    // Qt's item view would make its first row current: the focus item is the items' own.
    QAbstractScrollArea::focusInEvent(e);
    // paintEvent draws the focus frame only while the list has the focus, so gaining it calls for
    // a repaint.
    viewport()->update();
}

void ListViewControl::keyPressEvent(QKeyEvent* e)
{
    // The notification comes first; the key then does what it does in the list.
    if (const WORD key = AfxVirtualKeyFromQt(e->key())) {
        // The handler of the notification may destroy the list, for example by closing its window.
        // The guarded pointer is then null, and nothing of the list may be touched any more.
        QPointer<ListViewControl> alive(this);
        NMLVKEYDOWN keyDown;
        keyDown.wVKey = key;
        AfxCallHandler([&] { Notify(keyDown.hdr, LVN_KEYDOWN); });
        if (!alive)
            return;
    }
    const Qt::KeyboardModifiers modifiers = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    int target = -1;
    if (NavigationTarget(e->key(), target)) {
        m_navigation.MoveFocus(target, modifiers);
        ShowUserChange();
    } else if (e->key() == Qt::Key_Space && !(modifiers & Qt::ControlModifier) &&
               m_typeAhead.Continues(e->timestamp())) {
        // Within the type-ahead pause a space is part of the name being typed, as in "new file";
        // later, or with Ctrl held, it acts on the focused item instead.
        TypeAhead(e);
    } else if (e->key() == Qt::Key_Space) {
        m_navigation.Space(modifiers);
        ShowUserChange();
    } else if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        QScrollBar* bar = horizontalScrollBar();
        // The scroll bar keeps the value within its own range, so the ends need no check.
        bar->setValue(bar->value() + (e->key() == Qt::Key_Left ? -1 : 1) * bar->singleStep());
    } else if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
               !e->text().isEmpty() && e->text().front().isPrint()) {
        TypeAhead(e);
    } else {
        // Keys the list has no use for, such as Escape and Enter, go on to the parent, where a
        // dialog waits for them.
        e->ignore();
    }
}

bool ListViewControl::NavigationTarget(int key, int& target) const
{
    const int count = m_items.Count();
    // In an empty list no key has a target, and the caller goes on to its other cases.
    if (count == 0)
        return false;
    const int focused = m_items.Focused();
    int first = 0;
    int last = 0;
    VisibleRows(first, last);
    // One row less than fits, so that a row of the old page stays in view; at least 1, so that the
    // keys still move in a very low window. With rows 10 to 19 visible, a page is 9: Page Down
    // goes from 12 to 19, then from 19 to 28.
    const int page = std::max(last - first, 1);
    switch (key) {
    case Qt::Key_Up:
        // Without a focus, focused is -1, and both Up and Down lead to the first item.
        target = std::max(focused - 1, 0);
        return true;
    case Qt::Key_Down:
        target = std::min(focused + 1, count - 1);
        return true;
    case Qt::Key_Home:
        target = 0;
        return true;
    case Qt::Key_End:
        target = count - 1;
        return true;
    case Qt::Key_PageUp:
        // To the top of the page, and from there a page further.
        target = focused < 0 || focused > first ? first : std::max(focused - page, 0);
        return true;
    case Qt::Key_PageDown:
        target = focused < last ? last : std::min(focused + page, count - 1);
        return true;
    default:
        return false;
    }
}

void ListViewControl::TypeAhead(QKeyEvent* e)
{
    CString typed;
    // A character that has no code in the list's encoding cannot occur in a text, so the search is
    // not started.
    if (!cp932::FromUnicode(e->text(), typed))
        return;
    // The id is looked up once for the whole search, not once a name.
    const UINT id = UINT(ControlHost::Instance().ControlId(this));
    // An owner that gives runs of texts is asked once a run; any other once an item, for as many
    // bytes as are compared.
    bool runs = true;
    // Declared outside the reader because the view it hands back points here; each text is
    // compared before the next one overwrites it.
    std::string buffer;
    auto read = [&](int index, int length, std::span<std::string_view> texts) {
        if (runs) {
            if (const int given = TextRun(index, texts, id))
                return given;
            // Once a run comes back empty, the rest of this search goes item by item; the next key
            // tries runs again.
            runs = false;
        }
        // One byte more for the terminating NUL: to compare 2 typed bytes, the owner is given a
        // buffer of 3.
        buffer.resize(std::size_t(length) + 1);
        texts[0] = CellBytes(index, 0, buffer.data(), int(buffer.size()), id);
        return 1;
    };
    const int found = m_typeAhead.Type(typed.view(), e->timestamp(), m_items.Count(), m_items.Focused(), read);
    if (found < 0)
        return;
    // The item found is reached just as with an arrow key pressed alone.
    m_navigation.MoveFocus(found, Qt::NoModifier);
    ShowUserChange();
}

void ListViewControl::VisibleRows(int& first, int& last) const
{
    const int rows = m_model->rowCount();
    // rowAt gives -1 when no row lies at the top edge, as in an empty list; row 0 is then taken.
    first = std::max(rowAt(0), 0);
    // At the end of the list the rows sit on the bottom edge, the top one cut.
    if (rowViewportPosition(first) < 0 && first + 1 < rows)
        ++first;
    last = first;
    const int height = viewport()->height();
    // Only rows that fit whole are counted: 105 pixels hold five rows of 20, and the sixth, ending
    // at 120, is left out. last never falls below first, even if not one row fits.
    while (last + 1 < rows && rowViewportPosition(last + 1) + rowHeight(last + 1) <= height)
        ++last;
}

void ListViewControl::ScrollToRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Rows just announced have no place in the scroll range until the view lays them out.
    executeDelayedItemsLayout();
    const int top = rowViewportPosition(row);
    const int height = rowHeight(row);
    const int room = viewport()->height();
    // A row already wholly in view moves nothing, so that the list does not jump under the
    // person's hand.
    if (top >= 0 && top + height <= room)
        return;
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        // Moves by just what is missing: a row at 95, 20 high, in a room of 100 ends at 115 and
        // scrolls by 15.
        bar->setValue(bar->value() + (top < 0 ? top : top + height - room));
    } else {
        // Every row has the same height: the bar counts rows.
        const int rows = std::max(room / std::max(height, 1), 1);
        // A row above becomes the top one, a row below the bottom one: with room for 10 rows, row
        // 30 sets the bar to 21, which shows 21 to 30.
        bar->setValue(top < 0 ? row : row - rows + 1);
    }
}

void ListViewControl::ShowUserChange()
{
    // A single key or click with Shift can change the state of any number of items, so all rows
    // are marked. The flush comes before the scrolling, which needs the rows announced.
    StatesChanged(0, m_items.Count() - 1);
    Flush();
    ScrollToRow(m_items.Focused());
}

void ListViewControl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    // Anywhere across the row, past the last column too.
    const int row = rowAt(e->position().toPoint().y());
    // A press below the last row is passed on as -1, no item. The base class never sees the press,
    // so Qt does not select by itself.
    m_navigation.Press(row < m_model->rowCount() ? row : -1, e->button(), e->modifiers());
    ShowUserChange();
}

void ListViewControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        NMHDR header;
        // Sent once the press has been carried out and shown, so that the handler finds the list
        // in its new state.
        AfxCallHandler([&] { Notify(header, NM_DBLCLK); });
    }
}

void ListViewControl::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    // A menu asked for from the keyboard has no position.
    const LPARAM where = e->reason() == QContextMenuEvent::Keyboard ? PackPoint(-1, -1)
                                                                    : PackPoint(e->globalPos().x(), e->globalPos().y());
    const ControlHost& host = ControlHost::Instance();
    const HWND hWnd = host.Handle(this);
    // The message goes to the list's own window first, with its handle number as wParam. If it
    // reaches DefaultProc, that hands it to the parent.
    AfxCallHandler([&] { host.Send(hWnd, WM_CONTEXTMENU, hWnd.Number(), where); });
}

void ListViewControl::ScheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // Queued, the call runs after the current work has returned to the event loop, and so covers
    // all changes made until then. Qt drops it if the list is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the flush, so that a change made during it can queue the next one.
            m_flushScheduled = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void ListViewControl::StatesChanged(int first, int last)
{
    if (first > last)
        return;
    // All changes are kept as one range around them: rows 3 and 90 give 3 to 90. The rows between
    // are refreshed needlessly, but nothing has to be remembered for each.
    m_changedFirst = std::min(m_changedFirst, first);
    m_changedLast = std::max(m_changedLast, last);
    ScheduleFlush();
}

void ListViewControl::Flush()
{
    // Appended rows come first, since the changed states may belong to them, and the mirror skips
    // rows the model does not have.
    m_model->ShowAppendedRows();
    if (m_changedFirst <= m_changedLast) {
        const int first = m_changedFirst;
        const int last = m_changedLast;
        // The range is emptied before it is shown, so that a change reported meanwhile starts a
        // new one and is not lost.
        m_changedFirst = INT_MAX;
        m_changedLast = -1;
        m_model->StatesChanged(first, last);
        m_mirror.Show(first, last);
    }
}

void ListViewControl::OnHeaderClicked(int section)
{
    NMLISTVIEW column;
    // No item is involved in a click on a header, hence -1; the section number serves as the
    // column number, as sections cannot be moved.
    column.iItem = -1;
    column.iSubItem = section;
    AfxCallHandler([&] { Notify(column.hdr, LVN_COLUMNCLICK); });
}
