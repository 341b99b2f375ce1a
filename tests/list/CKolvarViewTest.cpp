// SPDX-License-Identifier: MIT
#include "CKolvarView.h"
#include "CWinApp.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "RecordMessages.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts how often each record is destroyed, and lets a test look at the list at that moment.
struct Ledger {
    // The address serves as a key only and is not followed, so it may be looked up after the
    // record is gone. A count of 2 gives away a record destroyed twice.
    std::map<const CAccessPoint*, int> destroyed;
    std::function<void(const CAccessPoint*)> onDestroy;
    int Total() const
    {
        int total = 0;
        for (const auto& [record, count] : destroyed)
            total += count;
        return total;
    }
};

class CountedRecord : public CAccessPoint {
public:
    // The record keeps a reference to the ledger, which therefore has to outlive it.
    CountedRecord(Ledger& ledger, const char* name, const char* tel) : m_ledger(ledger)
    {
        m_strName = name;
        m_strTel = tel;
    }
    ~CountedRecord() override
    {
        // Counted before the observer is called, so the observer sees a ledger that already
        // includes this record.
        ++m_ledger.destroyed[this];
        if (m_ledger.onDestroy)
            m_ledger.onDestroy(this);
    }

private:
    Ledger& m_ledger;
};

// The view with the editing commands recorded instead of run, texts counted, and insertions
// refused on request.
class TestView : public CKolvarView {
public:
    std::vector<std::string> commands;
    // Lets a test show that a step asked for no text at all, or that painting really did ask.
    int textsAsked = 0;
    bool refuseInsertions = false;

    void AddEntry() override { commands.push_back("add"); }
    void ModifyEntry() override { commands.push_back("modify"); }
    void DeleteEntry() override { commands.push_back("delete"); }
    // Counts the request and then hands it to the real view, so the cells still show their normal
    // texts.
    CString GetEntryText(CAccessPoint* record, int column) override
    {
        ++textsAsked;
        return CKolvarView::GetEntryText(record, column);
    }
    // A list control reports a failed insertion with -1. Otherwise Default() passes the message
    // on, and the item goes in as usual.
    LRESULT OnInsertItem(WPARAM, LPARAM) { return refuseInsertions ? -1 : Default(); }

    DECLARE_MESSAGE_MAP()
};

// This map is searched before the one of CKolvarView, so the handler stands between the view and
// the list control.
BEGIN_MESSAGE_MAP(TestView, CKolvarView)
    ON_MESSAGE(LVM_INSERTITEM, OnInsertItem)
END_MESSAGE_MAP()

class KolvarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.SetRegistryKey("Morvel");
        m_parent.resize(500, 400);
    }
    void TearDown() override
    {
        // The test's own observers are gone by now.
        m_ledger.onDestroy = nullptr;
        // A test that has destroyed the view itself leaves the pointer null. Records still in the
        // list are destroyed here, and their destructors write to the ledger, so this cannot wait
        // until the fixture's members go.
        if (m_view)
            m_view->DestroyWindow();
        // Messages still queued may carry records, which also have to go while the ledger exists.
        AfxDrainMessages();
    }

    // Passing false leaves out the initial update, and with it the columns, for the test of a view
    // that never got that far.
    void CreateView(bool initialUpdate = true)
    {
        m_view = new TestView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 500, 400);
        if (initialUpdate)
            m_view->OnInitialUpdate();
    }
    // The view object is not deleted here; it goes with its window. The pointer is set to null so
    // that TearDown does not destroy it again, and a test may create a new view afterwards.
    void DestroyView()
    {
        m_view->DestroyWindow();
        m_view = nullptr;
    }
    void Show()
    {
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    CountedRecord* Record(const char* name, const char* tel = "")
    {
        return new CountedRecord(m_ledger, name, tel);
    }
    // Records appended the way a file's lines arrive.
    std::vector<CountedRecord*> Post(std::initializer_list<const char*> names)
    {
        std::vector<CountedRecord*> records;
        for (const char* name : names) {
            // The name is used as the telephone text too, so both columns hold the same text.
            records.push_back(Record(name, name));
            m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(records.back()));
        }
        // The records are still queued at this point, and callers drain the queue when they want
        // them in the list. Once the list has destroyed a record, its pointer here is good only
        // for comparing.
        return records;
    }
    int Count() { return int(m_view->SendMessage(UM_GETCOUNT)); }
    // A negative index turns into a very large WPARAM, so -1 is just another index past the end
    // and gives null.
    CAccessPoint* At(int index)
    {
        return reinterpret_cast<CAccessPoint*>(m_view->SendMessage(UM_GETRECORD, WPARAM(index)));
    }
    // Reads the texts from the records and not from the table, so it shows the order of the data
    // whatever is painted.
    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Count(); ++i)
            texts.push_back(At(i)->GetText(column).str());
        return texts;
    }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    CListCtrl& List() { return m_view->GetListCtrl(); }
    // The length is passed along because the bytes are raw and may hold NULs.
    void StoreFont(const QByteArray& bytes)
    {
        m_app.WriteProfileBinary("Settings", "FontData", reinterpret_cast<const BYTE*>(bytes.constData()),
                                 UINT(bytes.size()));
    }

    // Members are destroyed from the last to the first: the ledger goes before the parent widget.
    // A view left inside the parent would then destroy its records with no ledger to count them,
    // so TearDown removes it first.
    TestEnvironment m_env;
    CWinApp m_app;
    QWidget m_parent;
    Ledger m_ledger;
    TestView* m_view = nullptr;
};

