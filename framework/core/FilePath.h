// SPDX-License-Identifier: MIT
#pragma once
// File names as the program sees them (code page 932) and as the file system sees them.
#include "CException.h"
#include "CString.h"

#include <QString>

// The full path of a name: a relative name is taken against the current directory; "." and ".."
// are resolved, symbolic links are not. FALSE, with why in error, when there is none that stands for
// the same file: the current folder was deleted or its path is too long, or a name has no code page
// 932 form. No other path, such as one under the root, is ever given in its place.
BOOL AfxFullPath(const CString& name, CString& out, CFileException* error = nullptr);

// The file name part of a path (after the last '/').
CString AfxFileNamePart(const CString& path);

// Whether two names stand for the same existing file: their canonical full paths, links resolved,
// are equal byte for byte (names differing in letter case are different files here). An empty name,
// or one that does not exist, matches nothing.
bool AfxIsSameFile(const CString& a, const CString& b);

// A name from the window system (a command line, a drop, a file dialog) as program text. When code
// page 932 cannot hold it exactly, says so in a message naming it and returns FALSE: no other file is
// ever opened or written in its place.
BOOL AfxAcceptFileName(const QString& name, CString& out);
