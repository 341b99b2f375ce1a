// SPDX-License-Identifier: MIT
// What a screen reader hears: every control of the five dialogs and the list is named, by the text
// before it or by its own text, without the mnemonic.
#include "CView.h"
#include "CFrameWnd.h"
#include "DialogHelpers.h"
#include "HelpWindow.h"
#include "ModalHook.h"
#include "StartFixture.h"
#include "resource.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>

namespace {

// Checks the names, roles, descriptions and states that Qt's accessibility interfaces report for
// the running program. The fixture starts the program with a phone book of one record, and each
// test then drives it through menu commands. A modal dialog holds up the command that opens it, so
// its checks are queued beforehand and end by pressing Escape; the modeless find and help windows
// are looked up among the top-level windows afterwards. The table of dialogs feeds one
// parameterised test, while the other tests look at single windows, the menu and the bars.
struct NamedControl {
    int id;
    const char* name;
    QAccessible::Role role;
};

// One dialog to check: the title that identifies it, the menu command that opens it, and the
// controls whose name and role are compared exactly.
struct DialogCase {
    const char* title;
    UINT command;
    std::vector<NamedControl> controls;
};

constexpr auto kButton = QAccessible::Button;
constexpr auto kEdit = QAccessible::EditableText;
constexpr auto kList = QAccessible::List;
constexpr auto kText = QAccessible::StaticText;

// The expected names are the template texts without the mnemonic and the label's colon:
// "電話番号(&T):" becomes "電話番号". An ellipsis stays. The directory path and the directory list share
// one label and so have the same name.
const DialogCase kDialogs[] = {
    {"ﾊﾞｰｼﾞｮﾝ情報", ID_APP_ABOUT, {{IDOK, "OK", kButton}}},
    {"ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の編集",
     ID_AP_ADD,
     {{IDC_ENTRY_NAME, "ｱｸｾｽﾎﾟｲﾝﾄ", kEdit},
      {IDC_ENTRY_TEL, "電話番号", kEdit},
      {IDOK, "OK", kButton},
      {IDCANCEL, "ｷｬﾝｾﾙ", kButton}}},
    {"電話帳の選択",
     ID_FILE_OPEN,
     {{IDC_BOOK_LIST, "電話帳", kList},
      {IDC_BOOK_DIRECTORY, "現在のﾃﾞｨﾚｸﾄﾘ", kText},
      {IDC_CHANGE_DIRECTORY, "ﾃﾞｨﾚｸﾄﾘ設定...", kButton}}},
    {"ﾃﾞｨﾚｸﾄﾘの指定",
     ID_SET_DIRECTORY,
     {{IDC_DIRECTORY_PATH, "ﾃﾞｨﾚｸﾄﾘ", kText}, {IDC_DIRECTORY_LIST, "ﾃﾞｨﾚｸﾄﾘ", kList}}},
    {"ｱｸｾｽﾎﾟｲﾝﾄの検索",
     ID_AP_FIND,
     {{IDC_FIND_TEXT, "検索する文字列", kEdit},
      {IDC_FIND_DOWN, "下へ", QAccessible::RadioButton},
      {IDC_FIND_UP, "上へ", QAccessible::RadioButton},
      {IDC_FIND_IGNOREBLANK, "空白を無視する", QAccessible::CheckBox},
      {IDOK, "次を検索", kButton},
      {IDCANCEL, "ｷｬﾝｾﾙ", kButton}}},
};

// Returns an empty string when the widget has no accessibility interface, so the check for a name
// fails in that case too.
std::string AccessibleText(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text).toStdString() : std::string();
}

// What the dialog's controls are called; the icons are pictures with nothing to read.
void CheckNames(QWidget* dialog, const DialogCase& c)
{
    // Only direct children are the dialog's own controls; the inner widgets of a list, such as its
    // viewport and scroll bars, are left out.
    for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->pixmap().isNull())
            continue;
        EXPECT_FALSE(AccessibleText(control).empty()) << c.title << ": " << control->metaObject()->className();
    }
    for (const NamedControl& named : c.controls) {
        QWidget* control = FindDlgItem(dialog, named.id);
        // The assertion leaves only this function. The caller goes on to press Escape, so a
        // missing control does not leave the dialog open.
        ASSERT_TRUE(control) << c.title << " " << named.id;
        EXPECT_EQ(AccessibleText(control), named.name) << c.title << " " << named.id;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->role(), named.role) << c.title << " " << named.id;
    }
}

