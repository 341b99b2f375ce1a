// SPDX-License-Identifier: MIT
#include "ListViewModel.h"

#include <algorithm>

namespace {
// Only the two low bits of fmt choose the side, so other bits set in it change nothing; a value
// there that is neither right nor center falls to left.
Qt::Alignment AlignmentOf(int fmt)
{
    switch (fmt & 0x3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
} // namespace

// m_rows is the number of rows the views have been told of. It may lag behind m_items.Count()
// until ShowAppendedRows() runs, so the other methods go by m_rows.
ListViewModel::ListViewModel(const ListViewItems& items, TextSource textSource, QObject* parent)
    : QAbstractTableModel(parent), m_items(items), m_textSource(std::move(textSource))
{
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows;
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    // A row that m_items already holds but that has not been announced gets an empty value too.
    if (!index.isValid() || index.row() >= m_rows || index.column() >= ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The text is looked up by the column's subItem, which need not equal its position.
        return m_textSource(index.row(), ColumnAt(index.column()).subItem);
    case Qt::TextAlignmentRole:
        return int(AlignmentOf(ColumnAt(index.column()).fmt));
    case StateRole:
        return m_items.State(index.row());
    default:
        return {};
    }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ColumnAt(section).text;
    case Qt::TextAlignmentRole:
        return int(AlignmentOf(ColumnAt(section).fmt));
    default:
        return {};
    }
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListViewModel::ShowAppendedRows()
{
    if (!HasUnshownRows())
        return;
    // The views must hear of the new rows before m_rows changes: with 5 shown of 8, rows 5 to 7
    // are announced.
    beginInsertRows(QModelIndex(), m_rows, m_items.Count() - 1);
    m_rows = m_items.Count();
    endInsertRows();
}

void ListViewModel::StatesChanged(int first, int last)
{
    // Rows not yet shown are cut off: with 5 shown, 3 to 9 becomes 3 to 4, and 6 to 9 emits
    // nothing.
    last = std::min(last, m_rows - 1);
    if (first > last || ColumnCount() == 0)
        return;
    emit dataChanged(index(first, 0), index(last, ColumnCount() - 1), {StateRole});
}

void ListViewModel::InsertColumn(int column, Column description)
{
    // Room first, so that running out of memory leaves the views untold.
    m_columns.reserve(m_columns.size() + 1);
    // column may run from 0 to the present count, which appends.
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(m_columns.begin() + column, std::move(description));
    endInsertColumns();
}
