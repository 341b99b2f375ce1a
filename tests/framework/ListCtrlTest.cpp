// SPDX-License-Identifier: MIT
#include "CListView.h"
#include "CFont.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "SelectedItems.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// A list view that answers every cell with "<item data>:<sub-item>" and records what reaches it.
class RecordingListView : public CListView {
public:
    // A sorted set, so its first and last elements are the lowest and highest row asked for.
    std::set<int> askedRows;
    std::vector<int> clickedColumns;
    std::vector<WORD> keys;
    int doubleClicks = 0;
    int contextMenus = 0;
    CString answer; // when set, every cell gets this text
    bool failing = false; // when set, the handlers of what the person does throw

    // Each handler of a user action calls this first, so a failing one throws before it records
    // anything.
    void Fail()
    {
        if (failing)
            throw std::bad_alloc();
    }

    // Does not call Fail, so the cells can still be painted while the other handlers throw.
    void OnGetDispInfo(NMHDR* header, LRESULT*)
    {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        askedRows.insert(item.iItem);
        // An item with data 7 gives "7:1" in its second column, unless a fixed answer is set.
        CString text = answer;
        if (text.IsEmpty())
            text.Format("%d:%d", int(item.lParam), item.iSubItem);
        qstrncpy(item.pszText, text.GetString(), std::size_t(item.cchTextMax));
    }
    void OnColumnClick(NMHDR* header, LRESULT*)
    {
        Fail();
        clickedColumns.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    }
    void OnKeyDown(NMHDR* header, LRESULT*)
    {
        Fail();
        keys.push_back(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey);
    }
    void OnDblclk(NMHDR*, LRESULT*)
    {
        Fail();
        ++doubleClicks;
    }
    void OnContextMenu(CWnd*, CPoint)
    {
        Fail();
        ++contextMenus;
    }

    DECLARE_MESSAGE_MAP()
};

// Four entries are notifications that the control sends and the view receives back; the context
// menu is a window message of its own.
BEGIN_MESSAGE_MAP(RecordingListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblclk)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent.resize(400, 300);
        m_view = new RecordingListView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 400, 300);
        List().InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        List().InsertColumn(1, "Tel", LVCFMT_LEFT, 120);
        // Every change of the items must reach Qt as its model contract says; a breach ends the run.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            Table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        // The tester listens to the model, so it goes before the window that the model belongs to.
        m_tester.reset();
        m_view->DestroyWindow();
        AfxDrainMessages();
    }

    CListCtrl& List() { return m_view->GetListCtrl(); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    void Show()
    {
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    // Items whose data are the given numbers, in that order, known to the Qt view.
    void Fill(std::initializer_list<int> data)
    {
        for (int value : data)
            Append(value);
        // Without the drain the list would know the items but the Qt model would still be empty.
        AfxDrainMessages();
    }
    int Append(int value)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        // The current count as index means "after the last one". The queue is not drained here, so
        // a caller can append many items before Qt hears of them.
        item.iItem = List().GetItemCount();
        item.pszText = LPSTR_TEXTCALLBACK;
        item.lParam = value;
        return List().InsertItem(&item);
    }
    // The index is passed on unchecked, so that tests can try values outside the list.
    int InsertAt(int index, int value)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = index;
        item.pszText = LPSTR_TEXTCALLBACK;
        item.lParam = value;
        return List().InsertItem(&item);
    }
    std::vector<int> Data()
    {
        std::vector<int> data;
        for (int i = 0; i < List().GetItemCount(); ++i)
            data.push_back(int(List().GetItemData(i)));
        return data;
    }
    // Reads the list's own item flags. ShownSelected instead drains the queue and reads the Qt
    // view, and comparing the two shows whether they agree.
    std::vector<int> Selected()
    {
        return SelectedItems(List());
    }
    std::vector<int> ShownSelected()
    {
        AfxDrainMessages();
        return RowsShownSelected(Table());
    }
    // The same bits serve as value and mask, so this sets states and never clears any.
    void Select(int index, UINT state = LVIS_SELECTED) { List().SetItemState(index, state, state); }

    QWidget m_parent;
    RecordingListView* m_view = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ListCtrlTest, AppendedItemsReachTheViewInOneNotificationOnceTheQueueIsDrained)
{
    QSignalSpy inserted(Table()->model(), &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Append(i), i);
    EXPECT_EQ(List().GetItemCount(), 1000);
    // The list counts 1000 items at once, while Qt has been told of none. The drain then reports
    // them all in a single rowsInserted.
    EXPECT_EQ(Table()->model()->rowCount(), 0);
    AfxDrainMessages();
    EXPECT_EQ(Table()->model()->rowCount(), 1000);
    EXPECT_EQ(inserted.count(), 1);
}

