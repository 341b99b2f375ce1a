// SPDX-License-Identifier: MIT
#include "CKolvarDoc.h"
#include "DocumentFixture.h"
#include "FaultyFileLayer.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StubListView.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

using KolvarDocTest = DocumentFixture;

// One file and the records it must give, in file order. The bytes are a std::string so that a NUL
// can stand among them.
struct ReadCase {
    const char* name;
    std::string bytes;
    Texts records;
    // Whether a save would change a line, so that the open ends with a notice.
    bool notice = false;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// A line end closes a line and opens no further one, so the final CR LF adds no record, while an
// empty line between two others does. The NUL row gives its length, 40, for two lines of 20 bytes;
// its first line ends at the NUL, so the number behind it is lost.
const ReadCase kReadCases[] = {
    {"EmptyFile", "", {}},
    {"LinesInFileOrder", "TOKYO      03-1111\r\nOSAKA      06-2222\r\nNAGOYA     052-333\r\n",
     {{"TOKYO", "03-1111"}, {"OSAKA", "06-2222"}, {"NAGOYA", "052-333"}}},
    {"LastLineWithoutLineEnd", "TOKYO      03-1111\r\nOSAKA      06-2222", {{"TOKYO", "03-1111"}, {"OSAKA", "06-2222"}}},
    {"EmptyLineInTheMiddle", "TOKYO      03-1111\r\n\r\nOSAKA      06-2222\r\n",
     {{"TOKYO", "03-1111"}, {"", ""}, {"OSAKA", "06-2222"}}},
    {"NulInsideALine", std::string("TOKYO\0     03-1111\r\nOSAKA      06-2222\r\n", 40), {{"TOKYO", ""}, {"OSAKA", "06-2222"}}, true},
};

class KolvarDocReadTest : public KolvarDocTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(KolvarDocReadTest, RecordsReachTheListInFileOrderOnceTheQueueIsDrained)
{
    // The old record and the modified flag are there to be cleared by the open.
    view.Add("STALE", "0");
    doc.SetModifiedFlag(TRUE);
    env.WriteFile("R4.tel", QByteArray(GetParam().bytes.data(), qsizetype(GetParam().bytes.size())));

    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    // The open returns before any record is in the list: they wait in the message queue until
    // AfxDrainMessages delivers them. The old record is already gone and the flag already down.
    EXPECT_TRUE(view.records.empty());
    EXPECT_FALSE(doc.IsModified());

    // The answer has to be queued before the drain that brings up the box. It is queued only when
    // a notice is due, because the fixture fails a test that leaves an answer unused.
    if (GetParam().notice)
        ClickNextMessageBoxButton(QMessageBox::Ok);
    AfxDrainMessages();
    EXPECT_EQ(view.Texts(), GetParam().records);
    // Records arriving from the file must not count as a change by the user.
    EXPECT_FALSE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Files, KolvarDocReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The four names cover padding, a double-byte name, an empty record and a cut. 東京第一 takes eight
// bytes, so two blanks of padding and the separator make three blanks before its number.
TEST_F(KolvarDocTest, SaveWritesOneCrLfLinePerRecordInListOrder)
{
    view.Add("TOKYO", "03-1111");
    view.Add(Sjis("東京第一").GetString(), "03-2222");
    view.Add("", "");
    view.Add("ABCDEFGHIJKL", "1");
    ASSERT_TRUE(doc.OnSaveDocument("R4.tel"));
    EXPECT_TRUE(view.waitCursorAtCount);
    EXPECT_EQ(env.ReadFile("R4.tel"), QByteArray("TOKYO      03-1111\r\n") + QByteArray(Sjis("東京第一").GetString()) +
                                          "   03-2222\r\n           \r\nABCDEFGHIJ 1\r\n");
}

// Sorting by number gives TOKYO, OSAKA, AOMORI, which is neither the order of adding nor the order
// of the names, so the file shows which one the save followed.
TEST_F(KolvarDocTest, ASortedListIsSavedInItsSortedOrder)
{
    view.Add("OSAKA", "2");
    view.Add("AOMORI", "3");
    view.Add("TOKYO", "1");
    view.SortByColumn(1);
    ASSERT_TRUE(doc.OnSaveDocument("R4.tel"));
    EXPECT_EQ(env.ReadFile("R4.tel"), QByteArray("TOKYO      1\r\nOSAKA      2\r\nAOMORI     3\r\n"));
}

// The old content must go, but the file itself has to remain, hence the separate check that it
// exists.
TEST_F(KolvarDocTest, AnEmptyListIsSavedAsAnEmptyFile)
{
    env.WriteFile("R4.tel", "OLD       1\r\n");
    ASSERT_TRUE(doc.OnSaveDocument("R4.tel"));
    EXPECT_TRUE(QFileInfo(env.WorkDir() + "/R4.tel").exists());
    EXPECT_EQ(env.ReadFile("R4.tel"), QByteArray());
}

// The open replaces the list, so the texts compared come from the file and not from the records
// added here. Blanks at the start and inside a text survive; only those at the end are lost.
TEST_F(KolvarDocTest, TrailingBlanksDoNotComeBack)
{
    view.Add("TOKYO \t ", "03-1111  \t");
    view.Add("  OSAKA", " 06 2222 ");
    ASSERT_TRUE(doc.OnSaveDocument("R4.tel"));
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    AfxDrainMessages();
    EXPECT_EQ(view.Texts(), (Texts{{"TOKYO", "03-1111"}, {"  OSAKA", " 06 2222"}}));
}

TEST_F(KolvarDocTest, ASavePressedRightAfterAnOpenWritesTheWholePhoneBook)
{
    QByteArray bytes;
    // "AP" and eight digits fill the ten byte name field exactly, and no text ends in a blank, so
    // a complete save must give back the same bytes.
    for (int i = 0; i < 5000; ++i)
        bytes += QByteArray("AP") + QByteArray::number(i).rightJustified(8, '0') + " 03-" + QByteArray::number(i) + "\r\n";
    env.WriteFile("R4.tel", bytes);
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));

