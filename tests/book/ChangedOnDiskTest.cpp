// SPDX-License-Identifier: MIT
// A save onto the phone book that was read, after someone else changed, replaced or relinked that
// file: the program asks first, No as the default, and No leaves every file and the document as they
// were, also inside the save-changes question, whose command it cancels.
#include "BookChooser.h"
#include "CKolvarDoc.h"
#include "DocumentFixture.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "StubListView.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

// Drives the document through its save commands and its save-changes question while the file on
// disk differs from the one it read. The fixture opens R4.tel with the first text and adds a
// record, so the list then stands for the second text. A change is applied to the disk, answers
// are queued before the command whose dialogs they meet, and the directory is compared with a
// snapshot. The third text is as long as the first, so a swap of the two doesn't show in the file
// size.
const QByteArray kRead("TOKYO      03-1111\r\n");
const QByteArray kOurs("TOKYO      03-1111\r\nOSAKA      06-2222\r\n");
const QByteArray kOther("OTHER      09-9999\r\n");

// Takes the place of the selection dialog in Save As: it picks the preset file at once and never
// cancels.
class OneAnswerChooser : public BookChooser {
public:
    CString answer;
    BOOL ChooseBook(BOOL, CString& file) override
    {
        file = answer;
        return TRUE;
    }
};

// One way the file can change behind the document's back. A std::function holds the lambdas of the
// table and the free function below alike.
struct Change {
    const char* name;
    std::function<void(const TestEnvironment&)> apply;
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

// A second document with its own list reads and saves the same file. The drain brings TOKYO into
// the list before NAGOYA is added, so the save writes both. It meets no question, since the file
// is still as this document read it.
void SaveFromASecondInstance(const TestEnvironment&)
{
    StubListView view;
    CKolvarDoc doc;
    doc.AddView(&view);
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    AfxDrainMessages();
    view.Add("NAGOYA", "052");
    ASSERT_TRUE(doc.OnSaveDocument("R4.tel"));
}

// The rows differ in what stays the same: the first lets the file grow in place, the second puts
// another file under the name, the third makes the name a link, and the last is a save by the
// program itself.
const Change kChanges[] = {
    {"Appended",
     [](const TestEnvironment& env) {
         QFile file(env.WorkDir() + "/R4.tel");
         ASSERT_TRUE(file.open(QIODevice::Append));
         file.write("ADDED      1\r\n");
     }},
    {"ReplacedByRename",
     [](const TestEnvironment& env) {
         env.WriteFile("R4.new", kOther);
         ASSERT_EQ(::rename("R4.new", "R4.tel"), 0);
     }},
    {"SymlinkToAnotherFile",
     [](const TestEnvironment& env) {
         env.WriteFile("other.tel", kOther);
         ASSERT_EQ(::unlink("R4.tel"), 0);
         ASSERT_EQ(::symlink("other.tel", "R4.tel"), 0);
     }},
    {"SavedByASecondInstance", SaveFromASecondInstance},
};

class ChangedOnDiskTest : public DocumentFixture {
protected:
    // The base has to run first, as it attaches the view that receives the records. OSAKA is added
    // after the drain so that it follows TOKYO, and the path is set so that a plain save knows its
    // target.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc.SetBookChooser(&chooser);
        env.WriteFile("R4.tel", kRead);
        ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
        AfxDrainMessages();
        doc.SetPathName("R4.tel");
        view.Add("OSAKA", "06-2222");
        doc.SetModifiedFlag(TRUE);
    }
    // Sends the command the way a menu item does, so the document's own handler runs with all its
    // questions.
    void Command(UINT id) { doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Every file in the working directory with its bytes, links as what they point to.
    QMap<QString, QByteArray> Files() const
    {
        // Hidden and system entries are listed too, so a temporary file left behind by a refused
        // save would show. A link is recorded by its target and not its content, so a save that
        // put a plain file in its place would show as well.
        QMap<QString, QByteArray> files;
        for (const QFileInfo& info : QDir(env.WorkDir()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            files[info.fileName()] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : env.ReadFile(info.fileName());
        return files;
    }

    OneAnswerChooser chooser;
};

class ChangedOnDiskCaseTest : public ChangedOnDiskTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedOnDiskCaseTest, SaveAsksAndNoLeavesEveryFileAndTheDocumentAsTheyWere)
{
    GetParam().apply(env);
    const QMap<QString, QByteArray> before = Files();
    const CString path = doc.GetPathName();
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::No, &seen);

    Command(ID_FILE_SAVE);

    EXPECT_TRUE(seen.text.startsWith("R4.tel\n")) << seen.text.toStdString();
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);

    // Answering No must not make the document accept the changed file: the same command has to ask
    // again, and only Yes writes the list.
    ClickNextMessageBoxButton(QMessageBox::Yes);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(env.ReadFile("R4.tel"), kOurs);
    EXPECT_FALSE(doc.IsModified());
}

TEST_P(ChangedOnDiskCaseTest, NoInsideTheSaveChangesQuestionCancelsTheCommand)
{
    GetParam().apply(env);
    const QMap<QString, QByteArray> before = Files();
    // The answers are used in the order they are queued: Yes to saving the changes, then No to
    // overwriting the changed file. SaveModified returns FALSE, which tells its caller not to go
    // on.
    ClickNextMessageBoxButton(QMessageBox::Yes);
    ClickNextMessageBoxButton(QMessageBox::No);

    EXPECT_FALSE(doc.SaveModified());

    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedOnDiskCaseTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// After its own save the document must take the file it wrote as the known state, or the second
// save would ask. Just one answer is queued, for the save-changes question; any further dialog
// fails in the fixture's TearDown.
TEST_F(ChangedOnDiskTest, OwnSavesOfAnUnchangedFileAskNothing)
{
    Command(ID_FILE_SAVE);
    view.Add("NAGOYA", "052");
    doc.SetModifiedFlag(TRUE);
    ClickNextMessageBoxButton(QMessageBox::Yes);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(env.ReadFile("R4.tel"), kOurs + "NAGOYA     052\r\n");
}

// Yes to replacing the file already covers the change on disk, so one answer has to be enough for
// the whole command.
TEST_F(ChangedOnDiskTest, SaveAsOntoTheChangedFileAsksOnlyWhetherToReplaceIt)
{
    env.WriteFile("R4.tel", kOther + kOther);
    chooser.answer = "R4.tel";
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Yes, &seen);

    Command(ID_FILE_SAVE_AS);

    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("すでに存在します"))) << seen.text.toStdString();
    EXPECT_EQ(env.ReadFile("R4.tel"), kOurs);
}

} // namespace
