// SPDX-License-Identifier: MIT
#pragma once
// What the keys and clicks of a report list do to its items' selection, focus and anchor, as the
// standard list does it: a move selects the new focus item alone, Shift selects the run from the
// anchor to it, Ctrl moves the focus alone. In a single-selection list every move selects alone.
#include "ListViewItems.h"

#include <Qt>

class ListViewNavigation {
public:
    ListViewNavigation(ListViewItems& items, bool singleSelection) : m_items(items), m_single(singleSelection) {}

    // A key moved the focus to target, an item of the list.
    void MoveFocus(int target, Qt::KeyboardModifiers modifiers);
    // Space: Ctrl toggles the focus item, Shift selects the run up to it, alone it is selected alone.
    void Space(Qt::KeyboardModifiers modifiers);
    // A press of the button on the row, or below the items (-1).
    void Press(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

private:
    void Focus(int index);
    void SelectAlone(int index);
    // The run from the anchor to target selected, alone or added to the selection.
    void SelectRun(int target, bool keepOthers);

    ListViewItems& m_items;
    bool m_single;
};
