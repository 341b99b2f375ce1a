// SPDX-License-Identifier: MIT
#pragma once
// Plain reference forms of the text rules, written apart from the program's code so that the fuzz
// targets can check one against the other.
#include <string>
#include <vector>

namespace reference {

inline bool Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool White(unsigned char b) { return b == ' ' || (b >= 9 && b <= 13); }

// The character start positions of a text.
inline std::vector<std::size_t> Boundaries(const std::string& s)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); i += Lead(static_cast<unsigned char>(s[i])) ? 2 : 1)
        starts.push_back(i);
    return starts;
}

// Trailing white space removed: the end of the last character that is not a single white byte.
inline std::string TrimRight(const std::string& s)
{
    std::size_t end = 0;
    for (std::size_t start : Boundaries(s)) {
        const bool twoBytes = Lead(static_cast<unsigned char>(s[start]));
        const std::size_t next = std::min(s.size(), start + (twoBytes ? 2 : 1));
        if (twoBytes || !White(static_cast<unsigned char>(s[start])))
            end = next;
    }
    return s.substr(0, end);
}

inline int Find(const std::string& text, const std::string& pattern)
{
    for (std::size_t start : Boundaries(text))
        if (text.compare(start, pattern.size(), pattern) == 0 && start + pattern.size() <= text.size())
            return int(start);
    if (pattern.empty())
        return 0;
    return -1;
}

// Character codes up to the end; a lead byte without its trail byte ends the text.
inline std::vector<unsigned> Codes(const std::string& s)
{
    std::vector<unsigned> codes;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (Lead(b)) {
            if (i + 1 >= s.size())
                break;
            codes.push_back(b * 256u + static_cast<unsigned char>(s[i + 1]));
            i += 2;
        } else {
            if (b == 0)
                break;
            codes.push_back(b);
            ++i;
        }
    }
    return codes;
}

// The lines of a file: each ends at LF, a CR just before the LF is not part of it, a NUL ends its
// text, and the bytes after the last LF make one more line when there are any.
inline std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lineFeed = bytes.find('\n', start);
        std::string line = bytes.substr(start, lineFeed == std::string::npos ? std::string::npos : lineFeed - start);
        if (lineFeed != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line.substr(0, line.find('\0')));
        if (lineFeed == std::string::npos)
            break;
        start = lineFeed + 1;
    }
    return lines;
}

inline std::string StripBlanks(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0x81 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x40) {
            ++i;
        } else if (b != '\t' && b != '\n' && b != '\r' && b != ' ') {
            out += char(b);
        }
    }
    return out;
}

} // namespace reference