    // Saves on any key press, so that the save starts from within Qt's event delivery, as it would
    // for a user. The target is another file, so the bytes compared can't be those of the file
    // that was read.
    class SaveKey : public QWidget {
    public:
        CKolvarDoc* doc = nullptr;
        void keyPressEvent(QKeyEvent*) override { doc->OnSaveDocument("R5.tel"); }
    } window;
    window.doc = &doc;
    // Nothing drains the queue between the open and this key press, so the save has to cope with
    // records that haven't reached the list.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(env.ReadFile("R5.tel"), bytes);
}

// The file has 20,000 lines of 20 bytes, 400,000 bytes in all, so that a read can fail after
// others have succeeded and records are already on their way. Draining afterwards shows that none
// of those still arrives.
TEST_F(KolvarDocTest, AFailedReadEndsWithAnEmptyListRecordsOnTheirWayIncluded)
{
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "TOKYO      03-1111\r\n";
    env.WriteFile("R4.tel", bytes);
    FaultyFileLayer layer;
    layer.readError = EIO;
    layer.readFailsAt = 2;
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);

    EXPECT_FALSE(doc.OnOpenDocument("R4.tel"));
    AfxDrainMessages();

    EXPECT_TRUE(seen.text.contains("R4.tel"));
    EXPECT_TRUE(view.records.empty());
    // ReadFailed tells the caller that the list was emptied, NotRead that the old phone book is
    // still there.
    EXPECT_EQ(doc.GetOpenResult(), CDocument::OpenResult::ReadFailed) << "the caller must learn that the old phone book is gone";
}

// Two ways to fail before anything is read: R1-12.tel doesn't exist and R2.tel is a directory. The
// list and the flag are set anew for each name, so the second pass doesn't depend on the first.
TEST_F(KolvarDocTest, AFileThatCannotBeOpenedLeavesThePhoneBookAsItWas)
{
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    for (const char* name : {"R1-12.tel", "R2.tel"}) {
        view.records.clear();
        view.Add("TOKYO", "03-1111");
        doc.SetModifiedFlag(TRUE);
        SeenMessageBox seen;
        ClickNextMessageBoxButton(QMessageBox::Ok, &seen);

        EXPECT_FALSE(doc.OnOpenDocument(name));
        AfxDrainMessages();

        EXPECT_TRUE(seen.text.contains(name)) << name;
        EXPECT_EQ(view.Texts(), (Texts{{"TOKYO", "03-1111"}})) << name;
        EXPECT_TRUE(doc.IsModified()) << name;
        EXPECT_EQ(doc.GetOpenResult(), CDocument::OpenResult::NotRead) << name;
    }
}

// The path is set by hand so that there is one to forget, and a record is added after the drain so
// that the list holds more than the file did.
TEST_F(KolvarDocTest, NewEmptiesTheListAndForgetsTheFile)
{
    env.WriteFile("R4.tel", "TOKYO      03-1111\r\n");
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    doc.SetPathName("R4.tel");
    AfxDrainMessages();
    view.Add("OSAKA", "06");
    doc.SetModifiedFlag(TRUE);

    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(view.records.empty());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

// DeleteContents comes between the open and the drain, when both records are still queued;
// clearing the list alone would let them turn up later.
TEST_F(KolvarDocTest, EmptyingTheListAlsoDropsRecordsStillOnTheirWay)
{
    env.WriteFile("R4.tel", "TOKYO      03-1111\r\nOSAKA      06-2222\r\n");
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    doc.DeleteContents();
    AfxDrainMessages();
    EXPECT_TRUE(view.records.empty());
}

// Stands outside the fixture, which always attaches a view. The records live in the view, so
// without one the open succeeds but queues nothing, and the save has no lines to write.
TEST(KolvarDocWithoutViewTest, ReadsNothingAndWritesAnEmptyFile)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", "TOKYO      03-1111\r\n");
    CKolvarDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument("R4.tel"));
    EXPECT_TRUE(CMessageQueue::Instance().IsEmpty());
    EXPECT_TRUE(doc.OnSaveDocument("R5.tel"));
    EXPECT_TRUE(QFileInfo(env.WorkDir() + "/R5.tel").exists());
    EXPECT_EQ(env.ReadFile("R5.tel"), QByteArray());
}

TEST(KolvarDocClassTest, IsCreatedByItsRuntimeClass)
{
    // CreateObject makes the document on the heap and hands it over as a CCmdTarget, so the caller
    // has to delete it.
    std::unique_ptr<CCmdTarget> object(RUNTIME_CLASS(CKolvarDoc)->CreateObject());
    EXPECT_NE(dynamic_cast<CKolvarDoc*>(object.get()), nullptr);
    EXPECT_STREQ(RUNTIME_CLASS(CKolvarDoc)->m_lpszClassName, "CKolvarDoc");
}

} // namespace
