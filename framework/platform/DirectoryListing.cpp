// SPDX-License-Identifier: MIT
#include "DirectoryListing.h"

#include "Cp932.h"

#include <QDir>

// Carries directory names between code page 932 strings and Qt's Unicode ones, with
// AfxListDirectories wrapping each name in brackets for the list and AfxEntryToPath turning a
// chosen entry back into a path.
BOOL AfxGetCurrentDirectory(CString& path)
{
    return cp932::FromFileName(QDir::currentPath(), path) ? TRUE : FALSE;
}

BOOL AfxSetCurrentDirectory(const char* path)
{
    if (!path || !*path)
        return FALSE;
    return QDir::setCurrent(cp932::ToFileName(CString(path))) ? TRUE : FALSE;
}

BOOL AfxListDirectories(const CString& dir, std::vector<CString>& entries)
{
    // Cleared before the checks, so a failed listing leaves no old entries behind.
    entries.clear();
    const QDir directory(cp932::ToFileName(dir));
    if (!directory.exists() || !directory.isReadable())
        return FALSE;
    for (const QString& name : directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        CString bytes;
        if (cp932::FromFileName(name, bytes))
            entries.push_back("[" + bytes + "]");
    }
    if (!directory.isRoot())
        entries.push_back("[..]");
    entries.push_back(kRootEntry);
    return TRUE;
}

CString AfxEntryToPath(const CString& entry)
{
    // Tested first: the root entry is bracketed too and would otherwise become "-/-/".
    if (entry == kRootEntry)
        return "/";
    // For "[docs]", 6 characters long, Mid(1, 4) gives "docs" and the result is "docs/".
    if (entry.GetLength() >= 2 && entry.GetAt(0) == '[' && entry.GetAt(entry.GetLength() - 1) == ']')
        return entry.Mid(1, entry.GetLength() - 2) + "/";
    return entry;
}
