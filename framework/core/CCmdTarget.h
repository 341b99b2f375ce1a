// SPDX-License-Identifier: MIT
#pragma once
// The root of everything that receives messages and commands.
#include "MessageMap.h"

// Filled in when a command is only probed for a handler, not run.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Looks the command up in this object's message map (and its bases'). With pHandlerInfo, only
    // tells whether a handler exists. Routing classes override it to pass the command on.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor, counted: it stays until every Begin has had its End.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for the message, code and id, searching the class's table and then its bases'.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
};

// Enables and checks the user-interface elements of one command during command update.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    UINT m_nID;
    bool m_bEnableChanged = false;
    bool m_bEnabled = true;
    bool m_bCheckChanged = false;
    int m_nCheck = 0;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);

    // Runs the update handler found by routing through target; with none, a command that has a
    // handler somewhere is enabled and one without is disabled.
    void DoUpdate(CCmdTarget* target);
};

// Shows the application's wait cursor (its BeginWaitCursor) for the lifetime of the object, and
// ends it also when an exception passes.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CCmdTarget& m_owner;
};
