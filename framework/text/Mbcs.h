// SPDX-License-Identifier: MIT
#pragma once
// Code page 932 byte classes and the character-wise operations the program relies on. Everything
// here works on bytes and never reads past the length it is given.
#include <cstddef>
#include <string_view>

namespace mbcs {

// First byte of a double-byte character.
constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// White space as the C run time's isspace sees it for single bytes: tab to carriage return, space.
constexpr bool IsWhiteByte(unsigned char b) { return (b >= 0x09 && b <= 0x0D) || b == 0x20; }

// Length of the text after trailing white space is removed: the characters that a walk from the
// start would find, so that a trail byte is never taken for white space, though the text is read
// from its end. A lead byte in the last position stands for itself.
std::size_t TrimmedRightLength(std::string_view text);

// Position of the first occurrence of pattern in text that starts at a character boundary, or npos.
// An empty pattern is found at 0.
std::size_t FindAtBoundary(std::string_view text, std::string_view pattern, std::size_t start = 0);

// Compares by character codes: a double-byte character is one code (lead * 256 + trail); a lead byte
// at the very end reads as the end. Returns -1, 0 or +1.
int Compare(std::string_view a, std::string_view b);

// Eight bytes, the first in the highest, from byte 8 * part on of a key that orders texts as Compare
// does: compared byte by byte up to its first zero byte, two texts' keys give Compare's sign, and
// every byte after that zero is zero. A text with a trail byte beyond any character of code page 932
// (0xFE, 0xFF) keeps its order in the key up to that character only, followed by bytes 0xFF, so that
// its key ties with those of the texts it may not be told from and Compare decides.
unsigned long long SortKey(std::string_view text, int part);
// The same order from a key that gives a digit half a byte and any other byte a byte and a half:
// for texts mostly of digits, where a key of SortKey's leaves most of them to a second part.
unsigned long long DigitSortKey(std::string_view text, int part);

} // namespace mbcs