TEST_F(KolvarViewTest, PostedRecordsStandInPostedOrderOnceTheQueueIsDrained)
{
    CreateView();
    const auto records = Post({"c", "a", "b"});
    // Posting only queues the messages, so the list is still empty here.
    EXPECT_EQ(Count(), 0);
    AfxDrainMessages();
    ASSERT_EQ(Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(i), records[std::size_t(i)]);
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    // 3 is the first index past the end.
    EXPECT_EQ(At(3), nullptr);
    EXPECT_EQ(At(-1), nullptr);
}

TEST_F(KolvarViewTest, AnEmptyListCountsNothingAndHasNoRecord)
{
    CreateView();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(At(0), nullptr);
}

TEST_F(KolvarViewTest, InsertEntryPutsTheRecordAtTheIndexOrLast)
{
    struct Case {
        // An index of -1 asks for the last place.
        int index;
        // The index InsertEntry has to return, which is the item's real place: with two items in
        // the list, -1 gives 2.
        int expected;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 0, {"new", "a", "b"}},
        {1, 1, {"a", "new", "b"}},
        {-1, 2, {"a", "b", "new"}},
        {2, 2, {"a", "b", "new"}},
    };
    CreateView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Empties the list so that each case starts from "a" and "b" again.
        m_view->SendMessage(LVM_DELETEALLITEMS);
        Post({"a", "b"});
        AfxDrainMessages();
        EXPECT_EQ(m_view->InsertEntry(Record("new"), c.index), c.expected);
        EXPECT_EQ(Column(0), c.names);
    }
}

TEST_F(KolvarViewTest, RemovingOneItemDestroysItsRecordOnceTheItemIsGone)
{
    CreateView();
    const auto records = Post({"a", "b", "c"});
    AfxDrainMessages();
    // Starts at a value no count can have, so an observer that was not called shows up as a
    // failure.
    int countAtDestruction = -1;
    CAccessPoint* recordAt1 = nullptr;
    // The observer asks the list while the record is being destroyed. It has to find the item gone
    // already, so that nothing reached through the list can be the dying record.
    m_ledger.onDestroy = [&](const CAccessPoint*) {
        countAtDestruction = Count();
        recordAt1 = At(1);
    };
    EXPECT_TRUE(m_view->SendMessage(LVM_DELETEITEM, 1));
    EXPECT_EQ(m_ledger.destroyed, (std::map<const CAccessPoint*, int>{{records[1], 1}}));
    EXPECT_EQ(countAtDestruction, 2);
    // "c" has moved up from index 2 to 1 by the time "b" is destroyed.
    EXPECT_EQ(recordAt1, records[2]);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "c"}));
}