TEST_F(ListCtrlTest, AnItemGoesWhereItsIndexSaysAndPastTheEndToTheEnd)
{
    struct Case {
        int index;
        int expected;
        std::vector<int> order;
    };
    // Index 1 puts 9 before the item that was there, giving 1, 9, 2, 3. Index 99 is past the end,
    // so the item lands at 3, and -1 is refused and changes nothing.
    const Case cases[] = {
        {0, 0, {9, 1, 2, 3}},
        {1, 1, {1, 9, 2, 3}},
        {3, 3, {1, 2, 3, 9}},
        {99, 3, {1, 2, 3, 9}},
        {-1, -1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        List().DeleteAllItems();
        Fill({1, 2, 3});
        EXPECT_EQ(InsertAt(c.index, 9), c.expected);
        EXPECT_EQ(Data(), c.order);
        AfxDrainMessages();
        EXPECT_EQ(Table()->model()->rowCount(), int(c.order.size()));
    }
}

TEST_F(ListCtrlTest, IndexesOutsideTheListGiveNothingAndTouchNothing)
{
    Fill({1, 2, 3});
    // A known selection and focus are set first, so that the checks after the loop can show that
    // no bad index disturbed them.
    Select(1, LVIS_SELECTED | LVIS_FOCUSED);
    for (int index : {-2, -1, 3, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(List().DeleteItem(index));
        // Zero can only mean "no such item" here, since the data are 1, 2 and 3.
        EXPECT_EQ(List().GetItemData(index), 0u);
        EXPECT_EQ(List().GetItemState(index, LVIS_SELECTED | LVIS_FOCUSED), 0u);
        EXPECT_FALSE(List().EnsureVisible(index, FALSE));
        EXPECT_FALSE(List().SetItem(index, 0, LVIF_STATE, nullptr, 0, 0, LVIS_SELECTED, 0));
        // For these two calls -1 is a valid argument: SetItemState applies to every item, and
        // GetNextItem starts from the beginning.
        if (index != -1) {
            EXPECT_FALSE(List().SetItemState(index, 0, LVIS_SELECTED));
            EXPECT_EQ(List().GetNextItem(index, LVNI_ALL), -1);
        }
        // There are two columns, so 2 is the first index too high; negative indexes are used as
        // they are.
        EXPECT_EQ(List().GetColumnWidth(index < 0 ? index : 2), 0);
        EXPECT_FALSE(List().SetColumnWidth(index < 0 ? index : 2, 10));
    }
    EXPECT_EQ(Data(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 1);
}

TEST_F(ListCtrlTest, GetNextItemWalksTheSelectionAndTheFocusIsOne)
{
    Fill({0, 1, 2, 3, 4, 5});
    Select(1);
    Select(3);
    Select(4, LVIS_SELECTED | LVIS_FOCUSED);
    // Only one item can have the focus, so giving it to 5 takes it from 4. Item 4 keeps its
    // selection, which leaves 1, 3 and 4 selected.
    Select(5, LVIS_FOCUSED);
    EXPECT_EQ(List().GetSelectedCount(), 3u);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 5);
    EXPECT_EQ(List().GetItemState(4, LVIS_FOCUSED), 0u);
    // The search starts after the given index, so from 2 the next item is 3 and not 2 itself.
    EXPECT_EQ(List().GetNextItem(2, LVNI_ALL), 3);
    List().SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(List().GetSelectedCount(), 0u);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListCtrlTest, WhatTheProgramSelectsShowsInTheView)
{
    Fill({0, 1, 2, 3, 4});
    Show();
    // The state comes before its mask in the argument list, and both are set on item 3 in one
    // call.
    List().SetItem(3, 0, LVIF_STATE, nullptr, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, 0);
    Select(1);
    EXPECT_EQ(ShownSelected(), (std::vector<int>{1, 3}));
    List().SetItemState(3, 0, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(ShownSelected(), std::vector<int>{1});
    // Clearing the focus of its holder leaves no item focused; it is not handed to a neighbour.
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(ListCtrlTest, ClearingTheSelectionItemByItemIsOneChangeOfTheView)
{
    for (int i = 0; i < 20000; ++i)
        Append(i);
    Show();
    List().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    // Only rows on the screen count as shown. If the last pixel line of the viewport lies in row
    // 12, rows 0 to 12 are visible and 13 are expected.
    ASSERT_EQ(ShownSelected().size(), std::size_t(Table()->rowAt(Table()->viewport()->height() - 1) + 1));
    QSignalSpy changes(Table()->model(), &QAbstractItemModel::dataChanged);
    // Each call clears one item, but the changes are gathered until the drain and reach Qt as one
    // dataChanged. One signal per item would be 20000.
    for (int i = 0; i < 20000; ++i)
        List().SetItem(i, 0, LVIF_STATE, nullptr, 0, 0, LVIS_SELECTED, 0);
    AfxDrainMessages();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(ShownSelected().empty());
    EXPECT_EQ(List().GetSelectedCount(), 0u);
}

TEST_F(ListCtrlTest, ClearingEverySelectionAtOnceLeavesTheFocusAndShowsInTheView)
{
    Fill({0, 1, 2, 3, 4, 5});
    Select(1);
    Select(3);
    Select(4, LVIS_FOCUSED);
    Select(5);
    Show();
    ASSERT_EQ(ShownSelected(), (std::vector<int>{1, 3, 5}));
    // The mask names only the selection bit, so the focus on item 4 is left as it was.
    List().SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(List().GetSelectedCount(), 0u);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 4);
    EXPECT_TRUE(ShownSelected().empty());
    // The count the selection queries rely on stays true afterwards.
    Select(2);
    EXPECT_EQ(List().GetSelectedCount(), 1u);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    List().SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListCtrlTest, WhatThePersonSelectsShowsInTheFlags)
{
    Fill({0, 1, 2, 3, 4, 5});
    Show();
    ClickRow(Table(), 2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 2);
    // Ctrl adds item 4 to the selection and moves the focus there, which also makes it the anchor
    // for the Shift key below.
    ClickRow(Table(), 4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 4);
    EXPECT_EQ(ShownSelected(), (std::vector<int>{2, 4}));
    // Shift selects the run from the anchor, the item last clicked, and nothing else.
    QTest::keyClick(Table(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 5}));
    // Without a modifier the move from 5 up to 4 selects just the item it lands on.
    QTest::keyClick(Table(), Qt::Key_Up);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 4);
    EXPECT_EQ(ShownSelected(), std::vector<int>{4});
}

TEST_F(ListCtrlTest, APersonsClickAfterTheProgramsSelectionStartsFromIt)
{
    Fill({0, 1, 2, 3, 4, 5});
    Show();
    Select(1, LVIS_SELECTED | LVIS_FOCUSED);
    // No drain: the click itself must see the selection the program set.
    ClickRow(Table(), 3, Qt::ControlModifier);
    // If the click had not seen the program's selection, item 1 would be missing here.
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ShownSelected(), (std::vector<int>{1, 3}));
}

