// SPDX-License-Identifier: MIT
#include "CKolvarDoc.h"
#include "CKolvarView.h"
#include "CWinApp.h"
#include "DialogHelpers.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "SelectedItems.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Indices = std::vector<int>;

// The view with insertions refused on request.
class RefusingView : public CKolvarView {
public:
    // Read at each LVM_INSERTITEM, so a test can load its rows first and have only later
    // insertions refused.
    bool refuseInsertions = false;
    // Answers -1, the list control's failure value for an insertion, without calling Default(), so
    // the base list is left untouched and the caller sees an ordinary failure.
    LRESULT OnInsertItem(WPARAM, LPARAM) { return refuseInsertions ? -1 : Default(); }

    DECLARE_MESSAGE_MAP()
};

// The map brings LVM_INSERTITEM to OnInsertItem ahead of the base view; messages not listed here
// go on to CKolvarView.
BEGIN_MESSAGE_MAP(RefusingView, CKolvarView)
    ON_MESSAGE(LVM_INSERTITEM, OnInsertItem)
END_MESSAGE_MAP()

// What a person does in the edit dialog: replaces the texts given (null leaves a field as it is)
// and ends it with OK or Cancel.
struct EditAnswer {
    // Both texts are UTF-8 and are typed in as key events. A null text differs from an empty one:
    // the empty text still clears the field.
    const char* name;
    const char* tel;
    bool ok;
};

// The list view of a phone book document, shown, with the focus in the list.
class EditingCommandsTest : public testing::Test {
protected:
    // Modal test mode goes on before the view exists, so that dialogs are answered from the queue.
    // A failed ASSERT here keeps the test body from running on a half-built view.
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        m_app.SetRegistryKey("Morvel");
        m_view = new RefusingView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 500, 400);
        // Ties the view to m_doc, whose modified flag the tests read after the commands have run.
        m_doc.AddView(m_view);
        m_view->OnInitialUpdate();
        m_parent.resize(500, 400);
        m_parent.show();
        // The tests click on row positions, so the window has to be on screen before the first one
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
        Table()->setFocus();
    }
    // Checks both directions for each test: a dialog without a queued answer fails it, and so does
    // an answer without a dialog. A test that queues two answers and opens one dialog fails here
    // even if its own checks pass.
    void TearDown() override
    {
        m_view->DestroyWindow();
        AfxDrainMessages();
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
        EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";
        // Drops what a failed test left in the queue, so that its answers don't reach the dialogs
        // of the next test.
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }

    // Appends records through InsertEntry instead of the Add command, so no dialog opens and the
    // document stays unmodified, which several tests rely on. Each number is "0" and the name: "B"
    // gets "0B". The record pointers become the item data that At() reads back.
    void Load(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            auto* record = new CAccessPoint;
            record->m_strName = name;
            record->m_strTel = "0" + std::string(name);
            m_view->InsertEntry(record, -1);
        }
        AfxDrainMessages();
    }
    // A click on the first row, Ctrl+clicks on the others.
    void Select(const Indices& rows)
    {
        // Rows appended since are shown once the event loop has run, as before a person can click them.
        QCoreApplication::processEvents();
        // Ctrl+click toggles, so a row given twice ends up unselected but focused: {2, 4, 4}
        // leaves 2 selected and the focus on 4. An empty list clicks nothing and leaves selection
        // and focus alone.
        for (std::size_t i = 0; i < rows.size(); ++i)
            ClickRow(Table(), rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    // Returns only after the key has been handled, including any modal dialogs it opened. Their
    // answers must therefore be queued before this call.
    void Key(Qt::Key key) { QTest::keyClick(Table(), key); }

    // Answers the next edit dialog; shown (when given) collects the texts it opened with, "name|tel".
    void AnswerEdit(EditAnswer answer, std::vector<std::string>* shown = nullptr)
    {
        // The action runs later, when the dialog opens. The answer is captured by value for that
        // reason, while shown is a bare pointer whose vector must outlive the dialog.
        AfxQueueModalAction([answer, shown](QWidget* dialog) {
            auto* name = DlgItem<QLineEdit>(dialog, IDC_ENTRY_NAME);
            auto* tel = DlgItem<QLineEdit>(dialog, IDC_ENTRY_TEL);
            ASSERT_TRUE(name && tel);
            // Taken before any typing, so these are the texts the command itself put into the
            // dialog.
            if (shown)
                shown->push_back((name->text() + "|" + tel->text()).toStdString());
            for (auto [field, text] : {std::pair{name, answer.name}, std::pair{tel, answer.tel}}) {
                if (!text)
                    continue;
                // Clears and retypes with key events instead of setText, so the field's own input
                // handling takes part.
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                TypeText(field, QString::fromUtf8(text));
            }
            QTest::mouseClick(FindDlgItem(dialog, answer.ok ? IDOK : IDCANCEL), Qt::LeftButton);
            // A dialog still visible after the click did not accept its button. Ending it by force
            // lets the modal loop return, so the test fails instead of hanging.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the edit dialog is still open";
                static_cast<QDialog*>(dialog)->done(IDCANCEL);
            }
        });
    }

    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    CListCtrl& List() { return m_view->GetListCtrl(); }
    int Count() { return List().GetItemCount(); }
    // The item data is the record's address, so comparing two results tells whether a row still
    // holds the same object, not just equal texts. The index must be below Count().
    CAccessPoint* At(int index) { return reinterpret_cast<CAccessPoint*>(List().GetItemData(index)); }
    // Reads the names from the records behind the rows, not from the cells on display.
    Names NameColumn()
    {
        Names names;
        for (int i = 0; i < Count(); ++i)
            names.push_back(At(i)->m_strName.str());
        return names;
    }
    Indices Selected()
    {
        return SelectedItems(List());
    }
    // Gives -1 when no item has the focus.
    int Focused() { return List().GetNextItem(-1, LVNI_FOCUSED); }
    // Runs the view's update handler for the command, as a menu does before it opens, without
    // running the command.
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(m_view);
        return ui.m_bEnabled;
    }

    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the application, document and parent window and outlasts them.
    TestEnvironment m_env;
    CWinApp m_app{"Kolvar"};
    CKolvarDoc m_doc;
    QWidget m_parent;
    RefusingView* m_view = nullptr;
};

