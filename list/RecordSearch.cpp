// SPDX-License-Identifier: MIT
#include "RecordSearch.h"

#include "FindMessages.h"
#include "Mbcs.h"
#include "resource.h"

#include <algorithm>
#include <array>
#include <cstring>

CString StripBlanks(const char* text)
{
    std::string out;
    return CString(StripBlanks(std::string_view(text), out));
}

std::string_view StripBlanks(std::string_view text, std::string& out)
{
    out.clear();
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p != end && *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == 0x81 && p + 1 != end && static_cast<unsigned char>(p[1]) == 0x40) {
            ++p;
            continue;
        }
        if (b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20)
            continue;
        out += *p;
    }
    return out;
}

bool NameContains(std::string_view name, std::string_view pattern)
{
    return mbcs::FindAtBoundary(name, pattern) != std::string_view::npos;
}

int FindRecord(SearchableList& list, WPARAM flags, const char* text)
{
    const bool ignoreBlanks = (flags & FIND_IGNOREBLANK) != 0;
    const int step = (flags & FIND_UP) ? -1 : 1;
    const CString pattern = ignoreBlanks ? StripBlanks(text) : CString(text);

    int start = list.GetFirstSelected();
    if (start < 0)
        start = 0;
    const int count = list.GetCount();
    if (count < 1)
        return -1;
    list.ClearSelection();

    // The items start + step, start + 2 step, ... with wrap-around, start itself last, read a run
    // of names at a time up to the end of the list or the last item to examine.
    std::array<std::string_view, 256> names;
    std::string stripped;
    auto wrap = [count](int i) { return i < 0 ? count - 1 : (i >= count ? 0 : i); };
    int next = wrap(start + step);
    for (int remaining = count; remaining > 0;) {
        const int toEnd = step > 0 ? count - next : next + 1;
        const int wanted = std::min({toEnd, remaining, int(names.size())});
        const int read = list.GetNames(next, step, std::span(names).first(std::size_t(wanted)));
        if (read <= 0)
            return -1;
        for (int k = 0; k < read; ++k) {
            std::string_view name = names[std::size_t(k)];
            // A name holds the pattern only if it holds its first byte, with its blanks or without:
            // most names are passed over with one memchr.
            if (!pattern.IsEmpty() && (name.empty() || !std::memchr(name.data(), pattern.GetAt(0), name.size())))
                continue;
            // With blanks ignored a name is stripped into one buffer.
            if (ignoreBlanks)
                name = StripBlanks(name, stripped);
            if (NameContains(name, pattern.view())) {
                const int found = next + k * step;
                list.SelectFound(found);
                return found;
            }
        }
        remaining -= read;
        next = wrap(next + read * step);
    }
    return -1;
}