TEST_F(ListCtrlTest, AnItemInsertedIntoASelectedRunIsNotSelected)
{
    Fill({0, 1, 2, 3});
    Show();
    Select(1);
    Select(2);
    AfxDrainMessages();
    // The new item takes index 2 and pushes the selected item there to 3. The selection moves with
    // its item, which leaves a gap in the run.
    InsertAt(2, 9);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ShownSelected(), (std::vector<int>{1, 3}));
}

TEST_F(ListCtrlTest, RemovingTheFocusedItemPassesTheFocusToItsPlace)
{
    Fill({0, 1, 2});
    Select(1, LVIS_FOCUSED);
    // Item 2 moves up to index 1 and gets the focus. When that one is deleted too, nothing is left
    // at index 1, so the focus goes to the new last item, 0.
    ASSERT_TRUE(List().DeleteItem(1));
    EXPECT_EQ(Data(), (std::vector<int>{0, 2}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 1);
    ASSERT_TRUE(List().DeleteItem(1));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 0);
}

// The third argument is the value given to SortItems, here the address of a call counter. Only the
// tens are compared, so 31, 32 and 30 are equal to each other.
int CompareTens(LPARAM a, LPARAM b, LPARAM calls)
{
    ++*reinterpret_cast<int*>(calls);
    return int(a / 10 - b / 10);
}

