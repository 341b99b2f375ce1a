// SPDX-License-Identifier: MIT
#include "ListViewNavigation.h"

#include <algorithm>

// Turns focus moves, the space key and mouse presses into changes of selection, focus and anchor,
// all of which are kept in m_items. The entry methods read the modifiers and hand over to
// SelectAlone, SelectRun or Focus. The anchor is the fixed end of a Shift run: SelectAlone and the
// Ctrl toggles place it, while SelectRun leaves a valid one alone, so that later runs start from
// the same row. With m_single set, the modifiers count for nothing and one row at most is selected
// by each action.
void ListViewNavigation::MoveFocus(int target, Qt::KeyboardModifiers modifiers)
{
    if (!m_items.IsValid(target))
        return;
    // Shift is tested before Ctrl, so both together select a run here; Ctrl alone moves the focus
    // and leaves the selection.
    if (m_single || !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        SelectAlone(target);
    else if (modifiers & Qt::ShiftModifier)
        SelectRun(target, false);
    else
        Focus(target);
}

void ListViewNavigation::Space(Qt::KeyboardModifiers modifiers)
{
    const int focused = m_items.Focused();
    if (focused < 0)
        return;
    if (!m_single && (modifiers & Qt::ControlModifier)) {
        const bool selected = !m_items.IsSelected(focused);
        m_items.SetState(focused, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
        // Only a row that becomes selected turns into the anchor; deselecting leaves the anchor
        // where it was.
        if (selected)
            m_items.SetAnchor(focused);
    } else if (!m_single && (modifiers & Qt::ShiftModifier)) {
        SelectRun(focused, false);
    } else {
        SelectAlone(focused);
    }
}

void ListViewNavigation::Press(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const bool shift = !m_single && (modifiers & Qt::ShiftModifier);
    const bool ctrl = !m_single && (modifiers & Qt::ControlModifier);
    if (!m_items.IsValid(row)) {
        // Below the items a plain press lets go of the selection; the focus stays where it was.
        if (!shift && !ctrl)
            m_items.SetStateOfAll(0, LVIS_SELECTED);
        return;
    }
    if (button == Qt::RightButton) {
        // The menu is for the selection: a press outside it makes the row the selection.
        if (m_items.IsSelected(row)) {
            // The other selected rows stay selected, so the menu can act on them all.
            Focus(row);
            m_items.SetAnchor(row);
        } else {
            SelectAlone(row);
        }
        return;
    }
    if (shift) {
        // With Ctrl held too, the run is added to the selection instead of replacing it.
        SelectRun(row, ctrl);
    } else if (ctrl) {
        m_items.SetState(row, m_items.IsSelected(row) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        Focus(row);
        m_items.SetAnchor(row);
    } else {
        SelectAlone(row);
    }
}

void ListViewNavigation::Focus(int index)
{
    m_items.SetState(index, LVIS_FOCUSED, LVIS_FOCUSED);
}

void ListViewNavigation::SelectAlone(int index)
{
    m_items.SelectOnly(index, index);
    Focus(index);
    m_items.SetAnchor(index);
}

void ListViewNavigation::SelectRun(int target, bool keepOthers)
{
    // Without a valid anchor the run starts at the focused row, or failing that at the target
    // itself.
    if (!m_items.IsValid(m_items.Anchor()))
        m_items.SetAnchor(m_items.IsValid(m_items.Focused()) ? m_items.Focused() : target);
    const int anchor = m_items.Anchor();
    if (keepOthers) {
        // The target may lie on either side: anchor 7 and target 4 select rows 4 to 7.
        for (int i = std::min(anchor, target); i <= std::max(anchor, target); ++i)
            m_items.SetState(i, LVIS_SELECTED, LVIS_SELECTED);
    } else {
        m_items.SelectOnly(anchor, target);
    }
    Focus(target);
}
