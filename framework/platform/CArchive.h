// SPDX-License-Identifier: MIT
#pragma once
// Reads a file line by line or writes text to it, through a large buffer.
//
// Lines end at LF or at CR LF, and the line-end bytes are not part of the line. The last line needs no
// line end, and a file ending in a line end has no empty line after it. A NUL byte ends the line's
// text: what follows it up to the line end is dropped. Empty lines are lines of 0 bytes. A CR that is
// not followed by LF is a byte of the line like any other.
#include "CString.h"

#include <string>
#include <string_view>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode, int bufferSize = 64 * 1024);
    // Writes nothing more: an archive left by an exception must not add to the file. Call Close.
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    // The file the archive reads or writes.
    CFile* GetFile() const { return m_file; }

    // The next line without its line end; FALSE at the end of the file. Raises CFileException when
    // the file cannot be read.
    BOOL ReadString(CString& line);
    // Whether a NUL ended the text of the line ReadString delivered last.
    BOOL LastLineCutAtNul() const { return m_cutAtNul; }
    // Writes the text without its terminating NUL; raises CFileException when the file cannot take it.
    void WriteString(LPCTSTR text);
    // Writes size bytes; a block at least as large as the buffer goes to the file as it is, after what
    // the buffer holds. Raises CFileException when the file cannot take them.
    void Write(const void* data, UINT size);

    // Hands what is buffered to the file.
    void Flush();
    // Flushes a storing archive; the file stays open.
    void Close();

private:
    bool FillBuffer();
    std::string_view LineText(std::string_view bytes, bool endedWithLineFeed);

    CFile* m_file;
    bool m_loading;
    std::vector<char> m_buffer;
    // Loading: the unread bytes are m_buffer[m_pos, m_end). Storing: m_end bytes wait to be written.
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    // A line that runs over the end of the buffer is gathered here; it keeps its capacity.
    std::string m_line;
    bool m_cutAtNul = false;
};
