// SPDX-License-Identifier: MIT
#include "CArchive.h"
#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"
#include "FaultyFileLayer.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "Translations.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using SB = QMessageBox::StandardButton;

// A document of text lines, each stored with CR LF.
class LinesDocument : public CDocument {
public:
    // Kept without line ends: storing adds CR LF to each line, and reading "OLD\r\nFILE\r\n" is
    // expected to give "OLD" and "FILE".
    std::vector<std::string> lines;
    // Shows how far an open got: 0 if it failed before touching the document, 1 if the contents
    // were replaced, 2 if a half-read document was emptied again.
    int deleteContentsCalls = 0;
    // Makes a save fail midway: Serialize throws std::bad_alloc after handing over its first line.
    // A document without lines would not throw, as the check sits inside the loop.
    bool runOutOfMemoryWhileWriting = false;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            for (const std::string& line : lines) {
                ar.WriteString((line + "\r\n").c_str());
                if (runOutOfMemoryWhileWriting)
                    throw std::bad_alloc();
            }
        } else {
            CString line;
            // Reading only appends, so the old lines go away only if DeleteContents has run before
            // Serialize.
            while (ar.ReadString(line))
                lines.push_back(line.str());
        }
    }
    void DeleteContents() override
    {
        ++deleteContentsCalls;
        lines.clear();
    }
};

// What R4.tel holds when a test starts. Finding these bytes again later proves that the file was
// not rewritten.
const QByteArray kOldBytes("OLD\r\nFILE\r\n");

class CDocumentTest : public ::testing::Test {
protected:
    // Leaves the document and its file different on purpose: R4.tel holds OLD and FILE, while the
    // document holds EDITED and counts as modified. A save is then visible in the file, and an
    // open is visible in the lines.
    void SetUp() override
    {
        AfxInstallTranslations();
        AfxSetModalTestMode(true);
        env.WriteFile("R4.tel", kOldBytes);
        doc.SetDocStringId(IDR_MAINFRAME);
        doc.lines = {"EDITED"};
        doc.SetPathName("R4.tel");
        doc.SetModifiedFlag(TRUE);
    }
    // Checks the dialogs both ways: one that came without a queued answer fails the test, and so
    // does a queued answer that no dialog used. A test must therefore queue exactly the answers it
    // needs. Clearing the queue afterwards keeps a failed test's leftovers away from the next one.
    void TearDown() override
    {
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
        EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }
    QString InWorkDir(const char* name) const { return QDir(env.WorkDir()).filePath(QString::fromUtf8(name)); }
    CString FullPath(const char* name) const
    {
        CString out;
        out = CString(InWorkDir(name).toUtf8().toStdString());
        return out;
    }

    // Declared before the application and the document, so it is built first and destroyed last,
    // and the working directory outlives both.
    TestEnvironment env;
    // This name is expected as the title of the message boxes.
    CWinApp app{Sjis("ポルメナ")};
    LinesDocument doc;
};

TEST_F(CDocumentTest, ThePathNameIsMadeFullAndTheTitleIsItsFileName)
{
    // The fixture creates neither "sub" nor R5.tel, so the ".." has to be resolved without either
    // of them existing.
    doc.SetPathName("sub/../R5.tel");
    EXPECT_EQ(doc.GetPathName(), FullPath("R5.tel"));
    EXPECT_EQ(doc.GetTitle(), "R5.tel");
    doc.SetPathName("/tmp/x/R1-12.tel");
    EXPECT_EQ(doc.GetPathName(), "/tmp/x/R1-12.tel");
    EXPECT_EQ(doc.GetTitle(), "R1-12.tel");
}

