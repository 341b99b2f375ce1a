// SPDX-License-Identifier: MIT
// The menu bar and the accelerator keys, checked against the command table with the real widgets.
#include "CActionCmdUI.h"
#include "FrameFixture.h"
#include "resource.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {

// The id of a separator is not compared: the menu bar test moves on to the next item as soon as it
// meets a null text.
struct Item {
    const char* text; // nullptr: separator
    UINT id;
};

struct Popup {
    const char* title;
    std::vector<Item> items;
};

// Order matters here, because popups and items are compared by index and the other tests name a
// popup by its position: 0 is the file menu, 1 the edit menu. A separator takes up a place as
// well, so the file menu must report six actions. The part of a text after the tab is compared
// along with the rest.
const std::vector<Popup> kMenus = {
    {"ﾌｧｲﾙ(&F)",
     {{"新規作成(&N)\tCtrl+N", ID_FILE_NEW},
      {"開く(&O)...\tCtrl+O", ID_FILE_OPEN},
      {"上書き保存(&S)\tCtrl+S", ID_FILE_SAVE},
      {"名前を付けて保存(&A)...", ID_FILE_SAVE_AS},
      {nullptr, 0},
      {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT}}},
    {"編集(&E)",
     {{"修正(&M)...", ID_AP_MODIFY}, {"追加(&I)...", ID_AP_ADD}, {"削除(&D)", ID_AP_DELETE}, {nullptr, 0},
      {"検索(&S)...", ID_AP_FIND}}},
    {"表示(&V)", {{"ﾂｰﾙ ﾊﾞｰ(&T)", ID_VIEW_TOOLBAR}, {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ID_VIEW_STATUS_BAR}}},
    {"設定(&S)", {{"ﾃﾞｨﾚｸﾄﾘｰ設定(&D)...", ID_SET_DIRECTORY}, {"ﾌｫﾝﾄの設定(&F)...", ID_SET_FONT}}},
    {"ﾍﾙﾌﾟ(&H)", {{"ﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT}, {"ﾍﾙﾌﾟの表示(&H)...", ID_HELP}}},
};

class MenuTest : public FrameTest {
protected:
    // Clicks the title of the menu in the menu bar; the menu, once it is on screen.
    QMenu* ClickMenuTitle(int index) const
    {
        QWidget* window = Frame()->Widget();
        // The click below goes to the native window, so that window has to be on screen first.
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        QMenuBar* bar = Frame()->GetMainWindow()->menuBar();
        QMenu* menu = Menu(index);
        // actionGeometry() answers in the menu bar's coordinates, but the click is aimed at the
        // top-level window, so the centre of the title is mapped from one to the other.
        const QPoint title = bar->mapTo(window, bar->actionGeometry(menu->menuAction()).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
        // A null result lets the caller's ASSERT_TRUE end the test before the menu is used.
        return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
    }
};

TEST_F(MenuTest, MenuBarHasThePopupsItemsAndTextsOfTheCommandTable)
{
    const QList<QAction*> titles = Frame()->GetMainWindow()->menuBar()->actions();
    // This has to be an ASSERT: the loop indexes the real titles with positions from kMenus, and a
    // shorter bar would be read past its end. The item count below is checked for the same reason.
    ASSERT_EQ(titles.size(), qsizetype(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        SCOPED_TRACE(kMenus[m].title);
        EXPECT_EQ(titles[qsizetype(m)]->text(), QString::fromUtf8(kMenus[m].title));
        const QList<QAction*> items = titles[qsizetype(m)]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(kMenus[m].items.size()));
        for (std::size_t i = 0; i < kMenus[m].items.size(); ++i) {
            const Item& expected = kMenus[m].items[i];
            QAction* item = items[qsizetype(i)];
            if (!expected.text) {
                EXPECT_TRUE(item->isSeparator());
                continue;
            }
            EXPECT_EQ(item->text(), QString::fromUtf8(expected.text));
            // The command is read back from the action itself, so a right text on a wrong command
            // still fails.
            EXPECT_EQ(AfxActionCommandId(item), expected.id);
            // The key name is shown only; the accelerator table owns the key.
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
    }
}

TEST_F(MenuTest, ItemsShowTheirPromptInTheMessagePaneWhileHighlighted)
{
    QMenu* file = ClickMenuTitle(0);
    ASSERT_TRUE(file);
    QAction* open = MenuItem(0, ID_FILE_OPEN);
    // The open menu is a window of its own, so the item's rectangle is already in the right
    // coordinates and needs no mapping, unlike a title in the bar.
    QTest::mouseMove(file->windowHandle(), file->actionGeometry(open).center());
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("既存のﾌｧｲﾙを開く"));
    file->hide();
    // With the menu gone no item is highlighted, and the pane must fall back to its idle text
    // instead of keeping the last prompt.
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ﾚﾃﾞｨ"));
}

TEST_F(MenuTest, DisabledItemsCanBeHighlightedAndShowTheirPrompt)
{
    QMenu* edit = ClickMenuTitle(1);
    ASSERT_TRUE(edit);
    QAction* modify = MenuItem(1, ID_AP_MODIFY);
    QAction* remove = MenuItem(1, ID_AP_DELETE);
    ASSERT_FALSE(modify->isEnabled()) << "the test program has no handler for it";
    // Nothing is highlighted yet, so the first Down must land on the first item, even though it is
    // disabled. The mouse then does the same for another item, which covers both ways of
    // highlighting.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->activeAction(), modify);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の修正"));
    QTest::mouseMove(edit->windowHandle(), edit->actionGeometry(remove).center());
    EXPECT_EQ(edit->activeAction(), remove);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の削除"));
    // Enter on a disabled item runs nothing and leaves the menu open.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(HandlerLog().empty());
    // The menu is still open after Enter, so the test closes it itself.
    edit->hide();
}

struct AcceleratorCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT id;
    // Whether the test application handles the command (it handles the file commands only, like the
    // program, which has nothing for copy, cut, paste, undo or the panes).
    bool handled;
};

// Each row becomes a test of its own. Several keys may share a command: Ctrl+C and Ctrl+Insert
// both stand for ID_EDIT_COPY, and either can break without the other.
const AcceleratorCase kAccelerators[] = {
    {Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY, false},
    {Qt::Key_N, Qt::ControlModifier, ID_FILE_NEW, true},
    {Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN, true},
    {Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE, true},
    {Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE, false},
    {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO, false},
    {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT, false},
    {Qt::Key_F6, Qt::NoModifier, ID_NEXT_PANE, false},
    {Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE, false},
    {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY, false},
    {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE, false},
    {Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT, false},
    {Qt::Key_Z, Qt::ControlModifier, ID_EDIT_UNDO, false},
};

class AcceleratorTest : public FrameTest, public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(AcceleratorTest, KeyRunsItsCommandOrNothingAndNeverReachesTheView)
{
    const AcceleratorCase& c = GetParam();
    QWidget* view = View()->Widget();
    view->setFocus();
    // The key is sent to the view itself, so the accelerator has to take it before the view's own
    // key handling sees it.
    QTest::keyClick(view, c.key, c.modifiers);
    // Ctrl+N must log exactly one "file", while Ctrl+C must log nothing. The check after this one
    // is the same for both: a key in the table is used up even when its command has no handler.
    EXPECT_EQ(HandlerLog(), c.handled ? std::vector<std::string>{"file"} : std::vector<std::string>{});
    EXPECT_TRUE(View()->keys.empty());
}

INSTANTIATE_TEST_SUITE_P(CommandTable, AcceleratorTest, ::testing::ValuesIn(kAccelerators));

// These keys are near misses of table rows: Shift+Delete, Ctrl+Insert and Ctrl+C are accelerators,
// but plain Delete, plain Insert and Ctrl+Shift+C are not. An accelerator lookup that ignored
// missing or extra modifiers would swallow them.
TEST_F(MenuTest, KeysOutsideTheAcceleratorTableReachTheView)
{
    QWidget* view = View()->Widget();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(View()->keys, (std::vector<int>{Qt::Key_Delete, Qt::Key_Insert, Qt::Key_C}));
    EXPECT_TRUE(HandlerLog().empty());
}

} // namespace
