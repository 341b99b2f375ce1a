// SPDX-License-Identifier: MIT
#pragma once
// A file layer for tests: the real system calls, except those told to fail, so that a test can make
// the k-th write find a full disk, or the sync, link, close or rename fail, even when run as root.
#include "FileLayer.h"

#include <functional>
#include <utility>
#include <vector>

class FaultyFileLayer : public FileLayer {
public:
    // Puts itself in place for its lifetime.
    FaultyFileLayer();
    ~FaultyFileLayer() override;

    // 0 means the call succeeds; otherwise the errno value it fails with.
    int writeError = 0;
    int writeFailsAt = 1; // counted from 1 over the writes of this layer
    int readError = 0;
    int readFailsAt = 1;
    int fsyncError = 0;
    int linkError = 0;
    int closeError = 0;
    int renameError = 0;
    // Asking the disk to start writing a range fails with this.
    int writeBackError = 0;
    // Opening a file for reading fails with this.
    int readOpenError = 0;
    // Makes the unnamed temporary files of O_TMPFILE unavailable, as on file systems without them.
    bool noUnnamedFiles = false;
    // Runs before every write, for looking at the directory while a save is under way.
    std::function<void()> beforeWrite;

    int writes = 0;
    int reads = 0;
    // The ranges the disk was asked to start writing, as offset and length, in the order asked.
    std::vector<std::pair<off_t, off_t>> writeBacks;

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, size_t count) override;
    ssize_t Write(int fd, const void* buffer, size_t count) override;
    int Fsync(int fd) override;
    int StartWriteBack(int fd, off_t offset, off_t count) override;
    int Close(int fd) override;
    int Linkat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath, int flags) override;
    int Rename(const char* oldPath, const char* newPath) override;

private:
    FileLayer* m_previous;
};