// The position and selectionAfter are indices in the list after the insertion, while selection
// holds those before it.
struct AddCase {
    const char* name;
    Indices selection;
    int position;
    Indices selectionAfter;
};

// Makes a failing case show up by its name instead of as a dump of its bytes.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddTest : public EditingCommandsTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddTest, InsertIsAddBeforeTheFirstSelectedItemOrAtTheEndLeavingTheSelectionAsItWas)
{
    const AddCase& c = GetParam();
    Load({"A", "B", "C", "D", "E", "F"});
    Select(c.selection);
    // Kept as a record, not an index, because the insertion shifts rows: with 2 and 5 selected the
    // focus is on 5 before and on 6 after, yet on the same record. Null stands for no focus.
    const CAccessPoint* focused = Focused() == -1 ? nullptr : At(Focused());
    std::vector<std::string> shown;
    AnswerEdit({"NEW", "123", true}, &shown);
    Key(Qt::Key_Insert);

    // The lone separator means that both fields opened empty.
    EXPECT_EQ(shown, (std::vector<std::string>{"|"}));
    ASSERT_EQ(Count(), 7);
    EXPECT_EQ(At(c.position)->m_strName, "NEW");
    EXPECT_EQ(At(c.position)->m_strTel, "123");
    EXPECT_EQ(Selected(), c.selectionAfter);
    EXPECT_EQ(Focused() == -1 ? nullptr : At(Focused()), focused);
    EXPECT_TRUE(m_doc.IsModified());
}

