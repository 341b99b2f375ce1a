// SPDX-License-Identifier: MIT
#pragma once
// The window of a list box with single selection: lines of code page 932 text, kept in the order
// they were added or sorted (LBS_SORT). With LBS_NOTIFY it tells its parent when the person changes
// the selection (LBN_SELCHANGE) or double-clicks a line (LBN_DBLCLK); what the program does to the
// selection is not told. Every arrow, Home, End and Page key selects the line the caret lands on,
// also when the caret stays where it is, and a typed letter selects the next line starting with it.
#include "WindowProcedure.h"

#include <QListWidget>

class ListBoxControl : public QListWidget, public WindowProcedure {
    Q_OBJECT
public:
    ListBoxControl(QWidget* parent, DWORD style);
    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int AddString(const CString& text);
    CString Text(int index) const;
    void SetCurrent(int index);

    bool m_sorted;
    // Set while the program changes the lines or the selection.
    bool m_quiet = false;
};
