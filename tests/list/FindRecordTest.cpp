// SPDX-License-Identifier: MIT
#include "CKolvarView.h"
#include "CWinApp.h"
#include "FindMessages.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "RecordMessages.h"
#include "SelectedItems.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace {

// A view that notes the cursor whenever the search reads a run of items, and can make that read fail;
// the search goes the way it goes in the program's own view.
class CursorWatchingView : public CKolvarView {
public:
    // One entry for each read, in order, so its size also tells how many runs the search needed.
    std::vector<Qt::CursorShape> cursors;
    bool failReads = false;

    LRESULT OnGetItemDataRange(WPARAM, LPARAM)
    {
        // With no override cursor set the pointer is null, and the arrow is noted instead. The
        // entry is made before a possible throw, so a failing read is counted too.
        const QCursor* cursor = QApplication::overrideCursor();
        cursors.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
        if (failReads)
            throw std::bad_alloc();
        return Default();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CursorWatchingView, CKolvarView)
    ON_MESSAGE(LVM_GETITEMDATARANGE, OnGetItemDataRange)
END_MESSAGE_MAP()

class FindRecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_app.SetRegistryKey("Morvel");
        m_parent.resize(500, 300);
        CreateView(new CKolvarView);
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }
    void TearDown() override { m_view->DestroyWindow(); }

    // Also called by a test that puts a view of its own in place of the first one, after
    // destroying that. By then the parent is already shown, and Qt does not show a child added
    // later by itself, hence ShowWindow.
    void CreateView(CKolvarView* view)
    {
        m_view = view;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 500, 300);
        m_view->OnInitialUpdate();
        m_view->ShowWindow(SW_SHOW);
    }

    // Posts one message per record, its pointer carried in the LPARAM, and drains the queue so
    // that all rows exist on return. In an empty list the number in the name equals the row:
    // name250 is item 250.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* record = new CAccessPoint;
            record->m_strName.Format("name%d", i);
            m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record));
        }
        AfxDrainMessages();
    }
    // Runs the whole search before returning, with 1 for a hit and 0 for none.
    LRESULT Find(WPARAM flags, const char* text)
    {
        return m_view->SendMessage(UM_FINDRECORD, flags, reinterpret_cast<LPARAM>(text));
    }
    CListCtrl& List() { return m_view->GetListCtrl(); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    std::vector<int> Selected()
    {
        return SelectedItems(List());
    }
    // Asks the table widget instead of the list control, after the pending messages have run, to
    // check that the display agrees with Selected().
    std::vector<int> ShownSelected()
    {
        AfxDrainMessages();
        return RowsShownSelected(Table());
    }

    TestEnvironment m_env;
    CWinApp m_app;
    QWidget m_parent;
    CKolvarView* m_view = nullptr;
};

TEST_F(FindRecordTest, TheHitIsTheOnlySelectedItemFocusedAndScrolledIntoView)
{
    Fill(300);
    // Two items are selected beforehand, so a search that merely added its hit would leave 0, 5
    // and 250 selected.
    List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    List().SetItemState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(Find(FIND_DOWN, "name250"), 1);
    EXPECT_EQ(Selected(), std::vector<int>{250});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 250);
    EXPECT_EQ(ShownSelected(), std::vector<int>{250});
    // Row 250 lies far below what a window 300 pixels high can show, so it is in view only if the
    // search scrolled to it.
    EXPECT_TRUE(Table()->viewport()->rect().contains(Table()->visualRect(Table()->model()->index(250, 0))));
    EXPECT_EQ(QApplication::focusWidget(), Table());
    // Shift extends from the item found.
    QTest::keyClick(Table(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{250, 251}));
}

TEST_F(FindRecordTest, AFailedSearchLeavesNothingSelectedAndTheFocusedItemAlone)
{
    Fill(6);
    List().SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    List().SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    AfxDrainMessages();
    EXPECT_EQ(Find(FIND_UP, "none"), 0);
    EXPECT_TRUE(Selected().empty());
    // Item 2 loses its selection but keeps the focus; the two states are independent.
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_TRUE(ShownSelected().empty());
}

TEST_F(FindRecordTest, TheWaitCursorStaysForTheWholeSearchAndGoesOnEveryWayOut)
{
    // Replaces the view made in SetUp. CreateView points m_view at the new one, which TearDown
    // then destroys.
    m_view->DestroyWindow();
    auto* watching = new CursorWatchingView;
    CreateView(watching);
    // Runs of a few hundred items: a search through 600 names reads several.
    Fill(600);
    // No name matches, so the search has to read through to the end of the list.
    EXPECT_EQ(Find(FIND_DOWN, "none"), 0);
    // Without this check the loop below would pass on an empty list of cursors.
    ASSERT_GE(watching->cursors.size(), 3u);
    for (Qt::CursorShape shape : watching->cursors)
        EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    watching->failReads = true;
    // The exception leaves through the search itself, so the wait cursor must be taken back during
    // unwinding as well as on a normal return.
    EXPECT_THROW(Find(FIND_DOWN, "name0"), std::bad_alloc);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // TearDown still has to destroy this view, so its reads go back to normal first.
    watching->failReads = false;
}

} // namespace
