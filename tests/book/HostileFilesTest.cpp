// SPDX-License-Identifier: MIT
// Files and targets that are not on the program's side, one case a row: each makes its files, gives
// the commands a person would, and checks that nothing it guards has changed and what was said.
#include "HostileScene.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kOld("OLD        03-1111-1111\r\n");

QString Ja(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void MakeFifo(HostileScene& s, const QString& name)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(s.Work(name)).constData(), 0644), 0);
    s.Guard(s.Work(name));
}

struct HostileCase {
    const char* name;
    void (*play)(HostileScene&);
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase kCases[] = {
    {"FifoOpenedAsPhoneBook",
     [](HostileScene& s) {
         MakeFifo(s, "R4.tel");
         s.ExpectReport({Ja("R4.tel を開けませんでした。"), Ja("通常のファイルではありません")});
         EXPECT_FALSE(s.Open("R4.tel"));
     }},
    {"ReadOnlyPhoneBookSaved",
     [](HostileScene& s) {
         const QString path = s.Make("R4.tel", kOld);
         ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
         s.ExpectReport({Ja("R4.tel を保存できませんでした。")});
         s.Save("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"DirectoryChosenForSaveAs",
     [](HostileScene& s) {
         QDir(s.env.WorkDir()).mkdir("R4.tel");
         s.Make("R4.tel/inside", kOld);
         s.Guard(s.Work("R4.tel"));
         s.ExpectOverwriteQuestion();
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("フォルダーです")});
         s.SaveAs("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
};

class HostileFilesTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFilesTest, LeavesWhatItGuardsAsItWasAndSaysWhy)
{
    HostileScene scene;
    GetParam().play(scene);
    scene.Check();
    if (!scene.skipped.empty())
        GTEST_SKIP() << scene.skipped;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
