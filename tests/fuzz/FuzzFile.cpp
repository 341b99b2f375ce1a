// SPDX-License-Identifier: MIT
// Arbitrary file bytes through the archive's line reading and Parse: the lines are those of the plain
// reference splitter, whether the file hands over whole buffers or a few bytes at a time, and each
// line becomes the record the line rules give.
#include "CAccessPoint.h"
#include "CArchive.h"
#include "CFile.h"
#include "FileLayer.h"
#include "FuzzReference.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// One file held in memory, read in pieces of at most chunk bytes.
class MemoryFileLayer : public FileLayer {
public:
    std::string bytes;
    std::size_t chunk = 0;

    int Open(const char*, int, mode_t) override
    {
        m_pos = 0;
        return kFd;
    }
    int Fstat(int, struct stat* status) override
    {
        *status = {};
        status->st_mode = S_IFREG | 0644;
        status->st_size = off_t(bytes.size());
        return 0;
    }
    ssize_t Read(int fd, void* buffer, size_t count) override
    {
        if (fd != kFd)
            std::abort();
        const std::size_t n = std::min({count, chunk, bytes.size() - m_pos});
        std::memcpy(buffer, bytes.data() + m_pos, n);
        m_pos += n;
        return ssize_t(n);
    }
    int Close(int) override { return 0; }

private:
    static constexpr int kFd = 1000;
    std::size_t m_pos = 0;
};

std::vector<std::string> ReadLines(MemoryFileLayer& layer, std::size_t chunk)
{
    layer.chunk = chunk;
    CFile file;
    if (!file.Open("R4.tel", CFile::modeRead))
        std::abort();
    // The smallest buffer the archive takes, so that lines run over its end often.
    CArchive archive(&file, CArchive::load, 1024);
    std::vector<std::string> lines;
    CString line;
    while (archive.ReadString(line))
        lines.push_back(line.str());
    // The end of the file stays the end.
    if (archive.ReadString(line))
        std::abort();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFileLayer layer;
    AfxSetFileLayer(&layer);
    layer.bytes.assign(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> expected = reference::SplitLines(layer.bytes);
    if (ReadLines(layer, SIZE_MAX) != expected)
        std::abort();
    if (ReadLines(layer, 1 + size % 61) != expected)
        std::abort();

    for (const std::string& line : expected) {
        CAccessPoint record;
        record.Parse(line.c_str());
        if (record.GetName().str() != reference::TrimRight(line.substr(0, 10)))
            std::abort();
        if (record.GetTel().str() != reference::TrimRight(line.size() > 11 ? line.substr(11) : std::string()))
            std::abort();
    }
    AfxSetFileLayer(nullptr);
    return 0;
}
