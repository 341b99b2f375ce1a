// SPDX-License-Identifier: MIT
#pragma once
// Command update for one menu item or toolbar button: the Qt action that stands for it.
#include "CCmdTarget.h"

class QAction;

class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(QAction* action, UINT nID) : CCmdUI(nID), m_pAction(action) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;

private:
    QAction* m_pAction;
};

// The command id an action carries, or 0 for one that carries none.
UINT AfxActionCommandId(const QAction* action);
void AfxSetActionCommandId(QAction* action, UINT nID);