TEST_F(KolvarViewTest, RemovingAnItemOutsideTheListDestroysNothing)
{
    CreateView();
    Post({"a"});
    AfxDrainMessages();
    // These are the first index past the end, -1 turned into the largest unsigned value, and one
    // far outside.
    for (WPARAM index : {WPARAM(1), WPARAM(-1), WPARAM(1000)})
        EXPECT_FALSE(m_view->SendMessage(LVM_DELETEITEM, index));
    EXPECT_EQ(m_ledger.Total(), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(KolvarViewTest, RemovingAllDestroysEveryRecordBeforeTheItemsGoAndAsksNoText)
{
    CreateView();
    Show();
    const auto records = Post({"a", "b", "c"});
    AfxDrainMessages();
    // Painting at once makes the view ask for texts. Without that, an unchanged count later would
    // prove nothing.
    Table()->viewport()->repaint();
    ASSERT_GT(m_view->textsAsked, 0);
    const int textsBefore = m_view->textsAsked;
    std::vector<int> countsAtDestruction;
    m_ledger.onDestroy = [&](const CAccessPoint*) { countsAtDestruction.push_back(Count()); };
    EXPECT_TRUE(m_view->SendMessage(LVM_DELETEALLITEMS));
    // While the list is being emptied its items still stand, so a text asked for then could reach
    // a record already destroyed.
    EXPECT_EQ(m_view->textsAsked, textsBefore);
    // Unlike the removal of one item, the count stays at 3 throughout: the records go first and
    // the items after them.
    EXPECT_EQ(countsAtDestruction, (std::vector<int>{3, 3, 3}));
    for (CountedRecord* record : records)
        EXPECT_EQ(m_ledger.destroyed[record], 1);
    EXPECT_EQ(Count(), 0);
    // Emptying an empty list succeeds as well, and the total below shows that no record is
    // destroyed a second time.
    EXPECT_TRUE(m_view->SendMessage(LVM_DELETEALLITEMS));
    EXPECT_EQ(m_ledger.Total(), 3);
}

TEST_F(KolvarViewTest, RemovingAllDestroysEveryRecordOfAListLongerThanTheRunsItIsReadIn)
{
    // Lengths around the distance the walk reads ahead and the runs it reads the items' data in.
    CreateView();
    // The lengths lie just below, at and just above 64, 256 and 320, which is 256 plus 64. A walk
    // that misses or repeats a record where one stretch meets the next would show at one of them.
    for (int length : {1, 63, 64, 65, 255, 256, 257, 320, 321, 1000}) {
        SCOPED_TRACE(length);
        // New records may get the addresses of those freed in the round before, and old counts
        // would then be added to theirs.
        m_ledger.destroyed.clear();
        std::vector<CountedRecord*> records;
        for (int i = 0; i < length; ++i) {
            records.push_back(Record(std::to_string(length - i).c_str()));
            m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(records.back()));
        }
        AfxDrainMessages();
        ASSERT_EQ(Count(), length);
        EXPECT_TRUE(m_view->SendMessage(LVM_DELETEALLITEMS));
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(m_ledger.Total(), length);
        for (CountedRecord* record : records)
            EXPECT_EQ(m_ledger.destroyed[record], 1);
    }
}

TEST_F(KolvarViewTest, DestroyingTheWindowDestroysEveryRecordQueuedOnesIncluded)
{
    CreateView();
    auto records = Post({"a", "b", "c"});
    AfxDrainMessages();
    // These two are left in the queue on purpose, so three records are in the list and two are
    // still on their way when the window goes.
    const auto queued = Post({"d", "e"});
    records.insert(records.end(), queued.begin(), queued.end());
    DestroyView();
    // The queued messages no longer have a window to go to, yet their records have to be freed: 3
    // + 2 = 5 in all.
    AfxDrainMessages();
    EXPECT_EQ(m_ledger.Total(), 5);
    for (CountedRecord* record : records)
        EXPECT_EQ(m_ledger.destroyed[record], 1);
}

TEST_F(KolvarViewTest, ARecordTheListRefusesIsDestroyed)
{
    CreateView();
    m_view->refuseInsertions = true;
    const auto records = Post({"a"});
    AfxDrainMessages();
    EXPECT_EQ(Count(), 0);
    // The view took the record over with the message, so when the insertion fails it has to
    // destroy the record itself; nobody else holds it.
    EXPECT_EQ(m_ledger.destroyed[records[0]], 1);
}

TEST_F(KolvarViewTest, DefaultColumnWidthsAreTheHeaderTextWidthPlus13InTheAppliedFont)
{
    CreateView();
    // Measured with the table's own font, since the widths depend on the font being applied before
    // the columns are made. A header text 80 pixels wide gives a column of 93.
    const QFontMetrics metrics(Table()->font());
    const QAbstractItemModel* model = Table()->model();
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄ"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("電話番号"));
    for (int column = 0; column < 2; ++column)
        EXPECT_EQ(List().GetColumnWidth(column),
                  metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 13);
}

TEST_F(KolvarViewTest, ColumnWidthsAreStoredAtTheEndAndComeBackZeroIncluded)
{
    CreateView();
    // A width of 0 is a real setting, a hidden column. It must not be taken for a missing value
    // and replaced by the default when the view is created again.
    List().SetColumnWidth(0, 0);
    List().SetColumnWidth(1, 77);
    DestroyView();
    const Profile stored("Morvel", QString::fromUtf8("ポルメナ"));
    EXPECT_EQ(stored.GetInt("Settings", "ColumnWidth0"), 0);
    EXPECT_EQ(stored.GetInt("Settings", "ColumnWidth1"), 77);
    CreateView();
    EXPECT_EQ(List().GetColumnWidth(0), 0);
    EXPECT_EQ(List().GetColumnWidth(1), 77);
}

// Any stored width is the column's width; one below 0 shows as 0, and what shows is stored back.
TEST_F(KolvarViewTest, AStoredWidthIsTheColumnsWidthNegativeOnesIncluded)
{
    struct Case {
        int stored;
        int shown;
    };
    // A stored -1 is neither a sign for a missing value nor a request for automatic sizing. It
    // gives 0 just as -50 does.
    for (const Case c : {Case{-1, 0}, Case{-50, 0}, Case{0, 0}, Case{1, 1}, Case{250, 250}}) {
        SCOPED_TRACE(c.stored);
        m_app.WriteProfileInt("Settings", "ColumnWidth0", c.stored);
        CreateView();
        EXPECT_EQ(Table()->horizontalHeader()->sectionSize(0), c.shown);
        EXPECT_EQ(List().GetColumnWidth(0), c.shown);
        DestroyView();
        const Profile stored("Morvel", QString::fromUtf8("ポルメナ"));
        // The value read back is the width that was shown, so a stored -50 has become 0 after one
        // run.
        EXPECT_EQ(stored.GetInt("Settings", "ColumnWidth0"), c.shown);
    }
}

TEST_F(KolvarViewTest, AViewThatNeverHadColumnsStoresNoWidths)
{
    // With no columns there are no widths to read. Anything written here would be taken as a real
    // width the next time.
    CreateView(false);
    DestroyView();
    const Profile stored("Morvel", QString::fromUtf8("ポルメナ"));
    EXPECT_FALSE(stored.Contains("Settings", "ColumnWidth0"));
    EXPECT_FALSE(stored.Contains("Settings", "ColumnWidth1"));
}

TEST_F(KolvarViewTest, ALaterInitialUpdateAppliesTheFontAgainAndLeavesTheColumns)
{
    CreateView();
    List().SetColumnWidth(0, 51);
    LOGFONTA lf;
    // A negative height gives the character height in pixels, so -23 becomes a pixel size of 23.
    lf.lfHeight = -23;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    StoreFont(LogFontToBytes(lf));
    m_view->OnInitialUpdate();
    EXPECT_EQ(Table()->font().pixelSize(), 23);
    // Still two: the second update must not add the columns again. The width of 51 below shows
    // that it does not reset them either.
    EXPECT_EQ(Table()->model()->columnCount(), 2);
    EXPECT_EQ(List().GetColumnWidth(0), 51);
}

TEST_F(KolvarViewTest, AStoredFontIsApplied)
{
    LOGFONTA lf;
    lf.lfHeight = -20;
    lf.lfItalic = 1;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    const QByteArray image = LogFontToBytes(lf);
    // Of a longer value only the description itself counts.
    for (const QByteArray& value : {image, image + QByteArray(10, 'x')}) {
        SCOPED_TRACE(value.size());
        StoreFont(value);
        CreateView();
        const QFont font = Table()->font();
        EXPECT_EQ(font.family(), QString("DejaVu Sans"));
        EXPECT_EQ(font.pixelSize(), 20);
        EXPECT_TRUE(font.italic());
        DestroyView();
    }
}

TEST_F(KolvarViewTest, AFaceNameWithoutItsNulIsReadWithinItsBytes)
{
    LOGFONTA lf;
    lf.lfHeight = -20;
    // Fills all 32 bytes, so no NUL ends the name. The face name is the last field, and "Tail"
    // follows it directly; a read past the field would bring those letters into the family name.
    std::memset(lf.lfFaceName, 'F', sizeof lf.lfFaceName);
    StoreFont(LogFontToBytes(lf) + QByteArray("Tail"));
    CreateView();
    EXPECT_EQ(Table()->font().family(), QString(32, QLatin1Char('F')));
}

TEST_F(KolvarViewTest, WithoutAUsableStoredFontTheListShowsAMonospaceFaceAt14Points)
{
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // No stored value and one that is too short have to end in the same fallback font.
    for (bool shortValue : {false, true}) {
        SCOPED_TRACE(shortValue);
        if (shortValue)
            StoreFont(QByteArray(59, '\x01'));
        CreateView();
        const QFont font = Table()->font();
        // 14 points are 140 tenths, and an inch has 720 of them; adding 360, half of that, rounds
        // to the nearest pixel. At 96 dpi this is (13440 + 360) / 720 = 19.
        EXPECT_EQ(font.pixelSize(), (140 * dpi + 360) / 720);
        const QFontMetrics metrics(font);
        // In a monospace face the narrowest and the widest letters take the same room.
        EXPECT_EQ(metrics.horizontalAdvance("iiiiii"), metrics.horizontalAdvance("WWWWWW"));
        DestroyView();
    }
}

TEST_F(KolvarViewTest, AStoredFontThatMakesNoFontLeavesTheListInItsDefaultFont)
{
    // This value has the full 60 bytes, so it is not turned away for its length as a shorter one
    // is. No font comes of it, and the 14-point fallback is not used in its place.
    StoreFont(QByteArray(60, '\0'));
    CreateView();
    EXPECT_EQ(Table()->font(), m_parent.font());
    // Zero is the answer of a window that was given no font.
    EXPECT_EQ(m_view->SendMessage(WM_GETFONT), 0);
}

TEST_F(KolvarViewTest, AHeaderClickSortsAscendingAndAgainTheSameWithEqualNamesInTheirOrder)
{
    CreateView();
    Show();
    // Enough records that an unstable sort would show; the number says where each one came from.
    const char* const names[] = {"c", "a", "b"};
    for (int i = 0; i < 60; ++i) {
        CString tel;
        // The number falls as records are added, from 59 to 00. Equal names therefore start with
        // falling numbers, and a sort that settled ties by the number would show.
        tel.Format("%02d", 59 - i);
        m_view->InsertEntry(Record(names[i % 3], tel), -1);
    }
    // The expected order: the names ascending, and within a name the order of insertion. The
    // records named "a" are number 1, 4, 7 and so on, which gives a:58, a:55, a:52.
    std::vector<std::string> byName;
    for (const char* name : {"a", "b", "c"})
        for (int i = 0; i < 60; ++i)
            if (std::strcmp(names[i % 3], name) == 0)
                byName.push_back(name + std::string(":") + std::to_string(59 - i));
    auto nameAndTel = [&] {
        std::vector<std::string> texts;
        // Going through stoi drops the leading zero, so "05" compares equal to the "5" in the
        // expected texts.
        for (int i = 0; i < Count(); ++i)
            texts.push_back(At(i)->m_strName.str() + ":" + std::to_string(std::stoi(At(i)->m_strTel.str())));
        return texts;
    };
    // The second click must give the same order again and not the reverse.
    for (int click = 0; click < 2; ++click) {
        ClickHeaderSection(Table()->horizontalHeader(), 0);
        EXPECT_EQ(nameAndTel(), byName);
    }
    ClickHeaderSection(Table()->horizontalHeader(), 1);
    // Two digits in each text make the order by text the same as by number. "00" was inserted last
    // and is now first.
    EXPECT_EQ(At(0)->m_strTel, "00");
    EXPECT_EQ(At(59)->m_strTel, "59");
    EXPECT_EQ(Table()->model()->index(0, 1).data().toString(), QString("00"));
    // Sorting moves the records about and destroys none of them.
    EXPECT_EQ(m_ledger.Total(), 0);
}

TEST_F(KolvarViewTest, AHeaderClickOnAnEmptyOrOneItemListChangesNothing)
{
    CreateView();
    Show();
    ClickHeaderSection(Table()->horizontalHeader(), 0);
    EXPECT_EQ(Count(), 0);
    const auto records = Post({"a"});
    AfxDrainMessages();
    ClickHeaderSection(Table()->horizontalHeader(), 1);
    EXPECT_EQ(At(0), records[0]);
}

TEST_F(KolvarViewTest, KeysAndTheDoubleClickCallTheEditingOperationsWhateverShiftAndCtrlDo)
{
    struct Case {
        Qt::Key key;
        // Null stands for a key that must call no editing operation.
        const char* command;
    };
    // The list's own keys move the focus and the selection, and call nothing.
    const Case cases[] = {{Qt::Key_Return, "modify"}, {Qt::Key_Enter, "modify"},  {Qt::Key_Insert, "add"},
                          {Qt::Key_Delete, "delete"}, {Qt::Key_A, nullptr},       {Qt::Key_Space, nullptr},
                          {Qt::Key_Home, nullptr},    {Qt::Key_End, nullptr},     {Qt::Key_Up, nullptr},
                          {Qt::Key_Down, nullptr},    {Qt::Key_PageUp, nullptr},  {Qt::Key_PageDown, nullptr},
                          {Qt::Key_Left, nullptr},    {Qt::Key_Right, nullptr}};
    CreateView();
    Show();
    Post({"a", "b"});
    AfxDrainMessages();
    for (const Case& c : cases) {
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            SCOPED_TRACE(testing::Message() << c.key << " " << modifiers.toInt());
            // Emptied before each key press, so that a call is counted for the press that made it.
            m_view->commands.clear();
            QTest::keyClick(Table(), c.key, modifiers);
            EXPECT_EQ(m_view->commands, c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{});
        }
    }
    m_view->commands.clear();
    DoubleClickRow(Table(), 1);
    // With two rows in the list, a point near the bottom of the viewport lies below them. A double
    // click there still calls modify, hence two commands in the check below.
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, Table()->viewport()->height() - 5));
    EXPECT_EQ(m_view->commands, (std::vector<std::string>{"modify", "modify"}));
}

