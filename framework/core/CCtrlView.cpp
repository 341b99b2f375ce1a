// SPDX-License-Identifier: MIT
#include "CCtrlView.h"

#include "ControlWindow.h"

// Makes a view out of a control's window: the default style is merged into the creation style
// first, then CreateWidget asks for a control of the stored class name and falls back on the plain
// view widget when it gets none.
BEGIN_MESSAGE_MAP(CCtrlView, CView)
END_MESSAGE_MAP()

CCtrlView::CCtrlView(LPCTSTR lpszClass, DWORD dwStyle) : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle)
{
}

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= m_dwDefaultStyle;
    return CView::PreCreateWindow(cs);
}

void CCtrlView::OnDraw(CDC*)
{
}

QWidget* CCtrlView::CreateWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    if (QWidget* control = AfxCreateControlWindow(m_strClass, parent, cs.style))
        return control;
    return CView::CreateWidget(parent, cs);
}
