// SPDX-License-Identifier: MIT
// The sort key of a text must order texts exactly as the character-code comparison does, whatever
// bytes they hold: the list's fast sort trusts it and asks the comparison only where keys tie.
#include "ByteClassText.h"
#include "Mbcs.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

struct KeyKind {
    const char* name;
    unsigned long long (*key)(std::string_view text, int part);
};

const KeyKind kKeyKinds[] = {{"SortKey", &mbcs::SortKey}, {"DigitSortKey", &mbcs::DigitSortKey}};

// The comparison the keys give, part by part; nothing when they tie as far as the parts go, which
// leaves the decision to the comparison itself.
std::optional<int> KeyCompare(const KeyKind& kind, const std::string& a, const std::string& b)
{
    for (int part = 0; part < 8; ++part) {
        const unsigned long long ka = kind.key(a, part);
        const unsigned long long kb = kind.key(b, part);
        if (ka != kb)
            return ka < kb ? -1 : 1;
        for (int byte = 0; byte < 8; ++byte)
            if (((ka >> (56 - 8 * byte)) & 0xFF) == 0)
                return 0;
    }
    return std::nullopt;
}

// Each text against the next forty, by each kind of key: where the keys decide, they decide as the
// comparison does, and they decide nearly everything (a tie is left only by trail bytes no character
// has).
void ExpectKeysOrderAsTheComparisonDoes(const std::vector<std::string>& texts)
{
    for (const KeyKind& kind : kKeyKinds) {
        SCOPED_TRACE(kind.name);
        int decided = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i; j < std::min(texts.size(), i + 40); ++j) {
                const std::optional<int> byKey = KeyCompare(kind, texts[i], texts[j]);
                if (!byKey)
                    continue;
                ++decided;
                ASSERT_EQ(*byKey, Sign(mbcs::Compare(texts[i], texts[j])))
                    << testing::PrintToString(texts[i]) << " " << testing::PrintToString(texts[j]);
            }
        }
        EXPECT_GT(decided, int(texts.size()) * 30);
    }
}

template <typename RandomText>
std::vector<std::string> RandomTexts(unsigned seed, RandomText randomText)
{
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i)
        texts.push_back(randomText(random));
    return texts;
}

TEST(SortKeyTest, KeysOrderRandomTextsOfEveryByteClassAsTheComparisonDoes)
{
    ExpectKeysOrderAsTheComparisonDoes(
        RandomTexts(20261220, [](std::mt19937& random) { return RandomByteClassText(random); }));
}

// Numbers: digits alone, of lengths around the ends of the key's parts, sharing long beginnings, and
// now and then with a byte of another class among them.
std::string RandomNumberText(std::mt19937& random)
{
    static const std::string beginnings[] = {"", "0", "03", "0312345678", "031234567890123", "0312345678901234567890123456"};
    std::string text = beginnings[random() % std::size(beginnings)];
    const std::size_t length = random() % 37;
    while (text.size() < length)
        text += char('0' + random() % 10);
    if (random() % 4 == 0)
        text.insert(random() % (text.size() + 1), RandomByteClassText(random, 1));
    return text;
}

TEST(SortKeyTest, KeysOrderRandomNumbersAsTheComparisonDoes)
{
    ExpectKeysOrderAsTheComparisonDoes(RandomTexts(20261221, RandomNumberText));
}

struct KeyCase {
    const char* name;
    std::string a;
    std::string b;
    std::optional<int> expected;
};

class SortKeyCaseTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SortKeyCaseTest, TheKeysGiveTheComparisonsOwnAnswer)
{
    for (const KeyKind& kind : kKeyKinds)
        EXPECT_EQ(KeyCompare(kind, GetParam().a, GetParam().b), GetParam().expected) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, SortKeyCaseTest,
    testing::Values(
        KeyCase{"EmptyBeforeAnything", "", "\x01", -1},
        KeyCase{"UpperBeforeLower", "A", "a", -1},
        KeyCase{"KatakanaBeforeAnyDoubleByte", "\xdf\xdf", "\x81\x40", -1},
        KeyCase{"SingleByteAboveLeadsStillBeforeDoubleByte", "\xff", "\x81\x40", -1},
        KeyCase{"LoneLeadAtTheEndIsTheEnd", "ab\x81", "ab", 0},
        KeyCase{"NulEndsTheText", std::string("ab\0z", 4), "ab", 0},
        KeyCase{"TrailByteNulIsACharacter", std::string("\x81\0", 2), "\x81\x40", -1},
        KeyCase{"LongTextsBeyondTheFirstPart", "0312345678901", "0312345678900", 1},
        KeyCase{"LongNumbersBeyondTheFirstPart", "03123456789012345678", "03123456789012345677", 1},
        KeyCase{"DigitsBetweenOtherBytes", "03-1234/5", "03-1234:", -1},
        KeyCase{"ADigitBeforeTheEndOfTheOther", "031", "03", 1},
        KeyCase{"DigitsAcrossTheEndOfAPart", "0312345678901234", "03123456789012345", -1},
        KeyCase{"DigitsBeforeALowerByte", "0312", "031\x01", 1},
        KeyCase{"DigitsBeforeAHigherByte", "0312", "031A", -1},
        KeyCase{"TheByteAfterTheDigitsIsNoDigit", "9::", "9;", -1},
        KeyCase{"TheByteBeforeTheDigitsIsNoDigit", "0//", "0/0", -1},
        KeyCase{"TheByteAfterTheDigitsIsNoDigitInALongNumber", "0312345678:9", "0312345678:A", -1},
        KeyCase{"TheByteBeforeTheDigitsIsNoDigitInALongNumber", "0312345678//", "0312345678/0", -1},
        KeyCase{"DigitsBeforeADoubleByteCharacter", "03123456789012345", "0312345678901234\x81\x40", -1},
        KeyCase{"TrailBytesNoCharacterHasLeaveTheTie", "\x89\xfe" "A", "\x89\xff", std::nullopt},
        KeyCase{"BeforeSuchATrailByteTheKeyStillDecides", "\x89\xfd", "\x89\xfe", -1}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
