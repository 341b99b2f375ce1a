// SPDX-License-Identifier: MIT
#include "CMainFrame.h"

#include "CWinApp.h"
#include "ProfileKeys.h"
#include "SystemMetrics.h"
#include "resource.h"

#include <algorithm>

namespace {
// "ﾂｰﾙﾊﾞｰ", six half-width katakana in code page 932: the caption of the floating toolbar.
const char* const kToolBarCaption = "\xC2\xB0\xD9\xCA\xDE\xB0";

const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_KANA,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};
} // namespace

IMPLEMENT_DYNCREATE(CMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    CWinApp* app = AfxGetApp();
    cs.x = int(app->GetProfileInt(ProfileKeys::kLeftPosition, cs.x));
    cs.y = int(app->GetProfileInt(ProfileKeys::kTopPosition, cs.y));
    // A window larger than all screens together shows nothing more and can exhaust the memory: the
    // stored size is limited to them, while the stored position is used as it stands.
    cs.cx = std::min(int(app->GetProfileInt(ProfileKeys::kWindowWidth, cs.cx)), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    cs.cy = std::min(int(app->GetProfileInt(ProfileKeys::kWindowHeight, cs.cy)), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
        return -1;
    if (!m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(indicators, int(std::size(indicators))))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    m_wndToolBar.SetWindowText(kToolBarCaption);
    LoadBarState(ProfileKeys::kBarState);
    return 0;
}

void CMainFrame::OnClose()
{
    SaveWindowState();
    CFrameWnd::OnClose();
}

BOOL CMainFrame::OnQueryEndSession()
{
    // The session may end without a close: what a close stores is stored now.
    SaveWindowState();
    return CFrameWnd::OnQueryEndSession();
}

void CMainFrame::SaveWindowState()
{
    CRect rect;
    GetWindowRect(&rect);
    CWinApp* app = AfxGetApp();
    app->WriteProfileInt(ProfileKeys::kLeftPosition, rect.left);
    app->WriteProfileInt(ProfileKeys::kTopPosition, rect.top);
    app->WriteProfileInt(ProfileKeys::kWindowWidth, rect.right - rect.left);
    app->WriteProfileInt(ProfileKeys::kWindowHeight, rect.bottom - rect.top);
    SaveBarState(ProfileKeys::kBarState);
}
