// What a screen reader hears: every control of the five dialogs and the list is named, by the text
// before it or by its own text, without the mnemonic.
#include "CView.h"
#include "DialogHelpers.h"
#include "ModalHook.h"
#include "StartFixture.h"
#include "resource.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

struct NamedControl {
    int id;
    const char* name;
};

struct DialogCase {
    const char* title;
    UINT command;
    std::vector<NamedControl> controls;
};

const DialogCase kDialogs[] = {
    {"ﾊﾞｰｼﾞｮﾝ情報", ID_APP_ABOUT, {{IDOK, "OK"}}},
    {"ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の編集",
     ID_AP_ADD,
     {{IDC_ENTRY_NAME, "ｱｸｾｽﾎﾟｲﾝﾄ"}, {IDC_ENTRY_TEL, "電話番号"}, {IDOK, "OK"}, {IDCANCEL, "ｷｬﾝｾﾙ"}}},
    {"電話帳の選択",
     ID_FILE_OPEN,
     {{IDC_BOOK_LIST, "電話帳"}, {IDC_BOOK_DIRECTORY, "現在のﾃﾞｨﾚｸﾄﾘ"}, {IDC_CHANGE_DIRECTORY, "ﾃﾞｨﾚｸﾄﾘ設定..."}}},
    {"ﾃﾞｨﾚｸﾄﾘの指定", ID_SET_DIRECTORY, {{IDC_DIRECTORY_PATH, "ﾃﾞｨﾚｸﾄﾘ"}, {IDC_DIRECTORY_LIST, "ﾃﾞｨﾚｸﾄﾘ"}}},
    {"ｱｸｾｽﾎﾟｲﾝﾄの検索",
     ID_AP_FIND,
     {{IDC_FIND_TEXT, "検索する文字列"},
      {IDC_FIND_DOWN, "下へ"},
      {IDC_FIND_UP, "上へ"},
      {IDC_FIND_IGNOREBLANK, "空白を無視する"},
      {IDOK, "次を検索"},
      {IDCANCEL, "ｷｬﾝｾﾙ"}}},
};

std::string AccessibleText(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text).toStdString() : std::string();
}

// What the dialog's controls are called; the icons are pictures with nothing to read.
void CheckNames(QWidget* dialog, const DialogCase& c)
{
    for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->pixmap().isNull())
            continue;
        EXPECT_FALSE(AccessibleText(control).empty()) << c.title << ": " << control->metaObject()->className();
    }
    for (const NamedControl& named : c.controls) {
        QWidget* control = FindDlgItem(dialog, named.id);
        ASSERT_TRUE(control) << c.title << " " << named.id;
        EXPECT_EQ(AccessibleText(control), named.name) << c.title << " " << named.id;
    }
}

class AccessibilityTest : public StartFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        env.WriteFile("R4.tel", "TOKYO      03-1111\r\n");
        ASSERT_TRUE(Start({QStringLiteral("R4.tel")}));
        ASSERT_EQ(RecordCount(), 1);
    }
};

TEST_P(AccessibilityTest, EveryControlIsNamedByItsLabelOrItsOwnText)
{
    const DialogCase& c = GetParam();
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
        AfxQueueModalAction([&seen, &c](QWidget* dialog) {
            seen = dialog->windowTitle() == QString::fromUtf8(c.title);
            CheckNames(dialog, c);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ChooseMenuItem(c.command);
    }
    EXPECT_TRUE(seen) << c.title;
}

INSTANTIATE_TEST_SUITE_P(FiveDialogs, AccessibilityTest, ::testing::ValuesIn(kDialogs));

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
    QWidget* list = View()->GetSafeHwnd();
    EXPECT_EQ(AccessibleText(list), "R4.tel");
    AfxQueueModalAction([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    ChooseMenuItem(ID_FILE_NEW);
    EXPECT_EQ(AccessibleText(list), "無題");
}

} // namespace
