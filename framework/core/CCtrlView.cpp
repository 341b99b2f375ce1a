#include "CCtrlView.h"

#include "ControlWindow.h"

#include <QWidget>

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
    if (QWidget* control = AfxCreateControlWindow(m_strClass, parent, cs.style)) {
        m_controlWidget = control;
        m_pControl = dynamic_cast<ControlWindow*>(control);
        return control;
    }
    return CView::CreateWidget(parent, cs);
}

LRESULT CCtrlView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlWindow* control = m_hWnd && m_hWnd == m_controlWidget ? m_pControl : dynamic_cast<ControlWindow*>(m_hWnd);
    if (control) {
        LRESULT result = 0;
        if (control->ControlProc(message, wParam, lParam, result))
            return result;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
