// SPDX-License-Identifier: MIT
// The single-document template: its document string, the already-open test and failed opens.
#include "DeepFolder.h"
#include "FrameFixture.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "resource.h"

#include <QWidget>
#include <QApplication>
#include <QDir>

#include <algorithm>

namespace {

using DocTemplateTest = FrameTest;

TEST_F(DocTemplateTest, DocumentStringHasItsSevenFields)
{
    // Each index is paired with its expected text in UTF-8, which Sjis converts before the
    // comparison. The empty docName must still be reported as found, so GetDocString returns TRUE
    // for it as well.
    const std::pair<CDocTemplate::DocStringIndex, const char*> fields[] = {
        {CDocTemplate::windowTitle, "ポルメナ"},
        {CDocTemplate::docName, ""},
        {CDocTemplate::fileNewName, "Kolvar"},
        {CDocTemplate::filterName, "TEL Files (*.tel)"},
        {CDocTemplate::filterExt, ".TEL"},
        {CDocTemplate::regFileTypeId, "Kolvar.Document"},
        {CDocTemplate::regFileTypeName, "Kolvar Document"},
    };
    for (const auto& [index, text] : fields) {
        CString field;
        EXPECT_TRUE(docTemplate->GetDocString(field, index));
        EXPECT_EQ(field, Sjis(text)) << index;
    }
}

TEST_F(DocTemplateTest, OpeningTheFileAlreadyOpenOnlyBringsTheWindowToTheFront)
{
    const QString path = env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    CDocument* doc = app.OpenDocumentFile(path.toUtf8().constData());
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(TRUE); // unsaved changes stay, and no question is asked
    // Minimised first, so that the later check can tell whether the repeated opens restored the
    // window.
    Frame()->Widget()->showMinimized();

    // Both relative spellings must lead to the document opened by its full path. The open count
    // stays at 1, which shows that the file was not loaded again over the unsaved changes.
    EXPECT_EQ(app.OpenDocumentFile("R4.tel"), doc);
    EXPECT_EQ(app.OpenDocumentFile("./sub/../R4.tel"), doc);
    EXPECT_EQ(TestDoc::s_opens, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Frame()->Widget()->isMinimized());
}

TEST_F(DocTemplateTest, NamesDifferingInLetterCaseAreDifferentFiles)
{
    env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    env.WriteFile(QStringLiteral("r4.tel"), "B 2\r\n");
    ASSERT_NE(app.OpenDocumentFile("R4.tel"), nullptr);
    ASSERT_NE(app.OpenDocumentFile("r4.tel"), nullptr);
    // Two opens are counted because the second name matched no open document. The single-document
    // frame then shows r4.tel in place of R4.tel. The test needs a file system that tells letter
    // case apart.
    EXPECT_EQ(TestDoc::s_opens, 2);
    EXPECT_EQ(Frame()->GetActiveDocument()->GetTitle(), Sjis("r4.tel"));
}

TEST_F(DocTemplateTest, AnUntitledDocumentMatchesNoFile)
{
    // The untitled document has an empty path; the current directory is not taken for it.
    CDocument* match = nullptr;
    // match starts as null and is checked once after both calls, so neither may store a document
    // in it.
    EXPECT_NE(docTemplate->MatchDocType("", match), CDocTemplate::yesAlreadyOpen);
    EXPECT_NE(docTemplate->MatchDocType(QDir::currentPath().toUtf8().constData(), match), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(match, nullptr);
}

TEST_F(DocTemplateTest, FailedOpenKeepsTheOpenDocument)
{
    const QString path = env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    CDocument* doc = app.OpenDocumentFile(path.toUtf8().constData());
    doc->SetModifiedFlag(FALSE);
    SeenMessageBox error;
    // The answer is queued before the open because the message box is modal: the call does not
    // return until the box is closed. What the box said is kept in error for the check below.
    ClickNextMessageBoxButton(QMessageBox::Ok, &error);
    EXPECT_EQ(app.OpenDocumentFile("missing.tel"), nullptr);
    EXPECT_TRUE(error.text.contains(QStringLiteral("missing.tel")));
    EXPECT_EQ(Frame()->GetActiveDocument(), doc);
    EXPECT_EQ(doc->GetTitle(), Sjis("R4.tel"));
    EXPECT_NE(Frame(), nullptr);
}

// A name relative to a working folder that is gone, or beyond any path, is no file: the open is
// refused with why, and nothing under the root is opened in its place.
TEST_F(DocTemplateTest, AnOpenWithoutAUsableWorkingFolderIsRefusedAndTheOpenDocumentStays)
{
    const QString path = env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    CDocument* doc = app.OpenDocumentFile(path.toUtf8().constData());
    doc->SetModifiedFlag(FALSE);
    // Built from the absolute work folder while that is still usable, so the later mkdir and rmdir
    // do not depend on the current directory.
    const QString gone = QDir(env.WorkDir()).filePath("gone");
    {
        // The block ends this object's lifetime before the second half of the test picks its own
        // working folder.
        DeepFolder deep;
        SeenMessageBox error;
        ClickNextMessageBoxButton(QMessageBox::Ok, &error);
        EXPECT_EQ(app.OpenDocumentFile("R4.tel"), nullptr);
        EXPECT_TRUE(error.text.contains(QString::fromUtf8("R4.tel を開けませんでした。"))) << error.text.toStdString();
        EXPECT_TRUE(error.text.contains(QString::fromUtf8("現在のフォルダーのパスが長すぎます。")));
    }
    // The order matters: a folder must exist to be entered, and only once it is current does
    // removing it leave the process in a working folder that no longer exists.
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir().rmdir(gone));
    SeenMessageBox error;
    ClickNextMessageBoxButton(QMessageBox::Ok, &error);
    EXPECT_EQ(app.OpenDocumentFile("R4.tel"), nullptr);
    EXPECT_TRUE(error.text.contains(QString::fromUtf8("フォルダー ") + gone + QString::fromUtf8(" が見つかりません。")))
        << error.text.toStdString();
    // Checked after both refusals, so neither the overlong nor the vanished folder may have
    // replaced the document or its title.
    EXPECT_EQ(Frame()->GetActiveDocument(), doc);
    EXPECT_EQ(doc->GetTitle(), Sjis("R4.tel"));
}

TEST(DocTemplateStartTest, FailedFirstOpenLeavesNeitherFrameNorDocument)
{
    // Built by hand so that the failing open is the very first one, with no earlier document or
    // frame to fall back on.
    TestEnvironment env;
    TestApp app;
    auto* docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                               RUNTIME_CLASS(TestView));
    app.AddDocTemplate(docTemplate);
    // The mode is switched off again in the last line. The checks in between are EXPECTs, which
    // carry on after a failure, so that line is still reached.
    AfxSetModalTestMode(true);
    ClickNextMessageBoxButton(QMessageBox::Ok);
    EXPECT_EQ(app.OpenDocumentFile("missing.tel"), nullptr);
    // An empty queue proves that the error box really appeared and used up the click.
    EXPECT_FALSE(AfxHasQueuedModalActions());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(docTemplate->GetFirstDocPosition(), nullptr);
    // Windows waiting for deferred deletion are destroyed first, or they could still turn up in
    // the list of top-level widgets.
    FlushDeferredDeletes();
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
    AfxSetModalTestMode(false);
}

} // namespace
