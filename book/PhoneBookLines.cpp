// SPDX-License-Identifier: MIT
#include "PhoneBookLines.h"

#include "CArchive.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
// After a sort the records lie anywhere in memory: each is asked of the source, and of the memory, a
// fixed distance before its line is written, so that many are on their way at once.
constexpr std::size_t kAhead = CAccessPoint::kPrefetchAhead;
constexpr std::size_t kBlockBytes = std::size_t(1) << 18;
constexpr std::string_view kLineEnd = "\r\n";
} // namespace

std::size_t ReadPhoneBook(CArchive& ar, RecordSink& sink)
{
    std::size_t changedLines = 0;
    CString line;
    while (ar.ReadString(line)) {
        if (ar.LastLineCutAtNul() || CAccessPoint::DropsSeparatorByte(line.view()))
            ++changedLines;
        auto record = std::make_unique<CAccessPoint>();
        record->Parse(line.view());
        sink.Receive(std::move(record));
    }
    return changedLines;
}

void WritePhoneBook(CArchive& ar, RecordSource& source)
{
    const std::size_t count = source.Count();
    std::array<const CAccessPoint*, kAhead> ahead{};
    auto askFor = [&](std::size_t index) {
        ahead[index % kAhead] = source.At(index);
        CAccessPoint::Prefetch(ahead[index % kAhead]);
    };
    for (std::size_t i = 0; i < std::min(kAhead, count); ++i)
        askFor(i);
    // The lines are formatted side by side and handed to the archive a block at a time.
    std::vector<char> block(kBlockBytes);
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const CAccessPoint* record = ahead[i % kAhead];
        if (i + kAhead < count)
            askFor(i + kAhead);
        if (!record)
            continue;
        const std::size_t room = record->FormatCapacity() + kLineEnd.size();
        if (block.size() - used < room) {
            ar.Write(block.data(), UINT(used));
            used = 0;
            if (block.size() < room)
                block.resize(room);
        }
        used += record->FormatTo(block.data() + used);
        std::memcpy(block.data() + used, kLineEnd.data(), kLineEnd.size());
        used += kLineEnd.size();
    }
    ar.Write(block.data(), UINT(used));
}
