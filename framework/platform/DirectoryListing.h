// SPDX-License-Identifier: MIT
#pragma once
// The process's current directory and the entries the directory dialog lists, through the code page
// 932 edge. This platform has one root and no drive letters: the root is offered in the place of the
// drives, in the same bracketed form.
#include "CString.h"

#include <vector>

// The full path of the current directory; FALSE when it cannot be read or held in code page 932.
BOOL AfxGetCurrentDirectory(CString& path);
BOOL AfxSetCurrentDirectory(const char* path);

// The entry that stands for the root, as a drive entry would.
constexpr const char* kRootEntry = "[-/-]";

// Subdirectories of dir as "[name]", the parent as "[..]" (none at the root) and the root entry; no
// files, no hidden directories, and no names that code page 932 cannot hold. Unsorted.
BOOL AfxListDirectories(const CString& dir, std::vector<CString>& entries);

// The path fragment an entry stands for, relative to the directory listed: "name/", "../" or "/".
CString AfxEntryToPath(const CString& entry);
