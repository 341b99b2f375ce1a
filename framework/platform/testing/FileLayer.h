// SPDX-License-Identifier: MIT
#pragma once
// The operating-system calls through which every file is read and written. Tests replace the layer
// to make a chosen call fail (a full disk on the third write, a failed sync or rename), which a
// permission change cannot do when the tests run as root.
#include <sys/stat.h>
#include <sys/types.h>

class FileLayer {
public:
    virtual ~FileLayer() = default;

    // Each call behaves like the POSIX call of the same name: -1 and errno on failure.
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t count);
    virtual ssize_t Write(int fd, const void* buffer, size_t count);
    virtual int Fsync(int fd);
    // sync_file_range() with SYNC_FILE_RANGE_WRITE: starts writing the range to the disk, waits for
    // nothing.
    virtual int StartWriteBack(int fd, off_t offset, off_t count);
    virtual int Close(int fd);
    virtual int Fstat(int fd, struct stat* status);
    virtual int Stat(const char* path, struct stat* status);
    virtual int Lstat(const char* path, struct stat* status);
    virtual int Access(const char* path, int mode);
    virtual ssize_t Readlink(const char* path, char* buffer, size_t size);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Linkat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath, int flags);
    virtual int Rename(const char* oldPath, const char* newPath);
    virtual int Unlink(const char* path);
    virtual int Flock(int fd, int operation);
    // dup(), the new descriptor closed on exec.
    virtual int Dup(int fd);
};

// The layer in use: the real system calls unless a test has put another in place.
FileLayer& AfxFileLayer();

// Puts a layer in place (null restores the real one) and returns the one it replaces.
FileLayer* AfxSetFileLayer(FileLayer* layer);

// A write past the file-size limit raises SIGXFSZ, which would end the program and take the unsaved
// edits with it: from the first call on, the signal is ignored and such a write fails with EFBIG.
void AfxFailWritesPastTheSizeLimit();

// 0 when the file of that status may be written, else why not (an errno value). A file nobody may
// write counts as read-only even for a privileged process, which access() lets write anything.
int AfxWriteDenied(const char* path, const struct stat& status);
