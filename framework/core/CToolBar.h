// SPDX-License-Identifier: MIT
#pragma once
// A toolbar: buttons with images cut from one strip, separators between groups, tooltips and
// prompts from the buttons' command strings. It docks on the frame's sides or floats with its
// window text as caption.
#include "CControlBar.h"

#include <vector>

class QAction;

class CToolBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of toolbar resource nIDResource; FALSE when there is no such resource or image.
    BOOL LoadToolBar(UINT nIDResource);

    // Items, separators included; a separator's id is 0.
    int GetCount() const { return int(m_items.size()); }
    UINT GetItemID(int nIndex) const;
    QAction* GetItemAction(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

private:
    struct Item {
        UINT id;
        QAction* action;
    };
    std::vector<Item> m_items;
};
