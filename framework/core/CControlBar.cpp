// SPDX-License-Identifier: MIT
#include "CControlBar.h"

#include "CFrameWnd.h"

// Ties a bar to its frame; it fails unless the parent is a frame with a window and the bar has no
// window yet.
BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle)
{
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!m_pDockSite || !m_pDockSite->GetSafeHwnd() || m_hWnd)
        return FALSE;
    m_dwStyle = dwStyle & ~(WS_CHILD | WS_VISIBLE);
    return TRUE;
}
