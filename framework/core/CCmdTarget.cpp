// SPDX-License-Identifier: MIT
#include "CCmdTarget.h"

#include "CWinApp.h"
#include "MessageMapCache.h"

#include <QApplication>
#include <QCursor>

// Ends the chain of message maps with an empty table, runs or probes the command handlers found
// through the maps, and settles by the same routing whether a user-interface element is enabled.
// The wait cursor lies on Qt's stack of override cursors, so each Begin needs its own End;
// CWaitCursor pairs them by its lifetime.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    return MessageMapCache::Instance().Find(GetMessageMap(), nMessage, nCode, nID);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!entry)
        return FALSE;
    // A probe stops here: it reports the target and leaves the handler uncalled.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    entry->pfn(this, 0, 0, pExtra);
    return TRUE;
}

void CCmdTarget::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CCmdTarget::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn != FALSE;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    m_bCheckChanged = true;
}

void CCmdUI::DoUpdate(CCmdTarget* target)
{
    // Cleared so that an Enable from an earlier update does not count. A handler that only sets
    // the check leaves it false, and the probe below then decides the enabled state.
    m_bEnableChanged = false;
    if (target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr) && m_bEnableChanged)
        return;
    AFX_CMDHANDLERINFO info;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info));
}

namespace {
// The wait cursor is the application's. A document or view at work without one, as in their own
// tests, still shows it, through a command target standing in.
CCmdTarget& WaitCursorOwner()
{
    if (CWinApp* app = AfxGetApp())
        return *app;
    static CCmdTarget standIn;
    return standIn;
}
} // namespace

CWaitCursor::CWaitCursor() : m_owner(WaitCursorOwner())
{
    m_owner.BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    m_owner.EndWaitCursor();
}
