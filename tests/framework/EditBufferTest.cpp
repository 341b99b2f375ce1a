// SPDX-License-Identifier: MIT
#include "EditBuffer.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Applies an edit the way a line edit makes it: the selection [from, to) replaced by inserted.
bool Edit(EditBuffer& buffer, int from, int to, const QString& inserted)
{
    // The edit starts from the text the buffer currently shows, with the cursor behind the
    // insertion. ApplyEdit may shorten the insertion and writes the outcome back into text, which
    // is why an accepted edit must match buffer.Text().
    QString text = buffer.Text();
    text.replace(from, to - from, inserted);
    int cursor = from + int(inserted.size());
    if (!buffer.ApplyEdit(text, cursor))
        return false;
    EXPECT_EQ(text, buffer.Text());
    return true;
}

bool Append(EditBuffer& buffer, const QString& inserted)
{
    // Counted in UTF-16 units of the shown text, not in bytes; equal ends make an empty selection.
    const int end = int(buffer.Text().size());
    return Edit(buffer, end, end, inserted);
}

struct LimitCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* start;    // UTF-8
    const char* inserted; // UTF-8, all at once (a paste or a commit)
    // True even when only part of the insertion went in; false means that the buffer stayed as it
    // was.
    bool accepted;
    const char* result;   // UTF-8
};

class EditBufferLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(EditBufferLimitTest, HoldsTheTextToTenBytes)
{
    const LimitCase& c = GetParam();
    EditBuffer buffer;
    buffer.SetLimit(10);
    buffer.SetBytes(Sjis(c.start));
    EXPECT_EQ(Append(buffer, QString::fromUtf8(c.inserted)), c.accepted);
    EXPECT_EQ(buffer.Bytes(), Sjis(c.result));
    EXPECT_LE(buffer.Bytes().GetLength(), 10);
}

