#include "Mbcs.h"

#include <cstring>

namespace mbcs {

std::size_t TrimmedRightLength(std::string_view text)
{
    // Only a single white byte is a white character: a text whose last byte is not one ends in a
    // character that is not white space, whatever comes before it.
    if (text.empty() || !IsWhiteByte(static_cast<unsigned char>(text.back())))
        return text.size();
    std::size_t end = 0; // one past the last character that is not white space
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (IsLeadByte(b)) {
            i = (i + 2 <= text.size()) ? i + 2 : i + 1;
            end = i;
        } else {
            ++i;
            if (!IsWhiteByte(b))
                end = i;
        }
    }
    return end;
}

std::size_t FindAtBoundary(std::string_view text, std::string_view pattern, std::size_t start)
{
    std::size_t boundary = 0;
    // Walk to the first character boundary at or after start.
    while (boundary < start && boundary < text.size())
        boundary += IsLeadByte(static_cast<unsigned char>(text[boundary])) ? 2 : 1;
    if (pattern.empty())
        return boundary <= text.size() ? boundary : std::string_view::npos;
    if (pattern.size() > text.size())
        return std::string_view::npos;
    // Positions holding the pattern's first byte are rare: they are found with memchr, and only there
    // are the character boundaries walked up to and the rest of the pattern compared.
    const char* const base = text.data();
    const char* const end = base + (text.size() - pattern.size()) + 1; // past the last possible start
    const std::string_view rest = pattern.substr(1);
    for (const char* p = base + boundary; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, pattern.front(), std::size_t(end - p)));
        if (!p)
            break;
        const auto i = std::size_t(p - base);
        while (boundary < i)
            boundary += IsLeadByte(static_cast<unsigned char>(text[boundary])) ? 2 : 1;
        if (boundary == i && text.compare(i + 1, rest.size(), rest) == 0)
            return i;
    }
    return std::string_view::npos;
}

namespace {
// Reads the character at i, advancing i; the end of the text, and a lead byte without a trail byte,
// give code 0.
unsigned CharCode(std::string_view s, std::size_t& i)
{
    if (i >= s.size())
        return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(b)) {
        if (i + 1 >= s.size()) {
            i = s.size();
            return 0;
        }
        const auto t = static_cast<unsigned char>(s[i + 1]);
        i += 2;
        return b * 256u + t;
    }
    ++i;
    return b;
}
} // namespace

int Compare(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    for (;;) {
        const unsigned ca = CharCode(a, i);
        const unsigned cb = CharCode(b, j);
        if (ca != cb)
            return ca > cb ? 1 : -1;
        if (ca == 0)
            return 0;
    }
}

} // namespace mbcs
