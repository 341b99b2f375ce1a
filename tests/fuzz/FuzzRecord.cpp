// SPDX-License-Identifier: MIT
// One line through Parse, then Format and Parse again: the record is normalised after one pass and
// later passes change nothing.
#include "CAccessPoint.h"
#include "FuzzReference.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\0'));

    CAccessPoint record;
    record.Parse(line.c_str());
    const std::string name = record.GetName().str();
    const std::string tel = record.GetTel().str();
    if (name.size() > 10)
        std::abort();
    if (name != reference::TrimRight(line.substr(0, 10)))
        std::abort();
    if (tel != reference::TrimRight(line.size() > 11 ? line.substr(11) : std::string()))
        std::abort();

    CAccessPoint once;
    once.Parse(record.Format().GetString());
    CAccessPoint twice;
    twice.Parse(once.Format().GetString());
    if (twice.GetName() != once.GetName() || twice.GetTel() != once.GetTel())
        std::abort();
    return 0;
}
