#pragma once
// Shows the items of a list-view control to a Qt item view. It stores no cell text: each text is
// asked for when Qt paints the cell. The rows Qt knows of may lag behind the item array while
// appended items wait to be announced in one notification.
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
    // The array has just gained the row; everything before it is announced already.
    void RowInserted(int row);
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

    int ColumnCount() const { return int(m_columns.size()); }
    const Column& ColumnAt(int column) const { return m_columns[std::size_t(column)]; }
    void InsertColumn(int column, Column description);

private:
    const ListViewItems& m_items;
    TextSource m_textSource;
    std::vector<Column> m_columns;
    int m_rows = 0;
};
