// SPDX-License-Identifier: MIT
#pragma once
// Tells Qt's selection model what the items' flags say, so that the table's accessibility interface
// reports the selected rows and the focused cell to a screen reader, and Qt's view raises its focus
// event when the focus item changes. It goes one way only: the flags stay the one record, and nothing
// Qt's selection model holds is ever read back.
#include "ListViewItems.h"

class QAbstractItemView;

class ListSelectionMirror {
public:
    ListSelectionMirror(const ListViewItems& items, QAbstractItemView* view);

    // The rows from first to last as their flags are now, and the focus item as the current one.
    void Show(int first, int last);

private:
    const ListViewItems& m_items;
    QAbstractItemView* m_view;
};
