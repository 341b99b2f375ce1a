// SPDX-License-Identifier: MIT
#include "ListBoxControl.h"

#include "Cp932.h"
#include "Mbcs.h"
#include "Resources.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <string>

namespace {
// Sorted lines compare without regard to the case of ASCII letters, then by character codes.
int CompareLines(const CString& a, const CString& b)
{
    auto folded = [](const CString& s) {
        std::string out = s.str();
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto c = static_cast<unsigned char>(out[i]);
            if (mbcs::IsLeadByte(c) && i + 1 < out.size())
                ++i;
            else if (c >= 'A' && c <= 'Z')
                out[i] = char(c - 'A' + 'a');
        }
        return out;
    };
    return mbcs::Compare(folded(a), folded(b));
}
bool IsCaretKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
} // namespace

ListBoxControl::ListBoxControl(QWidget* parent, DWORD style) : QListWidget(parent), m_sorted(style & LBS_SORT)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (style & LBS_NOTIFY) {
        connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_quiet)
                NotifyParent(this, LBN_SELCHANGE);
        });
        connect(this, &QListWidget::itemDoubleClicked, this, [this] { NotifyParent(this, LBN_DBLCLK); });
    }
}

void ListBoxControl::keyPressEvent(QKeyEvent* event)
{
    if (!IsCaretKey(event->key())) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // The lines form one column: left and right move the caret as up and down do.
    int key = event->key();
    if (key == Qt::Key_Left)
        key = Qt::Key_Up;
    else if (key == Qt::Key_Right)
        key = Qt::Key_Down;
    QKeyEvent moved(QEvent::KeyPress, key, event->modifiers(), event->text(), event->isAutoRepeat());
    QListWidget::keyPressEvent(&moved);
    event->setAccepted(moved.isAccepted());
    // The view selects only when the caret moves; at the first or last line the key selects too.
    const QModelIndex caret = currentIndex();
    if (caret.isValid() && !selectionModel()->isSelected(caret))
        selectionModel()->select(caret, QItemSelectionModel::ClearAndSelect);
}

void ListBoxControl::keyboardSearch(const QString& search)
{
    // Each letter goes on from the caret line, wrapping round, so that typing it again reaches the
    // next line that starts with it; the caret line itself comes last.
    if (search.isEmpty())
        return;
    const int from = currentRow();
    for (int step = 1; step <= count(); ++step) {
        const int row = (from + step) % count();
        if (item(row)->text().startsWith(search, Qt::CaseInsensitive)) {
            SetCurrent(row);
            return;
        }
    }
}

int ListBoxControl::AddString(const CString& text)
{
    int index = count();
    if (m_sorted) {
        // After every line that does not sort after it, so that equal lines keep their order.
        index = 0;
        while (index < count() && CompareLines(Text(index), text) <= 0)
            ++index;
    }
    auto* line = new QListWidgetItem(cp932::ToUnicode(text));
    line->setData(Qt::UserRole, QByteArray(text.GetString(), text.GetLength()));
    insertItem(index, line);
    return index;
}

CString ListBoxControl::Text(int index) const
{
    const QByteArray bytes = item(index)->data(Qt::UserRole).toByteArray();
    return CString(bytes.constData(), int(bytes.size()));
}

void ListBoxControl::SetCurrent(int index)
{
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
    }
}

bool ListBoxControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const QScopedValueRollback quiet(m_quiet, true);
    const int index = int(wParam);
    const bool valid = index >= 0 && index < count();
    switch (message) {
    case LB_ADDSTRING:
        *result = AddString(CString(reinterpret_cast<const char*>(lParam)));
        return true;
    case LB_DELETESTRING:
        if (valid)
            delete takeItem(index);
        *result = valid ? count() : LB_ERR;
        return true;
    case LB_RESETCONTENT:
        clear();
        *result = 0;
        return true;
    case LB_GETCOUNT:
        *result = count();
        return true;
    case LB_SETCURSEL:
        SetCurrent(valid ? index : -1);
        *result = valid ? index : LB_ERR;
        return true;
    case LB_GETCURSEL: {
        const QList<QListWidgetItem*> selected = selectedItems();
        *result = selected.isEmpty() ? LB_ERR : row(selected.front());
        return true;
    }
    case LB_GETTEXTLEN:
        *result = valid ? Text(index).GetLength() : LB_ERR;
        return true;
    case LB_GETTEXT:
        // The caller's buffer holds the whole line and its NUL, as LB_GETTEXTLEN told it.
        *result = valid ? CopyTextToBuffer(Text(index), WPARAM(Text(index).GetLength()) + 1, lParam) : LB_ERR;
        return true;
    default:
        return false;
    }
}
