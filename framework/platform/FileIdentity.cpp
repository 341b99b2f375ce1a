// SPDX-License-Identifier: MIT
#include "FileIdentity.h"

#include "CFile.h"
#include "FileLayer.h"

#include <cstdlib>
#include <memory>

namespace {
// Builds a file's identity from its status and the path realpath finds for its name, through one
// constructor shared by Of, which takes the status by name, and CFile::Open, which has it from the
// open descriptor.
long long Nanoseconds(const struct timespec& time)
{
    return (long long)time.tv_sec * 1000000000LL + time.tv_nsec;
}

std::string ResolvedPath(const std::string& nativeName)
{
    // Given a null buffer, realpath allocates the result with malloc, hence free as the deleter;
    // when it fails the path is empty.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(nativeName.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}
} // namespace

FileIdentity::FileIdentity(const std::string& nativeName, const struct stat& status)
    : m_known(true), m_device(status.st_dev), m_inode(status.st_ino), m_size(status.st_size),
      m_modified(Nanoseconds(status.st_mtim)), m_changed(Nanoseconds(status.st_ctim)),
      m_resolvedPath(ResolvedPath(nativeName))
{
}

FileIdentity FileIdentity::Of(const CString& name)
{
    std::string native;
    struct stat status;
    // NativeName has to run first, since it fills native for Stat.
    if (!CFile::NativeName(name, native) || AfxFileLayer().Stat(native.c_str(), &status) != 0)
        return {};
    return FileIdentity(native, status);
}
