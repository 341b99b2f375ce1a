// SPDX-License-Identifier: MIT
#pragma once
// The main window: menu bar, a dockable toolbar, the status bar and the list view inside. Its
// rectangle and bar layout come from the profile when it is created and go back there when it is
// closed or the desktop session is ending.
#include "CFrameWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "RuntimeClass.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;
    ~CMainFrame() override = default;

    // The creation rectangle from the profile; each value that is missing stays as it came.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Stores the rectangle and the bar layout, then closes as the framework does.
    void OnClose();
    // Stores the rectangle and the bar layout, as a close would, when the desktop session is ending.
    BOOL OnQueryEndSession();

private:
    void SaveWindowState();

    DECLARE_MESSAGE_MAP()
};
