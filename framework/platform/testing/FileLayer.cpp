// SPDX-License-Identifier: MIT
#include "FileLayer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {
// Forwards file operations to the operating system through virtual methods, so that a subclass can
// override a few calls and inherit the real behaviour for the rest. AfxFileLayer picks the
// receiver anew on each call: the layer this pointer names, or a built-in one while it is null.
// The pointer does not own its layer, so whoever installs one keeps it alive until it is replaced.
FileLayer* g_layer = nullptr;
}

int FileLayer::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileLayer::Read(int fd, void* buffer, size_t count)
{
    return ::read(fd, buffer, count);
}

ssize_t FileLayer::Write(int fd, const void* buffer, size_t count)
{
    return ::write(fd, buffer, count);
}

int FileLayer::Fsync(int fd)
{
    return ::fsync(fd);
}

int FileLayer::StartWriteBack(int fd, off_t offset, off_t count)
{
    return ::sync_file_range(fd, offset, count, SYNC_FILE_RANGE_WRITE);
}

int FileLayer::Close(int fd)
{
    return ::close(fd);
}

int FileLayer::Fstat(int fd, struct stat* status)
{
    return ::fstat(fd, status);
}

int FileLayer::Stat(const char* path, struct stat* status)
{
    return ::stat(path, status);
}

int FileLayer::Lstat(const char* path, struct stat* status)
{
    return ::lstat(path, status);
}

int FileLayer::Access(const char* path, int mode)
{
    return ::access(path, mode);
}

ssize_t FileLayer::Readlink(const char* path, char* buffer, size_t size)
{
    return ::readlink(path, buffer, size);
}

int FileLayer::Fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileLayer::Fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

int FileLayer::Linkat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath, int flags)
{
    return ::linkat(oldDirFd, oldPath, newDirFd, newPath, flags);
}

int FileLayer::Rename(const char* oldPath, const char* newPath)
{
    return std::rename(oldPath, newPath);
}

int FileLayer::Unlink(const char* path)
{
    return ::unlink(path);
}

int FileLayer::Flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

int FileLayer::Dup(int fd)
{
    // F_DUPFD_CLOEXEC sets the close-on-exec flag in the same step as the copy; 0 asks for the
    // lowest free descriptor number.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

FileLayer& AfxFileLayer()
{
    static FileLayer real;
    return g_layer ? *g_layer : real;
}

FileLayer* AfxSetFileLayer(FileLayer* layer)
{
    // Handing back the previous layer lets nested replacements be undone in reverse order.
    FileLayer* previous = g_layer;
    g_layer = layer;
    return previous;
}

void AfxFailWritesPastTheSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int AfxWriteDenied(const char* path, const struct stat& status)
{
    // 0222 covers the write bits of owner, group and others: mode 0444 ends here with EACCES,
    // while 0644 goes on to Access.
    if ((status.st_mode & 0222) == 0)
        return EACCES;
    return AfxFileLayer().Access(path, W_OK) == 0 ? 0 : errno;
}
