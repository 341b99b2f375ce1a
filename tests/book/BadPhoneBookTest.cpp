// SPDX-License-Identifier: MIT
// Files that are no phone book at all: the document reads them without crashing or hanging, line by
// line as the rules say, and refuses what is not a file with a message.
#include "CKolvarDoc.h"
#include "DocumentFixture.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StubListView.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <random>

namespace {

class BadPhoneBookTest : public DocumentFixture {
protected:
    // Opens the bytes as R4.tel and lets the records reach the list; a file with lines a save would
    // change ends with a notice, which is answered.
    void Open(const QByteArray& bytes, bool outOfFormat)
    {
        env.WriteFile("R4.tel", bytes);
        ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
        if (outOfFormat)
            ClickNextMessageBoxButton(QMessageBox::Ok);
        AfxDrainMessages();
        EXPECT_FALSE(doc.IsModified());
    }
};

TEST_F(BadPhoneBookTest, RandomBytesBecomeOneRecordPerLine)
{
    QByteArray bytes(50 * 1024 * 1024, Qt::Uninitialized);
    std::mt19937_64 random(20240601);
    std::generate(bytes.begin(), bytes.end(), [&] { return char(random()); });
    const qsizetype lines = bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);

    Open(bytes, true);

    EXPECT_EQ(qsizetype(view.records.size()), lines);
    for (const auto& record : view.records)
        ASSERT_LE(record->GetName().GetLength(), 10);
}

TEST_F(BadPhoneBookTest, AnEnormousLineIsOneRecordWithTheWholeNumber)
{
    const std::string number(10 * 1024 * 1024, '7');
    Open(QByteArray::fromStdString("TOKYO      " + number + "\r\n"), false);

    ASSERT_EQ(view.records.size(), 1u);
    EXPECT_EQ(view.records[0]->GetName(), "TOKYO");
    EXPECT_EQ(view.records[0]->GetTel().str(), number);
}

TEST_F(BadPhoneBookTest, AFileOfNulBytesIsOneEmptyRecord)
{
    Open(QByteArray(1024 * 1024, '\0'), true);

    EXPECT_EQ(view.Texts(), (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
}

struct NotAFile {
    const char* name;
    const char* path;
};

void PrintTo(const NotAFile& c, std::ostream* os)
{
    *os << c.name;
}

class NotAFileTest : public BadPhoneBookTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsRefusedAtOnceAndThePhoneBookStaysAsItWas)
{
    ASSERT_EQ(::mkfifo("R3.tel", 0644), 0);
    view.Add("TOKYO", "03-1111");
    doc.SetModifiedFlag(TRUE);
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);

    EXPECT_FALSE(doc.OnOpenDocument(GetParam().path));
    AfxDrainMessages();

    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(GetParam().path))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("通常のファイルではありません"))) << seen.text.toStdString();
    EXPECT_EQ(view.Texts(), (std::vector<std::pair<std::string, std::string>>{{"TOKYO", "03-1111"}}));
    EXPECT_TRUE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest,
                         ::testing::Values(NotAFile{"FifoWithoutWriter", "R3.tel"}, NotAFile{"EndlessDevice", "/dev/zero"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
