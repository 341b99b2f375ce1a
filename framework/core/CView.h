// SPDX-License-Identifier: MIT
#pragma once
// A view: the client window of a frame that shows one document.
#include "CWnd.h"
#include "RuntimeClass.h"

class CDocument;
class CDC;

class CView : public CWnd {
public:
    // A view that goes leaves its document's view list.
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }

    // After every New and Open, once the document is attached.
    virtual void OnInitialUpdate() {}
    virtual void OnDraw(CDC* pDC) = 0;

    // Commands go to the view's own map first, then to its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Creates the view's window inside the parent widget; FALSE when PreCreateWindow refuses.
    virtual BOOL Create(QWidget* parent, const CREATESTRUCT& cs);

protected:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    // Views are owned by their window: they go when it goes.
    void PostNcDestroy() override { delete this; }
    // Makes the widget of a new window; the default makes a plain one.
    virtual QWidget* CreateWidget(QWidget* parent, const CREATESTRUCT& cs);

    DECLARE_MESSAGE_MAP()
};
