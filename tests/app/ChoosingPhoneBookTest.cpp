// SPDX-License-Identifier: MIT
// Open, Save and Save As through the phone book selection dialog, and the working directory
// changed from inside it, driven through the menu and the dialogs' own controls.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "Cp932.h"
#include "DialogHelpers.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StartFixture.h"
#include "resource.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the two dialogs from inside, with real mouse clicks and key presses. A test writes phone
// book files into the fixture's working directory, starts the application, queues what to do in
// the next dialog and only then triggers the menu command. That order matters: the dialog is
// modal, so the command returns only when the dialog is over, and nothing could be queued in
// between. What the queued action saw is kept in locals of the test and checked after the command
// returns, together with the document, the files on disk and the stored settings.
const QString kRoad4 = QStringLiteral("Fenics ROAD4");
const QString kCompuServe = QStringLiteral("CompuServe Network");
// Compared as a whole list, so the order counts as well as the names. The save tests expect these
// ten whatever files exist, while the open tests expect only the part that has a file.
const QStringList kAllTen = {"Fenics ROAD1 1200bps", "Fenics ROAD1 2400bpsMNP", "Fenics ROAD2", "Fenics ROAD3 MNP-C10",
                             "Fenics ROAD3 INS-C", "Fenics ROAD3 V32", "Fenics ROAD4", "Fenics ROAD5", "Fenics ROAD7",
                             "CompuServe Network"};

class ChoosingPhoneBookTest : public StartFixture {
protected:
    // What the person saw in the selection dialog before acting.
    struct Seen {
        QStringList lines;
        QString directory;
        // Starts as true so that a test expecting a disabled OK button fails if the queued action
        // never ran.
        bool okEnabled = true;
    };

    static void Press(QWidget* dialog, int id) { QTest::mouseClick(DlgItem<QPushButton>(dialog, id), Qt::LeftButton); }
    static bool OkEnabled(QWidget* dialog) { return DlgItem<QPushButton>(dialog, IDOK)->isEnabled(); }

    // Answers the next selection dialog: records it, then lets act choose.
    void AnswerSelection(Seen* seen, std::function<void(QWidget*)> act)
    {
        // The action runs later, after this method has returned, so it holds act by value. Only
        // the pointer to seen is copied, and the Seen must therefore outlive the menu command. The
        // recording comes before act because act usually closes the dialog.
        AfxQueueModalAction([seen, act](QWidget* dialog) {
            seen->lines = ListLines(dialog, IDC_BOOK_LIST);
            seen->directory = DlgItem<QLabel>(dialog, IDC_BOOK_DIRECTORY)->text();
            seen->okEnabled = OkEnabled(dialog);
            act(dialog);
        });
    }

    // Two records, where the other books written by these tests hold one, so RecordCount() alone
    // shows which file was read.
    static constexpr const char* kBook = "TOKYO      03-1111\r\nOSAKA      06-2222\r\n";
};

TEST_F(ChoosingPhoneBookTest, OpenListsOnlyThePhoneBooksPresentInCatalogueOrder)
{
    env.WriteFile("R4.tel", kBook);
    ASSERT_TRUE(Start());
    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { Press(dialog, IDCANCEL); });
    ChooseMenuItem(ID_FILE_OPEN);
    // One file gives two lines because both names stand for R4.tel.
    EXPECT_EQ(seen.lines, (QStringList{kRoad4, kCompuServe}));
    EXPECT_EQ(seen.directory, env.WorkDir());
    EXPECT_FALSE(seen.okEnabled) << "no line is selected yet";
    EXPECT_TRUE(Document()->GetPathName().IsEmpty());
}

TEST_F(ChoosingPhoneBookTest, ADoubleClickOpensThatPhoneBookLikeSelectionAndOk)
{
    env.WriteFile("R4.tel", kBook);
    env.WriteFile("R2.tel", "NAGOYA     052-333\r\n");
    ASSERT_TRUE(Start());
    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { DoubleClickListLine(dialog, IDC_BOOK_LIST, "Fenics ROAD2"); });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_EQ(cp932::ToUnicode(Document()->GetPathName()), env.WorkDir() + "/R2.tel");
    EXPECT_EQ(RecordCount(), 1);

    // The first action was used up by the first dialog, so each further menu command needs its
    // own. This one takes the longer way, selection and then OK, to compare with the double click
    // above.
    AnswerSelection(&seen, [](QWidget* dialog) {
        ClickListLine(dialog, IDC_BOOK_LIST, "Fenics ROAD4");
        EXPECT_TRUE(OkEnabled(dialog));
        Press(dialog, IDOK);
    });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_EQ(Document()->GetTitle(), CString("R4.tel"));
    EXPECT_EQ(RecordCount(), 2);
}