// The names are read a run of records at a time: what is typed finds a name past the first run and
// one before the focus, round the end.
TEST_F(KolvarViewTest, TypedLettersFindTheNextNameStartingSoAnywhereInALongList)
{
    struct Typed {
        const char* text;
        // Milliseconds after the start of the case.
        quint64 time;
    };
    struct Case {
        const char* name;
        // The item that has the focus before the first letter, from which the search goes on
        // downwards.
        int focus;
        std::vector<Typed> typed;
        int found;
    };
    // From item 200, "k" finds "Kobe" at 520, so case does not count. A second "k" moves on to the
    // next such name, past the end to "kyoto" at 3. From 0, "k" stops at 3, and the "o" after it
    // makes "ko", which fits 520. No name starts with "q", so the focus stays.
    const Case cases[] = {
        {"past the first run", 200, {{"k", 0}}, 520},
        {"the same letter round the end", 200, {{"k", 0}, {"k", 300}}, 3},
        {"two letters", 0, {{"k", 0}, {"o", 300}}, 520},
        {"nothing starts so", 520, {{"q", 0}}, 520},
    };
    CreateView();
    Show();
    for (int i = 0; i < 600; ++i) {
        CString name;
        name.Format("n%03d", i);
        // Just two of the 600 names start with a k, at 3 and 520; the others run from n000 to
        // n599.
        const char* text = i == 3 ? "kyoto" : (i == 520 ? "Kobe" : name.GetString());
        m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(Record(text)));
    }
    AfxDrainMessages();
    Table()->setFocus();
    quint64 timeBase = 1'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List().SetItemState(c.focus, LVIS_FOCUSED, LVIS_FOCUSED);
        for (const Typed& typed : c.typed) {
            // The key itself is unknown, so the view has nothing but the event's text to go by.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(typed.text));
            // Set by hand so that the pause between two letters does not depend on how fast the
            // test runs. Letters 300 ms apart belong together.
            press.setTimestamp(timeBase + typed.time);
            QApplication::sendEvent(Table(), &press);
        }
        // A gap of 100 seconds lets the next case start a new word and not add to the last one.
        timeBase += 100'000;
        EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), c.found);
    }
}