// Six items are loaded, so 6 is the end of the list. Inserting before item 2 moves the selected 2
// and 5 to 3 and 6.
const AddCase kAddCases[] = {
    {"NothingSelected", {}, 6, {}},
    {"Items2And5Selected", {2, 5}, 2, {3, 6}},
};
INSTANTIATE_TEST_SUITE_P(Selections, AddTest, testing::ValuesIn(kAddCases),
                         [](const testing::TestParamInfo<AddCase>& info) { return info.param.name; });

TEST_F(EditingCommandsTest, ACancelledAddAddsNothingAndLeavesTheModifiedFlag)
{
    Load({"A"});
    // Starting from FALSE catches a cancel that sets the flag, starting from TRUE one that clears
    // it.
    for (BOOL modified : {FALSE, TRUE}) {
        m_doc.SetModifiedFlag(modified);
        AnswerEdit({"NEW", "1", false});
        Key(Qt::Key_Insert);
        EXPECT_EQ(NameColumn(), (Names{"A"}));
        EXPECT_EQ(m_doc.IsModified(), modified);
    }
}

// The first two texts are typed both times; the modified ones are what the record holds after the
// second time.
struct TextCase {
    const char* name;
    const char* tel;
    const char* modifiedName;
    const char* modifiedTel;
};

// Adding keeps the texts exactly as typed; modifying gives what a save and a fresh read would.
TEST_F(EditingCommandsTest, AddKeepsTheTextsAsTypedAndModifyPassesThemThroughTheLineFormat)
{
    // Blanks at the end go and blanks at the start stay: "AB  " becomes "AB", " E" is unchanged,
    // and a name of blanks alone becomes empty.
    const TextCase cases[] = {
        {"AB  ", "03  ", "AB", "03"},
        {"   ", "06", "", "06"},
        {" E", " 07", " E", " 07"},
        {"日本", "03-1 内線", "日本", "03-1 内線"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list, so that item 0 is the record of the current case.
        m_view->SendMessage(LVM_DELETEALLITEMS);
        AnswerEdit({c.name, c.tel, true});
        Key(Qt::Key_Insert);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(At(0)->m_strName, Sjis(c.name));
        EXPECT_EQ(At(0)->m_strTel, Sjis(c.tel));

        // Adding leaves the selection as it was, here empty, so the new row has to be selected
        // before Enter can modify it.
        Select({0});
        // Types the very same texts again, so a difference from the checks above comes from
        // modifying alone.
        AnswerEdit({c.name, c.tel, true});
        Key(Qt::Key_Return);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(At(0)->m_strName, Sjis(c.modifiedName));
        EXPECT_EQ(At(0)->m_strTel, Sjis(c.modifiedTel));
    }
}

TEST_F(EditingCommandsTest, AnAddedRecordTakesTheLineFormatWhenSavedAndReadAgain)
{
    AnswerEdit({"AB  ", "03  ", true});
    Key(Qt::Key_Insert);
    ASSERT_TRUE(m_doc.OnSaveDocument("R1-12.tel"));
    // The two blanks typed after 03 are still in the file. They go when the line is read, which is
    // why the record below holds "03".
    EXPECT_EQ(m_env.ReadFile("R1-12.tel"), QByteArray("AB         03  \r\n"));
    ASSERT_TRUE(m_doc.OnOpenDocument("R1-12.tel"));
    AfxDrainMessages();
    // Opening into the same document gives one item, not two: the records read replace those
    // already listed.
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0)->m_strName, "AB");
    EXPECT_EQ(At(0)->m_strTel, "03");
}