TEST_F(CDocumentTest, NewEmptiesTheDocumentAndForgetsItsFile)
{
    // The document is modified, yet no answer is queued: a question about saving would fail in
    // TearDown. Asking is the job of SaveModified, not of OnNewDocument.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.deleteContentsCalls, 1);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CDocumentTest, OpenReadsTheFileAndClearsTheModifiedFlag)
{
    EXPECT_TRUE(doc.OnOpenDocument("R4.tel"));
    // EDITED must be gone as well. Since Serialize appends, this fails if the document is not
    // emptied before reading.
    EXPECT_EQ(doc.lines, (std::vector<std::string>{"OLD", "FILE"}));
    EXPECT_EQ(doc.deleteContentsCalls, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetOpenResult(), CDocument::OpenResult::Opened);
}

struct OpenFailure {
    const char* name;
    const char* file;
    // The errno value with which the file layer fails the open; 0 injects nothing, so the failure
    // comes from the real file system.
    int readOpenError;
    // A part of the expected message. It is searched for, not compared whole, so the rest of the
    // wording may change.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const OpenFailure& f, std::ostream* os)
{
    *os << f.name;
}

class CDocumentOpenFailureTest : public CDocumentTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(CDocumentOpenFailureTest, IsReportedNamingTheFileAndLeavesTheDocumentAsItWas)
{
    // Made for each case, though only the Directory case opens it.
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    FaultyFileLayer layer;
    layer.readOpenError = GetParam().readOpenError;
    SeenMessageBox seen;
    // The answer has to be queued before the call, because OnOpenDocument returns only after its
    // message box has been closed.
    ClickNextMessageBoxButton(SB::Ok, &seen);

    EXPECT_FALSE(doc.OnOpenDocument(GetParam().file));

    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(GetParam().file))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("開けませんでした")));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(GetParam().reason))) << seen.text.toStdString();
    EXPECT_EQ(seen.title, QString::fromUtf8("ポルメナ"));
    // An open that fails this early must not cost the user the edits: lines, modified flag and
    // path are all still those from SetUp, and NotRead tells the caller so.
    EXPECT_EQ(doc.lines, std::vector<std::string>{"EDITED"});
    EXPECT_EQ(doc.deleteContentsCalls, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), FullPath("R4.tel"));
    EXPECT_EQ(doc.GetOpenResult(), CDocument::OpenResult::NotRead);
}

// R4.tel exists and can be read, so its refusal comes from the injected EACCES. Taking away
// permission bits would not stop a test run as root.
INSTANTIATE_TEST_SUITE_P(
    Causes, CDocumentOpenFailureTest,
    ::testing::Values(OpenFailure{"Missing", "R1-12.tel", 0, "ファイルが見つかりません"},
                      OpenFailure{"Directory", "R2.tel", 0, "フォルダー"},
                      OpenFailure{"Unreadable", "R4.tel", EACCES, "アクセスが拒否されました"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CDocumentTest, AReadErrorEmptiesTheDocumentAgainAndIsReported)
{
    // More than one buffer, so that lines have been read when the error comes.
    QByteArray big;
    // 20000 lines of 24 bytes make 480000 bytes.
    for (int i = 0; i < 20000; ++i)
        big += "LINE      03-0000-0000\r\n";
    env.WriteFile("R5.tel", big);
    FaultyFileLayer layer;
    layer.readError = EIO;
    // The first read succeeds and the second fails, so the error meets a document that is already
    // partly filled.
    layer.readFailsAt = 2;
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Ok, &seen);

    EXPECT_FALSE(doc.OnOpenDocument("R5.tel"));

    EXPECT_TRUE(seen.text.contains("R5.tel"));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("読み込み中にエラー")));
    EXPECT_TRUE(doc.lines.empty());
    // Once before reading, to drop EDITED, and once after the error, to drop the lines read so
    // far.
    EXPECT_EQ(doc.deleteContentsCalls, 2);
    // The old contents are gone: the caller starts a new document.
    EXPECT_EQ(doc.GetOpenResult(), CDocument::OpenResult::ReadFailed);
    // Only a completed open clears the flag; here it keeps its value from SetUp.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CDocumentTest, SaveWritesTheFileAndClearsTheModifiedFlag)
{
    EXPECT_TRUE(doc.OnSaveDocument("R4.tel"));
    EXPECT_EQ(env.ReadFile("R4.tel"), QByteArray("EDITED\r\n"));
    EXPECT_FALSE(doc.IsModified());
}

