// SPDX-License-Identifier: MIT
#include "CListView.h"

// Hands the view itself to its list control as the window.
BEGIN_MESSAGE_MAP(CListView, CCtrlView)
END_MESSAGE_MAP()

CListView::CListView() : CCtrlView(WC_LISTVIEW, WS_CHILD | WS_VISIBLE | WS_BORDER), m_listCtrl(this)
{
}