TEST_F(EditingCommandsTest, ModifyOpensADialogForEachSelectedItemInListOrder)
{
    Load({"A", "B", "C", "D", "E"});
    Select({1, 3});
    CAccessPoint* first = At(1);
    std::vector<std::string> shown;
    // Answers are used in the order queued: B's dialog is cancelled and D's accepted. The cancel
    // must not end the run over the selection.
    AnswerEdit({"X", "9", false}, &shown);
    AnswerEdit({"Y", "8", true}, &shown);
    Key(Qt::Key_Return);

    EXPECT_EQ(shown, (std::vector<std::string>{"B|0B", "D|0D"}));
    EXPECT_EQ(NameColumn(), (Names{"A", "B", "C", "Y", "E"}));
    // The cancelled item keeps its very record, not a copy with equal texts.
    EXPECT_EQ(At(1), first);
    EXPECT_EQ(At(1)->m_strTel, "0B");
    EXPECT_EQ(At(3)->m_strTel, "8");
    EXPECT_EQ(Selected(), (Indices{1, 3}));
    EXPECT_EQ(Focused(), 3);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditingCommandsTest, ACancelledModifyLeavesTheItemSelectedAndGivesItTheFocus)
{
    Load({"A", "B", "C", "D", "E"});
    // The second click on 4 takes it out of the selection but leaves the focus there, so focus and
    // selection differ before the command runs.
    Select({2, 4, 4});
    ASSERT_EQ(Selected(), (Indices{2}));
    ASSERT_EQ(Focused(), 4);
    AnswerEdit({"X", "9", false});
    Key(Qt::Key_Return);
    EXPECT_EQ(NameColumn(), (Names{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Selected(), (Indices{2}));
    EXPECT_EQ(Focused(), 2);
    EXPECT_FALSE(m_doc.IsModified());
    // Shift extends from where the command left the focus, not from the item last clicked.
    QTest::keyClick(Table(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Indices{2, 3}));
}

TEST_F(EditingCommandsTest, ADoubleClickModifiesTheClickedItem)
{
    Load({"A", "B", "C"});
    std::vector<std::string> shown;
    // The null number leaves that field alone, so "0C" must come through the edit unchanged.
    AnswerEdit({"Z", nullptr, true}, &shown);
    DoubleClickRow(Table(), 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"C|0C"}));
    EXPECT_EQ(NameColumn(), (Names{"A", "B", "Z"}));
    EXPECT_EQ(At(2)->m_strTel, "0C");
}