TEST_F(ChoosingPhoneBookTest, TheKeyboardChoosesWithTheArrowsAndEnterAndLeavesWithEscape)
{
    env.WriteFile("R4.tel", kBook);
    env.WriteFile("R2.tel", "NAGOYA     052-333\r\n");
    ASSERT_TRUE(Start());
    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_TRUE(Document()->GetPathName().IsEmpty());

    AnswerSelection(&seen, [](QWidget* dialog) {
        QWidget* list = FindDlgItem(dialog, IDC_BOOK_LIST);
        ASSERT_EQ(dialog->focusWidget(), list) << "the list has the focus when the dialog opens";
        // The caret starts on the first line without selecting it, so the first Down selects
        // "Fenics ROAD4" and the second "CompuServe Network". Both stand for R4.tel, which is why
        // the title and the two records below fit either line.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(OkEnabled(dialog));
        QTest::keyClick(list, Qt::Key_Return);
    });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_EQ(seen.lines, (QStringList{"Fenics ROAD2", kRoad4, kCompuServe}));
    EXPECT_EQ(Document()->GetTitle(), CString("R4.tel"));
    EXPECT_EQ(RecordCount(), 2);
}

// Keys pressed in the list of a selection dialog just opened, and the line they leave selected.
struct ListKeyCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    bool oneBook; // only R2.tel, else R2, R4 and R5: ROAD2, ROAD4, ROAD5, CompuServe
    std::vector<Qt::Key> keys;
    const char* selected; // none when empty
};

// GoogleTest finds this overload through the argument's type and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const ListKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListBoxKeyTest : public ChoosingPhoneBookTest, public testing::WithParamInterface<ListKeyCase> {};

TEST_P(ListBoxKeyTest, SelectsTheLineTheCaretLandsOnAndEnablesOk)
{
    const ListKeyCase& c = GetParam();
    for (const char* file : {"R2.tel", "R4.tel", "R5.tel"})
        if (!c.oneBook || QString(file) == "R2.tel")
            env.WriteFile(file, kBook);
    ASSERT_TRUE(Start());
    QStringList selected;
    bool okEnabled = false;
    // Capturing by reference is enough here, since the action runs inside ChooseMenuItem below,
    // while the locals are still alive.
    AfxQueueModalAction([&](QWidget* dialog) {
        auto* list = DlgItem<QListWidget>(dialog, IDC_BOOK_LIST);
        for (Qt::Key key : c.keys)
            QTest::keyClick(list, key);
        // Collects every selected line, so a key that left two lines selected would fail the
        // comparison too.
        for (const QListWidgetItem* line : list->selectedItems())
            selected << line->text();
        okEnabled = OkEnabled(dialog);
        Press(dialog, IDCANCEL);
    });
    ChooseMenuItem(ID_FILE_OPEN);
    const QString expected = QString::fromUtf8(c.selected);
    EXPECT_EQ(selected, expected.isEmpty() ? QStringList{} : QStringList{expected});
    // The OK button must follow the selection: enabled exactly when a line is expected to be
    // selected.
    EXPECT_EQ(okEnabled, !expected.isEmpty());
}

