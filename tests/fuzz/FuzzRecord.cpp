// SPDX-License-Identifier: MIT
// One line through Parse, then Format and Parse again: the record is normalised after one pass and
// later passes change nothing. And any two texts are formatted as printf formats them.
#include "CAccessPoint.h"
#include "FuzzReference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

    // Texts as the edit dialog may leave them, NULs and all: the line is what "%-10.10s %s" makes of
    // them as C strings.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = size > 0 ? std::size_t(data[0]) % size : 0;
    CAccessPoint raw;
    raw.m_strName = CString(bytes.substr(0, split));
    raw.m_strTel = CString(bytes.substr(split));
    std::vector<char> expected(size + 16);
    std::snprintf(expected.data(), expected.size(), "%-10.10s %s", raw.m_strName.GetString(), raw.m_strTel.GetString());
    if (raw.Format().str() != expected.data() || std::size_t(raw.Format().GetLength()) > raw.FormatCapacity())
        std::abort();
    return 0;
}
