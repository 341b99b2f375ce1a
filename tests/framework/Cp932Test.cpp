// SPDX-License-Identifier: MIT
#include "Cp932.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Test, RoundTripsJapaneseAndHalfWidthKatakana)
{
    const QString text = QString::fromUtf8("東京ｱｸｾｽ 03-1234");
    CString bytes;
    ASSERT_TRUE(cp932::FromUnicode(text, bytes));
    EXPECT_EQ(bytes.str(), std::string("\x93\x8c\x8b\x9e\xb1\xb8\xbe\xbd 03-1234"));
    EXPECT_EQ(cp932::ToUnicode(bytes), text);
    EXPECT_EQ(cp932::ByteLength(text), 16);
}

TEST(Cp932Test, RefusesCharactersWithoutACodePage932Form)
{
    CString bytes("unchanged");
    EXPECT_FALSE(cp932::FromUnicode(QString::fromUtf8("café"), bytes));
    EXPECT_TRUE(bytes.IsEmpty());
    EXPECT_FALSE(cp932::CanEncode(QString::fromUtf8("😀")));
    EXPECT_EQ(cp932::ByteLength(QString::fromUtf8("é")), -1);
}

TEST(Cp932Test, InvalidBytesShowAsReplacementCharacters)
{
    // A lone lead byte at the end, as a name cut after its tenth byte leaves it.
    const QString shown = cp932::ToUnicode(std::string_view("ab\x93"));
    EXPECT_EQ(shown, QString::fromUtf8("ab\xEF\xBF\xBD"));
}

} // namespace