using K = std::vector<Qt::Key>;
// With three books the lines are ROAD2, ROAD4, ROAD5 and CompuServe. The caret begins on ROAD2
// with nothing selected, so Down goes to ROAD4, while in a list of one line any arrow just selects
// that line. A letter searches from the line after the caret: the first F finds ROAD4, the second
// ROAD5, and the third passes CompuServe and wraps round to ROAD2.
const ListKeyCase kListKeyCases[] = {
    {"OneLineDown", true, K{Qt::Key_Down}, "Fenics ROAD2"},
    {"OneLineUp", true, K{Qt::Key_Up}, "Fenics ROAD2"},
    {"OneLineHome", true, K{Qt::Key_Home}, "Fenics ROAD2"},
    {"OneLineEnd", true, K{Qt::Key_End}, "Fenics ROAD2"},
    {"OneLinePageUp", true, K{Qt::Key_PageUp}, "Fenics ROAD2"},
    {"OneLinePageDown", true, K{Qt::Key_PageDown}, "Fenics ROAD2"},
    {"OneLineLeft", true, K{Qt::Key_Left}, "Fenics ROAD2"},
    {"OneLineRight", true, K{Qt::Key_Right}, "Fenics ROAD2"},
    // The caret starts on the first line.
    {"Down", false, K{Qt::Key_Down}, "Fenics ROAD4"},
    {"EndAndDownStaysOnTheLast", false, K{Qt::Key_End, Qt::Key_Down}, "CompuServe Network"},
    {"EndThenHome", false, K{Qt::Key_End, Qt::Key_Home}, "Fenics ROAD2"},
    {"HomeAndUpStaysOnTheFirst", false, K{Qt::Key_Home, Qt::Key_Up}, "Fenics ROAD2"},
    {"PageDownToTheLast", false, K{Qt::Key_PageDown}, "CompuServe Network"},
    {"RightThenLeft", false, K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, "Fenics ROAD4"},
    {"ALetter", false, K{Qt::Key_C}, "CompuServe Network"},
    {"TheSameLetterGoesOnToTheNextLine", false, K{Qt::Key_F, Qt::Key_F}, "Fenics ROAD5"},
    {"ALetterWrapsToTheFirstLine", false, K{Qt::Key_F, Qt::Key_F, Qt::Key_F}, "Fenics ROAD2"},
    {"ALetterOfTheOnlyLineSelectsIt", true, K{Qt::Key_F}, "Fenics ROAD2"},
    {"ALetterNoLineStartsWith", false, K{Qt::Key_X}, ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, ListBoxKeyTest, testing::ValuesIn(kListKeyCases),
                         [](const testing::TestParamInfo<ListKeyCase>& info) { return info.param.name; });

TEST_F(ChoosingPhoneBookTest, ChoosingTheOtherNameOfTheOpenFileAsksNothingAndReadsNothing)
{
    env.WriteFile("R4.tel", kBook);
    ASSERT_TRUE(Start({"R4.tel"}));
    ASSERT_EQ(RecordCount(), 2);
    // An unsaved change that a new read would lose.
    Document()->SetModifiedFlag(TRUE);
    // Holds one record instead of two, so a second read would show in the count. No message box
    // answer is queued either: a question would stay unanswered and fail the fixture's TearDown.
    env.WriteFile("R4.tel", "CHANGED    0\r\n");
    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { DoubleClickListLine(dialog, IDC_BOOK_LIST, kCompuServe); });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_EQ(RecordCount(), 2);
    EXPECT_TRUE(Document()->IsModified());
}

TEST_F(ChoosingPhoneBookTest, SaveAsListsAllTenAndReplacesAFileOnlyAfterYes)
{
    env.WriteFile("R5.tel", "OLD        1\r\n");
    env.WriteFile("R4.tel", kBook);
    ASSERT_TRUE(Start({"R4.tel"}));
    ASSERT_EQ(RecordCount(), 2);

    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { DoubleClickListLine(dialog, IDC_BOOK_LIST, "Fenics ROAD5"); });
    SeenMessageBox question;
    // Queued after the selection and before the command, since the question comes up while the
    // command is still running.
    ClickNextMessageBoxButton(QMessageBox::No, &question);
    ChooseMenuItem(ID_FILE_SAVE_AS);
    EXPECT_EQ(seen.lines, kAllTen);
    EXPECT_TRUE(question.text.startsWith("R5.tel\n"));
    // After No, both the file's old bytes and the document's own name must be untouched.
    EXPECT_EQ(env.ReadFile("R5.tel"), "OLD        1\r\n");
    EXPECT_EQ(Document()->GetTitle(), CString("R4.tel"));

    AnswerSelection(&seen, [](QWidget* dialog) { DoubleClickListLine(dialog, IDC_BOOK_LIST, "Fenics ROAD5"); });
    ClickNextMessageBoxButton(QMessageBox::Yes);
    ChooseMenuItem(ID_FILE_SAVE_AS);
    // The written bytes equal the ones R4.tel was read from, so this also covers a full round trip
    // of the two records.
    EXPECT_EQ(env.ReadFile("R5.tel"), kBook);
    EXPECT_EQ(Document()->GetTitle(), CString("R5.tel"));
    EXPECT_EQ(Frame()->GetWindowText(), Sjis("R5.tel - ポルメナ"));
}

