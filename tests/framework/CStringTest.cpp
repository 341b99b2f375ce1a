// SPDX-License-Identifier: MIT
#include "CString.h"
#include "Mbcs.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;
};

class TrimRightTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimRightTest, RemovesOnlyTrailingWhiteSpaceCharacters)
{
    CString s(GetParam().text);
    s.TrimRight();
    EXPECT_EQ(s.str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimRightTest,
    testing::Values(
        TrimCase{"Empty", "", ""},
        TrimCase{"AllWhite", " \t\r\n\v\f", ""},
        TrimCase{"LeadingKept", "  ab  ", "  ab"},
        TrimCase{"InnerKept", "a b \t", "a b"},
        // 0x81 0x40 is the ideographic space: a double-byte character, never white space.
        TrimCase{"IdeographicSpaceKept", "ab\x81\x40", "ab\x81\x40"},
        // 0x20 as a trail byte belongs to its character (0x81 0x20 is not valid, but is one character).
        TrimCase{"TrailByteIsNotWhite", "a\x81\x20", "a\x81\x20"},
        TrimCase{"LoneLeadAtEnd", "ab \x81", "ab \x81"},
        TrimCase{"WhiteAfterDoubleByte", "\x93\xfa  ", "\x93\xfa"}),
    [](const auto& info) { return info.param.name; });

// The length read the long way: character by character from the start.
std::size_t TrimmedByWalking(const std::string& text)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool twoBytes = mbcs::IsLeadByte(b);
        i = std::min(text.size(), i + (twoBytes ? 2 : 1));
        if (twoBytes || !mbcs::IsWhiteByte(b))
            end = i;
    }
    return end;
}

TEST(TrimRightTest, AgreesWithACharacterWalkOverRunsOfLeadAndWhiteBytes)
{
    // Lead bytes that are also trail bytes, in runs of either parity before white bytes, decide
    // whether the first white byte is a trail byte.
    const char alphabet[] = {' ', '\t', '\r', 'a', '\x40', '\x81', '\x9f', '\xe0', '\xfc', '\xa0', '\xfd'};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = int(random() % 13); n > 0; --n)
            text += alphabet[random() % sizeof alphabet];
        CString trimmed(text);
        trimmed.TrimRight();
        ASSERT_EQ(trimmed.str(), text.substr(0, TrimmedByWalking(text))) << testing::PrintToString(text);
    }
}

struct FindCase {
    const char* name;
    std::string text;
    std::string pattern;
    int expected;
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, MatchesOnlyAtCharacterBoundaries)
{
    EXPECT_EQ(CString(GetParam().text).Find(GetParam().pattern.c_str()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindTest,
    testing::Values(
        FindCase{"EmptyPattern", "abc", "", 0},
        FindCase{"EmptyText", "", "a", -1},
        FindCase{"Simple", "abcabc", "ca", 2},
        // 0x95 0x5C is one character; "\\" must not match its trail byte.
        FindCase{"NotFromTrailByte", "\x95\x5c", "\\", -1},
        FindCase{"AfterDoubleByte", "\x95\x5c\\", "\\", 2},
        // The pattern "\x5c\x95" would match bytes 1..2 of "\x95\x5c\x95\x5c" only from a trail byte.
        FindCase{"StraddlingBoundary", "\x95\x5c\x95\x5c", "\x5c\x95", -1},
        FindCase{"CaseSensitive", "ABC", "b", -1}),
    [](const auto& info) { return info.param.name; });

TEST(CStringTest, FormatCountsBytesInWidthAndPrecision)
{
    CString s;
    s.Format("%-10.10s %s", "\x93\xfa\x96\x7b", "03");
    EXPECT_EQ(s.str(), std::string("\x93\xfa\x96\x7b       03"));
    s.Format("%-10.10s|", "abcdefghijkl");
    EXPECT_EQ(s.str(), "abcdefghij|");
}

TEST(CStringTest, LoadsAndFormatsResourceStrings)
{
    CString s;
    ASSERT_TRUE(s.LoadString(IDS_COLUMN_WIDTH));
    EXPECT_EQ(s.str(), "ColumnWidth%d");
    s.Format(IDS_COLUMN_WIDTH, 1);
    EXPECT_EQ(s.str(), "ColumnWidth1");
    // Resources are converted to code page 932 once, when registered.
    ASSERT_TRUE(s.LoadString(IDS_COLUMN_TEL));
    EXPECT_EQ(s, Sjis("電話番号"));
    EXPECT_FALSE(s.LoadString(12345));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, FormatString1ReplacesThePlaceholder)
{
    CString s;
    AfxFormatString1(s, IDS_OVERWRITE, "R4.tel");
    EXPECT_EQ(s, Sjis("R4.tel\nこのﾌｧｲﾙはすでに存在します。\n既存のﾌｧｲﾙと置き換えますか？"));
}

} // namespace