// TEST_P cases read their dialog with GetParam. The TEST_F cases share this fixture but have no
// parameter, so they must not call it.
class AccessibilityTest : public StartFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        // The file has to exist before Start, which gets its name as an argument. Its single line
        // is the one record expected below.
        env.WriteFile("R4.tel", "TOKYO      03-1111\r\n");
        ASSERT_TRUE(Start({QStringLiteral("R4.tel")}));
        ASSERT_EQ(RecordCount(), 1);
    }
};

TEST_P(AccessibilityTest, EveryControlIsNamedByItsLabelOrItsOwnTextAndHasItsRole)
{
    const DialogCase& c = GetParam();
    // Set only when the window with the expected title was found; without it the test would pass
    // when no dialog opens at all.
    bool seen = false;
    if (c.command == ID_AP_FIND) {
        // The find window is modeless: it stays on screen once the command is done.
        ChooseMenuItem(c.command);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QString::fromUtf8(c.title)) {
                seen = true;
                CheckNames(window, c);
                QTest::keyClick(window, Qt::Key_Escape);
            }
    } else {
        // Queued before the command is chosen, because ChooseMenuItem does not return until the
        // dialog is closed. For the same reason the captured references are still valid when the
        // action runs.
        AfxQueueModalAction([&seen, &c](QWidget* dialog) {
            seen = dialog->windowTitle() == QString::fromUtf8(c.title);
            CheckNames(dialog, c);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ChooseMenuItem(c.command);
    }
    EXPECT_TRUE(seen) << c.title;
}

// Makes one test for each row of kDialogs, numbered from 0 in table order.
INSTANTIATE_TEST_SUITE_P(FiveDialogs, AccessibilityTest, ::testing::ValuesIn(kDialogs));

// The field's name comes from its label, so the directory it shows has to be reported separately,
// as the description.
TEST_F(AccessibilityTest, AValueShownInADialogIsTheDescriptionOfItsNamedField)
{
    std::string description;
    AfxQueueModalAction([&description](QWidget* dialog) {
        description = AccessibleText(FindDlgItem(dialog, IDC_BOOK_DIRECTORY), QAccessible::Description);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ChooseMenuItem(ID_FILE_OPEN);
    EXPECT_EQ(description, env.WorkDir().toStdString());
}

TEST_F(AccessibilityTest, TheListIsNamedByItsPhoneBookAndFollowsANewTitle)
{
    QWidget* list = View()->Widget();
    EXPECT_EQ(AccessibleText(list), "R4.tel");
    // Closes the dialog that the New command brings up; the list must then carry the title of the
    // new, unnamed phone book.
    AfxQueueModalAction([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    ChooseMenuItem(ID_FILE_NEW);
    EXPECT_EQ(AccessibleText(list), "無題");
}

TEST_F(AccessibilityTest, TheFindWindowsDirectionsAreRadioButtonsThatTellWhichIsChecked)
{
    ChooseMenuItem(ID_AP_FIND);
    QWidget* window = nullptr;
    // Recognises the find window by a control that only its template has, not by its title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && FindDlgItem(w, IDC_FIND_UP))
            window = w;
    ASSERT_TRUE(window);
    QAccessibleInterface* up = QAccessible::queryAccessibleInterface(FindDlgItem(window, IDC_FIND_UP));
    QAccessibleInterface* down = QAccessible::queryAccessibleInterface(FindDlgItem(window, IDC_FIND_DOWN));
    // Down is the direction chosen when the window opens.
    EXPECT_TRUE(down->state().checked);
    EXPECT_FALSE(up->state().checked);
    EXPECT_TRUE(up->state().checkable);
    // Presses the button through its accessibility interface, as assistive software does. The
    // states are then read afresh, and checking one direction must clear the other.
    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(up->state().checked);
    EXPECT_FALSE(down->state().checked);
    QTest::keyClick(window, Qt::Key_Escape);
}

// Each menu item by its name and the key shown beside it, as a screen reader reads them.
TEST_F(AccessibilityTest, MenuItemsAreNamedWithoutTheirKeyWhichIsTheirShortcut)
{
    struct Item {
        const char* name;
        const char* shortcut;
    };
    // One list for each popup menu, in the order of the menu bar; an empty shortcut means that no
    // key is shown.
    const std::vector<std::vector<Item>> expected = {
        {{"新規作成", "Ctrl+N"}, {"開く...", "Ctrl+O"}, {"上書き保存", "Ctrl+S"}, {"名前を付けて保存...", ""}, {"ｱﾌﾟﾘｹｰｼｮﾝの終了", ""}},
        {{"修正...", ""}, {"追加...", ""}, {"削除", ""}, {"検索...", ""}},
        {{"ﾂｰﾙ ﾊﾞｰ", ""}, {"ｽﾃｰﾀｽ ﾊﾞｰ", ""}},
        {{"ﾃﾞｨﾚｸﾄﾘｰ設定...", ""}, {"ﾌｫﾝﾄの設定...", ""}},
        {{"ﾊﾞｰｼﾞｮﾝ情報...", ""}, {"ﾍﾙﾌﾟの表示...", ""}},
    };
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Frame()->Widget()->findChild<QMenuBar*>());
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->childCount(), int(expected.size()));
    for (int m = 0; m < bar->childCount(); ++m) {
        QAccessibleInterface* popup = bar->child(m);
        // The title in the bar and the popup below it are separate accessible objects, so the
        // items are one level further down.
        ASSERT_EQ(popup->childCount(), 1) << "the popup menu under its title";
        QAccessibleInterface* menu = popup->child(0);
        std::vector<std::pair<std::string, std::string>> seen;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            // Separators have no entry in the expected lists: the File menu has six rows, but five
            // are compared.
            if (item->role() == QAccessible::Separator)
                continue;
            EXPECT_EQ(item->role(), QAccessible::MenuItem);
            // The key bound to the item must be the key shown beside it. Joining the list gives an
            // empty string for an item without a key, which matches its empty shortcut.
            const QStringList keys = item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
            EXPECT_EQ(keys.join(QString()), item->text(QAccessible::Accelerator));
            seen.emplace_back(item->text(QAccessible::Name).toStdString(), item->text(QAccessible::Accelerator).toStdString());
        }
        std::vector<std::pair<std::string, std::string>> wanted;
        for (const Item& item : expected[std::size_t(m)])
            wanted.emplace_back(item.name, item.shortcut);
        EXPECT_EQ(seen, wanted);
    }
}

TEST_F(AccessibilityTest, TheMainWindowItsBarsAndTheStatusPanesAreNamed)
{
    QWidget* frame = Frame()->Widget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Window);
    auto* toolBar = frame->findChild<QToolBar*>();
    ASSERT_TRUE(toolBar);
    EXPECT_EQ(AccessibleText(toolBar), "ﾂｰﾙﾊﾞｰ");
    // The message pane comes first, followed by the four indicators, whose names are their
    // captions from the string table.
    std::vector<std::string> panes;
    for (auto* pane : frame->findChild<QStatusBar*>()->findChildren<QLabel*>())
        panes.push_back(AccessibleText(pane));
    EXPECT_EQ(panes, (std::vector<std::string>{"ﾒｯｾｰｼﾞ", "ｶﾅ", "CAP", "NUM", "SCRL"}));
    // findChild returns the first label, the message pane, whose description is the idle message.
    EXPECT_EQ(AccessibleText(frame->findChild<QStatusBar*>()->findChild<QLabel*>(), QAccessible::Description), "ﾚﾃﾞｨ");
}

TEST_F(AccessibilityTest, TheHelpWindowIsAWindowWithANamedToolbar)
{
    ChooseMenuItem(ID_HELP);
    HelpWindow* help = nullptr;
    // Picks out the help window by its type and takes only a visible one.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* h = dynamic_cast<HelpWindow*>(window); h && h->isVisible())
            help = h;
    ASSERT_TRUE(help);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), help->windowTitle());
    // Without this check, an empty name and an empty title would pass the comparison above.
    EXPECT_FALSE(help->windowTitle().isEmpty());
    auto* bar = help->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(AccessibleText(bar), "ﾂｰﾙﾊﾞｰ");
    // The window is modeless and would otherwise stay open after the checks.
    help->close();
}

} // namespace
