// SPDX-License-Identifier: MIT
#include "ListSelectionMirror.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

// Carries the selection and the focus of the items over into Qt's selection model, never the other
// way. A call clips the given rows to those the model has, cuts them into runs of equal state and
// applies the runs; the current index is brought into step last, whatever the range.
ListSelectionMirror::ListSelectionMirror(const ListViewItems& items, QAbstractItemView* view)
    : m_items(items), m_view(view)
{
}

void ListSelectionMirror::Show(int first, int last)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    const QAbstractItemModel* model = m_view->model();
    if (!selection || !model)
        return;
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    if (columns == 0)
        return;
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    // Whole runs of rows, so that a million selected items are one range, not a million.
    QItemSelection selected;
    QItemSelection deselected;
    for (int row = first; row <= last;) {
        const bool on = m_items.IsSelected(row);
        int end = row;
        // With rows 0 to 5 all selected but row 3, the runs are 0 to 2, 3, and 4 to 5.
        while (end < last && m_items.IsSelected(end + 1) == on)
            ++end;
        (on ? selected : deselected).append(QItemSelectionRange(model->index(row, 0), model->index(end, columns - 1)));
        row = end + 1;
    }
    if (!deselected.isEmpty())
        selection->select(deselected, QItemSelectionModel::Deselect);
    if (!selected.isEmpty())
        selection->select(selected, QItemSelectionModel::Select);
    const int focused = m_items.Focused();
    // A focused item whose row the model has not announced yet leaves no index current.
    const QModelIndex current = focused >= 0 && focused < rows ? model->index(focused, 0) : QModelIndex();
    if (current != selection->currentIndex())
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}
