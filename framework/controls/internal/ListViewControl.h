// SPDX-License-Identifier: MIT
#pragma once
// The window of the list-view control ("SysListView32") in report style: a Qt table view over the
// control's own item array. The array is the truth, the selection and focus included: Qt's own
// selection and current item stay empty, the keys and clicks act on the items' flags as the standard
// list does, and the cells paint the flags; Qt's selection model only hears of them, for the screen
// reader. The view is brought up to the array in batches, so that
// a burst of appended items or selection changes costs Qt one notification. Items keep no text:
// every cell's text is asked for (LVN_GETDISPINFO) when the cell is painted or typed for. An
// exception that leaves the handler of a key, a click or a menu request is reported where the event
// arrived.
#include "ListSelectionMirror.h"
#include "ListTypeAhead.h"
#include "ListViewItems.h"
#include "ListViewNavigation.h"
#include "WindowProcedure.h"

#include <QTableView>

#include <functional>
#include <span>
#include <string_view>

class ListCellDelegate;
class ListViewModel;

class ListViewControl : public QTableView, public WindowProcedure {
    Q_OBJECT
public:
    ListViewControl(QWidget* parent, DWORD style);

    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) override;

    // Shows the items appended so far and the states changed since the last time.
    void Flush();

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    LRESULT InsertItem(const LVITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* item) const;
    int GetItemDataRange(int first, LVITEMDATARANGE* range) const;
    BOOL SetItem(const LVITEM* item);
    BOOL SetItemState(int index, const LVITEM* item);
    BOOL EnsureVisible(int index);
    LRESULT InsertColumn(int index, const LVCOLUMN* column);
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    int GetStringWidth(const char* text) const;
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM lParamSort);
    BOOL SortItemsByKey(const LVSORTBYKEY* sort);
    // Runs sort on the items as one reset of the model, after the changes waiting for Qt.
    void Reorder(const std::function<void()>& sort);
    void PassContextMenuOn(WPARAM wParam, LPARAM lParam);

    // Sends a notification, reflected to the window's own object; its result.
    LRESULT Notify(NMHDR& header, int code);
    // The same with the window's control id, where the caller sends many.
    LRESULT Notify(NMHDR& header, int code, UINT id);
    // The cell's text as the owner gives it, into buffer of size bytes; the text.
    std::string_view CellBytes(int row, int subItem, char* buffer, int size, UINT id);
    QString CellText(int row, int subItem);
    // The first sub-item's texts of the items from first on, from the owner in one notification;
    // how many it gave, 0 when it gives none so.
    int TextRun(int first, std::span<std::string_view> texts, UINT id);
    int RowHeight() const;

    // Whether the key moves the focus as the standard list does; where to.
    bool NavigationTarget(int key, int& target) const;
    // A printable key: the next item whose name starts with what was typed.
    void TypeAhead(QKeyEvent* e);
    // The rows wholly inside the viewport, at least the top one.
    void VisibleRows(int& first, int& last) const;
    // Scrolls the row into view, up and down only.
    void ScrollToRow(int row);
    // After a key or click: the states shown again, the focus in view.
    void ShowUserChange();

    void StatesChanged(int first, int last);
    void ScheduleFlush();
    void OnHeaderClicked(int section);

    ListViewItems m_items;
    ListViewNavigation m_navigation;
    ListTypeAhead m_typeAhead;
    ListSelectionMirror m_mirror;
    ListViewModel* m_model;
    ListCellDelegate* m_cells;
    // The rows whose states changed since the view last learned of it.
    int m_changedFirst;
    int m_changedLast = -1;
    bool m_flushScheduled = false;
};
