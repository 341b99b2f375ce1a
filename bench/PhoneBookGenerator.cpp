// SPDX-License-Identifier: MIT
#include "PhoneBookGenerator.h"

#include <random>

namespace {
// A few double-byte characters of code page 932 (kanji and hiragana) and half-width katakana.
const char* const kDoubleByte[] = {"\x93\x8c", "\x8b\x9e", "\x91\xe5", "\x8d\xe3", "\x96\xbc", "\x8c\xc3",
                                   "\x89\xae", "\x82\xa0", "\x82\xa9", "\x95\x5c"};
// Sixteen one-byte characters; the array has a seventeenth element, the closing null, which
// pick(16) cannot reach.
const char kKatakana[] = "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\xbe\xbf\xc0";
// 53 usable characters; sizeof gives 54 with the closing null, hence the - 1 where it is used.
const char kLatin[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-";
} // namespace

// The same lines and seed give the same bytes everywhere: the standard fixes the sequence of
// mt19937, and pick takes a plain remainder instead of a library distribution, whose results may
// differ.
QByteArray GeneratePhoneBook(int lines, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    QByteArray out;
    // A line takes at most 11 + 12 + 2 = 25 bytes, so the buffer does not grow. The cast keeps the
    // product out of int.
    out.reserve(qsizetype(lines) * 26);
    for (int i = 0; i < lines; ++i) {
        QByteArray name;
        const int length = 1 + pick(10);
        const int kind = pick(8); // 0: double-byte, 1: half-width katakana, else Latin
        while (name.size() < length) {
            // With one byte left a Latin letter fills it, so no character is cut in half: length 5
            // gives two double-byte characters and a letter.
            if (kind == 0 && name.size() + 2 <= length)
                name += kDoubleByte[pick(10)];
            else if (kind == 1)
                name += kKatakana[pick(16)];
            else
                name += kLatin[pick(int(sizeof kLatin) - 1)];
        }
        out += name;
        // A name has at most 10 bytes, so at least one blank follows and the number starts at byte
        // 11 of its line.
        out += QByteArray(11 - name.size(), ' ');
        const int digits = 10 + pick(3);
        for (int d = 0; d < digits; ++d)
            out += char('0' + pick(10));
        out += "\r\n";
    }
    return out;
}