TEST_F(ChoosingPhoneBookTest, SaveOfAnUntitledPhoneBookShowsEveryEntry)
{
    ASSERT_TRUE(Start());
    Seen seen;
    AnswerSelection(&seen, [](QWidget* dialog) { DoubleClickListLine(dialog, IDC_BOOK_LIST, "Fenics ROAD7"); });
    ChooseMenuItem(ID_FILE_SAVE);
    EXPECT_EQ(seen.lines, kAllTen);
    // Existence is checked on its own, so that a missing file can't pass for an empty one.
    EXPECT_TRUE(QFile::exists(env.WorkDir() + "/R7.tel"));
    EXPECT_EQ(env.ReadFile("R7.tel"), "") << "an empty list is a file of 0 bytes";
}

TEST_F(ChoosingPhoneBookTest, TheDirectoryButtonChangesTheDirectoryRefillsAndDisablesOk)
{
    env.WriteFile("R4.tel", kBook);
    QDir(env.WorkDir()).mkdir("books");
    env.WriteFile("books/R2.tel", "NAGOYA     052-333\r\n");
    ASSERT_TRUE(Start());
    Seen seen;
    Seen after;
    AnswerSelection(&seen, [&after](QWidget* dialog) {
        // Selecting a line first enables OK; without it the check that OK is disabled afterwards
        // would prove nothing.
        ClickListLine(dialog, IDC_BOOK_LIST, kRoad4);
        // The directory dialog opens over the selection dialog: into "books", then OK.
        AfxQueueModalAction([](QWidget* directory) {
            DoubleClickListLine(directory, IDC_DIRECTORY_LIST, "[books]");
            QTest::mouseClick(DlgItem<QPushButton>(directory, IDOK), Qt::LeftButton);
        });
        // Returns only when the nested directory dialog has closed, so the lines below read the
        // refilled list. The nested action had to be queued before this click.
        Press(dialog, IDC_CHANGE_DIRECTORY);
        after.lines = ListLines(dialog, IDC_BOOK_LIST);
        after.directory = DlgItem<QLabel>(dialog, IDC_BOOK_DIRECTORY)->text();
        after.okEnabled = OkEnabled(dialog);
        Press(dialog, IDCANCEL);
    });
    ChooseMenuItem(ID_FILE_OPEN);
    // "CompuServe Network" is gone as well, because the new directory has no R4.tel.
    EXPECT_EQ(after.lines, QStringList{"Fenics ROAD2"});
    EXPECT_EQ(after.directory, env.WorkDir() + "/books");
    EXPECT_FALSE(after.okEnabled);
    // The selection dialog was cancelled, yet the directory stays changed, both in the application
    // and for the process.
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), env.WorkDir() + "/books");
    EXPECT_EQ(QDir::currentPath(), env.WorkDir() + "/books");
}

TEST_F(ChoosingPhoneBookTest, BrowsingThenCancellingTheDirectoryDialogChangesNothing)
{
    QDir(env.WorkDir()).mkdir("books");
    ASSERT_TRUE(Start());
    AfxQueueModalAction([](QWidget* directory) {
        DoubleClickListLine(directory, IDC_DIRECTORY_LIST, "[books]");
        QTest::mouseClick(DlgItem<QPushButton>(directory, IDCANCEL), Qt::LeftButton);
    });
    ChooseMenuItem(ID_SET_DIRECTORY);
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), env.WorkDir());
    EXPECT_EQ(QDir::currentPath(), env.WorkDir());
    // The stored directory is read after a complete exit, so it shows what the next start would
    // find.
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir());
}

TEST_F(ChoosingPhoneBookTest, TheChosenDirectoryIsWhatTheSystemReportsAndIsStoredAtTheEnd)
{
    QDir(env.WorkDir()).mkpath("books/old");
    ASSERT_TRUE(Start());
    AfxQueueModalAction([](QWidget* directory) {
        DoubleClickListLine(directory, IDC_DIRECTORY_LIST, "[books]");
        DoubleClickListLine(directory, IDC_DIRECTORY_LIST, "[old]");
        // From the working directory the path goes to books, then books/old, then back up to
        // books, which is what OK must take.
        DoubleClickListLine(directory, IDC_DIRECTORY_LIST, "[..]");
        QTest::mouseClick(DlgItem<QPushButton>(directory, IDOK), Qt::LeftButton);
    });
    ChooseMenuItem(ID_SET_DIRECTORY);
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), env.WorkDir() + "/books");
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir() + "/books");
}

} // namespace