// The limit counts code page 932 bytes and never splits a character. In the mixed case A takes 1
// byte and four double-byte characters take 8, making 9; a fifth would make 11, so one byte stays
// free. A character that cannot be encoded refuses the whole insertion, including the C and D
// around it.
const LimitCase kLimitCases[] = {
    {"SingleByteFits", "", "ABCDEFGHIJ", true, "ABCDEFGHIJ"},
    {"SingleByteCut", "", "ABCDEFGHIJKL", true, "ABCDEFGHIJ"},
    {"DoubleByteCutAtFive", "", "日本語テスト", true, "日本語テス"},
    {"MixedCutBeforeADoubleByteCharacter", "A", "日本語テスト", true, "A日本語テ"},
    {"HalfWidthKanaIsOneByte", "", "ｱｸｾｽﾎﾟｲﾝﾄ", true, "ｱｸｾｽﾎﾟｲﾝﾄ"},
    {"FullFieldRefusesAnotherByte", "ABCDEFGHIJ", "K", false, "ABCDEFGHIJ"},
    {"NineBytesRefuseADoubleByteCharacter", "ABCDEFGHI", "日", false, "ABCDEFGHI"},
    {"NineBytesTakeASingleByteCharacter", "ABCDEFGHI", "Z", true, "ABCDEFGHIZ"},
    {"UnencodableCharacterRefused", "AB", "C한D", false, "AB"},
    {"SurrogatePairRefused", "AB", "😀", false, "AB"},
    {"OneLineOfAPaste", "", "AB\r\nCD", true, "AB"},
};
INSTANTIATE_TEST_SUITE_P(Cases, EditBufferLimitTest, testing::ValuesIn(kLimitCases),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST(EditBufferTest, ANulIsDroppedFromAnInsertionAndCountsNothingAgainstTheLimit)
{
    const QChar nul(u'\0');
    EditBuffer buffer;
    buffer.SetLimit(10);
    buffer.SetBytes("ABCDEFGH");
    // Eight bytes plus the tab and Z make exactly 10. If the two NULs counted, the insertion would
    // need 12 and be cut.
    EXPECT_TRUE(Edit(buffer, 1, 1, nul + QStringLiteral("\t") + nul + QStringLiteral("Z")));
    EXPECT_EQ(buffer.Bytes(), "A\tZBCDEFGH");
    // With the NUL dropped nothing is left to insert, so the edit is refused.
    EXPECT_FALSE(Append(buffer, QString(nul)));
    EXPECT_EQ(buffer.Bytes(), "A\tZBCDEFGH");
}

TEST(EditBufferTest, ReplacingASelectionCountsOnlyWhatStays)
{
    EditBuffer buffer;
    buffer.SetLimit(10);
    buffer.SetBytes(Sjis("日本語テス"));
    // 語 (two bytes) replaced by AB fits; replaced by three double-byte characters only one fits.
    EXPECT_TRUE(Edit(buffer, 2, 3, QStringLiteral("AB")));
    EXPECT_EQ(buffer.Bytes(), Sjis("日本ABテス"));
    // Without AB the rest takes 8 bytes, which leaves 2: room for 東 alone.
    EXPECT_TRUE(Edit(buffer, 2, 4, QString::fromUtf8("東西南")));
    EXPECT_EQ(buffer.Bytes(), Sjis("日本東テス"));
    // Nothing of the insertion fits: the selection is not removed either.
    buffer.SetBytes(Sjis("ABCDEFGHIJ"));
    // Taking out A would leave 9 bytes, and 日 needs two.
    EXPECT_FALSE(Edit(buffer, 0, 1, QString::fromUtf8("日")));
    EXPECT_EQ(buffer.Bytes(), Sjis("ABCDEFGHIJ"));
}

TEST(EditBufferTest, ProgramTextOverTheLimitCanStillBeShortened)
{
    EditBuffer buffer;
    buffer.SetLimit(4);
    // SetBytes does not apply the limit, so the buffer holds six bytes against a limit of four.
    buffer.SetBytes(Sjis("ABCDEF"));
    // The result is still one byte over the limit, yet it is accepted because nothing is inserted.
    EXPECT_TRUE(Edit(buffer, 5, 6, QString()));
    EXPECT_EQ(buffer.Bytes(), Sjis("ABCDE"));
    EXPECT_FALSE(Append(buffer, QStringLiteral("G")));
}

TEST(EditBufferTest, UntouchedCharactersKeepTheirBytes)
{
    // ED 40 and FA 5C are the same character; 0x81 0x20 is no character at all.
    const CString original("\xED\x40" "A\x81\x20" "B", 6);
    EditBuffer buffer;
    const QString shown = buffer.SetBytes(original);
    // Six bytes show as four characters: ED 40, A, the invalid pair 81 20 as one, and B.
    EXPECT_EQ(shown.size(), 4);
    EXPECT_EQ(buffer.Bytes(), original);

    EXPECT_TRUE(Append(buffer, QStringLiteral("C")));
    // Only position 1, the A, is exchanged. The bytes on both sides must survive as they were, not
    // be encoded again from the shown text.
    EXPECT_TRUE(Edit(buffer, 1, 2, QStringLiteral("Z")));
    EXPECT_EQ(buffer.Bytes(), CString("\xED\x40" "Z\x81\x20" "BC", 7));

    // The same character typed anew takes the codec's own form.
    EXPECT_TRUE(Append(buffer, shown.left(1)));
    // Mid(7) skips the seven bytes checked above and leaves the newly typed character.
    EXPECT_EQ(buffer.Bytes().Mid(7), CString("\xFA\x5C", 2));
}

TEST(EditBufferTest, CharacterPositionsOfByteOffsets)
{
    EditBuffer buffer;
    buffer.SetBytes(Sjis("日A本"));
    // The bytes are 日 at 0 and 1, A at 2, 本 at 3 and 4. Offset 99 lies past the end and gives the
    // character count, 3.
    EXPECT_EQ(buffer.CharPosition(0), 0);
    EXPECT_EQ(buffer.CharPosition(2), 1);
    EXPECT_EQ(buffer.CharPosition(3), 2);
    EXPECT_EQ(buffer.CharPosition(99), 3);
}

} // namespace