struct SaveFailure {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. It gets the layer and
    // the document because a fault can start in either.
    void (*arm)(FaultyFileLayer&, LinesDocument&);
    const char* reason;
};

void PrintTo(const SaveFailure& f, std::ostream* os)
{
    *os << f.name;
}

class CDocumentSaveFailureTest : public CDocumentTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(CDocumentSaveFailureTest, KeepsTheOldFileAndTheModifiedFlagAndIsReported)
{
    FaultyFileLayer layer;
    GetParam().arm(layer, doc);
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Ok, &seen);

    EXPECT_FALSE(doc.OnSaveDocument("R4.tel"));

    EXPECT_TRUE(seen.text.contains("R4.tel"));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("保存できませんでした")));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8(GetParam().reason))) << seen.text.toStdString();
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    // Hidden files are listed too, since a temporary left behind could have a name starting with a
    // dot.
    EXPECT_EQ(QDir(env.WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"R4.tel"});
    EXPECT_TRUE(doc.IsModified());
}

// The sync and rename faults strike after the text has been written, so they show that the old
// file is not given up before the last step.
INSTANTIATE_TEST_SUITE_P(
    Causes, CDocumentSaveFailureTest,
    ::testing::Values(
        SaveFailure{"DiskFull", [](FaultyFileLayer& l, LinesDocument&) { l.writeError = ENOSPC; }, "空き領域"},
        SaveFailure{"SyncFails", [](FaultyFileLayer& l, LinesDocument&) { l.fsyncError = EIO; }, "読み書き中"},
        SaveFailure{"RenameFails", [](FaultyFileLayer& l, LinesDocument&) { l.renameError = EIO; }, "読み書き中"},
        SaveFailure{"OutOfMemory", [](FaultyFileLayer&, LinesDocument& d) { d.runOutOfMemoryWhileWriting = true; },
                    "メモリが不足"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CDocumentTest, ANameCodePage932CannotHoldIsRefusedAndNothingIsWritten)
{
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Ok, &seen);
    // The hex escape ends at the dot, which is no hex digit, so the name is R, the byte 0x80 and
    // ".tel".
    EXPECT_FALSE(doc.OnSaveDocument("R\x80.tel"));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("使用できない文字")));
    EXPECT_EQ(QDir(env.WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"R4.tel"});
}

TEST_F(CDocumentTest, AnUnmodifiedDocumentAsksNothing)
{
    // With no answer queued, a question would be caught in TearDown.
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(doc.SaveModified());
}

TEST_F(CDocumentTest, CancelLeavesEverythingAsItWas)
{
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Cancel, &seen);
    // FALSE tells the caller to give up whatever it was about to do with the document.
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(seen.text.contains("R4.tel"));
    EXPECT_EQ(seen.buttons, SB::Yes | SB::No | SB::Cancel);
    EXPECT_EQ(seen.title, QString::fromUtf8("ポルメナ"));
    EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8("はい(&Y)")));
    EXPECT_EQ(doc.GetPathName(), FullPath("R4.tel"));
    EXPECT_EQ(doc.GetTitle(), "R4.tel");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
}