TEST_F(ListCtrlTest, SortingIsStableAndTheStatesTravelWithTheItems)
{
    Fill({31, 10, 32, 11, 20, 30});
    Show();
    Select(2, LVIS_SELECTED);     // 32
    Select(1, LVIS_FOCUSED);      // 10
    AfxDrainMessages();
    QSignalSpy resets(Table()->model(), &QAbstractItemModel::modelReset);
    int calls = 0;
    ASSERT_TRUE(List().SortItems(&CompareTens, reinterpret_cast<DWORD_PTR>(&calls)));
    EXPECT_GT(calls, 0);
    // The groups come in order 1, 2, 3, and within a group the original order stays: 31, 32, 30
    // and not 30, 31, 32.
    EXPECT_EQ(Data(), (std::vector<int>{10, 11, 20, 31, 32, 30}));
    // Qt hears of the sort as one reset, after which the view must still show the right selection.
    // Item 32 moved from 2 to 4 with its selection, and item 10 from 1 to 0 with the focus.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(ShownSelected(), std::vector<int>{4});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 0);
}

TEST_F(ListCtrlTest, AHeaderClickIsAColumnClickAndSelectsNothing)
{
    Fill({0, 1, 2});
    Show();
    // The second column is clicked first, so the recorded order 1, 0 cannot come from a plain left
    // to right scan. By default a Qt table selects the whole column on such a click, which must
    // not happen here.
    ClickHeaderSection(Table()->horizontalHeader(), 1);
    ClickHeaderSection(Table()->horizontalHeader(), 0);
    EXPECT_EQ(m_view->clickedColumns, (std::vector<int>{1, 0}));
    EXPECT_EQ(List().GetSelectedCount(), 0u);
    EXPECT_TRUE(ShownSelected().empty());
}

TEST_F(ListCtrlTest, KeysReachTheViewAsVirtualKeys)
{
    struct Case {
        Qt::Key key;
        WORD vk;
    };
    // Return and the keypad's Enter are two keys in Qt but give the same virtual key.
    const Case cases[] = {
        {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Insert, VK_INSERT},
        {Qt::Key_Delete, VK_DELETE}, {Qt::Key_A, 'A'},           {Qt::Key_Z, 'Z'},
        {Qt::Key_Down, 0x28},        {Qt::Key_Up, 0x26},         {Qt::Key_Home, 0x24},
    };
    Fill({0, 1});
    Show();
    for (const Case& c : cases) {
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            SCOPED_TRACE(testing::Message() << c.key << " " << modifiers.toInt());
            m_view->keys.clear();
            QTest::keyClick(Table(), c.key, modifiers);
            // A held modifier is a key of its own, pressed before.
            ASSERT_FALSE(m_view->keys.empty());
            // The key itself is the last one recorded, after any modifier. The count below makes
            // sure that it arrived once and not twice.
            EXPECT_EQ(m_view->keys.back(), c.vk);
            EXPECT_EQ(std::count(m_view->keys.begin(), m_view->keys.end(), c.vk), 1);
        }
    }
}

