// SPDX-License-Identifier: MIT
#include "CDirectoryDlg.h"
#include "DialogHelpers.h"
#include "DirectoryListing.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test runs the real dialog on a small directory tree. Actions inside the dialog copy what
// they see into locals of the test, which are compared after DoModal has returned.
class DirectoryDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(env.WorkDir()).mkpath("books/old");
        QDir(env.WorkDir()).mkpath(QString::fromUtf8("電話帳"));
        env.WriteFile("R4.tel", "not listed");
        // The starting directory in the form the dialog takes and returns. Labels are compared
        // with env.WorkDir() instead, so both have to name the same directory.
        AfxGetCurrentDirectory(work);
    }

    // Runs the dialog from start, lets the person act, and returns the dialog's result.
    int Run(CDirectoryDlg& dlg, std::function<void(QWidget*)> act)
    {
        // Queued first because DoModal blocks. The actions may hold references to locals of the
        // test, since those live until Run has returned.
        AfxQueueModalAction([act](QWidget* dialog) { act(dialog); });
        return dlg.DoModal();
    }

    // Read as a property, so the label's widget class does not matter here.
    static QString Label(QWidget* dialog) { return FindDlgItem(dialog, IDC_DIRECTORY_PATH)->property("text").toString(); }
    static void Press(QWidget* dialog, int id) { QTest::mouseClick(DlgItem<QPushButton>(dialog, id), Qt::LeftButton); }

    TestEnvironment env;
    CString work;
};