TEST_F(EditingCommandsTest, AReplacementTheListRefusesLeavesTheEditedRecordInItsPlace)
{
    Load({"A", "B"});
    Select({1});
    CAccessPoint* record = At(1);
    // Switched on only after Load, whose own rows need insertions to work.
    m_view->refuseInsertions = true;
    AnswerEdit({"NEW  ", "1 ", true});
    Key(Qt::Key_Return);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(1), record);
    // The trailing blanks show that the edited record took the texts as typed; the line format,
    // which would drop them, does not reach it when the replacement is refused. The edit still
    // counts as a modification.
    EXPECT_EQ(record->m_strName, "NEW  ");
    EXPECT_EQ(record->m_strTel, "1 ");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditingCommandsTest, WithNothingSelectedModifyAndDeleteDoNothing)
{
    Load({"A", "B", "C"});
    // Click and Ctrl+click leave row 1 focused but unselected, so a command that went by the focus
    // would act on B.
    ClickRow(Table(), 1);
    ClickRow(Table(), 1, Qt::ControlModifier);
    ASSERT_TRUE(Selected().empty());
    Key(Qt::Key_Return);
    Key(Qt::Key_Delete);
    // Aims near the bottom edge of the viewport, below the three rows, where the double click hits
    // no item.
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, Table()->viewport()->height() - 5));
    EXPECT_EQ(NameColumn(), (Names{"A", "B", "C"}));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Focused(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

// The answers match the selected items in list order; selectedAfter holds indices in the list that
// remains.
struct DeleteCase {
    const char* name;
    std::vector<QMessageBox::StandardButton> answers;
    Names remaining;
    Indices selectedAfter;
    bool modified;
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteTest : public EditingCommandsTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeleteAsksOnceForEachSelectedItemInListOrder)
{
    const DeleteCase& c = GetParam();
    Load({"A", "B", "C", "D", "E"});
    // Two of them next to each other, so that a deletion moves the next one into its place.
    Select({1, 2, 4});
    // Sized up front because the queued actions keep pointers to its elements, which growing the
    // vector would invalidate.
    std::vector<SeenMessageBox> seen(c.answers.size());
    for (std::size_t i = 0; i < c.answers.size(); ++i)
        ClickNextMessageBoxButton(c.answers[i], &seen[i]);
    Key(Qt::Key_Delete);

    // C must be asked about even when B has just been deleted and C has moved from row 2 to row 1.
    // Going on to the old index 2 would ask about D.
    const char* const asked[] = {"B", "C", "E"};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].title, QStringLiteral("Kolvar"));
        EXPECT_EQ(seen[i].text, QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄ %1 を\r\n削除しますか").arg(asked[i]));
        EXPECT_EQ(seen[i].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen[i].defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(NameColumn(), c.remaining);
    EXPECT_EQ(Selected(), c.selectedAfter);
    EXPECT_EQ(m_doc.IsModified(), c.modified);
}

// In the first case B stays selected at 1 while C and E go. In the second B goes, so the kept C
// moves from 2 to 1. With three refusals the document stays unmodified.
const DeleteCase kDeleteCases[] = {
    {"NoYesYes", {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes}, {"A", "B", "D"}, {1}, true},
    {"YesNoYes", {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes}, {"A", "C", "D"}, {1}, true},
    {"NoNoNo", {QMessageBox::No, QMessageBox::No, QMessageBox::No}, {"A", "B", "C", "D", "E"}, {1, 2, 4}, false},
};
INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest, testing::ValuesIn(kDeleteCases),
                         [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(EditingCommandsTest, EnterAnswersTheDeleteQuestionNo)
{
    Load({"A", "B"});
    Select({1});
    // The key goes to the box and not to a button, so the default button decides the answer.
    AfxQueueModalAction([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    Key(Qt::Key_Delete);
    EXPECT_EQ(NameColumn(), (Names{"A", "B"}));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(EditingCommandsTest, ModifyAndDeleteAreEnabledOnlyWithASelectionAndAddAlways)
{
    Load({"A", "B"});
    // Load selects nothing, so this is the state without a selection.
    EXPECT_FALSE(Enabled(ID_AP_MODIFY));
    EXPECT_FALSE(Enabled(ID_AP_DELETE));
    EXPECT_TRUE(Enabled(ID_AP_ADD));
    Select({1});
    EXPECT_TRUE(Enabled(ID_AP_MODIFY));
    EXPECT_TRUE(Enabled(ID_AP_DELETE));
    EXPECT_TRUE(Enabled(ID_AP_ADD));
}

TEST_F(EditingCommandsTest, TheCommandsRunTheOperations)
{
    Load({"A", "B"});
    Select({0});
    AnswerEdit({"M", nullptr, true});
    // Sends the command by its ID, as a menu would, so no key or mouse handling is involved.
    m_view->OnCmdMsg(ID_AP_MODIFY, CN_COMMAND, nullptr, nullptr);
    AnswerEdit({"N", "1", true});
    m_view->OnCmdMsg(ID_AP_ADD, CN_COMMAND, nullptr, nullptr);
    // M stays selected at 0 after being modified, so the added N goes in before it.
    EXPECT_EQ(NameColumn(), (Names{"N", "M", "B"}));
    // The plain click moves the selection from M to B; without it the delete would take M.
    ClickRow(Table(), 2);
    ClickNextMessageBoxButton(QMessageBox::Yes);
    m_view->OnCmdMsg(ID_AP_DELETE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(NameColumn(), (Names{"N", "M"}));
}

} // namespace
