// SPDX-License-Identifier: MIT
// The one notice after opening a file whose lines a save would not write back as they were: it names
// the file and how many lines, comes once the records are in the list, and files in the phone book
// format, every file the program writes among them, never see it.
#include "CKolvarDoc.h"
#include "DocumentFixture.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Opens files from a table and checks whether the notice comes and what it says, then follows its
// timing, a save and reopen, and a new document that overtakes it. A line counts when saving would
// lose more than blanks: a NUL with what follows it, or a separator that is no white space. The
// notice is shown while the queue is drained, so its answer must be queued before that. A notice
// nobody queued an answer for fails in the fixture's TearDown, which is how its absence is tested.
struct NoticeCase {
    const char* name;
    std::string bytes;
    // Lines the notice counts; 0 for no notice.
    int lines;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

// In "LFONLY    0311112222" the name and its blanks fill ten bytes, so the 0 stands at offset 10
// and a save would put a blank there. A tab at offset 10, missing padding, blanks at the end and
// bare line feeds don't count. The last row counts three of its five lines: the K at offset 10,
// the NUL after X, and the 2 at offset 10 of the line starting with ABC.
const NoticeCase kCases[] = {
    {"InTheFormat", "TOKYO      03-1111\r\nOSAKA      06-2222\r\n", 0},
    {"ShortAndEmptyLines", "TOKYO\r\n\r\nAB\r\nABCDEFGHIJ\r\n", 0},
    {"BlanksTheFormatTrimsOrReplaces", "TOKYO  \t  \t03-1111 \t\r\nOSAKA     \r\n", 0},
    {"LineFeedsAndNoLastLineEnd", "TOKYO      03-1111\nOSAKA      06-2222", 0},
    {"NoSpaceAtOffsetTen", "LFONLY    0311112222\n", 1},
    {"NulInTheNumber", std::string("TOKYO      03\0-1111\r\nOSAKA      06\r\n", 34), 1},
    {"NulAtTheEndOfAShortLine", std::string("TOKYO\0\r\n", 8), 1},
    {"SeveralAmongLinesInTheFormat",
     std::string("TOKYO      1\r\nABCDEFGHIJK\r\nOSAKA      2\r\nX\0\r\nABC 0311112222\r\n", 60), 3},
};

class FormatNoticeTest : public DocumentFixture, public ::testing::WithParamInterface<NoticeCase> {
protected:
    void Open(const std::string& bytes)
    {
        env.WriteFile("R4.tel", QByteArray(bytes.data(), qsizetype(bytes.size())));
        ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
        AfxDrainMessages();
    }
};

TEST_P(FormatNoticeTest, NamesTheFileAndCountsTheLinesASaveWouldChange)
{
    SeenMessageBox seen;
    if (GetParam().lines > 0)
        ClickNextMessageBoxButton(QMessageBox::Ok, &seen);

    Open(GetParam().bytes);

    // With no answer queued, a notice would already have been noted as unanswered, so nothing is
    // left to check here.
    if (GetParam().lines == 0)
        return;
    // The text has three lines: the file name, the number of lines affected and what saving does
    // to them.
    const QStringList parts = seen.text.split('\n');
    ASSERT_EQ(parts.size(), 3) << seen.text.toStdString();
    EXPECT_EQ(parts[0], "R4.tel");
    EXPECT_TRUE(parts[1].contains(QString(" %1 行").arg(GetParam().lines))) << parts[1].toStdString();
    EXPECT_TRUE(parts[2].contains(QString::fromUtf8("保存すると"))) << parts[2].toStdString();
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_FALSE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Files, FormatNoticeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FormatNoticeOnceTest = DocumentFixture;

TEST_F(FormatNoticeOnceTest, ComesOnceAfterTheOpenWithEveryRecordInTheList)
{
    std::size_t recordsWhenShown = 0;
    int shown = 0;
    // This action runs while the box is open, so it can see how many records the list holds at
    // that moment. It has to press the button itself, as nothing else closes the box.
    AfxQueueModalAction([&](QWidget* dialog) {
        ++shown;
        recordsWhenShown = view.records.size();
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    env.WriteFile("R4.tel", "TOKYO     X03-1111\r\nOSAKA      06\r\nNAGOYA     052\r\n");

    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    EXPECT_EQ(shown, 0) << "the notice came inside the open sequence";
    // The second drain would bring up a notice that had been queued twice.
    AfxDrainMessages();
    AfxDrainMessages();

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(recordsWhenShown, 3u);
}

TEST_F(FormatNoticeOnceTest, AFileTheProgramSavedOpensWithoutIt)
{
    // The one answer is for the first open; the file saved from it must then open without a
    // notice.
    ClickNextMessageBoxButton(QMessageBox::Ok);
    // The first line has a digit at offset 10 and the second a NUL after three letters. The third
    // has a tab at offset 10, which passes as a separator.
    env.WriteFile("R4.tel", QByteArray("LFONLY    0311112222\nNUL", 24) + QByteArray(1, '\0') + "X\n\tTAB\tSTART\t9\r\n");
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    AfxDrainMessages();
    ASSERT_TRUE(doc.OnSaveDocument("R5.tel"));

    ASSERT_TRUE(doc.OnOpenDocument("R5.tel"));
    AfxDrainMessages();

    EXPECT_EQ(view.records.size(), 3u);
}

// The notice is still queued when the new document is made, and it has to vanish together with the
// record. No answer is queued, so a late notice would fail the test.
TEST_F(FormatNoticeOnceTest, ANewPhoneBookBeforeTheQueueRanDropsTheNotice)
{
    env.WriteFile("R4.tel", "LFONLY    0311112222\n");
    ASSERT_TRUE(doc.OnOpenDocument("R4.tel"));
    ASSERT_TRUE(doc.OnNewDocument());
    AfxDrainMessages();

    EXPECT_TRUE(view.records.empty());
}

} // namespace
