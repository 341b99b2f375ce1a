#pragma once
// The window of the list-view control ("SysListView32") in report style: a Qt table view over the
// control's own item array. The array is the truth; the view is brought up to it in batches, so
// that a burst of appended items or selection changes costs Qt one notification. Items keep no text:
// every cell's text is asked for (LVN_GETDISPINFO) when the cell is painted. An exception that
// leaves the handler of a key, a click or a menu request is reported where the event arrived.
#include "ControlWindow.h"
#include "ListViewItems.h"

#include <QTableView>

class ListCellDelegate;
class ListViewModel;

class ListViewControl : public QTableView, public ControlWindow {
    Q_OBJECT
public:
    ListViewControl(QWidget* parent, DWORD style);

    bool ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // Shows the items appended so far and the selection and focus the program has set.
    void Flush();

    void keyboardSearch(const QString& search) override;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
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
    void PassContextMenuOn(WPARAM wParam, LPARAM lParam);

    // Sends a notification, reflected to the window's own object; its result.
    LRESULT Notify(NMHDR& header, int code);
    QString CellText(int row, int subItem);
    int RowHeight() const;

    void ScheduleFlush();
    void ShowSelection();
    void ShowFocus();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnCurrentChanged(const QModelIndex& current);
    void OnHeaderClicked(int section);

    ListViewItems m_items;
    ListViewModel* m_model;
    ListCellDelegate* m_cells;
    // Set while the control itself changes the Qt view, whose signals must not feed back.
    bool m_updatingView = false;
    bool m_selectionStale = false;
    bool m_focusStale = false;
    bool m_flushScheduled = false;
};
