// SPDX-License-Identifier: MIT
#include "ByteClassText.h"

#include <vector>

// Joins 0 to maxPieces random pieces of one or two bytes and, one time in eight, adds a lone lead
// byte. Chance comes only from the caller's generator, so a fixed seed gives the same texts.
std::string RandomByteClassText(std::mt19937& random, int maxPieces)
{
    static const std::vector<std::string> pieces = {
        "A", "a", "0", "9", " ", "\x01", "\x7f", "\x80", "\xa0", "\xb1", "\xdf", "\xfd", "\xff", std::string(1, '\0'),
        "\x81\x40", "\x82\xa0", "\x93\x8c", "\x9f\xfc", "\xe0\x40", "\xfc\xfc", "\x81\x00", "\x88\x7f", "\x89\xfe",
        "\x89\xff", "\x89\xfd"};
    std::string text;
    const int count = int(random() % unsigned(maxPieces + 1));
    for (int i = 0; i < count; ++i)
        text += pieces[random() % pieces.size()];
    // A lead byte left without its trail byte now and then.
    if (random() % 8 == 0)
        text += random() % 2 ? "\x81" : "\xfc";
    return text;
}
