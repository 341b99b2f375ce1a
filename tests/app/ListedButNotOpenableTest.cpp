// SPDX-License-Identifier: MIT
// A phone book that the selection dialog lists but that cannot be read when it is chosen: one removed
// while the dialog is open, a directory and a fifo of a catalogue file's name. The open is refused
// at once with a message naming the file, and the phone book already open stays as it was.
#include "CDocument.h"
#include "Cp932.h"
#include "DialogHelpers.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StartFixture.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

struct Unopenable {
    const char* name;
    const char* line;  // in the selection dialog
    const char* file;
    const char* reason;
};

void PrintTo(const Unopenable& c, std::ostream* os)
{
    *os << c.name;
}

class ListedButNotOpenableTest : public StartFixture, public ::testing::WithParamInterface<Unopenable> {};

TEST_P(ListedButNotOpenableTest, IsReportedAndThePhoneBookOpenStays)
{
    const Unopenable& c = GetParam();
    env.WriteFile("R1-12.tel", "TOKYO      03-1111\r\n");
    env.WriteFile("R4.tel", "OSAKA      06-2222\r\n");
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    ASSERT_EQ(::mkfifo("R5.tel", 0644), 0);
    ASSERT_TRUE(Start({"R1-12.tel"}));
    Document()->SetModifiedFlag(TRUE);

    QStringList listed;
    AfxQueueModalAction([&](QWidget* dialog) {
        listed = ListLines(dialog, IDC_BOOK_LIST);
        ClickListLine(dialog, IDC_BOOK_LIST, QString::fromUtf8(c.line));
        // Gone between the list and the open.
        QFile::remove(env.WorkDir() + "/R4.tel");
        QTest::mouseClick(DlgItem<QPushButton>(dialog, IDOK), Qt::LeftButton);
    });
    ClickNextMessageBoxButton(QMessageBox::No);
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);
    ChooseMenuItem(ID_FILE_OPEN);

    EXPECT_TRUE(listed.contains(QString::fromUtf8(c.line)));
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.file) + QString::fromUtf8(" を開けませんでした。")))
        << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.reason))) << seen.text.toStdString();
    EXPECT_EQ(cp932::ToUnicode(Document()->GetPathName()), env.WorkDir() + "/R1-12.tel");
    EXPECT_EQ(RecordCount(), 1);
    EXPECT_TRUE(Document()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListedButNotOpenableTest,
    ::testing::Values(Unopenable{"Vanished", "Fenics ROAD4", "R4.tel", "ファイルが見つかりません。"},
                      Unopenable{"Directory", "Fenics ROAD2", "R2.tel", "この名前はファイルではなくフォルダーです。"},
                      Unopenable{"Fifo", "Fenics ROAD5", "R5.tel", "この名前は通常のファイルではありません。"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
