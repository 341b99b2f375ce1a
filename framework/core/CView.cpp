// SPDX-License-Identifier: MIT
#include "CView.h"

#include "CDocument.h"

#include <QWidget>

// Links a view to its document: commands the view leaves unhandled go on to the document, and a
// destroyed view is removed from it.
BEGIN_MESSAGE_MAP(CView, CWnd)
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

QWidget* CView::CreateWidget(QWidget* parent, const CREATESTRUCT&)
{
    return new QWidget(parent);
}

BOOL CView::Create(QWidget* parent, const CREATESTRUCT& createStruct)
{
    // A copy, so PreCreateWindow can change what CreateWidget and WM_CREATE receive without
    // touching the caller's structure.
    CREATESTRUCT cs = createStruct;
    if (!PreCreateWindow(cs))
        return FALSE;
    Attach(CreateWidget(parent, cs));
    return SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) != -1;
}
