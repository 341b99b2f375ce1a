// SPDX-License-Identifier: MIT
// TrimRight, Find and the search's blank stripping and matching against the plain references.
#include "CString.h"
#include "FuzzReference.h"
#include "RecordSearch.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no split byte, and the remainder below would divide by zero.
    if (size < 1)
        return 0;
    // With five bytes of which the first is 7, the split is 2: two bytes of text and two of
    // pattern. Either part may be empty.
    const std::size_t split = data[0] % size;
    std::string all(reinterpret_cast<const char*>(data + 1), size - 1);
    // Find and StripBlanks get C strings, which end at a NUL, while the references read the whole
    // std::string.
    for (char& c : all)
        if (c == '\0')
            c = ' ';
    const std::string text = all.substr(0, std::min(split, all.size()));
    const std::string pattern = all.substr(std::min(split, all.size()));

    CString trimmed(text);
    trimmed.TrimRight();
    if (trimmed.str() != reference::TrimRight(text))
        std::abort();
    if (CString(text).Find(pattern.c_str()) != reference::Find(text, pattern))
        std::abort();
    if (StripBlanks(text.c_str()).str() != reference::StripBlanks(text))
        std::abort();
    // An empty pattern counts as found, since the reference gives 0 for it.
    if (NameContains(text, pattern) != (reference::Find(text, pattern) != -1))
        std::abort();
    return 0;
}
