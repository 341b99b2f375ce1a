// SPDX-License-Identifier: MIT
#pragma once
// A view whose window is a control of the framework's: the control paints itself, and whatever the
// view's message map leaves alone goes to the control.
#include "CView.h"

class CCtrlView : public CView {
public:
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;

protected:
    CString m_strClass;
    DWORD m_dwDefaultStyle;

    QWidget* CreateWidget(QWidget* parent, const CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()
};
