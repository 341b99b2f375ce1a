// SPDX-License-Identifier: MIT
#include "UniformRowHeader.h"

// Keeps a hidden vertical header of fixed sections in step with the model's row count, replacing
// Qt's per-row handling of inserts and removals. setModel() lets the base class connect its slots,
// cuts those for rows and connects FollowRowCount() instead, which compares the two counts and
// adjusts the sections at the end.
UniformRowHeader::UniformRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsMovable(false);
    hide();
}

void UniformRowHeader::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    disconnect(m_inserted);
    disconnect(m_removed);
    QHeaderView::setModel(model);
    if (!model)
        return;
    // Where Qt's slots go by other names, they stay connected and find the count right already.
    disconnect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(sectionsInserted(QModelIndex, int, int)));
    disconnect(model, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
               SLOT(sectionsAboutToBeRemoved(QModelIndex, int, int)));
    disconnect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(_q_sectionsRemoved(QModelIndex, int, int)));
    m_inserted = connect(model, &QAbstractItemModel::rowsInserted, this, [this] { FollowRowCount(); });
    m_removed = connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { FollowRowCount(); });
}

void UniformRowHeader::FollowRowCount()
{
    const int rows = model()->rowCount(rootIndex());
    const int sections = count();
    if (rows == sections)
        return;
    // With no rows left, rows - 1 would be -1, so the header is set up afresh.
    if (rows == 0)
        initializeSections();
    else if (rows > sections)
        initializeSections(sections, rows - 1);
    else
        initializeSections(rows - 1, rows - 1);
}
