// SPDX-License-Identifier: MIT
// The list moves as the standard report list does: the keys and clicks a person uses, from a given
// focus, anchor and selection, to the focus, selection and anchor they leave, with the focus in view
// and told to a screen reader.
#include "CListView.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "SelectedItems.h"
#include "TestEnvironment.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shows each item's name, read from a table by the item data.
class NamedListView : public CListView {
public:
    // Indexed by an item's data, not by its row, so the names have to be in place before the list
    // asks for the text of an item that points at them.
    std::vector<CString> names;
    // Goes up by one for each text the list asks for; a test sets it back to zero just before the
    // keystroke it measures.
    int textsAsked = 0;

    void OnGetDispInfo(NMHDR* header, LRESULT*)
    {
        ++textsAsked;
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        // Copies at most cchTextMax - 1 bytes and ends the text with a null, so a long name is cut
        // short and stays within the caller's buffer.
        qstrncpy(item.pszText, names[std::size_t(item.lParam)].GetString(), std::size_t(item.cchTextMax));
    }
    DECLARE_MESSAGE_MAP()
};

// The handler is not virtual: this map is what leads the list's LVN_GETDISPINFO back to the view,
// and without it the callback items would get no names.
BEGIN_MESSAGE_MAP(NamedListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
END_MESSAGE_MAP()

constexpr int kItems = 50;

// What the person does: a key with its text and time, or a click on a row.
struct Action {
    // Key_unknown tells Do to work the key out from the text.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
    // Milliseconds after the base time of the case; clicks ignore it.
    quint64 time = 0;
    // Zero is a real row, so -1 stands for "no click"; from 0 up, Do clicks and leaves key, text
    // and time unread.
    int clickedRow = -1;
};

Action Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Qt::Key_unknown, modifiers, "", 0, row};
}

Action Type(const char* text, quint64 time)
{
    return {Qt::Key_unknown, Qt::NoModifier, text, time};
}

// The selected rows are listed in ascending order, since they are compared as whole vectors.
struct State {
    int focus;
    int anchor;
    std::vector<int> selected;
};

struct Case {
    std::string name;
    State start;
    std::vector<Action> actions;
    State end;
};

class ListKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent.resize(300, 240);
        m_view = new NamedListView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 300, 240);
        List().InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        List().InsertColumn(1, "Other", LVCFMT_LEFT, 120);
        // The first rows hold the cases for typing: "a" starts rows 0, 1 and 5, and "b" rows 2 and
        // 3, in mixed case. In Shift-JIS ヂ is 83 61 and ア is 83 41, whose second bytes are the
        // codes of "a" and "A". A search that folded case byte by byte would stop at row 6 for ア,
        // where the case expects row 7.
        const char* first[] = {"apple", "Avocado", "banana", "Blueberry", "cherry", "apricot", "ヂ", "ア"};
        for (const char* name : first)
            m_view->names.push_back(Sjis(name));
        // The filler runs from z08 to z49, so no letter typed in the tests finds a row beyond the
        // first eight.
        while (m_view->names.size() < kItems) {
            CString name;
            name.Format("z%02d", int(m_view->names.size()));
            m_view->names.push_back(name);
        }
        for (int i = 0; i < kItems; ++i) {
            LVITEM item;
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = i;
            // The list stores no text and asks OnGetDispInfo for it when needed, which is what
            // lets textsAsked count the reads.
            item.pszText = LPSTR_TEXTCALLBACK;
            item.lParam = i;
            List().InsertItem(&item);
        }
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
        AfxDrainMessages();
        Table()->setFocus();
    }
    void TearDown() override
    {
        // The view's window goes first, while its parent, a member of the fixture, still exists.
        m_view->DestroyWindow();
        AfxDrainMessages();
    }

    CListCtrl& List() { return m_view->GetListCtrl(); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }

    // The rows wholly in view with the list scrolled to the top.
    int Page()
    {
        // Counts up from row 0, so it gives 0 if the list has been scrolled down; call it before
        // anything moves the view.
        int rows = 0;
        while (InView(rows))
            ++rows;
        return rows;
    }

    // The program sets the selection and gives the anchor the focus; Ctrl moves the focus alone.
    void Apply(const State& state)
    {
        // Item -1 means all items, which wipes what the case before left selected or focused.
        List().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int row : state.selected)
            List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        List().SetItemState(state.anchor, LVIS_FOCUSED, LVIS_FOCUSED);
        List().EnsureVisible(state.anchor, FALSE);
        // Sends one Ctrl+arrow for each row between anchor and focus: for focus 3 and anchor 1,
        // two Ctrl+Down. Setting the focus by SetItemState instead would not leave the anchor
        // behind in the way a person's keys do.
        for (int row = state.anchor; row != state.focus; row += state.focus > row ? 1 : -1)
            QTest::keyClick(Table(), state.focus > row ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
    }

    void Do(const Action& action, quint64 timeBase)
    {
        if (action.clickedRow >= 0) {
            ClickRow(Table(), action.clickedRow, action.modifiers);
            return;
        }
        const QString text = QString::fromUtf8(action.text);
        // Letter keys in Qt have the code of the capital, so "b" gives Key_B while the event's
        // text stays "b".
        const int key = action.key != Qt::Key_unknown ? int(action.key) : (text.isEmpty() ? 0 : text.at(0).toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, action.modifiers, text);
        // The event is built by hand to set its time, so a pause of 1500 ms between letters can be
        // tested without waiting for it.
        press.setTimestamp(timeBase + action.time);
        QApplication::sendEvent(Table(), &press);
    }

    std::vector<int> Selected()
    {
        return SelectedItems(List());
    }

    // What a screen reader is told: the row whose cell has the focus, and the rows selected.
    State Heard()
    {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(Table())->tableInterface();
        // The anchor stays -1 because accessibility reports none, and callers compare just the
        // other two; a focus of -1 means no cell in the first column claims it.
        State heard{-1, -1, {}};
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->cellAt(row, 0)->state().focused)
                heard.focus = row;
        const QList<int> rows = table->selectedRows();
        heard.selected.assign(rows.begin(), rows.end());
        // Qt promises no order for the selected rows, and the expected ones ascend.
        std::sort(heard.selected.begin(), heard.selected.end());
        return heard;
    }

    bool InView(int row)
    {
        // The whole cell has to fit, so a row cut off by the lower edge does not count towards a
        // page.
        return Table()->viewport()->rect().contains(Table()->visualRect(Table()->model()->index(row, 0)));
    }

    QWidget m_parent;
    NamedListView* m_view = nullptr;
};

