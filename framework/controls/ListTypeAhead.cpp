// SPDX-License-Identifier: MIT
#include "ListTypeAhead.h"

#include "Mbcs.h"

#include <algorithm>
#include <array>

namespace {
constexpr quint64 kPause = 1000;

unsigned char FoldAscii(unsigned char b)
{
    return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

// Whether text starts with prefix, character by character; the trail byte of a double-byte character
// is no letter, whatever its code.
bool StartsWith(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto p = static_cast<unsigned char>(prefix[i]);
        const auto t = static_cast<unsigned char>(text[i]);
        if (mbcs::IsLeadByte(p) && i + 1 < prefix.size()) {
            if (t != p || text[i + 1] != prefix[i + 1])
                return false;
            ++i;
        } else if (FoldAscii(t) != FoldAscii(p)) {
            return false;
        }
    }
    return true;
}

// The length of the first character, when the text is nothing but that character again and again.
std::size_t RepeatedCharacter(std::string_view text)
{
    const std::size_t length = text.size() >= 2 && mbcs::IsLeadByte(static_cast<unsigned char>(text[0])) ? 2 : 1;
    if (text.size() % length != 0)
        return 0;
    for (std::size_t i = length; i < text.size(); i += length)
        if (text.compare(i, length, text, 0, length) != 0)
            return 0;
    return length;
}
} // namespace

bool ListTypeAhead::Continues(quint64 time) const
{
    return !m_typed.empty() && time - m_lastTime < kPause;
}

int ListTypeAhead::Type(std::string_view text, quint64 time, int count, int focused, const TextReader& read)
{
    if (!Continues(time))
        m_typed.clear();
    m_typed += text;
    m_lastTime = time;
    if (count <= 0 || m_typed.empty())
        return -1;

    std::string_view wanted = m_typed;
    int start = focused;
    if (const std::size_t repeated = RepeatedCharacter(wanted)) {
        wanted = wanted.substr(0, repeated);
        ++start;
    }
    if (start < 0 || start >= count)
        start = 0;
    // From start to the end of the list, then from the top, a run of texts at a time, up to the first
    // that starts with what was typed.
    std::array<std::string_view, 256> texts;
    for (int k = 0; k < count;) {
        const int index = (start + k) % count;
        const int run = std::min({count - k, count - index, int(texts.size())});
        const int got = read(index, int(wanted.size()), std::span(texts).first(std::size_t(run)));
        if (got <= 0)
            return -1;
        for (int j = 0; j < got; ++j)
            if (StartsWith(texts[std::size_t(j)], wanted))
                return index + j;
        k += got;
    }
    return -1;
}
