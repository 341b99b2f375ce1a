#pragma once
// A view whose window is a control of the framework's: the control paints itself, and whatever the
// view's message map leaves alone goes to the control.
#include "CView.h"

#include <QPointer>

class ControlWindow;

class CCtrlView : public CView {
public:
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;

protected:
    CString m_strClass;
    DWORD m_dwDefaultStyle;

    QWidget* CreateWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    // The control's own processing, then the common one.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    // The control this view made, found once rather than on every message it passes on.
    QPointer<QWidget> m_controlWidget;
    ControlWindow* m_pControl = nullptr;
};