TEST_F(ListKeysTest, KeysAndClicksMoveTheFocusAndSelectAsTheStandardListDoes)
{
    const int page = Page();
    // The bounds keep the page cases apart from the ends of the list: with at most 24 rows to a
    // page, two PageDowns reach row 46 at the furthest, short of the last row, 49.
    ASSERT_GT(page, 3);
    ASSERT_LT(page, kItems / 2);
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Typing is searched from the row after the focus and wraps round. From row 0, "a" finds row
    // 1; "b" 900 ms later makes "ab", which nothing starts with, so the focus stays at 1, but
    // after 1500 ms "b" stands alone and finds row 2. From row 5, "a" wraps to row 0 and a
    // following "v" makes "av", row 1. A repeated "b" steps from row 2 to row 3 and is not taken
    // as "bb".
    const std::vector<Case> cases = {
        {"Down", {2, 2, {2}}, {{Qt::Key_Down}}, {3, 3, {3}}},
        {"Up", {2, 2, {2, 7}}, {{Qt::Key_Up}}, {1, 1, {1}}},
        {"Up at the top", {0, 0, {}}, {{Qt::Key_Up}}, {0, 0, {0}}},
        {"Home", {10, 10, {10}}, {{Qt::Key_Home}}, {0, 0, {0}}},
        {"End", {0, 0, {0}}, {{Qt::Key_End}}, {kItems - 1, kItems - 1, {kItems - 1}}},
        {"Shift+Down twice", {2, 2, {2}}, {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}}, {4, 2, {2, 3, 4}}},
        {"Shift+Home", {3, 3, {3, 9}}, {{Qt::Key_Home, shift}}, {0, 3, {0, 1, 2, 3}}},
        {"Shift back over the anchor", {4, 4, {}}, {{Qt::Key_Down, shift}, {Qt::Key_Up, shift}, {Qt::Key_Up, shift}},
         {3, 4, {3, 4}}},
        {"Ctrl+Down", {2, 2, {2}}, {{Qt::Key_Down, ctrl}}, {3, 2, {2}}},
        {"Ctrl+End", {2, 2, {2}}, {{Qt::Key_End, ctrl}}, {kItems - 1, 2, {2}}},
        {"Ctrl+PageDown", {0, 0, {0}}, {{Qt::Key_PageDown, ctrl}}, {page - 1, 0, {0}}},
        {"Ctrl+Space", {3, 2, {2}}, {{Qt::Key_Space, ctrl}}, {3, 3, {2, 3}}},
        {"Ctrl+Space on a selected item", {2, 2, {2, 5}}, {{Qt::Key_Space, ctrl}}, {2, 2, {5}}},
        {"Shift after Ctrl", {3, 2, {2}}, {{Qt::Key_Down, shift}}, {4, 2, {2, 3, 4}}},
        {"Space", {3, 1, {1, 2}}, {{Qt::Key_Space}}, {3, 3, {3}}},
        {"PageDown", {0, 0, {0}}, {{Qt::Key_PageDown}}, {page - 1, page - 1, {page - 1}}},
        {"PageDown twice", {0, 0, {}}, {{Qt::Key_PageDown}, {Qt::Key_PageDown}},
         {2 * (page - 1), 2 * (page - 1), {2 * (page - 1)}}},
        {"PageDown at the end", {kItems - 2, kItems - 2, {}}, {{Qt::Key_PageDown}}, {kItems - 1, kItems - 1, {kItems - 1}}},
        {"PageUp", {kItems - 1, kItems - 1, {}}, {{Qt::Key_PageUp}}, {kItems - page, kItems - page, {kItems - page}}},
        {"A letter", {0, 0, {0}}, {Type("b", 0)}, {2, 2, {2}}},
        {"The same letter again", {0, 0, {0}}, {Type("b", 0), Type("b", 300)}, {3, 3, {3}}},
        {"The same letter round the end", {4, 4, {}}, {Type("b", 0)}, {2, 2, {2}}},
        {"Two letters", {0, 0, {}}, {Type("b", 0), Type("l", 300)}, {3, 3, {3}}},
        {"Two letters, the first found round the end", {5, 5, {}}, {Type("a", 0), Type("v", 300)}, {1, 1, {1}}},
        {"A pause starts again", {0, 0, {}}, {Type("a", 0), Type("b", 1500)}, {2, 2, {2}}},
        {"Without the pause", {0, 0, {}}, {Type("a", 0), Type("b", 900)}, {1, 1, {1}}},
        {"A capital letter selects alone", {2, 2, {2, 3}}, {{Qt::Key_A, shift, "A"}}, {5, 5, {5}}},
        {"A double-byte character", {0, 0, {}}, {Type("ア", 0)}, {7, 7, {7}}},
        {"Nothing starts so", {2, 2, {2}}, {Type("q", 0)}, {2, 2, {2}}},
        {"A click", {0, 0, {0, 1}}, {Click(3)}, {3, 3, {3}}},
        {"Shift+click", {2, 2, {2}}, {Click(5, shift)}, {5, 2, {2, 3, 4, 5}}},
        {"Ctrl+click, then Shift+click", {2, 2, {2}}, {Click(4, ctrl), Click(6, shift)}, {6, 4, {4, 5, 6}}},
        {"Ctrl+click on a selected item", {2, 2, {2, 4}}, {Click(2, ctrl)}, {2, 2, {4}}},
    };
    quint64 timeBase = 1'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.start);
        for (const Action& action : c.actions)
            Do(action, timeBase);
        // Sets the next case 100 seconds later, far beyond the pause that ends a run of typing, so
        // letters do not join up across cases.
        timeBase += 100'000;
        // These checks come before the Shift+End below, which itself moves the focus and changes
        // the selection.
        EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), c.end.focus);
        EXPECT_EQ(Selected(), c.end.selected);
        EXPECT_TRUE(InView(c.end.focus));
        const State heard = Heard();
        EXPECT_EQ(heard.focus, c.end.focus);
        EXPECT_EQ(heard.selected, c.end.selected);
        // The anchor shows as where Shift+End selects from.
        QTest::keyClick(Table(), Qt::Key_End, Qt::ShiftModifier);
        // Calling front() on an empty vector is undefined, so the test has to stop here if nothing
        // is selected.
        ASSERT_FALSE(Selected().empty());
        // The range runs from the anchor down to row 49, so its lowest row is the anchor: after
        // Ctrl+click on 4 and Shift+click on 6, it is 4..49.
        EXPECT_EQ(Selected().front(), c.end.anchor);
    }
}

