// SPDX-License-Identifier: MIT
#pragma once
// The list's row header: never shown, every row of one height, none hidden or moved. Rows that
// are all alike make a row inserted or removed anywhere the same to the header as one added or
// taken away at the end, which it learns without walking every row; Qt's own handling of a removed
// row looks at each of the others, milliseconds at a million rows.
#include <QHeaderView>

class UniformRowHeader : public QHeaderView {
public:
    explicit UniformRowHeader(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

private:
    // Brings the number of sections to the model's number of rows.
    void FollowRowCount();

    QMetaObject::Connection m_inserted;
    QMetaObject::Connection m_removed;
};
