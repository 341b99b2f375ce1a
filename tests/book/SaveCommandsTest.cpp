// SPDX-License-Identifier: MIT
#include "CKolvarDoc.h"
#include "FakeBookChooser.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StubListView.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// Sends the save commands to a document with one modified record and checks what reaches the disk,
// what the person is asked, and what path, title and modified flag the document has afterwards.
// The chooser gives back an answer set beforehand, and the click for a message box is queued
// before the command that raises it. TearDown fails the test if a box came that nobody expected or
// a queued click was not used, so a test that expects no question need not check for it.
class SaveCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        doc.SetBookChooser(&chooser);
        doc.AddView(&view);
        view.Add("TOKYO", "03-1111");
        doc.SetModifiedFlag(TRUE);
    }
    void TearDown() override
    {
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
        EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";
        AfxSetModalTestMode(false);
    }
    void Command(UINT id) { doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    QString Work(const char* name) const { return QDir(env.WorkDir()).filePath(name); }

    static constexpr const char* kLine = "TOKYO      03-1111\r\n";
    TestEnvironment env;
    StubListView view;
    CKolvarDoc doc;
    FakeBookChooser chooser;
};

TEST_F(SaveCommandsTest, SaveAsOffersEveryPhoneBookAndWritesANewFileWithoutAsking)
{
    chooser.answer = "R2.tel";
    Command(ID_FILE_SAVE_AS);
    // The chooser was asked for any name, not just for files that exist, since a new one has to be
    // possible here.
    EXPECT_FALSE(chooser.lastExistingOnly);
    EXPECT_EQ(env.ReadFile("R2.tel"), kLine);
    EXPECT_EQ(doc.GetTitle(), CString("R2.tel"));
    // The chosen bare name becomes a full path in the working directory, while the title stays the
    // bare name.
    EXPECT_EQ(doc.GetPathName(), CString(Work("R2.tel").toStdString()));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SaveCommandsTest, SaveAsOntoAnExistingFileAsksWithTheFileNameFirst)
{
    env.WriteFile("R4.tel", "old");
    chooser.answer = "R4.tel";
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::No, &seen);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(seen.text.split('\n').first(), "R4.tel");
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(env.ReadFile("R4.tel"), "old") << "No writes nothing";
    // Refusing leaves the phone book untitled as well as unsaved.
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_TRUE(doc.IsModified());

    // The same choice again, now with Yes: the earlier No must not have left anything behind that
    // stops the save.
    ClickNextMessageBoxButton(QMessageBox::Yes);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(env.ReadFile("R4.tel"), kLine);
    EXPECT_EQ(doc.GetTitle(), CString("R4.tel"));
}

TEST_F(SaveCommandsTest, CancelledSelectionWritesNothing)
{
    // The chooser's answer is left unset, which the document takes as a cancelled choice.
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_TRUE(QDir(env.WorkDir()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SaveCommandsTest, SaveOfAnUntitledPhoneBookGoesThroughSaveAs)
{
    chooser.answer = "R5.tel";
    // The document has no path yet, so a plain save has to ask for a name first.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_FALSE(chooser.lastExistingOnly);
    EXPECT_EQ(env.ReadFile("R5.tel"), kLine);
}

TEST_F(SaveCommandsTest, SaveWritesTheOpenPhoneBookAgainWithoutAsking)
{
    // The file already exists, but it is the document's own, so replacing it raises no question.
    env.WriteFile("R4.tel", "old");
    doc.SetPathName("R4.tel");
    Command(ID_FILE_SAVE);
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(env.ReadFile("R4.tel"), kLine);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SaveCommandsTest, AReadOnlyPhoneBookIsNotReplacedAndTheFailureIsReported)
{
    env.WriteFile("R4.tel", "old");
    const QByteArray path = QFile::encodeName(Work("R4.tel"));
    // Renaming a new file over this one would need write permission on the folder only, so the
    // file's own mode would not stop such a save by itself.
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    doc.SetPathName("R4.tel");
    SeenMessageBox report;
    ClickNextMessageBoxButton(QMessageBox::Ok, &report);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(report.text.contains(QString::fromUtf8("R4.tel を保存できませんでした"))) << report.text.toStdString();
    EXPECT_EQ(env.ReadFile("R4.tel"), "old");
    // Hidden files are listed too, so that a temporary left behind by the failed save would show.
    EXPECT_EQ(QDir(env.WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"R4.tel"});
    EXPECT_TRUE(doc.IsModified());
    ::chmod(path.constData(), 0644);
}

TEST_F(SaveCommandsTest, SaveOfAPhoneBookFromElsewhereGoesIntoTheWorkingDirectory)
{
    QDir(env.WorkDir()).mkdir("elsewhere");
    env.WriteFile("elsewhere/R4.tel", "outside");
    // The document's path is in a subfolder, and no R4.tel exists in the working directory yet, so
    // the save there needs no question.
    doc.SetPathName(CString(Work("elsewhere/R4.tel").toStdString()));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(env.ReadFile("R4.tel"), kLine);
    EXPECT_EQ(env.ReadFile("elsewhere/R4.tel"), "outside") << "the file it was read from stays";
    // The document now belongs to the new file, so the next save goes there too.
    EXPECT_EQ(doc.GetPathName(), CString(Work("R4.tel").toStdString()));
}

TEST_F(SaveCommandsTest, SaveFromElsewhereAsksBeforeReplacingAnUnrelatedFileThere)
{
    QDir(env.WorkDir()).mkdir("elsewhere");
    env.WriteFile("elsewhere/R4.tel", "outside");
    // Has the same bare name as the open phone book but is another file, so unlike a save onto the
    // document's own file this one must ask.
    env.WriteFile("R4.tel", "unrelated");
    const CString outside(Work("elsewhere/R4.tel").toStdString());
    doc.SetPathName(outside);
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::No, &seen);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(seen.text.startsWith("R4.tel\n"));
    EXPECT_EQ(env.ReadFile("R4.tel"), "unrelated");
    EXPECT_EQ(doc.GetPathName(), outside) << "No leaves the document as it was";
    EXPECT_TRUE(doc.IsModified());

    // The path still points elsewhere after the No, so the second save raises the same question.
    ClickNextMessageBoxButton(QMessageBox::Yes);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(env.ReadFile("R4.tel"), kLine);
}

} // namespace
