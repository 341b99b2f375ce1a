// SPDX-License-Identifier: MIT
// The name a screen reader gives a control: its text without the mnemonic.
#include "AccessibleName.h"

#include <gtest/gtest.h>

TEST(AccessibleNameTest, TheMnemonicAndALabelsColonGo)
{
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"電話番号(&T):", "電話番号"},
        {"次を検索(&F)", "次を検索"},
        {"ﾃﾞｨﾚｸﾄﾘ設定(&D)...", "ﾃﾞｨﾚｸﾄﾘ設定..."},
        {"現在のﾃﾞｨﾚｸﾄﾘ:", "現在のﾃﾞｨﾚｸﾄﾘ"},
        {"&Open", "Open"},
        {"A && B", "A & B"},
        {"(&&) ok", "(&) ok"},
        {"OK", "OK"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfxAccessibleName(QString::fromUtf8(c.text)).toStdString(), c.name) << c.text;
}