// The order is part of the check: the root, then the parent, then the directories. R4.tel from
// SetUp must not appear.
TEST_F(DirectoryDlgTest, ListsDirectoriesInBracketsWithTheParentAndTheRootAndNoFiles)
{
    CDirectoryDlg dlg(work);
    QStringList lines;
    QString label;
    Run(dlg, [&](QWidget* dialog) {
        lines = ListLines(dialog, IDC_DIRECTORY_LIST);
        label = Label(dialog);
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(lines, (QStringList{"[-/-]", "[..]", "[books]", QString::fromUtf8("[電話帳]")}));
    EXPECT_EQ(label, env.WorkDir());
}

TEST_F(DirectoryDlgTest, OkWithoutNavigatingTakesTheStartingDirectory)
{
    CDirectoryDlg dlg(work);
    EXPECT_EQ(Run(dlg, [](QWidget* dialog) { Press(dialog, IDOK); }), IDOK);
    EXPECT_EQ(dlg.GetDirectory(), work);
}

// The selection does not decide the result. With [books] selected, Return on the list acts as OK
// and gives the directory whose contents are listed, which is still the starting one.
TEST_F(DirectoryDlgTest, EnterOnASelectedEntryTakesTheDirectoryListedAndEscapeCancels)
{
    CDirectoryDlg dlg(work);
    QString selected;
    EXPECT_EQ(Run(dlg, [&](QWidget* dialog) {
                  QWidget* list = FindDlgItem(dialog, IDC_DIRECTORY_LIST);
                  list->setFocus();
                  // Home selects [-/-], and the two Downs pass [..] and reach [books].
                  QTest::keyClick(list, Qt::Key_Home);
                  QTest::keyClick(list, Qt::Key_Down);
                  QTest::keyClick(list, Qt::Key_Down);
                  if (QListWidgetItem* item = qobject_cast<QListWidget*>(list)->currentItem())
                      selected = item->text();
                  QTest::keyClick(list, Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(selected, "[books]");
    EXPECT_EQ(dlg.GetDirectory(), work);

    CDirectoryDlg again(work);
    // Escape goes to whichever widget has the focus when the dialog opens, as a key press from a
    // person would.
    EXPECT_EQ(Run(again, [](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); }), IDCANCEL);
}

TEST_F(DirectoryDlgTest, TheKeysSelectTheLineTheCaretLandsOnAlsoAtTheEnds)
{
    CDirectoryDlg dlg(work);
    QStringList selected;
    Run(dlg, [&](QWidget* dialog) {
        auto* list = DlgItem<QListWidget>(dialog, IDC_DIRECTORY_LIST);
        list->setFocus();
        // Up in the freshly opened list selects the first line, End the last, Down stays on the
        // last, and Home returns to the first.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_Home}) {
            QTest::keyClick(list, key);
            // Anything but exactly one selected line is noted as an empty string, which matches no
            // expected line.
            selected << (list->selectedItems().size() == 1 ? list->selectedItems().front()->text() : QString());
        }
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(selected, (QStringList{"[-/-]", QString::fromUtf8("[電話帳]"), QString::fromUtf8("[電話帳]"), "[-/-]"}));
}

TEST_F(DirectoryDlgTest, ALongPathIsShownShortenedWithItsWholeTextAsTooltipAndOkTakesItWhole)
{
    const QString deep = QStringLiteral("a_long_directory_name_jpqy/another_long_directory_name_gjpqy/and_one_more_to_be_sure");
    ASSERT_TRUE(QDir(env.WorkDir()).mkpath(deep));
    // The names are plain ASCII, so their bytes are the same in UTF-8 and in the program's own
    // encoding.
    const CString path = work + "/" + CString(deep.toStdString());
    CDirectoryDlg dlg(path);
    QString label;
    QString tip;
    Run(dlg, [&](QWidget* dialog) {
        QWidget* shown = FindDlgItem(dialog, IDC_DIRECTORY_PATH);
        label = Label(dialog);
        tip = shown->toolTip();
        // Makes sure that the case applies: with a wide enough box the path would need no
        // shortening and the test would show nothing.
        EXPECT_LT(shown->width(), shown->fontMetrics().horizontalAdvance(label)) << "the path is wider than its box";
        Press(dialog, IDOK);
    });
    EXPECT_EQ(label, env.WorkDir() + "/" + deep);
    EXPECT_EQ(tip, label);
    EXPECT_EQ(dlg.GetDirectory(), path);
}

// The path taken is down to books, down to old, and back up to books. Selecting [old] there with a
// single click must not change the result, so OK gives books.
TEST_F(DirectoryDlgTest, DoubleClicksMoveDownAndUpAndOkTakesTheDirectoryListed)
{
    CDirectoryDlg dlg(work);
    QString labelInside;
    Run(dlg, [&](QWidget* dialog) {
        ASSERT_TRUE(DoubleClickListLine(dialog, IDC_DIRECTORY_LIST, "[books]"));
        ASSERT_TRUE(DoubleClickListLine(dialog, IDC_DIRECTORY_LIST, "[old]"));
        labelInside = Label(dialog);
        ASSERT_TRUE(DoubleClickListLine(dialog, IDC_DIRECTORY_LIST, "[..]"));
        // A selected entry that is not double-clicked plays no part.
        ASSERT_TRUE(ClickListLine(dialog, IDC_DIRECTORY_LIST, "[old]"));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(labelInside, env.WorkDir() + "/books/old");
    EXPECT_EQ(dlg.GetDirectory(), work + "/books");
}

TEST_F(DirectoryDlgTest, TheRootEntryReachesTheFileSystemRoot)
{
    CDirectoryDlg dlg(work);
    Run(dlg, [](QWidget* dialog) {
        ASSERT_TRUE(DoubleClickListLine(dialog, IDC_DIRECTORY_LIST, "[-/-]"));
        // The root has no parent, so the list there has no line for one.
        EXPECT_FALSE(ListLines(dialog, IDC_DIRECTORY_LIST).contains("[..]"));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(dlg.GetDirectory(), CString("/"));
}

// The double click has already moved the list to books, yet GetDirectory still returns the
// starting directory, because only OK takes over the one listed.
TEST_F(DirectoryDlgTest, CancelLeavesTheDirectoryUnread)
{
    CDirectoryDlg dlg(work);
    EXPECT_EQ(Run(dlg, [](QWidget* dialog) {
        DoubleClickListLine(dialog, IDC_DIRECTORY_LIST, "[books]");
        Press(dialog, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(dlg.GetDirectory(), work);
}

// The dialog falls back to the current directory of the process, which is the working directory
// here, and OK then returns that one and not the path it was given.
TEST_F(DirectoryDlgTest, AStartingDirectoryThatCannotBeListedShowsTheCurrentOne)
{
    CDirectoryDlg dlg("/no/such/directory");
    QString label;
    Run(dlg, [&](QWidget* dialog) {
        label = Label(dialog);
        Press(dialog, IDOK);
    });
    EXPECT_EQ(label, env.WorkDir());
    EXPECT_EQ(dlg.GetDirectory(), work);
}

} // namespace