TEST_F(KolvarViewTest, ARightClickShowsNoMenu)
{
    CreateView();
    Show();
    Post({"a"});
    AfxDrainMessages();
    const QPoint point = RowPoint(Table(), 0);
    QTest::mouseClick(Table()->viewport(), Qt::RightButton, Qt::NoModifier, point);
    // The simulated click need not bring a context menu request with it, so one is sent as well.
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, Table()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(Table()->viewport(), &request);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(m_view->commands.empty());
}

TEST_F(KolvarViewTest, ACellTextIsCutToTheBufferLessItsNul)
{
    CreateView();
    Post({"ABCDEFGH"});
    AfxDrainMessages();
    struct Case {
        int cchTextMax;
        const char* expected;
    };
    // The limit includes the closing NUL. With 5 the text is cut to four letters, with 1 nothing
    // but the NUL fits, and 9 is just enough for eight letters.
    for (const Case& c : {Case{5, "ABCD"}, Case{1, ""}, Case{9, "ABCDEFGH"}, Case{100, "ABCDEFGH"}}) {
        SCOPED_TRACE(c.cchTextMax);
        char buffer[128];
        // The buffer is filled with a mark so that a byte written past the limit can be seen. It
        // is larger than the largest limit, so the byte checked below is inside it.
        std::memset(buffer, '#', sizeof buffer);
        NMLVDISPINFO info;
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_TEXT;
        // The item's data is the record itself, and the view takes the text from there.
        info.item.lParam = reinterpret_cast<LPARAM>(At(0));
        info.item.pszText = buffer;
        info.item.cchTextMax = c.cchTextMax;
        // A list's parent sends such a notification back to the list in this form; here it is sent
        // directly, so the buffer size can be chosen.
        m_view->SendMessage(WM_REFLECT_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_STREQ(buffer, c.expected);
        // This is the first byte past the size the view was told.
        EXPECT_EQ(buffer[c.cchTextMax], '#');
    }
}

TEST_F(KolvarViewTest, CellsShowTheRecordsColumnTexts)
{
    CreateView();
    Post({"a"});
    AfxDrainMessages();
    // The record is changed after it went into the list. The cells show the new text without any
    // notice, because it is asked for when needed and no copy is kept with the item. The Shift-JIS
    // bytes have to come out as Unicode.
    At(0)->m_strName = Sjis("ﾃｽﾄ");
    At(0)->m_strTel = Sjis("03-1234 内線");
    EXPECT_EQ(Table()->model()->index(0, 0).data().toString(), QString::fromUtf8("ﾃｽﾄ"));
    EXPECT_EQ(Table()->model()->index(0, 1).data().toString(), QString::fromUtf8("03-1234 内線"));
}

TEST_F(KolvarViewTest, TheWindowIsAReportWithAClickableHeaderAndManySelectable)
{
    CKolvarView view;
    CREATESTRUCT cs;
    // Styles that the view has to take off again: either kind of automatic sorting would upset the
    // posted order, and the other two would take away the header or its clicks.
    cs.style = LVS_SORTASCENDING | LVS_SORTDESCENDING | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER;
    ASSERT_TRUE(view.PreCreateWindow(cs));
    // The comparison is exact, so a style left over from the four above fails as surely as a
    // missing one.
    EXPECT_EQ(cs.style, LVS_REPORT | WS_CHILD | WS_VISIBLE | WS_BORDER);
    CreateView();
    EXPECT_TRUE(Table()->horizontalHeader()->sectionsClickable());
    Show();
    Post({"a", "b", "c"});
    AfxDrainMessages();
    ClickRow(Table(), 0);
    // The click with Ctrl adds to the selection; a list for one selected item would end with a
    // count of 1.
    ClickRow(Table(), 2, Qt::ControlModifier);
    EXPECT_EQ(m_view->GetListCtrl().GetSelectedCount(), 2u);
}

TEST_F(KolvarViewTest, TheDocumentTemplateCanCreateTheView)
{
    const CRuntimeClass* runtimeClass = RUNTIME_CLASS(CKolvarView);
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "CKolvarView");
    // The object is made from its class description alone, as a document template does it, with no
    // constructor arguments.
    CCmdTarget* object = runtimeClass->CreateObject();
    EXPECT_NE(dynamic_cast<CKolvarView*>(object), nullptr);
    // No window was created for this object, so there is none whose end would take it along, and
    // the test deletes it.
    delete object;
}

} // namespace
