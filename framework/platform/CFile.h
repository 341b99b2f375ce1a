// SPDX-License-Identifier: MIT
#pragma once
// A file as raw bytes. Opened for reading it reads the file as it is; opened for writing it prepares a
// replacement that takes the old file's place only when Close succeeds, so that a failed or
// interrupted save leaves the old file as it was.
#include "CException.h"
#include "CString.h"
#include "FileIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

class AtomicFileWriter;

struct CFileStatus {
    std::uint64_t m_size = 0;
    BYTE m_attribute = 0; // CFile::Attribute flags
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        // With modeWrite: the file is created, or replaced as a whole when it exists.
        modeCreate = 0x1000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        directory = 0x10,
    };

    CFile();
    // A file still open is closed; a replacement not yet closed is discarded.
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeRead, or modeCreate | modeWrite. On failure fills error (when given) and returns FALSE.
    // Only a regular file can be opened for reading, or replaced by writing: not a directory, a fifo or
    // a device, also through a link. Neither can a name whose code page 932 bytes do not stand for one
    // file name exactly.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);

    // The number of bytes read, 0 at the end of the file; raises CFileException on a read error. The
    // file ends at the size it had when it was opened, so that a file that grows while it is read, or
    // never ends, is read no further. A file that reported size 0 but yields data (as some system
    // files do) is read up to kUnsizedReadLimit bytes and refused beyond them.
    UINT Read(void* buffer, UINT count);
    static constexpr std::uint64_t kUnsizedReadLimit = std::uint64_t(1) << 30;
    // Writes every byte or raises CFileException.
    void Write(const void* buffer, UINT count);
    // For a file being written: syncs it and puts it in place of the old one, raising CFileException
    // when that fails (the old file then stays as it was).
    void Close();
    // Closes without raising; a file being written is discarded.
    void Abort();

    // The name the file was opened under.
    const CString& GetFilePath() const { return m_strFileName; }
    // For a file opened for reading: the file as it was when it was opened.
    const FileIdentity& GetIdentity() const { return m_identity; }

    // TRUE when a file or a directory of that name exists; a relative name is looked up in the
    // current directory. A symbolic link reports what it names.
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);

    // The current folder as program text: 0, or why it has none that can be used (an errno value):
    // ENOENT when it was deleted (folder then holds the name it had, where the system still tells it),
    // ENAMETOOLONG when its path is longer than a path may be, EILSEQ when it has no code page 932 form.
    static int GetCurrentFolder(CString& folder);

    // The file system's name (UTF-8) for a program file name; false when its code page 932 bytes do
    // not stand for a name exactly.
    static bool NativeName(const CString& name, std::string& out);

private:
    // One read of at most count bytes, retried when a signal interrupts it.
    UINT ReadSome(void* buffer, UINT count);

    int m_fd = -1;
    std::unique_ptr<AtomicFileWriter> m_writer;
    CString m_strFileName;
    FileIdentity m_identity;
    // For reading: the size the file had when it was opened, and how much of it was read.
    std::uint64_t m_sizeAtOpen = 0;
    std::uint64_t m_bytesRead = 0;
};