TEST_F(CDocumentTest, NoGoesOnWithoutSaving)
{
    ClickNextMessageBoxButton(SB::No);
    // TRUE lets the caller go on although nothing was saved. The flag stays set, because the edits
    // still exist only in memory.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CDocumentTest, YesSavesToTheDocumentsFile)
{
    ClickNextMessageBoxButton(SB::Yes);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(env.ReadFile("R4.tel"), QByteArray("EDITED\r\n"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), FullPath("R4.tel"));
}

TEST_F(CDocumentTest, YesOnAnUntitledDocumentAsksForANameWithTheStandardDialog)
{
    // Takes away the path, so that Yes has no file to save to. It also empties the lines and
    // clears the flag, which is why both are set again after it.
    doc.OnNewDocument();
    doc.lines = {"EDITED"};
    doc.SetModifiedFlag(TRUE);
    doc.SetTitle(Sjis("無題"));
    // Answers are used in the order they are queued: first the question, then the file dialog.
    ClickNextMessageBoxButton(SB::Yes);
    SeenFileDialog seen;
    // Typed without a suffix; the dialog's default suffix turns it into new.TEL, the name checked
    // below.
    AnswerNextFileDialog("new", &seen);

    EXPECT_TRUE(doc.SaveModified());

    // The other fields say nothing unless a dialog was shown, so the test stops here if none was.
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.native);
    EXPECT_TRUE(seen.saving);
    EXPECT_EQ(seen.nameFilters, QStringList{"TEL Files (*.tel)"});
    EXPECT_EQ(seen.defaultSuffix, "TEL");
    // The proposal is the document's title with the default suffix added.
    EXPECT_EQ(seen.proposedName, QString::fromUtf8("無題.TEL"));
    EXPECT_EQ(seen.acceptText, QString::fromUtf8("保存(&S)"));
    EXPECT_TRUE(seen.localizedDetails);
    EXPECT_EQ(env.ReadFile("new.TEL"), QByteArray("EDITED\r\n"));
    EXPECT_EQ(doc.GetPathName(), FullPath("new.TEL"));
    EXPECT_EQ(doc.GetTitle(), "new.TEL");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CDocumentTest, YesOnAReadOnlyFileAsksForANameAndCancelThereKeepsEverything)
{
    // With no write bit left, R4.tel counts as read-only, and Yes leads to the file dialog instead
    // of a direct save.
    ASSERT_EQ(::chmod(QFile::encodeName(InWorkDir("R4.tel")).constData(), 0444), 0);
    ClickNextMessageBoxButton(SB::Yes);
    SeenFileDialog seen;
    // A null string cancels the dialog.
    AnswerNextFileDialog(QString(), &seen);

    EXPECT_FALSE(doc.SaveModified());

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.proposedName, "R4.tel");
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), FullPath("R4.tel"));
}

TEST_F(CDocumentTest, YesWithAFailedSaveAbandonsTheAction)
{
    FaultyFileLayer layer;
    layer.writeError = ENOSPC;
    // Two boxes follow each other here: the question, answered with Yes, and then the report of
    // the failed save.
    ClickNextMessageBoxButton(SB::Yes);
    SeenMessageBox report;
    ClickNextMessageBoxButton(SB::Ok, &report);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(report.text.contains(QString::fromUtf8("保存できませんでした")));
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CDocumentTest, ADialogNameCodePage932CannotHoldIsRefused)
{
    // Read-only just to bring up the file dialog, where the name can be typed.
    ASSERT_EQ(::chmod(QFile::encodeName(InWorkDir("R4.tel")).constData(), 0444), 0);
    ClickNextMessageBoxButton(SB::Yes);
    // Code page 932 has no "é". The refusal names "café.TEL", so the suffix is added before the
    // name is checked.
    AnswerNextFileDialog(QString::fromUtf8("café"));
    SeenMessageBox refusal;
    ClickNextMessageBoxButton(SB::Ok, &refusal);

    EXPECT_FALSE(doc.SaveModified());

    EXPECT_TRUE(refusal.text.contains(QString::fromUtf8("café.TEL"))) << refusal.text.toStdString();
    EXPECT_EQ(QDir(env.WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"R4.tel"});
    EXPECT_TRUE(doc.IsModified());
}

// Draws nothing: the test needs only a view window and its link to the document.
class PlainView : public CView {
public:
    void OnDraw(CDC*) override {}
};

TEST_F(CDocumentTest, CloseDestroysTheViewsFrameAndThenEmptiesTheDocument)
{
    CWnd frame;
    frame.Attach(new QWidget);
    // The test does not delete the view. Its window is created inside the frame's widget, which
    // OnCloseDocument is expected to destroy.
    auto* view = new PlainView;
    ASSERT_TRUE(view->Create(frame.Widget(), CREATESTRUCT{}));
    doc.AddView(view);

    doc.OnCloseDocument();

    // The frame object itself lives on the stack; what must be gone is its widget, and the handle
    // must no longer point to it.
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
    EXPECT_EQ(doc.deleteContentsCalls, 1);
}

} // namespace