TEST_F(ListCtrlTest, ADoubleClickAnywhereReachesTheView)
{
    Fill({0, 1});
    Show();
    DoubleClickRow(Table(), 1);
    EXPECT_EQ(m_view->doubleClicks, 1);
    // Two rows do not reach down to 5 pixels above the lower edge, so this point lies on empty
    // space below the items.
    const QPoint below(10, Table()->viewport()->height() - 5);
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(m_view->doubleClicks, 2);
}

TEST_F(ListCtrlTest, AContextMenuRequestGoesToTheViewAndShowsNoMenu)
{
    Fill({0, 1});
    Show();
    QContextMenuEvent request(QContextMenuEvent::Mouse, RowPoint(Table(), 0),
                              Table()->viewport()->mapToGlobal(RowPoint(Table(), 0)));
    // Sent to the viewport, the widget that would get the request from a real click. No popup may
    // be open afterwards, since the view only counts the request.
    QApplication::sendEvent(Table()->viewport(), &request);
    EXPECT_EQ(m_view->contextMenus, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ListCtrlTest, AnExceptionLeavingTheHandlerOfWhatThePersonDidIsReportedAndTheListGoesOn)
{
    // One action for each handler that calls Fail. The keyboard request carries no position,
    // unlike the mouse request in the test before.
    const std::function<void()> actions[] = {
        [this] { QTest::keyClick(Table(), Qt::Key_Delete); },
        [this] { DoubleClickRow(Table(), 1); },
        [this] { ClickHeaderSection(Table()->horizontalHeader(), 1); },
        [this] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(Table()->viewport(), &request);
        },
    };
    Fill({0, 1});
    Show();
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        SCOPED_TRACE(i);
        m_view->failing = true;
        SeenMessageBox report;
        // Queued before the action, because the message box opens and blocks while the action is
        // still running.
        ClickNextMessageBoxButton(QMessageBox::Ok, &report);
        actions[i]();
        // The handlers throw std::bad_alloc, so the text has to be the one for lack of memory.
        EXPECT_EQ(report.text, QString::fromUtf8("メモリが不足しています。"));

        m_view->failing = false;
        m_view->keys.clear();
        // With the failure switched off, an ordinary key must arrive exactly once, which shows
        // that the list still handles input.
        QTest::keyClick(Table(), Qt::Key_Insert);
        EXPECT_EQ(m_view->keys, std::vector<WORD>{VK_INSERT});
        EXPECT_EQ(Data(), (std::vector<int>{0, 1}));
    }
}

TEST_F(ListCtrlTest, CellTextsAreAskedForOnlyForPaintedRows)
{
    for (int i = 0; i < 10000; ++i)
        Append(i);
    Show();
    AfxDrainMessages();
    // Cleared after the first display, so that only the rows of the next repaint are counted.
    m_view->askedRows.clear();
    Table()->viewport()->repaint();
    ASSERT_FALSE(m_view->askedRows.empty());
    EXPECT_EQ(*m_view->askedRows.begin(), 0);
    // A window 300 pixels high has room for far fewer than 100 rows, while 10000 exist. Asking for
    // every row would put the highest at 9999.
    EXPECT_LT(*m_view->askedRows.rbegin(), 100);
    EXPECT_EQ(Table()->model()->index(7, 1).data().toString(), QString("7:1"));
}

