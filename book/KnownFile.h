// SPDX-License-Identifier: MIT
#pragma once
// The file a document last read or saved, as it was then, so that a save can tell when someone else
// has changed, replaced or relinked that file since.
#include "CString.h"
#include "FileIdentity.h"

class KnownFile {
public:
    // The file under its full path, in the state read or written.
    void Remember(const CString& fullPath, const FileIdentity& state);
    void Forget();

    // Whether a save under that full path would replace the remembered file after someone else
    // changed it: false for any other path, and when nothing is there any more.
    bool ChangedSince(const CString& fullPath) const;

private:
    CString m_strPath;
    FileIdentity m_state;
};
