// SPDX-License-Identifier: MIT
#include "CActionCmdUI.h"

#include <QAction>

namespace {
// Carries the state set during a command update over to a QAction, and keeps a command id on the
// action as a dynamic property, read back as 0 when none was set.
const char* const kCommandIdProperty = "kolvarCommandId";
}

void CActionCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    m_pAction->setEnabled(bOn != FALSE);
}

void CActionCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    // Qt ignores setChecked on an action that is not checkable, so this must come first.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
}

UINT AfxActionCommandId(const QAction* action)
{
    return action ? action->property(kCommandIdProperty).toUInt() : 0;
}

void AfxSetActionCommandId(QAction* action, UINT nID)
{
    action->setProperty(kCommandIdProperty, nID);
}
