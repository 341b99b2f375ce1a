// SPDX-License-Identifier: MIT
#include "CArchive.h"

#include "CFile.h"

#include <algorithm>
#include <cstring>

// Reads lines from a file, or writes bytes to it, through one buffer of at least 1024 bytes. When
// loading, m_pos to m_end is the part not yet consumed; when storing, m_end counts the bytes
// waiting to be written. Close writes out what is waiting but does not close the file.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_loading(mode == load), m_buffer(std::size_t(std::max(bufferSize, 1024)))
{
}

bool CArchive::FillBuffer()
{
    m_pos = 0;
    m_end = m_file->Read(m_buffer.data(), UINT(m_buffer.size()));
    return m_end > 0;
}

// Drops one carriage return before a line feed, then cuts at the first zero byte: "ab", zero,
// "cd", CR, LF gives "ab" and sets m_cutAtNul. A carriage return at the end of the file, with no
// line feed after it, stays.
std::string_view CArchive::LineText(std::string_view bytes, bool endedWithLineFeed)
{
    if (endedWithLineFeed && !bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    const auto nul = bytes.find('\0');
    m_cutAtNul = nul != std::string_view::npos;
    if (m_cutAtNul)
        bytes = bytes.substr(0, nul);
    return bytes;
}

BOOL CArchive::ReadString(CString& line)
{
    m_line.clear();
    bool consumed = false;
    bool ended = false;
    while (!ended) {
        if (m_pos == m_end && !FillBuffer())
            break;
        const char* begin = m_buffer.data() + m_pos;
        const std::size_t available = m_end - m_pos;
        const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t length = lineFeed ? std::size_t(lineFeed - begin) : available;
        if (lineFeed && m_line.empty()) {
            // The usual case: the whole line lies in the buffer and is taken from there.
            m_pos += length + 1;
            // Into the line's own storage: no allocation for each of a million lines.
            const std::string_view text = LineText(std::string_view(begin, length), true);
            line.SetString(text.data(), int(text.size()));
            return TRUE;
        }
        // The line crosses a refill or ends with the file, so its pieces are gathered here.
        m_line.append(begin, length);
        m_pos += length + (lineFeed ? 1 : 0);
        consumed = true;
        ended = lineFeed != nullptr;
    }
    // Only the end of the file with nothing read gives FALSE; a last line without a line feed is
    // still returned.
    if (!consumed)
        return FALSE;
    const std::string_view text = LineText(m_line, ended);
    line.SetString(text.data(), int(text.size()));
    return TRUE;
}

void CArchive::WriteString(LPCTSTR text)
{
    Write(text, UINT(std::strlen(text)));
}

void CArchive::Write(const void* data, UINT size)
{
    const auto* bytes = static_cast<const char*>(data);
    // A block at least as large as the buffer skips the copy, after the waiting bytes have gone
    // out to keep the order.
    if (size >= m_buffer.size()) {
        Flush();
        m_file->Write(bytes, size);
        return;
    }
    while (size > 0) {
        if (m_end == m_buffer.size())
            Flush();
        const std::size_t chunk = std::min(std::size_t(size), m_buffer.size() - m_end);
        std::memcpy(m_buffer.data() + m_end, bytes, chunk);
        m_end += chunk;
        bytes += chunk;
        size -= UINT(chunk);
    }
}

void CArchive::Flush()
{
    if (m_loading || m_end == 0)
        return;
    const std::size_t size = m_end;
    // Emptied before the write, so that if it throws, a later flush does not send the same bytes
    // again.
    m_end = 0;
    m_file->Write(m_buffer.data(), UINT(size));
}

void CArchive::Close()
{
    Flush();
}
