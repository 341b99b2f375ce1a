#include "Mbcs.h"

namespace mbcs {

std::size_t TrimmedRightLength(std::string_view text)
{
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
    std::size_t i = 0;
    // Walk to the first character boundary at or after start.
    while (i < start && i < text.size())
        i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    while (i + pattern.size() <= text.size()) {
        if (text.compare(i, pattern.size(), pattern) == 0)
            return i;
        i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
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
