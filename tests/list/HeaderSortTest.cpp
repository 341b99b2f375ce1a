// SPDX-License-Identifier: MIT
// A header click on the program's own list view sorts from the records' sort keys: the order must be
// exactly the stable order of the records' comparison, whatever bytes their texts hold, with the
// selection and the focus on the records they were on. A sort and the destruction of every record
// show the wait cursor while they run.
#include "ByteClassText.h"
#include "CKolvarView.h"
#include "CWinApp.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "RecordMessages.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

template <typename View>
class HeaderSortFixture {
public:
    // The view is made with args, once the application object is there.
    template <typename... Args>
    explicit HeaderSortFixture(Args&... args)
    {
        m_app.SetRegistryKey("Morvel");
        m_parent.resize(500, 400);
        m_view = new View(args...);
        m_view->Create(&m_parent, CREATESTRUCT{});
        m_view->MoveWindow(0, 0, 500, 400);
        m_view->OnInitialUpdate();
        m_parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }
    ~HeaderSortFixture()
    {
        if (m_view)
            m_view->DestroyWindow();
        AfxDrainMessages();
    }

    View& GetView() { return *m_view; }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    int Count() { return int(m_view->SendMessage(UM_GETCOUNT)); }
    CAccessPoint* At(int index)
    {
        return reinterpret_cast<CAccessPoint*>(m_view->SendMessage(UM_GETRECORD, WPARAM(index)));
    }
    std::vector<CAccessPoint*> Records()
    {
        std::vector<CAccessPoint*> records;
        for (int i = 0; i < Count(); ++i)
            records.push_back(At(i));
        return records;
    }
    void Post(CAccessPoint* record) { m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record)); }
    void DestroyView()
    {
        m_view->DestroyWindow();
        m_view = nullptr;
    }

private:
    TestEnvironment m_env;
    CWinApp m_app;
    QWidget m_parent;
    View* m_view = nullptr;
};

TEST(HeaderSortTest, AHeaderClickGivesTheStableOrderOfTheComparisonWithTheFocusOnItsRecord)
{
    HeaderSortFixture<CKolvarView> list;
    std::mt19937 random(7);
    // Enough records that ties of every kind occur many times; short texts tie whole.
    for (int i = 0; i < 5000; ++i) {
        auto* record = new CAccessPoint;
        record->m_strName = CString(RandomByteClassText(random, i % 2 ? 3 : 12));
        record->m_strTel = CString(RandomByteClassText(random, i % 3 ? 2 : 12));
        list.Post(record);
    }
    // Numbers that share long beginnings, as those of one area do, and differ only far on.
    for (int i = 0; i < 2000; ++i) {
        auto* record = new CAccessPoint;
        record->m_strName = CString(RandomByteClassText(random, 3));
        record->m_strTel = CString(std::string("0312345678").substr(0, random() % 11) + RandomByteClassText(random, 3));
        list.Post(record);
    }
    // Numbers of digits alone, as nearly all are: many equal, and some longer than a part of a key.
    for (int i = 0; i < 2000; ++i) {
        auto* record = new CAccessPoint;
        record->m_strName = CString(RandomByteClassText(random, 3));
        std::string tel = std::string("03123456789012345678").substr(0, 8 + random() % 13);
        for (unsigned digits = random() % 4; digits > 0; --digits)
            tel += char('0' + random() % 2);
        record->m_strTel = CString(tel);
        list.Post(record);
    }
    AfxDrainMessages();
    ClickRow(list.Table(), 3);
    CAccessPoint* const focused = list.At(3);
    for (int column : {0, 1, 0, 1}) {
        std::vector<CAccessPoint*> expected = list.Records();
        std::stable_sort(expected.begin(), expected.end(),
                         [column](CAccessPoint* a, CAccessPoint* b) { return a->Compare(b, column) < 0; });
        ClickHeaderSection(list.Table()->horizontalHeader(), column);
        ASSERT_EQ(list.Records(), expected) << "column " << column;
        const int focusedRow = list.GetView().GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
        ASSERT_NE(focusedRow, -1);
        EXPECT_EQ(list.At(focusedRow), focused);
        EXPECT_EQ(list.GetView().GetListCtrl().GetNextItem(-1, LVNI_SELECTED), focusedRow);
        EXPECT_EQ(list.GetView().GetListCtrl().GetSelectedCount(), 1u);
    }
}

// The cursor as the view's own steps see it.
struct SeenCursors {
    std::optional<Qt::CursorShape> compare;
    std::optional<Qt::CursorShape> destroy;
};

class CursorWatchingView : public CKolvarView {
public:
    explicit CursorWatchingView(SeenCursors& seen) : m_seen(seen) {}

    int CompareEntries(CAccessPoint* first, CAccessPoint* second, int column) override
    {
        m_seen.compare = Shape();
        return CKolvarView::CompareEntries(first, second, column);
    }
    void DestroyEntry(CAccessPoint* record) override
    {
        m_seen.destroy = Shape();
        CKolvarView::DestroyEntry(record);
    }

private:
    static Qt::CursorShape Shape()
    {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }
    SeenCursors& m_seen;
};

TEST(HeaderSortTest, TheWaitCursorShowsWhileTheListSortsAndWhileItsRecordsAreDestroyed)
{
    for (bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "window destroyed" : "all items removed");
        SeenCursors seen;
        HeaderSortFixture<CursorWatchingView> list(seen);
        for (const char* name : {"b", "a", "c"}) {
            auto* record = new CAccessPoint;
            record->m_strName = name;
            list.Post(record);
        }
        AfxDrainMessages();
        ClickHeaderSection(list.Table()->horizontalHeader(), 0);
        EXPECT_EQ(seen.compare, Qt::WaitCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (byClosing)
            list.DestroyView();
        else
            list.GetView().SendMessage(LVM_DELETEALLITEMS);
        EXPECT_EQ(seen.destroy, Qt::WaitCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