TEST_F(ListKeysTest, TheFocusFramesTheWholeRow)
{
    // Nothing is selected in either picture, which leaves the focus as the difference in row 1
    // between them.
    auto shot = [this](int focus) {
        Apply({focus, focus, {}});
        AfxDrainMessages();
        Table()->viewport()->repaint();
        return Table()->viewport()->grab().toImage();
    };
    ASSERT_TRUE(Table()->hasFocus());
    const QImage focused = shot(1);
    const QImage elsewhere = shot(3);
    // Column 1 is compared too, since a frame round the focused cell alone would change just
    // column 0.
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        const QRect cell = Table()->visualRect(Table()->model()->index(1, column));
        // The grabbed image is in device pixels and visualRect in logical ones: at a ratio of 2, a
        // cell 120 wide covers 240 pixels.
        const QRect pixels(cell.topLeft() * Table()->devicePixelRatio(), cell.size() * Table()->devicePixelRatio());
        EXPECT_NE(focused.copy(pixels), elsewhere.copy(pixels));
    }
}

// A letter reads the names from the focus on only as far as the first that starts with it.
TEST_F(ListKeysTest, ALetterReadsNoNamesPastTheOneFound)
{
    Apply({0, 0, {}});
    // Reset after Apply, whose own moves may read names.
    m_view->textsAsked = 0;
    Do(Type("c", 0), 5'000'000);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 4);
    // The search starts after the focus and reads rows 1 to 4: Avocado, banana, Blueberry and
    // cherry. No events are processed in between, so painting adds nothing to the count.
    EXPECT_EQ(m_view->textsAsked, 4);
}

} // namespace
