// SPDX-License-Identifier: MIT
#include "CAccessPoint.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks how a record is read from a phone book line, written back to one and compared, working on
// raw Shift_JIS bytes. A line holds the name at offsets 0 to 9, a separator at offset 10 and the
// number from offset 11. Parsing, formatting and comparing have a case table each, whose rows
// become separate tests named by their first field. Plain tests then cover what a table can't: the
// C string call, every short length, a round trip and the column numbers.
struct ParseCase {
    const char* name;
    std::string line;
    std::string expectedName;
    std::string expectedTel;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsTheLineIntoNameAndNumber)
{
    // Both fields start out filled, so a Parse that left one untouched fails: the empty line must
    // turn "old" into "" in both.
    CAccessPoint record;
    record.m_strName = "old";
    record.m_strTel = "old";
    record.Parse(GetParam().line);
    EXPECT_EQ(record.GetName().str(), GetParam().expectedName);
    EXPECT_EQ(record.GetTel().str(), GetParam().expectedTel);
}

// In "TokyoXXXXXY0312345678" the first ten bytes are the name, the Y at offset 10 is dropped and
// the number starts at offset 11. Trimming takes blanks off the ends of the two parts only. The
// literal of LeadByteAtOffsetNine is split because a hex escape takes every hex digit after it, so
// "\xfa0312" would be one escape.
INSTANTIATE_TEST_SUITE_P(Lines, ParseTest,
    testing::Values(
        ParseCase{"Empty", "", "", ""},
        ParseCase{"ShortLineIsAllName", "Tokyo  ", "Tokyo", ""},
        ParseCase{"TenBytes", "0123456789", "0123456789", ""},
        ParseCase{"ElevenBytesIgnoresSeparator", "0123456789X", "0123456789", ""},
        ParseCase{"Standard", "Tokyo      0312345678", "Tokyo", "0312345678"},
        ParseCase{"SeparatorIsNeverUsed", "TokyoXXXXXY0312345678", "TokyoXXXXX", "0312345678"},
        ParseCase{"NoSpaceAtAll", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJ", "LMNOP"},
        ParseCase{"TrailingTabsAndSpacesGo", "ab \t       03 12\t \r", "ab", "03 12"},
        ParseCase{"LeadingWhiteStays", "  ab       \t03", "  ab", "\t03"},
        // A lead byte at offset 9 whose trail byte is the separator: the name keeps the lone lead byte.
        ParseCase{"LeadByteAtOffsetNine", "abcdefghi\x93\xfa" "0312", "abcdefghi\x93", "0312"},
        // The ideographic space (0x81 0x40) is not white space.
        ParseCase{"FullWidthSpaceStays", "ab\x81\x40       03", "ab\x81\x40", "03"},
        // A trail byte 0x20 belongs to its double-byte character and is kept.
        ParseCase{"TrailByteSpaceIsNotTrimmed", "ab\x81\x20       03", "ab\x81\x20", "03"},
        ParseCase{"HalfWidthKatakana", "\xb1\xb8\xbe\xbd       0120", "\xb1\xb8\xbe\xbd", "0120"},
        ParseCase{"LoneLeadByteAtEndOfNumber", "a          03\x93", "a", "03\x93"}),
    [](const auto& info) { return info.param.name; });

// The table passes a std::string, which knows its length; here the argument is a bare C string,
// whose end is found by its NUL.
TEST(AccessPointTest, ParseReadsALineUpToItsTerminatingNul)
{
    CAccessPoint record;
    record.Parse(static_cast<LPCTSTR>("Tokyo      03"));
    EXPECT_EQ(record.GetName().str(), "Tokyo");
    EXPECT_EQ(record.GetTel().str(), "03");
}

struct FormatCase {
    const char* name;
    std::string recordName;
    std::string recordTel;
    std::string expectedLine;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

// The name is counted in bytes, not characters, so a double-byte character across offset 9 is cut
// in half: nine letters and 0x93 0xFA leave only 0x93.
TEST_P(FormatTest, PadsOrCutsTheNameToTenBytes)
{
    CAccessPoint record;
    record.m_strName = CString(GetParam().recordName);
    record.m_strTel = CString(GetParam().recordTel);
    EXPECT_EQ(record.Format().str(), GetParam().expectedLine);
}

// Texts with a NUL inside are built with an explicit length, as a plain literal would end at the
// NUL. "OSA\0KA" counts as "OSA": seven blanks of padding and the separator put the number at
// offset 11. An empty record still gives eleven blanks.
INSTANTIATE_TEST_SUITE_P(Records, FormatTest,
    testing::Values(
        FormatCase{"FiveByteName", "Osaka", "0612345678", "Osaka      0612345678"},
        FormatCase{"EmptyName", "", "03", "           03"},
        FormatCase{"EmptyNumber", "Osaka", "", "Osaka      "},
        FormatCase{"TwelveByteNameIsCut", "ABCDEFGHIJKL", "1", "ABCDEFGHIJ 1"},
        FormatCase{"CutInsideDoubleByte", "abcdefghi\x93\xfa", "1", "abcdefghi\x93 1"},
        FormatCase{"FiveDoubleByteCharsFillTheField", "\x93\x8c\x8b\x9e\x93\x73\x93\xe0\x82\xa0", "1",
                   "\x93\x8c\x8b\x9e\x93\x73\x93\xe0\x82\xa0 1"},
        FormatCase{"NulEndsTheName", std::string("OSA\0KA", 6), "1", "OSA        1"},
        FormatCase{"NulEndsTheNumber", "Osaka", std::string("06\0\r\n99", 7), "Osaka      06"},
        FormatCase{"NulFirstGivesEmptyTexts", std::string("\0X", 2), std::string("\0X", 2), "           "}),
    [](const auto& info) { return info.param.name; });

// The texts of every length up to a few words, each without a NUL and with one at every place: the
// line is always what "%-10.10s %s" makes of the two texts as C strings.
TEST(AccessPointTest, FormatOfEveryShortLengthIsThePrintfLineOfItsTexts)
{
    // Gives length + 1 texts: for 3 these are "ABC" and the same text with its first, second or
    // third byte replaced by NUL.
    auto textsOf = [](std::size_t length) {
        std::vector<std::string> texts;
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += char('A' + i % 26);
        texts.push_back(text);
        for (std::size_t nul = 0; nul < length; ++nul) {
            texts.push_back(text);
            texts.back()[nul] = '\0';
        }
        return texts;
    };
    // Names up to 18 bytes run well past the ten byte field. The loops give 190 names and 630
    // numbers, 119,700 pairs in all.
    for (std::size_t nameLength = 0; nameLength <= 18; ++nameLength)
        for (const std::string& name : textsOf(nameLength))
            for (std::size_t telLength = 0; telLength <= 34; ++telLength)
                for (const std::string& tel : textsOf(telLength)) {
                    CAccessPoint record;
                    record.m_strName = CString(name);
                    record.m_strTel = CString(tel);
                    // The longest line has 10 + 1 + 34 bytes and a NUL, 46 in all, so snprintf
                    // never cuts the expected text.
                    char expected[64];
                    std::snprintf(expected, sizeof expected, "%-10.10s %s", name.c_str(), tel.c_str());
                    ASSERT_EQ(record.Format().str(), expected) << nameLength << " " << telLength;
                    // FormatCapacity may be larger than the line but never smaller.
                    ASSERT_LE(std::size_t(record.Format().GetLength()), record.FormatCapacity());
                }
}

// "ab  " is padded to ten bytes and loses all its trailing blanks when parsed; " 03 \t" keeps its
// leading blank and becomes " 03". The second round must give the same texts, so repeated saving
// and opening doesn't wear a record down.
TEST(AccessPointTest, FormatThenParseNormalisesOnceAndThenChangesNothing)
{
    CAccessPoint record;
    record.m_strName = "ab  ";
    record.m_strTel = " 03 \t";
    CAccessPoint once;
    once.Parse(record.Format().view());
    EXPECT_EQ(once.GetName().str(), "ab");
    EXPECT_EQ(once.GetTel().str(), " 03");
    CAccessPoint twice;
    twice.Parse(once.Format().view());
    EXPECT_EQ(twice.GetName(), once.GetName());
    EXPECT_EQ(twice.GetTel(), once.GetTel());
}

// Column 0 is the name and column 1 the number; an index on either side of that range gives an
// empty text.
TEST(AccessPointTest, GetTextGivesTheColumnsAndEmptyOtherwise)
{
    CAccessPoint record;
    record.m_strName = "N";
    record.m_strTel = "T";
    EXPECT_EQ(record.GetText(0).str(), "N");
    EXPECT_EQ(record.GetText(1).str(), "T");
    EXPECT_TRUE(record.GetText(2).IsEmpty());
    EXPECT_TRUE(record.GetText(-1).IsEmpty());
}

struct CompareCase {
    const char* name;
    std::string a;
    std::string b;
    int expected;
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

// Each pair is compared both ways round, so the sign has to flip when the operands are swapped.
// Column 0 is used, which is why only the names are set.
TEST_P(CompareTest, ComparesByCharacterCodes)
{
    CAccessPoint a, b;
    a.m_strName = CString(GetParam().a);
    b.m_strName = CString(GetParam().b);
    EXPECT_EQ(a.Compare(&b, 0), GetParam().expected);
    EXPECT_EQ(b.Compare(&a, 0), -GetParam().expected);
}

// A double-byte character counts as one code, lead byte first: 0x81 0x40 is 0x8140 and sorts after
// 0xB1 and 0xDF, although its first byte is smaller than both. Comparing byte by byte would turn
// these two rows round.
INSTANTIATE_TEST_SUITE_P(Texts, CompareTest,
    testing::Values(
        CompareCase{"Equal", "abc", "abc", 0},
        CompareCase{"UpperBeforeLower", "A", "a", -1},
        CompareCase{"PrefixFirst", "ab", "abc", -1},
        // Half-width katakana (0xB1) is a single byte: it sorts before any double-byte character.
        CompareCase{"HalfWidthBeforeDoubleByte", "\xb1", "\x81\x40", -1},
        CompareCase{"DoubleByteAfterEverySingleByte", "\x81\x40", "\xdf", 1},
        CompareCase{"LoneLeadByteReadsAsTheEnd", "ab\x93", "ab", 0},
        CompareCase{"TrailByteCounts", "\x93\x8c", "\x93\x8d", -1}),
    [](const auto& info) { return info.param.name; });

// The two columns order the records in opposite ways, so a comparison that used the wrong column
// would return the wrong sign. Unknown columns compare as equal.
TEST(AccessPointTest, CompareUsesTheColumnAndOtherColumnsAreEqual)
{
    CAccessPoint a, b;
    a.m_strName = "b";
    a.m_strTel = "1";
    b.m_strName = "a";
    b.m_strTel = "2";
    EXPECT_EQ(a.Compare(&b, 0), 1);
    EXPECT_EQ(a.Compare(&b, 1), -1);
    EXPECT_EQ(a.Compare(&b, 2), 0);
    EXPECT_EQ(a.Compare(&b, -1), 0);
}

} // namespace
