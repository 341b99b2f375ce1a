// SPDX-License-Identifier: MIT
#include "KnownFile.h"

void KnownFile::Remember(const CString& fullPath, const FileIdentity& state)
{
    m_strPath = fullPath;
    m_state = state;
}

void KnownFile::Forget()
{
    // An empty path matches nothing: ChangedSince answers false for an empty argument before
    // comparing, and any other argument differs from it.
    Remember(CString(), FileIdentity());
}

bool KnownFile::ChangedSince(const CString& fullPath) const
{
    if (!m_state.IsKnown() || fullPath.IsEmpty() || fullPath != m_strPath)
        return false;
    const FileIdentity now = FileIdentity::Of(fullPath);
    return now.IsKnown() && now != m_state;
}
