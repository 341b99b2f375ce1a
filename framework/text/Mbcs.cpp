// SPDX-License-Identifier: MIT
#include "Mbcs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace mbcs {

std::size_t TrimmedRightLength(std::string_view text)
{
    // Only a single white byte is a white character, and no white byte is a lead byte: the trailing
    // run of white bytes is white space, except that its first byte is the trail byte of a character
    // when the byte before the run starts one.
    std::size_t run = text.size();
    while (run > 0 && IsWhiteByte(static_cast<unsigned char>(text[run - 1])))
        --run;
    if (run == text.size())
        return run;
    // A byte that is no lead byte ends a character, so the lead bytes after the last such byte
    // begin at a boundary and pair up: the last of them starts a character if their count is odd.
    std::size_t leads = 0;
    while (leads < run && IsLeadByte(static_cast<unsigned char>(text[run - 1 - leads])))
        ++leads;
    return leads % 2 ? run + 1 : run;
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

namespace {
// The key's byte for each single-byte character: 1 for 0x01 and up, in the characters' order, the
// lead bytes left out; 0 is the end. Lead bytes come after them, 196 to 255, followed by their trail
// byte plus one.
constexpr unsigned kFirstLeadKey = 196;

constexpr std::array<unsigned char, 256> KeyBytes()
{
    std::array<unsigned char, 256> keys{};
    unsigned single = 1;
    unsigned lead = kFirstLeadKey;
    for (unsigned b = 1; b < 256; ++b)
        keys[b] = static_cast<unsigned char>(IsLeadByte(static_cast<unsigned char>(b)) ? lead++ : single++);
    return keys;
}
constexpr std::array<unsigned char, 256> kKeyBytes = KeyBytes();
static_assert(kKeyBytes[0xFC] == 255 && kKeyBytes[0xFF] == kFirstLeadKey - 1);

constexpr unsigned kDigitKey = kKeyBytes['0'];
static_assert(kKeyBytes['9'] == kDigitKey + 9);

// Collects the key's bytes from a given one on, eight of them.
class KeyWriter {
public:
    explicit KeyWriter(std::size_t skip) : m_skip(skip) {}
    // False once the eight bytes are there.
    bool Put(unsigned byte)
    {
        if (m_seen++ < m_skip)
            return true;
        m_key = m_key << 8 | byte;
        return ++m_kept < 8;
    }
    // The bytes still missing, all fill.
    unsigned long long Finish(unsigned fill)
    {
        while (m_kept < 8)
            Put(fill);
        return m_key;
    }

private:
    std::size_t m_skip;
    std::size_t m_seen = 0;
    int m_kept = 0;
    unsigned long long m_key = 0;
};

// Collects the same key with each byte rewritten as half-bytes, sixteen of them from a given one on:
// a digit is one half-byte (2 to 11), the end is 0, any other byte is 1 (below the digits) or 12
// (above them) followed by the byte itself. The order stays that of the bytes, and a key holds twice
// as many digits.
class DigitKeyWriter {
public:
    explicit DigitKeyWriter(std::size_t skip) : m_skip(skip) {}
    // False once the sixteen half-bytes are there.
    bool Put(unsigned byte)
    {
        if (byte == 0)
            return PutHalf(0);
        if (byte >= kDigitKey && byte <= kDigitKey + 9)
            return PutHalf(byte - kDigitKey + 2);
        return PutHalf(byte < kDigitKey ? 1 : 12) && PutHalf(byte >> 4) && PutHalf(byte & 0xF);
    }
    // The half-bytes still missing, those of fill bytes.
    unsigned long long Finish(unsigned fill)
    {
        while (m_kept < 16 && Put(fill)) {
        }
        return m_key;
    }

private:
    bool PutHalf(unsigned half)
    {
        if (m_seen++ < m_skip)
            return true;
        m_key = m_key << 4 | half;
        return ++m_kept < 16;
    }

    std::size_t m_skip;
    std::size_t m_seen = 0;
    int m_kept = 0;
    unsigned long long m_key = 0;
};

// Eight bytes of a text, the first in the highest.
std::uint64_t BigEndianWord(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return __builtin_bswap64(word);
}

// Whether each of the eight bytes is a digit: its high half-byte 3, and its low one no higher than 9,
// so that adding 6 leaves the high one as it is.
bool AllDigits(std::uint64_t word)
{
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t kDigitHighHalves = 0x3030303030303030;
    return (word & kHighHalves) == kDigitHighHalves && ((word + 0x0606060606060606) & kHighHalves) == kDigitHighHalves;
}

// The digit key's half-bytes of eight digits, in their order, in the lowest 32 bits.
std::uint64_t DigitHalves(std::uint64_t digits)
{
    std::uint64_t halves = (digits & 0x0F0F0F0F0F0F0F0F) + 0x0202020202020202;
    halves = (halves | (halves >> 4)) & 0x00FF00FF00FF00FF;
    halves = (halves | (halves >> 8)) & 0x0000FFFF0000FFFF;
    return (halves | (halves >> 16)) & 0x00000000FFFFFFFF;
}

// A text of digits alone, as numbers nearly always are, has a half-byte per byte in its digit key:
// those are put together without the writer's steps, the first part of a text of eight bytes or more
// from two words of eight bytes. Nothing when a byte up to the end of the part is not a digit.
std::optional<unsigned long long> DigitsOnlyKey(std::string_view text, int part)
{
    const std::size_t from = std::size_t(part) * 16;
    const std::size_t to = std::min(text.size(), from + 16);
    if (part == 0 && to >= 8) {
        // The second word ends where the part does and may overlap the first.
        const std::uint64_t first = BigEndianWord(text.data());
        const std::uint64_t last = BigEndianWord(text.data() + to - 8);
        if (!AllDigits(first) || !AllDigits(last))
            return std::nullopt;
        const std::uint64_t beyondFirst = DigitHalves(last) & ((std::uint64_t(1) << (4 * (to - 8))) - 1);
        return DigitHalves(first) << 32 | beyondFirst << (4 * (16 - to));
    }
    unsigned long long halves = 0;
    bool digitsOnly = true;
    for (std::size_t i = 0; i < to; ++i) {
        const unsigned digit = unsigned(static_cast<unsigned char>(text[i])) - '0';
        digitsOnly &= digit <= 9;
        halves = halves << 4 | (digit + 2);
    }
    if (!digitsOnly)
        return std::nullopt;
    // The end and everything after it are zero half-bytes; the digits before the part are shifted out.
    const std::size_t placed = to > from ? to - from : 0;
    return placed == 0 ? 0 : halves << (4 * (16 - placed));
}

template <typename Writer>
unsigned long long KeyOf(std::string_view text, Writer key)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == 0)
            break;
        if (!IsLeadByte(b)) {
            if (!key.Put(kKeyBytes[b]))
                return key.Finish(0);
            ++i;
            continue;
        }
        // A lead byte at the very end reads as the end.
        if (i + 1 >= text.size())
            break;
        const auto t = static_cast<unsigned char>(text[i + 1]);
        i += 2;
        if (!key.Put(kKeyBytes[b]))
            return key.Finish(0);
        if (t >= 0xFE) {
            key.Put(0xFF);
            return key.Finish(0xFF);
        }
        if (!key.Put(t + 1u))
            return key.Finish(0);
    }
    return key.Finish(0);
}
} // namespace

unsigned long long SortKey(std::string_view text, int part)
{
    return KeyOf(text, KeyWriter(std::size_t(part) * 8));
}

unsigned long long DigitSortKey(std::string_view text, int part)
{
    if (const std::optional<unsigned long long> key = DigitsOnlyKey(text, part))
        return *key;
    return KeyOf(text, DigitKeyWriter(std::size_t(part) * 16));
}

} // namespace mbcs
