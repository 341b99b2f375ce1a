// SPDX-License-Identifier: MIT
#include "CFont.h"
#include "Cp932.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <cstring>

namespace {

struct StandInCase {
    const char* face;
};

class FontStandInTest : public testing::TestWithParam<StandInCase> {};

// A font made from a description renders in the face Qt's own substitution would give it, and keeps
// the description's face name as it was, whether the face is one of the resources' that this
// machine lacks, an installed one or one nobody has.
TEST_P(FontStandInTest, RendersInTheFaceQtWouldSubstituteAndKeepsTheDescription)
{
    AfxInstallFontSubstitutes();
    const QString face = QString::fromUtf8(GetParam().face);
    CString bytes;
    ASSERT_TRUE(cp932::FromUnicode(face, bytes));
    LOGFONTA lf;
    lf.lfHeight = -19;
    std::strncpy(lf.lfFaceName, bytes.GetString(), LF_FACESIZE - 1);

    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_NE(font, nullptr);
    QFont byName(face);
    byName.setPixelSize(19);
    EXPECT_EQ(QFontInfo(font->font).family(), QFontInfo(byName).family());
    EXPECT_EQ(QFontInfo(font->font).pixelSize(), 19);
    LOGFONTA kept;
    EXPECT_EQ(GetObjectA(font, sizeof kept, &kept), int(sizeof kept));
    EXPECT_STREQ(kept.lfFaceName, lf.lfFaceName);
    DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontStandInTest,
                         testing::Values(StandInCase{"FixedSys"}, StandInCase{"Fixedsys"},
                                         StandInCase{"ＭＳ ゴシック"}, StandInCase{"ＭＳ Ｐゴシック"},
                                         StandInCase{"ＭＳ 明朝"}, StandInCase{"IPAGothic"},
                                         StandInCase{"DejaVu Sans"}, StandInCase{"No Such Face"}));

} // namespace
