// SPDX-License-Identifier: MIT
#pragma once
// One state of a file on disk: which file a name led to (device and inode, and the path its links
// resolve to) and what it held then (size, modification and change times). Two states of one name
// differ when the file was replaced, relinked or written in between.
#include "CString.h"

#include <sys/stat.h>

#include <string>

class FileIdentity {
public:
    // Knows no file.
    FileIdentity() = default;
    // The file the name leads to now, whose status was taken already; a relative name is looked up
    // in the current directory.
    FileIdentity(const std::string& nativeName, const struct stat& status);
    // The file the name leads to now; knows no file when there is none.
    static FileIdentity Of(const CString& name);

    bool IsKnown() const { return m_known; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

private:
    bool m_known = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    long long m_modified = 0;
    long long m_changed = 0;
    std::string m_resolvedPath;
};
