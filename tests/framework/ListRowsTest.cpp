// SPDX-License-Identifier: MIT
// The rows of a long list: read in runs, and shown at the right places however items come and go.
// Every row has the height of the font, so the list's row header only counts rows; these tests
// check that what the person sees and clicks still matches the items after inserts and removals.
#include "CFont.h"
#include "CListView.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Shows each item's data as its text.
class NumberListView : public CListView {
public:
    void OnGetDispInfo(NMHDR* header, LRESULT*)
    {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        // Writing the data as a decimal number lets ExpectRowsMatchTheItems turn the text shown
        // back into a number and compare it with the item's data.
        qsnprintf(item.pszText, std::size_t(item.cchTextMax), "%d", int(item.lParam));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NumberListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
END_MESSAGE_MAP()

class ListRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent.resize(300, 400);
        m_view = new NumberListView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 300, 400);
        List().InsertColumn(0, "Number", LVCFMT_LEFT, 120);
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
        // From here on the tester checks the model's signals and indexes as rows come and go; in
        // Fatal mode a broken rule ends the program at once.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            Table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        // The tester watches the view's model, so it goes before the window is destroyed.
        m_tester.reset();
        m_view->DestroyWindow();
        AfxDrainMessages();
    }

    CListCtrl& List() { return m_view->GetListCtrl(); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }

    // The value is independent of the index, so a row that shows the wrong item can be told from
    // one that is merely in the wrong place.
    void InsertAt(int index, int value)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = index;
        item.pszText = LPSTR_TEXTCALLBACK;
        item.lParam = value;
        // A failed ASSERT leaves just this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_NE(List().InsertItem(&item), -1);
    }
    void Settle()
    {
        AfxDrainMessages();
        QApplication::processEvents();
    }

    // Every row the view knows is where the height of the rows puts it and shows its item; there is
    // no row beyond the last item.
    void ExpectRowsMatchTheItems(const char* after)
    {
        // The two counts are asserted first because the loop below uses the item count to index
        // both the model and the header. With no items the loop is skipped, and the counts and the
        // last check remain.
        const int count = List().GetItemCount();
        ASSERT_EQ(Table()->model()->rowCount(), count) << after;
        ASSERT_EQ(Table()->verticalHeader()->count(), count) << after;
        const int height = Table()->verticalHeader()->defaultSectionSize();
        // Taken from the view and not assumed to be 0, so the sums hold when the list is scrolled
        // as well.
        const int top = Table()->rowViewportPosition(0);
        for (int row = 0; row < count; ++row) {
            ASSERT_EQ(Table()->rowViewportPosition(row), top + row * height) << after << ", row " << row;
            ASSERT_EQ(Table()->rowHeight(row), height) << after << ", row " << row;
            const QModelIndex index = Table()->model()->index(row, 0);
            ASSERT_EQ(index.data().toString().toInt(), int(List().GetItemData(row))) << after << ", row " << row;
        }
        EXPECT_EQ(Table()->rowAt(top + count * height + 1), -1) << after;
    }

    QWidget m_parent;
    NumberListView* m_view = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ListRowsTest, RowsFollowInsertsAndRemovalsAnywhere)
{
    for (int i = 0; i < 40; ++i)
        InsertAt(i, i);
    Settle();
    ExpectRowsMatchTheItems("appending");

    struct Step {
        const char* name;
        bool insert;
        int index;
    };
    // The indexes depend on the count at each step. From 40 items, the inserts make 41, 42 and 43,
    // so index 41 is the last of 42 when the third goes in; the removals then leave 42, 41 and 40,
    // and index 40 is the last of 41.
    const Step steps[] = {
        {"an insert at the top", true, 0},        {"an insert in the middle", true, 17},
        {"an insert before the last", true, 41},   {"a removal at the top", false, 0},
        {"a removal in the middle", false, 20},   {"a removal of the last", false, 40},
    };
    // Starts above the 0 to 39 already in the list, so that each inserted item shows a number of
    // its own.
    int value = 100;
    for (const Step& step : steps) {
        if (step.insert)
            InsertAt(step.index, value++);
        else
            ASSERT_TRUE(List().DeleteItem(step.index));
        // Settling after each step checks it alone; a later step cannot hide what an earlier one
        // left wrong.
        Settle();
        ExpectRowsMatchTheItems(step.name);
    }

    // What the person clicks is the item shown there.
    ClickRow(Table(), 17);
    Settle();
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 17);
    EXPECT_EQ(RowsShownSelected(Table()), std::vector<int>{17});
}

TEST_F(ListRowsTest, RowsFollowEmptyingAndAnotherFont)
{
    for (int i = 0; i < 10; ++i)
        InsertAt(i, i);
    Settle();
    while (List().GetItemCount() > 0)
        ASSERT_TRUE(List().DeleteItem(0));
    Settle();
    ExpectRowsMatchTheItems("removing every item");
    for (int i = 0; i < 10; ++i)
        InsertAt(0, i);
    // No Settle since the inserts, so ten inserts, the emptying and two more inserts all come
    // before the rows are next checked. Rows 6 and 5 should remain, in that order.
    ASSERT_TRUE(List().DeleteAllItems());
    InsertAt(0, 5);
    InsertAt(0, 6);
    Settle();
    ExpectRowsMatchTheItems("emptying at once");

    const int before = Table()->verticalHeader()->defaultSectionSize();
    CFont large;
    // The size is in tenths of a point, so this is 36 points.
    ASSERT_TRUE(large.CreatePointFont(360, "Sans"));
    m_view->SetFont(&large);
    Settle();
    EXPECT_GT(Table()->verticalHeader()->defaultSectionSize(), before);
    // A row inserted after the change has to take the new height like those already there.
    InsertAt(1, 7);
    Settle();
    ExpectRowsMatchTheItems("a larger font");
    // The font is a local that ends with this test, before TearDown destroys the view, so the view
    // has to let go of it here.
    m_view->SetFont(nullptr);
}

// The length of the expected data is also the number of items the call should report.
struct RangeCase {
    int first;
    int count;
    std::vector<int> expected;
};

TEST_F(ListRowsTest, TheDataOfARunOfItemsComesInOneCall)
{
    for (int i = 0; i < 10; ++i)
        InsertAt(i, 100 + i);
    // A run past the end is cut short: five from item 8 of 10 gives two. A start of -1 reads
    // nothing, and is not moved up to item 0.
    const RangeCase cases[] = {
        {0, 10, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {3, 4, {103, 104, 105, 106}},
        {8, 5, {108, 109}},
        {9, 1, {109}},
        {10, 1, {}},
        {-1, 2, {}},
        {2, 0, {}},
    };
    for (const RangeCase& c : cases) {
        // At least one element, so that data() points at real storage even when the count is 0.
        std::vector<DWORD_PTR> data(std::size_t(std::max(c.count, 1)), 0);
        const int read = List().GetItemDataRange(c.first, c.count, data.data());
        // Has to stop on a mismatch, since the loop uses the returned count to index the expected
        // values.
        ASSERT_EQ(read, int(c.expected.size())) << c.first << "+" << c.count;
        for (int k = 0; k < read; ++k)
            EXPECT_EQ(int(data[std::size_t(k)]), c.expected[std::size_t(k)]) << c.first << "+" << c.count;
    }
}

} // namespace
