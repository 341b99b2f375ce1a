// SPDX-License-Identifier: MIT
#pragma once
// A status bar: a message pane that stretches, then indicator panes sized to their texts. An
// indicator shows its text while its command update enables it and is empty otherwise.
#include "CControlBar.h"

#include <vector>

class QLabel;

class CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR (0) makes the message pane, any other id an indicator whose
    // text is the string of that id. FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return int(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    // The text the pane shows now.
    CString GetPaneText(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

private:
    struct Pane {
        UINT id;
        QLabel* label;
        CString text;
    };
    friend class CStatusCmdUI;
    void ShowPane(int nIndex, bool on);
    std::vector<Pane> m_panes;
};
