// SPDX-License-Identifier: MIT
#include "FaultyFileLayer.h"

#include <cerrno>
#include <fcntl.h>

namespace {
// Ends a call as a failing system call does: the code in errno and -1 as the result.
int Fail(int error)
{
    errno = error;
    return -1;
}
} // namespace

// Keeps the layer that was in place, for the destructor to put back; nested layers must end in
// reverse order.
FaultyFileLayer::FaultyFileLayer() : m_previous(AfxSetFileLayer(this))
{
}

FaultyFileLayer::~FaultyFileLayer()
{
    AfxSetFileLayer(m_previous);
}

int FaultyFileLayer::Open(const char* path, int flags, mode_t mode)
{
    // O_TMPFILE contains the O_DIRECTORY bit, so the whole mask must match or plain directory
    // opens would fail too.
    if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE)
        return Fail(EOPNOTSUPP);
    if (readOpenError && (flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY))
        return Fail(readOpenError);
    return FileLayer::Open(path, flags, mode);
}

ssize_t FaultyFileLayer::Read(int fd, void* buffer, size_t count)
{
    // Reads count only while readError is set. With readFailsAt 3, two succeed and the third and
    // later ones fail.
    if (readError && ++reads >= readFailsAt)
        return Fail(readError);
    return FileLayer::Read(fd, buffer, count);
}

ssize_t FaultyFileLayer::Write(int fd, const void* buffer, size_t count)
{
    if (beforeWrite)
        beforeWrite();
    if (writeError && ++writes >= writeFailsAt)
        return Fail(writeError);
    return FileLayer::Write(fd, buffer, count);
}

int FaultyFileLayer::Fsync(int fd)
{
    return fsyncError ? Fail(fsyncError) : FileLayer::Fsync(fd);
}

int FaultyFileLayer::StartWriteBack(int fd, off_t offset, off_t count)
{
    // Recorded even when the request is then made to fail.
    writeBacks.emplace_back(offset, count);
    return writeBackError ? Fail(writeBackError) : FileLayer::StartWriteBack(fd, offset, count);
}

int FaultyFileLayer::Close(int fd)
{
    // Really closes first, so a simulated failure leaks no descriptor.
    const int result = FileLayer::Close(fd);
    return closeError ? Fail(closeError) : result;
}

int FaultyFileLayer::Linkat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath, int flags)
{
    return linkError ? Fail(linkError) : FileLayer::Linkat(oldDirFd, oldPath, newDirFd, newPath, flags);
}

int FaultyFileLayer::Rename(const char* oldPath, const char* newPath)
{
    return renameError ? Fail(renameError) : FileLayer::Rename(oldPath, newPath);
}
