// SPDX-License-Identifier: MIT
// Timings of the list view at a million records. Not a test: run it by hand with
//   list_tests --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_*'
#include "CKolvarView.h"
#include "CWinApp.h"
#include "FindMessages.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "RecordMessages.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// KOLVAR_MEASURE_RECORDS sets another number.
const int kRecords = qEnvironmentVariableIntValue("KOLVAR_MEASURE_RECORDS") > 0
                         ? qEnvironmentVariableIntValue("KOLVAR_MEASURE_RECORDS")
                         : 1000000;

// Runs the action once and prints its wall-clock time in milliseconds, so 1,500,000 ns prints as
// 1.5. Whatever the action leaves undone, such as queued messages or a pending paint, is not in
// the figure; steps that want it counted drain or repaint inside the action.
template <typename Action>
void Measure(const char* what, Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    std::printf("%-58s %9.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
    // Brings each line out at once even when the output goes to a pipe, so a long step can be told
    // from a hang.
    std::fflush(stdout);
}

// The steps share one view and build on each other: each starts from the records, order and
// selection the step before left, so moving one changes what the later ones measure.
TEST(ListViewMeasure, DISABLED_AMillionRecords)
{
    TestEnvironment environment;
    CWinApp app;
    app.SetRegistryKey("Morvel");
    QWidget parent;
    parent.resize(800, 600);
    auto* view = new CKolvarView;
    ASSERT_TRUE(view->Create(&parent, CREATESTRUCT{}));
    view->MoveWindow(0, 0, 800, 600);
    view->OnInitialUpdate();
    parent.show();
    // The window is on screen before the timing starts, so the cost of showing it falls in no
    // step.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    auto* table = static_cast<QTableView*>(view->Widget());

    Measure("post 10^6 UM_ADDRECORD", [&] {
        for (int i = 0; i < kRecords; ++i) {
            auto* record = new CAccessPoint;
            CString line;
            line.Format("AP%06d   %07d", (i * 7919) % kRecords, kRecords - i);
            record->Parse(line.GetString());
            // Posting only queues the message; the view takes the records in during the drain,
            // which is timed on its own.
            view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record));
        }
    });
    Measure("drain: append 10^6 items, one notification", [] { AfxDrainMessages(); });
    // repaint() paints before it returns, where update() would leave the work for later, outside
    // the timing.
    Measure("first paint", [&] { table->viewport()->repaint(); });
    EXPECT_EQ(view->SendMessage(UM_GETCOUNT), kRecords);
    // The text pointer travels in the message, which works because SendMessage returns only after
    // the search is done. The reply is 1 for a hit and 0 for none.
    auto find = [&](WPARAM flags, const char* text) {
        return view->SendMessage(UM_FINDRECORD, flags, reinterpret_cast<LPARAM>(text));
    };
    Measure("find, no match, records in file order: scan 10^6 names", [&] { EXPECT_EQ(find(FIND_DOWN, "none"), 0); });

    // The numbers were written counting down, from kRecords for the first record to 1 for the
    // last, so this sort starts from the reverse of its result.
    Measure("header click: sort 10^6 by number, paint", [&] {
        ClickHeaderSection(table->horizontalHeader(), 1);
        table->viewport()->repaint();
    });
    Measure("header click: sort 10^6 by name, paint", [&] {
        ClickHeaderSection(table->horizontalHeader(), 0);
        table->viewport()->repaint();
    });
    Measure("header click again (already sorted), paint", [&] {
        ClickHeaderSection(table->horizontalHeader(), 0);
        table->viewport()->repaint();
    });
    Measure("insert one at 0 (InsertEntry)", [&] { view->InsertEntry(new CAccessPoint, 0); });
    Measure("paint", [&] { table->viewport()->repaint(); });
    // Timed again after a paint, and once more after the insert in the middle, to tell a cost paid
    // once from one paid at each insert.
    Measure("insert one at 0 again (InsertEntry)", [&] { view->InsertEntry(new CAccessPoint, 0); });
    Measure("insert one in the middle (InsertEntry)", [&] { view->InsertEntry(new CAccessPoint, kRecords / 2); });
    Measure("insert one at 0 again (InsertEntry)", [&] { view->InsertEntry(new CAccessPoint, 0); });
    Measure("insert one at the end (InsertEntry), drain, paint", [&] {
        view->InsertEntry(new CAccessPoint, -1);
        AfxDrainMessages();
        table->viewport()->repaint();
    });
    Measure("delete one at 0 (LVM_DELETEITEM)", [&] { view->SendMessage(LVM_DELETEITEM, 0); });
    Measure("paint", [&] { table->viewport()->repaint(); });
    Measure("select all (Ctrl+A)", [&] { QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier); });
    Measure("clear the selection item by item (SetItem), drain", [&] {
        CListCtrl& list = view->GetListCtrl();
        // Five inserts and one deletion have gone before, so this is kRecords + 4.
        const int count = list.GetItemCount();
        // The state is 0 under the mask LVIS_SELECTED, so only the selected bit is cleared and the
        // focus stays where it is.
        for (int i = 0; i < count; ++i)
            list.SetItem(i, 0, LVIF_STATE, nullptr, 0, 0, LVIS_SELECTED, 0);
        AfxDrainMessages();
    });
    Measure("select the last item, ensure visible, drain, paint", [&] {
        CListCtrl& list = view->GetListCtrl();
        const int last = list.GetItemCount() - 1;
        list.SetItem(last, 0, LVIF_STATE, nullptr, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, 0);
        list.EnsureVisible(last, FALSE);
        AfxDrainMessages();
        table->viewport()->repaint();
    });
    // Home leaves the first row as the anchor, from which Shift+End extends the selection to the
    // last row.
    auto selectAll = [&] {
        QTest::keyClick(table, Qt::Key_Home);
        QTest::keyClick(table, Qt::Key_End, Qt::ShiftModifier);
        table->viewport()->repaint();
    };
    Measure("Home, Shift+End: select 10^6, paint", selectAll);
    // Makes Qt send its accessibility notifications, so the same keys now carry their cost too. It
    // is switched off again below to keep that cost out of the later steps.
    QAccessible::setActive(true);
    Measure("the same with a screen reader listening", selectAll);
    Measure("Down with a screen reader listening, paint", [&] {
        QTest::keyClick(table, Qt::Key_Down);
        table->viewport()->repaint();
    });
    QAccessible::setActive(false);
    Measure("find, no match: scan 10^6 names (UM_FINDRECORD)", [&] { EXPECT_EQ(find(FIND_DOWN, "none"), 0); });
    Measure("find, no match, blanks ignored: scan 10^6 names", [&] {
        // With the blank dropped the text is "none", which still matches no name, so the whole
        // list is read, this time upwards.
        EXPECT_EQ(find(FIND_UP | FIND_IGNOREBLANK, "no ne"), 0);
    });
    // The item data is the record itself. The failed searches left nothing selected, so the next
    // search down begins at item 1 and comes to item 0 last.
    reinterpret_cast<CAccessPoint*>(view->GetListCtrl().GetItemData(0))->m_strName = "first";
    Measure("find item 0 last: scan 10^6, select, ensure visible, drain, paint", [&] {
        EXPECT_EQ(find(FIND_DOWN, "first"), 1);
        AfxDrainMessages();
        table->viewport()->repaint();
    });
    // Not timed: it only gives the next search selections to clear.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    Measure("all selected, no match: clear 10^6 selections, scan, drain", [&] {
        EXPECT_EQ(find(FIND_DOWN, "none"), 0);
        AfxDrainMessages();
    });
    Measure("LVM_DELETEALLITEMS: destroy 10^6 records", [&] { view->SendMessage(LVM_DELETEALLITEMS); });
    view->DestroyWindow();
}

} // namespace
