// SPDX-License-Identifier: MIT
#pragma once
// Replaces a file as a whole or not at all. The new contents go to a temporary file in the target's
// directory (an unnamed one where the file system offers it, so that a crash leaves nothing behind
// but in the moment between naming it and the rename); only once every write and the sync have
// succeeded is it renamed over the target. Until then the old
// file stays byte for byte as it was.
#include <sys/stat.h>

#include <cstddef>
#include <string>

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    // An unfinished replacement is discarded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Prepares the replacement of the file at path (native bytes). A symbolic link is followed to the
    // file it names, so the link stays a link. Temporaries that an earlier, killed save of the same
    // file left behind are removed. An existing file's permissions, and its owner and
    // group where the process may set them, carry over to the new file. Returns 0 or an errno value.
    int Begin(const std::string& path);
    // Writes all of the bytes or reports why not: 0 or an errno value.
    int Write(const void* data, std::size_t size);
    // Syncs the new contents and renames them over the target: 0 or an errno value. Either way the
    // writer is finished and no temporary file remains.
    int Commit();
    // Drops the new contents; the target is not touched.
    void Discard();

    bool IsOpen() const { return m_fd >= 0; }

private:
    int OpenNamedTemporary();
    int LinkUnnamedTemporary();
    int KeepOwnerAndMode(const struct stat& old);
    void StartWriteBack();
    void RemoveTemporary();
    void SyncDirectory();
    std::string TemporaryName() const;

    int m_fd = -1;
    // The bytes written so far, and how many of them the disk has been asked to take already.
    std::size_t m_written = 0;
    std::size_t m_writeBackStart = 0;
    std::string m_target;
    std::string m_directory;
    // The temporary's name once it has one: from the start where unnamed files are not supported,
    // otherwise from the link made just before the rename.
    std::string m_tempName;
};
