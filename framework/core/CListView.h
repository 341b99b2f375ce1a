// SPDX-License-Identifier: MIT
#pragma once
// A view whose window is a list-view control.
#include "CCtrlView.h"
#include "CListCtrl.h"

class CListView : public CCtrlView {
public:
    CListView();

    // The control of this view's own window: its calls pass through the view's message map.
    CListCtrl& GetListCtrl() const { return m_listCtrl; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    mutable CListCtrl m_listCtrl;
};
