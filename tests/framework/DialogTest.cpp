// SPDX-License-Identifier: MIT
#include "CButton.h"
#include "CWinApp.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "DDX.h"
#include "DialogHelpers.h"
#include "DialogUnits.h"
#include "InputMethod.h"
#include "resource.h"
#include "KolvarResources.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "WindowInputContext.h"

#include <QApplication>
#include <QFontInfo>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds dialogs from templates, works them with keys and clicks, and checks layout, focus, data
// exchange, notifications and endings. Most tests share one dialog class that logs its handlers in
// an event list. A modal dialog blocks its caller, so each test queues an action first; it runs
// while the dialog is up and must close it for DoModal to return. The suite setup adds the test
// template to the program's resources, and its teardown loads the program's own again, which the
// tests at the end use.
constexpr UINT IDD_TEST = 900;
constexpr int IDC_NAME = 101;
constexpr int IDC_OTHER = 102;
constexpr int IDC_LIST = 103;
constexpr int IDC_FIRST = 104;
constexpr int IDC_SECOND = 105;
constexpr int IDC_CHECK = 106;
constexpr int IDC_LITERAL = 107;
constexpr int IDC_LATER = 108;

// Each row gives the id, kind, text, position, size and style, with measures in dialog units. The
// order of the rows is the Tab order, and a static text's mnemonic goes to the row after it.
// WS_GROUP on the first radio button and again on the check box makes the two radio buttons one
// group; the second has no tab stop and is reached with the arrow keys.
const ControlTemplate kTestControls[] = {
    {IDC_STATIC, ControlKind::Static, "名前(&N):", 7, 7, 40, 8, WS_GROUP},
    {IDC_NAME, ControlKind::Edit, "", 7, 18, 50, 14, WS_TABSTOP},
    {IDC_OTHER, ControlKind::Edit, "", 7, 36, 50, 14, WS_TABSTOP},
    {IDC_LIST, ControlKind::ListBox, "", 7, 54, 60, 40, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {IDC_FIRST, ControlKind::RadioButton, "一(&1)", 80, 54, 40, 10, WS_GROUP | WS_TABSTOP},
    {IDC_SECOND, ControlKind::RadioButton, "二(&2)", 80, 66, 40, 10, 0},
    {IDC_CHECK, ControlKind::CheckBox, "三(&3)", 80, 78, 40, 10, WS_GROUP | WS_TABSTOP},
    {IDC_LITERAL, ControlKind::Static, "A&B", 80, 90, 40, 8, SS_NOPREFIX | SS_RIGHT},
    {IDOK, ControlKind::DefButton, "OK", 130, 7, 50, 14, WS_TABSTOP},
    {IDCANCEL, ControlKind::Button, "ｷｬﾝｾﾙ", 130, 24, 50, 14, WS_TABSTOP},
    {IDC_LATER, ControlKind::Button, "後で(&L)", 130, 41, 50, 14, WS_TABSTOP | WS_DISABLED},
};

// Kept at namespace scope so that the table handed to AfxSetResources stays alive for the whole
// suite.
std::vector<DialogTemplate> g_dialogs;

// Records what reaches the message map, in order.
class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(IDD_TEST) {}

    CString m_strName;
    CString m_strOther;
    CButton m_btnOK;
    CListBox m_lbList;
    std::vector<std::string> m_events;
    // The capital in "Fig" shows whether sorting looks at case.
    std::vector<const char*> m_lines = {"pear", "apple", "Fig"};
    bool m_failClick = false; // the first radio button's handler throws

protected:
    // Serves both directions: filling the controls from the members and reading them back.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDOK, m_btnOK);
        DDX_Control(pDX, IDC_LIST, m_lbList);
        DDX_Text(pDX, IDC_NAME, m_strName);
        // The limit counts bytes, so 10 means ten single-byte or five double-byte characters. The
        // check goes right after the transfer of the field it belongs to.
        DDV_MaxChars(pDX, m_strName, 10);
        DDX_Text(pDX, IDC_OTHER, m_strOther);
    }
    BOOL OnInitDialog() override
    {
        // The base class runs the first data exchange, which ties m_lbList to its control. Lines
        // added before that would have no list box to go to.
        CDialog::OnInitDialog();
        for (const char* line : m_lines)
            m_lbList.AddString(line);
        // Starts the log afresh, so that the first thing a test finds in it is the dialog being
        // shown.
        m_events.clear();
        return TRUE;
    }
    void OnOK() override
    {
        // Logged before the base call, because that is what may end the dialog.
        m_events.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_events.push_back("OnCancel");
        CDialog::OnCancel();
    }
    void OnChangeName() { m_events.push_back("change name"); }
    void OnSetfocusName() { m_events.push_back("setfocus name"); }
    void OnKillfocusName() { m_events.push_back("killfocus name"); }
    void OnSetfocusOther() { m_events.push_back("setfocus other"); }
    void OnKillfocusOther() { m_events.push_back("killfocus other"); }
    void OnSelchangeList() { m_events.push_back("selchange"); }
    void OnDblclkList() { m_events.push_back("dblclk"); }
    void OnClickedFirst()
    {
        // Throws before logging, so a failed click adds no event.
        if (m_failClick)
            throw std::bad_alloc();
        m_events.push_back("clicked first");
    }
    void OnShowWindow(BOOL bShow, UINT nStatus)
    {
        CDialog::OnShowWindow(bShow, nStatus);
        m_events.push_back(bShow ? "shown" : "hidden");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
    ON_EN_CHANGE(IDC_NAME, OnChangeName)
    ON_EN_SETFOCUS(IDC_NAME, OnSetfocusName)
    ON_EN_KILLFOCUS(IDC_NAME, OnKillfocusName)
    ON_EN_SETFOCUS(IDC_OTHER, OnSetfocusOther)
    ON_EN_KILLFOCUS(IDC_OTHER, OnKillfocusOther)
    ON_LBN_SELCHANGE(IDC_LIST, OnSelchangeList)
    ON_LBN_DBLCLK(IDC_LIST, OnDblclkList)
    ON_BN_CLICKED(IDC_FIRST, OnClickedFirst)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

using Events = std::vector<std::string>;

class DialogTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Assigning instead of appending matters because the suites derived from this fixture run
        // the setup again; appending would add the program's dialogs once more each time.
        g_dialogs.assign(g_dialogTable.begin(), g_dialogTable.end());
        // Added before the table is handed over, since a growing vector may move its elements.
        g_dialogs.push_back({IDD_TEST, "テスト", 190, 100, "ＭＳ Ｐゴシック", 9, kTestControls});
        AfxSetResources({g_stringTable, g_dialogs, g_menuTable, g_acceleratorTable, g_toolbarTable, g_iconTable});
    }
    static void TearDownTestSuite() { KolvarLoadResources(); }
    void SetUp() override { AfxSetModalTestMode(true); }
    void TearDown() override
    {
        // An action left over means that an expected dialog never opened; an unanswered modal
        // means that one opened unexpectedly. Both are cleared afterwards, so one failing test
        // does not upset the next.
        EXPECT_FALSE(AfxHasQueuedModalActions());
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
        AfxClearModalActions();
        AfxSetModalTestMode(false);
        // Widgets waiting for deferred deletion go now instead of during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the dialog modally; the action acts on it as a person would once it is shown.
    int Run(CTestDlg& dlg, std::function<void(QWidget*)> action)
    {
        // The action is moved into the queued function, so it does not depend on the parameter's
        // lifetime.
        AfxQueueModalAction([action = std::move(action)](QWidget* dialog) {
            action(dialog);
            // A check that failed inside the action must not leave the test waiting on the dialog.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                static_cast<QDialog*>(dialog)->done(IDCANCEL);
            }
        });
        return dlg.DoModal();
    }

    // Each test gets a fixture of its own, and so a dialog with an empty log and empty fields.
    CTestDlg m_dlg;
};

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheDialogFont)
{
    Run(m_dlg, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("テスト"));
        // The template asks for another face. The measurements below are only right if the dialog
        // really uses this one.
        EXPECT_EQ(QFontInfo(dialog->font()).family(), QStringLiteral("IPAPGothic"));
        const QFontMetrics metrics(dialog->font());
        // The advance of the 52 letters is divided by 26 in whole numbers, then one is added and
        // the half is rounded down. An advance of 377 gives 14, then 15, then 7.
        const double average =
            std::floor((metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2.0);
        const double height = metrics.height();
        // Guards against a font that failed to load, whose tiny measures would make the
        // comparisons below mean little.
        ASSERT_GT(average, 3);
        ASSERT_GT(height, 8);

        QWidget* name = FindDlgItem(dialog, IDC_NAME);
        // A horizontal dialog unit is a quarter of the average character width, a vertical one an
        // eighth of the font height. With an average of 8 and a height of 16, the field lies at x
        // 14 and y 36 and is 100 wide and 28 high.
        EXPECT_EQ(name->x(), qRound(7 * average / 4));
        EXPECT_EQ(name->y(), qRound(18 * height / 8));
        EXPECT_EQ(name->width(), qRound(50 * average / 4));
        EXPECT_EQ(name->height(), qRound(14 * height / 8));
        EXPECT_EQ(dialog->size(), QSize(qRound(190 * average / 4), qRound(100 * height / 8)));
        // Equal limits mean that the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, TabVisitsTheTabStopsInTemplateOrder)
{
    std::vector<int> visited;
    Run(m_dlg, [&](QWidget* dialog) {
        EXPECT_FALSE(FindDlgItem(dialog, IDC_LATER)->isEnabled());
        // There are seven stops, so the eighth visit proves that Tab wraps round to the first. The
        // second radio button is passed over for lack of a tab stop, and the last button because
        // it is disabled.
        for (int i = 0; i < 8; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            visited.push_back(DlgCtrlIdOf(focused));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(visited, (std::vector<int>{IDC_NAME, IDC_OTHER, IDC_LIST, IDC_FIRST, IDC_CHECK, IDOK, IDCANCEL, IDC_NAME}));
}

TEST_F(DialogTest, AStaticTextsMnemonicMovesTheFocusToTheNextControl)
{
    Run(m_dlg, [](QWidget* dialog) {
        // Leaves the name field first; otherwise the mnemonic's effect could not be told from the
        // focus staying where it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(DlgCtrlIdOf(QApplication::focusWidget()), IDC_OTHER);
        // The N belongs to the static text, which cannot take the focus itself, so the focus goes
        // to the edit field that follows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(DlgCtrlIdOf(QApplication::focusWidget()), IDC_NAME);
        // Without prefix processing the '&' is text.
        auto* literal = DlgItem<QLabel>(dialog, IDC_LITERAL);
        EXPECT_EQ(literal->text(), QStringLiteral("A&B"));
        EXPECT_TRUE(literal->alignment() & Qt::AlignRight);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

struct EndCase {
    const char* name;
    std::function<void(QWidget*)> act;
    int result;
    const char* handler;
};

class DialogEndTest : public DialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(DialogEndTest, EndsThroughItsHandler)
{
    const EndCase& c = GetParam();
    m_dlg.m_strName = "old";
    const int result = Run(m_dlg, [&](QWidget* dialog) {
        // The field's text is selected when the dialog opens, so typing replaces "old" instead of
        // adding to it.
        TypeText(QApplication::focusWidget(), QStringLiteral("new"));
        m_dlg.m_events.clear();
        c.act(dialog);
    });
    EXPECT_EQ(result, c.result);
    Events handlers;
    // Focus and show events are logged too; only the two ending handlers start with "On".
    // Comparing the whole list then also proves that the handler ran just once.
    for (const std::string& e : m_dlg.m_events)
        if (e.rfind("On", 0) == 0)
            handlers.push_back(e);
    EXPECT_EQ(handlers, Events{c.handler});
    EXPECT_FALSE(m_dlg.GetSafeHwnd());
    // Only OK reads the controls back.
    EXPECT_EQ(m_dlg.m_strName, c.result == IDOK ? "new" : "old");
}

const EndCase kEndCases[] = {
    {"Enter", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, IDOK, "OnOK"},
    {"EnterInTheList",
     [](QWidget* d) {
         // Two Tabs lead from the name field past the other field to the list, so Enter is pressed
         // where it could be taken for a choice in the list.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         // A failed ASSERT leaves only this function; Run then closes the dialog, so the test does
         // not hang.
         ASSERT_EQ(QApplication::focusWidget(), FindDlgItem(d, IDC_LIST));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     },
     IDOK, "OnOK"},
    {"OkButton", [](QWidget* d) { QTest::mouseClick(FindDlgItem(d, IDOK), Qt::LeftButton); }, IDOK, "OnOK"},
    {"Escape", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, IDCANCEL, "OnCancel"},
    {"CancelButton", [](QWidget* d) { QTest::mouseClick(FindDlgItem(d, IDCANCEL), Qt::LeftButton); }, IDCANCEL,
     "OnCancel"},
    {"TitleBarClose", [](QWidget* d) { d->close(); }, IDCANCEL, "OnCancel"},
};
INSTANTIATE_TEST_SUITE_P(Ways, DialogEndTest, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(DialogTest, DataExchangeFillsTheControlsAndReadsThemBack)
{
    m_dlg.m_strName = Sjis("日本");
    m_dlg.m_strOther = Sjis("ﾃｽﾄ");
    const int result = Run(m_dlg, [&](QWidget* dialog) {
        auto* name = DlgItem<QLineEdit>(dialog, IDC_NAME);
        EXPECT_EQ(name->text(), QString::fromUtf8("日本"));
        // The field that gets the focus on opening has its whole text selected.
        EXPECT_EQ(name->selectedText(), name->text());
        EXPECT_EQ(DlgItem<QLineEdit>(dialog, IDC_OTHER)->text(), QString::fromUtf8("ﾃｽﾄ"));
        // The lookup must return the very member that the data exchange tied to the control, not a
        // second object for the same button.
        EXPECT_EQ(m_dlg.GetDlgItem(IDOK), &m_dlg.m_btnOK);
        TypeText(name, QString::fromUtf8("東京"));
        // TRUE reads the controls into the members and FALSE writes the members to the controls.
        // Mixing them up would overwrite what the person typed.
        m_dlg.UpdateData(TRUE);
        EXPECT_EQ(m_dlg.m_strName, Sjis("東京"));
        m_dlg.m_strOther = "123";
        m_dlg.UpdateData(FALSE);
        EXPECT_EQ(DlgItem<QLineEdit>(dialog, IDC_OTHER)->text(), QStringLiteral("123"));
        // OK reads the fields once more, so the values checked after the dialog come from the
        // controls.
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_dlg.m_strName, Sjis("東京"));
    EXPECT_EQ(m_dlg.m_strOther, "123");
}

TEST_F(DialogTest, UnchangedTextKeepsItsOriginalBytes)
{
    // ED 40 reads as the same character as FA 5C, which the codec writes.
    const CString original("\xED\x40\x81\x20", 4);
    // The last two bytes are no valid pair, since 20 cannot follow a lead byte. Encoding the shown
    // text again could not bring them back.
    m_dlg.m_strName = original;
    m_dlg.m_strOther = CString("\xED\x40", 2);
    Run(m_dlg, [](QWidget* dialog) {
        // Only this field is edited; the name field is left alone, so the two show both outcomes.
        TypeText(FindDlgItem(dialog, IDC_OTHER), QStringLiteral("X"));
        QTest::mouseClick(FindDlgItem(dialog, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(m_dlg.m_strName, original);
    // Just the typed X is encoded. The character in front of it keeps ED 40 and does not turn into
    // FA 5C.
    EXPECT_EQ(m_dlg.m_strOther, CString("\xED\x40X", 3));
}

// The way of entering the text is part of the case, so one test covers typing, pasting and an
// input method.
struct InputCase {
    const char* name;
    void (*enter)(QWidget*, const QString&);
    const char* input;  // UTF-8
    const char* result; // UTF-8
};

class DialogInputTest : public DialogTest, public testing::WithParamInterface<InputCase> {};

TEST_P(DialogInputTest, TheNameFieldTakesAtMostTenBytes)
{
    const InputCase& c = GetParam();
    Run(m_dlg, [&](QWidget* dialog) {
        c.enter(FindDlgItem(dialog, IDC_NAME), QString::fromUtf8(c.input));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(m_dlg.m_strName, Sjis(c.result));
}

// These small functions share one signature, so that a row of the table can name its way of entry.
void Keys(QWidget* w, const QString& text)
{
    TypeText(w, text);
}
void Latin1Keys(QWidget* w, const QString& text)
{
    // keyClicks sends each character as a Latin-1 key, so it serves for single-byte text only.
    QTest::keyClicks(w, text);
}
void Paste(QWidget* w, const QString& text)
{
    PasteText(w, text);
}
void Commit(QWidget* w, const QString& text)
{
    CommitInputMethodText(w, text);
}

// In "A日本語テストZ" the A and four double-byte characters make 9 bytes. ス and ト would each pass 10 and
// are refused, but Z still fits. A paste is cut where the limit falls, so "ab" and four
// double-byte characters fill it exactly. A character with no code page 932 form is dropped alone
// when typed, but makes a paste fail as a whole.
const InputCase kInputCases[] = {
    {"SingleByteTyped", Latin1Keys, "ABCDEFGHIJKL", "ABCDEFGHIJ"},
    {"DoubleByteTyped", Keys, "日本語テスト", "日本語テス"},
    {"MixedTyped", Keys, "A日本語テストZ", "A日本語テZ"},
    {"UnencodableTypedIsRefused", Keys, "A한B", "AB"},
    {"SingleBytePasted", Paste, "0123456789AB", "0123456789"},
    {"MixedPasted", Paste, "ab日本語テスト", "ab日本語テ"},
    {"UnencodablePasteIsRefused", Paste, "ab한", ""},
    {"InputMethodCommit", Commit, "東京都千代田区", "東京都千代"},
};
INSTANTIATE_TEST_SUITE_P(Ways, DialogInputTest, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(DialogTest, OkWithATextOverTheLimitWarnsAndStaysOpen)
{
    // The text is 12 bytes long. It is set by the program, so the limit on entry does not shorten
    // it and the check on OK has to catch it.
    m_dlg.m_strName = "ABCDEFGHIJKL";
    QString warning;
    bool openAfterOk = false;
    const int result = Run(m_dlg, [&](QWidget* dialog) {
        // Queued from inside the running action, for the warning box that the click on OK brings
        // up over the dialog.
        AfxQueueModalAction([&](QWidget* box) {
            warning = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(FindDlgItem(dialog, IDOK), Qt::LeftButton);
        // The click returns only after the box has been dismissed, so this is the state the person
        // comes back to.
        openAfterOk = dialog->isVisible() && m_dlg.GetSafeHwnd();
        auto* name = DlgItem<QLineEdit>(dialog, IDC_NAME);
        // The text that was refused is selected, ready to be typed over.
        EXPECT_EQ(name->selectedText(), QStringLiteral("ABCDEFGHIJKL"));
        QTest::keyClick(name, Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(warning, QString::fromUtf8("半角10文字（全角5文字）以内で入力してください。"));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_dlg.m_strName, "ABCDEFGHIJKL");
}

TEST_F(DialogTest, ChangesAreNotifiedOnlyWhenThePersonMakesThem)
{
    m_dlg.m_strName = "abc";
    Run(m_dlg, [&](QWidget* dialog) {
        // Filling the fields when the dialog opened told nothing.
        EXPECT_EQ(m_dlg.m_events, (Events{"shown", "setfocus name"}));
        m_dlg.m_events.clear();
        auto* name = FindDlgItem(dialog, IDC_NAME);
        TypeText(name, QStringLiteral("xy"));
        PasteText(name, QStringLiteral("p"));
        CommitInputMethodText(name, QString::fromUtf8("日"));
        // Two keys, one paste and one commit make four changes; a paste or commit counts once,
        // however long it is.
        EXPECT_EQ(m_dlg.m_events, Events(4, "change name"));
        m_dlg.m_events.clear();
        // Writing "zzz" to the field really changes its text, yet the handler must stay silent
        // because the program did it.
        m_dlg.m_strName = "zzz";
        m_dlg.UpdateData(FALSE);
        m_dlg.UpdateData(TRUE);
        EXPECT_EQ(m_dlg.m_events, Events{});
        // The refused character leaves the text as it was, so there is nothing to notify.
        TypeText(name, QString::fromUtf8("한"));
        EXPECT_EQ(m_dlg.m_events, Events{});
        QTest::keyClick(name, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, FocusMovesAreNotified)
{
    Run(m_dlg, [&](QWidget* dialog) {
        EXPECT_EQ(m_dlg.m_events, (Events{"shown", "setfocus name"}));
        m_dlg.m_events.clear();
        // The focus goes from name to other, back to name by the mouse, to other again, and then
        // to the list. The list logs no focus events, so the last move shows only as the other
        // field losing the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(FindDlgItem(dialog, IDC_NAME), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(m_dlg.m_events, (Events{"killfocus name", "setfocus other", "killfocus other", "setfocus name",
                                          "killfocus name", "setfocus other", "killfocus other"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

TEST_F(DialogTest, ListBoxSortsAndNotifiesClicksButNotTheProgramsSelection)
{
    Run(m_dlg, [&](QWidget* dialog) {
        auto* list = DlgItem<QListWidget>(dialog, IDC_LIST);
        ASSERT_EQ(m_dlg.m_lbList.GetCount(), 3);
        CString text;
        // GetText returns the length of the text, here 5 for "apple". The order apple, Fig, pear
        // shows that sorting ignores case; by byte value Fig would come first.
        EXPECT_EQ(m_dlg.m_lbList.GetText(0, text), 5);
        EXPECT_EQ(text, "apple");
        m_dlg.m_lbList.GetText(1, text);
        EXPECT_EQ(text, "Fig");
        m_dlg.m_lbList.GetText(2, text);
        EXPECT_EQ(text, "pear");
        EXPECT_EQ(m_dlg.m_lbList.GetCurSel(), LB_ERR);

        m_dlg.m_events.clear();
        // Returns the index it selected, and logs nothing because the program made the choice.
        EXPECT_EQ(m_dlg.m_lbList.SetCurSel(1), 1);
        EXPECT_EQ(m_dlg.m_events, Events{});

        const QPoint third = list->visualItemRect(list->item(2)).center();
        // Mouse events go to the viewport, since that is the widget in which the list draws and
        // takes clicks.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        EXPECT_EQ(m_dlg.m_lbList.GetCurSel(), 2);
        // The click also takes the focus from the name field, and that is told before the
        // selection.
        EXPECT_EQ(m_dlg.m_events, (Events{"killfocus name", "selchange"}));
        m_dlg.m_events.clear();
        // The third line is already selected, so a double click on it changes no selection and
        // only its own event is logged.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
        EXPECT_EQ(m_dlg.m_events, Events{"dblclk"});

        // Returns how many lines are left. An index past the end, as in the next call, gives
        // LB_ERR.
        EXPECT_EQ(m_dlg.m_lbList.DeleteString(0), 2);
        EXPECT_EQ(m_dlg.m_lbList.DeleteString(5), LB_ERR);
        // Selecting -1 clears the selection and returns LB_ERR even though it worked, so the next
        // line asks for the result separately.
        EXPECT_EQ(m_dlg.m_lbList.SetCurSel(-1), LB_ERR);
        EXPECT_EQ(m_dlg.m_lbList.GetCurSel(), LB_ERR);
        EXPECT_EQ(m_dlg.m_events.size(), 1u);
        QTest::keyClick(list, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, RadioButtonsOfAGroupExcludeEachOther)
{
    Run(m_dlg, [&](QWidget* dialog) {
        m_dlg.m_events.clear();
        // Zero stands for no checked button in the range, which is how the group starts.
        EXPECT_EQ(m_dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), 0);
        // Checks the third argument's button and clears the others from the first id to the
        // second.
        m_dlg.CheckRadioButton(IDC_FIRST, IDC_SECOND, IDC_SECOND);
        EXPECT_EQ(m_dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), IDC_SECOND);
        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_FIRST), BST_UNCHECKED);

        QTest::mouseClick(FindDlgItem(dialog, IDC_FIRST), Qt::LeftButton);
        EXPECT_EQ(m_dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), IDC_FIRST);
        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_SECOND), BST_UNCHECKED);
        // Checking by program, as above, is silent; only the person's click reaches the handler.
        EXPECT_EQ(m_dlg.m_events, (Events{"killfocus name", "clicked first"}));
        // A click on the checked button leaves it checked.
        QTest::mouseClick(FindDlgItem(dialog, IDC_FIRST), Qt::LeftButton);
        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_FIRST), BST_CHECKED);
        // The arrow keys move the check within the group.
        QTest::keyClick(FindDlgItem(dialog, IDC_FIRST), Qt::Key_Down);
        EXPECT_EQ(m_dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), IDC_SECOND);
        EXPECT_EQ(DlgCtrlIdOf(QApplication::focusWidget()), IDC_SECOND);

        // Qt does not let go of the checked button in an exclusive group on a plain uncheck, but
        // the program must be able to leave the group with none.
        m_dlg.CheckDlgButton(IDC_SECOND, BST_UNCHECKED);
        EXPECT_EQ(m_dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), 0);

        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);
        QTest::mouseClick(FindDlgItem(dialog, IDC_CHECK), Qt::LeftButton);
        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_CHECK), BST_CHECKED);
        m_dlg.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        EXPECT_EQ(m_dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, DialogItemTexts)
{
    Run(m_dlg, [&](QWidget* dialog) {
        m_dlg.SetDlgItemText(IDC_OTHER, Sjis("電話"));
        CString text;
        // The length is in bytes: two double-byte characters make 4.
        EXPECT_EQ(m_dlg.GetDlgItemText(IDC_OTHER, text), 4);
        EXPECT_EQ(text, Sjis("電話"));
        m_dlg.GetDlgItemText(IDCANCEL, text);
        EXPECT_EQ(text, Sjis("ｷｬﾝｾﾙ"));
        EXPECT_EQ(m_dlg.GetWindowText(), Sjis("テスト"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, AModelessDialogIsCreatedHiddenShownAndDestroyed)
{
    ASSERT_TRUE(m_dlg.Create(IDD_TEST));
    // Watches the widget, so the test can tell when it has been deleted.
    QPointer<QWidget> window = m_dlg.Widget();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    // The window already exists, so a second Create is refused and the first one stays.
    EXPECT_FALSE(m_dlg.Create(IDD_TEST));

    m_dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(static_cast<QDialog*>(window.data())->isModal());
    EXPECT_EQ(m_dlg.m_events, Events{"shown"});
    m_dlg.m_events.clear();
    // The three lines are there because Create runs OnInitDialog as DoModal does.
    EXPECT_EQ(m_dlg.m_lbList.GetCount(), 3);

    // Cancel hides it; the window is destroyed by DestroyWindow, from inside its own click too.
    QTest::mouseClick(FindDlgItem(window, IDCANCEL), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(m_dlg.m_events, (Events{"OnCancel", "hidden"}));
    EXPECT_TRUE(m_dlg.DestroyWindow());
    EXPECT_FALSE(m_dlg.GetSafeHwnd());
    // The controls tied to members lose their windows together with the dialog.
    EXPECT_FALSE(m_dlg.m_btnOK.GetSafeHwnd());
    // The widget may still be waiting for deferred deletion, so that is run before asking whether
    // it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);

    // The same object makes the window again.
    ASSERT_TRUE(m_dlg.Create(IDD_TEST));
    // The members are tied to the new controls, which shows that nothing of the first window is
    // held on to.
    EXPECT_TRUE(m_dlg.m_btnOK.GetSafeHwnd());
    EXPECT_TRUE(m_dlg.DestroyWindow());
}

TEST_F(DialogTest, AnExceptionLeavingAControlsHandlerIsReportedAndTheDialogGoesOn)
{
    // A modeless dialog lets the test click twice and look at the state in between, without an
    // action running inside a modal loop.
    ASSERT_TRUE(m_dlg.Create(IDD_TEST));
    m_dlg.ShowWindow(SW_SHOW);
    QWidget* first = FindDlgItem(m_dlg.Widget(), IDC_FIRST);
    m_dlg.m_failClick = true;
    SeenMessageBox report;
    ClickNextMessageBoxButton(QMessageBox::Ok, &report);
    // The exception has to be caught before it reaches Qt's event delivery, which does not support
    // exceptions passing through it.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(report.text, QString::fromUtf8("メモリが不足しています。"));

    m_dlg.m_failClick = false;
    m_dlg.m_events.clear();
    QTest::mouseClick(FindDlgItem(m_dlg.Widget(), IDCANCEL), Qt::LeftButton);
    // The failed click is not in the log, and the next one works as usual.
    EXPECT_EQ(m_dlg.m_events, (Events{"OnCancel", "hidden"}));
    EXPECT_TRUE(m_dlg.DestroyWindow());
}

TEST_F(DialogTest, EachEditFieldHasItsOwnInputMethodFlag)
{
    auto imEnabled = [] {
        // Asks the object with the focus the question Qt itself asks before it lets an input
        // method compose.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    Run(m_dlg, [&](QWidget* dialog) {
        QWidget* name = FindDlgItem(dialog, IDC_NAME);
        QWidget* other = FindDlgItem(dialog, IDC_OTHER);
        ASSERT_EQ(QApplication::focusWidget(), name);
        // No member is tied to this field, and GetDlgItem still gives a window for it.
        const HWND nameWindow = m_dlg.GetDlgItem(IDC_NAME)->GetSafeHwnd();
        HIMC context = ImmGetContext(nameWindow);
        ASSERT_TRUE(context);
        EXPECT_TRUE(ImmGetOpenStatus(context));
        EXPECT_TRUE(imEnabled());

        EXPECT_TRUE(ImmSetOpenStatus(context, FALSE));
        EXPECT_FALSE(ImmGetOpenStatus(context));
        // Closing the status must reach Qt too, or the input method would go on composing in the
        // field.
        EXPECT_FALSE(imEnabled());
        ImmReleaseContext(nameWindow, context);

        QTest::keyClick(name, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), other);
        // The other field was not touched, so its flag is still on.
        EXPECT_TRUE(imEnabled());
        QTest::keyClick(other, Qt::Key_Backtab);
        // Coming back shows that the name field kept its own setting while the focus was
        // elsewhere.
        EXPECT_FALSE(imEnabled());

        // A button takes no text and has no context; a null context, as in the next line, is
        // refused.
        EXPECT_FALSE(ImmGetContext(m_dlg.GetDlgItem(IDOK)->GetSafeHwnd()));
        EXPECT_FALSE(ImmSetOpenStatus(nullptr, TRUE));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace

namespace {

// The installed Japanese face is a little wider than the one the templates were laid out in.
TEST(DialogLayoutTest, StaticTextsOfTheProgramsDialogsShowTheirWholeText)
{
    AfxSetModalTestMode(true);
    for (UINT id : {IDD_ABOUTBOX, IDD_EDIT_ENTRY, IDD_SELECT_BOOK, IDD_DIRECTORY, IDD_FIND}) {
        AfxQueueModalAction([id](QWidget* dialog) {
            for (auto* label : dialog->findChildren<QLabel*>()) {
                // A text, and the box a value is shown in, hold a whole line of their font.
                if (label->pixmap().isNull()) {
                    // A QLabel with a frame and no indent of its own indents its text by half the
                    // width of an x, so a framed box needs that much more room.
                    const int indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
                    EXPECT_GE(label->height(), label->fontMetrics().height() + 2 * label->frameWidth() + indent)
                        << id << " " << label->text().toStdString();
                }
                if (label->text().isEmpty())
                    continue;
                // A width below the size hint would cut the text off.
                EXPECT_GE(label->width(), label->sizeHint().width()) << id << " " << label->text().toStdString();
                EXPECT_LE(label->geometry().right(), dialog->width());
                EXPECT_GE(label->x(), 0);
            }
            dialog->close();
        });
        CDialog dlg(id);
        // Closing the dialog from the action counts as Cancel.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    AfxSetModalTestMode(false);
}

} // namespace

namespace {

// A dialog without a parent belongs to the main window, or to the dialog that is up over it.
TEST(DialogOwnerTest, TheMainWindowOrTheModalDialogAboveItOwnsADialogWithoutParent)
{
    CWinApp app("test");
    CWnd mainWnd;
    mainWnd.Attach(new QWidget);
    app.m_pMainWnd = &mainWnd;

    CDialog modeless(IDD_FIND);
    ASSERT_TRUE(modeless.Create(IDD_FIND));
    EXPECT_EQ(modeless.Widget()->parentWidget(), mainWnd.Widget());
    EXPECT_EQ(modeless.GetParent(), &mainWnd);
    // Ended before the modal part, so that the main window is again the only candidate for owner.
    modeless.DestroyWindow();

    AfxSetModalTestMode(true);
    QWidget* inner = nullptr;
    QWidget* outerWindow = nullptr;
    AfxQueueModalAction([&](QWidget* outer) {
        outerWindow = outer;
        EXPECT_EQ(outer->parentWidget(), mainWnd.Widget());
        // Queued only once the outer dialog is up, for the second dialog that is opened over it.
        AfxQueueModalAction([&](QWidget* dialog) {
            // Noted while the dialog exists, since it can no longer be asked after DoModal
            // returns.
            inner = dialog->parentWidget();
            dialog->close();
        });
        CDialog second(IDD_DIRECTORY);
        second.DoModal();
        // The outer dialog is closed last, when the inner modal loop has already ended.
        outer->close();
    });
    CDialog first(IDD_SELECT_BOOK);
    first.DoModal();
    // Only the addresses are compared, as the outer widget may be gone by now.
    EXPECT_EQ(inner, outerWindow);
    AfxSetModalTestMode(false);
    // mainWnd is declared after app and so destroyed before it; clearing the pointer keeps app
    // from referring to a window that is gone.
    app.m_pMainWnd = nullptr;
}

} // namespace
