// SPDX-License-Identifier: MIT
#pragma once
// Shows the items of a list-view control to a Qt item view. It stores no cell text: each text is
// asked for when Qt paints the cell. The rows Qt knows of may lag behind the item array while
// appended items wait to be announced in one notification; every other change of the array is
// announced around it, as Qt's model contract asks. An item's selected and focused flags are its
// state, a role of its cells.
#include "ListViewItems.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

class ListViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString text;
        int fmt;
        int subItem;
    };
    // The item's LVIS_ flags, as an unsigned int.
    static constexpr int StateRole = Qt::UserRole;
    // The text of a cell: the row and the column's sub-item.
    using TextSource = std::function<QString(int row, int subItem)>;

    ListViewModel(const ListViewItems& items, TextSource textSource, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether items appended to the array are still unknown to the views.
    bool HasUnshownRows() const { return m_rows < m_items.Count(); }
    // Announces every appended item in one notification.
    void ShowAppendedRows();
    // Inserts the row into the views around the change that inserts it into the array, which must
    // not fail; the rows appended before must be announced already.
    template <typename Change>
    void InsertRow(int row, Change change)
    {
        beginInsertRows(QModelIndex(), row, row);
        change();
        ++m_rows;
        endInsertRows();
    }
    // Removes the row from the views around the change that removes it from the array.
    template <typename Change>
    void RemoveRow(int row, Change change)
    {
        beginRemoveRows(QModelIndex(), row, row);
        change();
        --m_rows;
        endRemoveRows();
    }
    // Any change of the whole array (sorting, clearing), announced as one reset.
    template <typename Change>
    void Reset(Change change)
    {
        beginResetModel();
        change();
        m_rows = m_items.Count();
        endResetModel();
    }

    // The states of the rows from first to last have changed.
    void StatesChanged(int first, int last);

    int ColumnCount() const { return int(m_columns.size()); }
    const Column& ColumnAt(int column) const { return m_columns[std::size_t(column)]; }
    void InsertColumn(int column, Column description);

private:
    const ListViewItems& m_items;
    TextSource m_textSource;
    std::vector<Column> m_columns;
    int m_rows = 0;
};