TEST_F(ListCtrlTest, CellTextsAreCodePage932)
{
    Fill({0});
    m_view->answer = Sjis("日本ｶﾅ");
    // The handler fills the buffer with code page 932 bytes, and the model must return them as the
    // matching Unicode text.
    EXPECT_EQ(Table()->model()->index(0, 0).data().toString(), QString::fromUtf8("日本ｶﾅ"));
}

// The cells' laid-out texts are kept between paints: what shows must still follow the text, the
// column's width and the font.
TEST_F(ListCtrlTest, APaintShowsTheCurrentTextWidthAndFont)
{
    Fill({0, 1});
    Show();
    auto shot = [this] {
        Table()->viewport()->repaint();
        return Table()->viewport()->grab().toImage();
    };
    // The answer changes without telling the list, so the paint itself has to notice that the text
    // is new.
    m_view->answer = "ABCDEFGHIJ 0123456789";
    const QImage first = shot();
    EXPECT_EQ(shot(), first) << "the same texts paint the same";

    m_view->answer = "KLMNOPQRST 0123456789";
    const QImage otherText = shot();
    EXPECT_NE(otherText, first);

    List().SetColumnWidth(0, 40);
    const QImage narrow = shot();
    EXPECT_NE(narrow, otherText);
    // Back at the old width the picture must be the same as before, so no layout made for 40
    // pixels may remain.
    List().SetColumnWidth(0, 120);
    EXPECT_EQ(shot(), otherText);

    CFont font;
    LOGFONTA lf;
    lf.lfHeight = -20;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    m_view->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    EXPECT_NE(shot(), otherText);
    // The font is a local object that ends with this test, so the list goes back to its default
    // font first.
    m_view->SendMessage(WM_SETFONT, 0, TRUE);
}

TEST_F(ListCtrlTest, StringWidthsAndRowHeightsFollowTheFont)
{
    CFont font;
    LOGFONTA lf;
    lf.lfHeight = -30;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    const int before = Table()->verticalHeader()->defaultSectionSize();
    m_view->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    // The width must equal what Qt measures with the very font that was set, not with the list's
    // default one.
    EXPECT_EQ(List().GetStringWidth("abc ABC"), QFontMetrics(font.m_hObject->font).horizontalAdvance("abc ABC"));
    // The height before was taken with the default font; the larger characters need taller rows.
    EXPECT_GT(Table()->verticalHeader()->defaultSectionSize(), before);
    EXPECT_EQ(m_view->SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(font.GetSafeHandle()));
    m_view->SendMessage(WM_SETFONT, 0, TRUE);
}

TEST_F(ListCtrlTest, ADoubleClickOnAColumnDividerLeavesTheWidthAlone)
{
    Fill({0, 1});
    Show();
    m_view->answer = "a text far wider than the column it is shown in";
    QHeaderView* header = Table()->horizontalHeader();
    // The last pixel of the first column: at position 0 with width 120 this is 119, where Qt sees
    // the divider handle.
    const QPoint divider(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
    // A Qt table normally fits the column to its contents on this double click, and the long
    // answer above would make that visible.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
    EXPECT_EQ(List().GetColumnWidth(0), 120);
}

TEST_F(ListCtrlTest, ColumnWidthsAreKeptAsSetZeroIncluded)
{
    EXPECT_EQ(List().GetColumnWidth(0), 120);
    ASSERT_TRUE(List().SetColumnWidth(0, 0));
    EXPECT_EQ(List().GetColumnWidth(0), 0);
    // Only two columns exist, so the requested index 5 becomes 2, the next free place.
    EXPECT_EQ(List().InsertColumn(5, "Third", LVCFMT_LEFT, 0), 2);
    EXPECT_EQ(List().GetColumnWidth(2), 0);
    EXPECT_EQ(Table()->model()->headerData(2, Qt::Horizontal).toString(), QString("Third"));
}

} // namespace
