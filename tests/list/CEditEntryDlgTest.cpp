// SPDX-License-Identifier: MIT
#include "CEditEntryDlg.h"
#include "DialogHelpers.h"
#include "FakeInputMethod.h"
#include "InputMethod.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

class EditEntryDlgTest : public testing::Test {
protected:
    void SetUp() override { AfxSetModalTestMode(true); }
    void TearDown() override
    {
        EXPECT_FALSE(AfxHasQueuedModalActions());
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }

    // Runs the dialog on the record; the action acts on it as a person would once it is shown.
    int Run(std::function<void(QWidget*)> action)
    {
        AfxQueueModalAction([action = std::move(action)](QWidget* dialog) {
            action(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                static_cast<QDialog*>(dialog)->done(IDCANCEL);
            }
        });
        CEditEntryDlg dlg(&m_record);
        return dlg.DoModal();
    }

    static QLineEdit* Name(QWidget* dialog) { return DlgItem<QLineEdit>(dialog, IDC_ENTRY_NAME); }
    static QLineEdit* Tel(QWidget* dialog) { return DlgItem<QLineEdit>(dialog, IDC_ENTRY_TEL); }
    static QPushButton* Ok(QWidget* dialog) { return DlgItem<QPushButton>(dialog, IDOK); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    CAccessPoint m_record;
};

struct OkCase {
    const char* name;
    const char* typedName;
    const char* typedTel;
    bool enabled;
};

void PrintTo(const OkCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditEntryOkTest : public EditEntryDlgTest, public testing::WithParamInterface<OkCase> {};

TEST_P(EditEntryOkTest, OkIsEnabledExactlyWhileBothFieldsHoldText)
{
    const OkCase& c = GetParam();
    Run([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の編集"));
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        TypeText(Name(dialog), QString::fromUtf8(c.typedName));
        TypeText(Tel(dialog), QString::fromUtf8(c.typedTel));
        EXPECT_EQ(Ok(dialog)->isEnabled(), c.enabled);
        QTest::mouseClick(FindDlgItem(dialog, IDCANCEL), Qt::LeftButton);
    });
}

const OkCase kOkCases[] = {
    {"NeitherField", "", "", false},
    {"NameOnly", "A", "", false},
    {"NumberOnly", "", "0", false},
    {"Both", "A", "0", true},
    {"SpacesCount", " ", " ", true},
};
INSTANTIATE_TEST_SUITE_P(Texts, EditEntryOkTest, testing::ValuesIn(kOkCases),
                         [](const testing::TestParamInfo<OkCase>& info) { return info.param.name; });

TEST_F(EditEntryDlgTest, ADialogOnARecordShowsItsTextsWithOkDisabledUntilAFieldChanges)
{
    m_record.m_strName = Sjis("東京");
    m_record.m_strTel = "03-1234";
    Run([&](QWidget* dialog) {
        EXPECT_EQ(Name(dialog)->text(), QString::fromUtf8("東京"));
        EXPECT_EQ(Tel(dialog)->text(), QStringLiteral("03-1234"));
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        // A change and its undoing leave the texts as they were, and OK enabled.
        Key(Qt::Key_End);
        TypeText(Name(dialog), QStringLiteral("X"));
        Key(Qt::Key_Backspace);
        EXPECT_EQ(Name(dialog)->text(), QString::fromUtf8("東京"));
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        // Emptying a field disables it again.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Backspace);
        EXPECT_TRUE(Tel(dialog)->text().isEmpty());
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(m_record.m_strTel, "03-1234");
}

struct NameCase {
    const char* name;
    void (*enter)(QWidget*, const QString&);
    const char* input;
    const char* kept;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditEntryNameTest : public EditEntryDlgTest, public testing::WithParamInterface<NameCase> {};

TEST_P(EditEntryNameTest, TheNameFieldTakesTenBytesAndTheNumberFieldAnyLength)
{
    const NameCase& c = GetParam();
    const QString longNumber = QStringLiteral("0123-4567-8901-2345-6789-0123");
    Run([&](QWidget* dialog) {
        c.enter(Name(dialog), QString::fromUtf8(c.input));
        c.enter(Tel(dialog), longNumber);
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    EXPECT_EQ(m_record.m_strName, Sjis(c.kept));
    EXPECT_EQ(m_record.m_strTel, CString(longNumber.toLatin1().constData()));
}

const NameCase kNameCases[] = {
    {"EleventhByteTyped", TypeText, "ABCDEFGHIJK", "ABCDEFGHIJ"},
    {"SixthDoubleByteTyped", TypeText, "日本語テスト", "日本語テス"},
    {"DoubleByteThatWouldSplitTheLimit", TypeText, "ABCDEFGHI日", "ABCDEFGHI"},
    {"PastedAndCutWhereTheNextCharacterWouldNotFit", PasteText, "ｱｸｾｽﾎﾟｲﾝﾄ名前", "ｱｸｾｽﾎﾟｲﾝﾄ"},
    {"ComposedByTheInputMethod", CommitInputMethodText, "東京都千代田区", "東京都千代"},
};
INSTANTIATE_TEST_SUITE_P(Ways, EditEntryNameTest, testing::ValuesIn(kNameCases),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// A NUL would end the record's text where it is saved; the fields drop it and keep the rest.
class EditEntryNulTest : public EditEntryDlgTest,
                         public testing::WithParamInterface<void (*)(QWidget*, const QString&)> {};

TEST_P(EditEntryNulTest, BothFieldsDropANulAndKeepWhatFollowsIt)
{
    const QChar nul(u'\0');
    Run([&](QWidget* dialog) {
        GetParam()(Name(dialog), QString(nul));
        EXPECT_TRUE(Name(dialog)->text().isEmpty());
        GetParam()(Name(dialog), QStringLiteral("AB") + nul + QStringLiteral("\tC"));
        GetParam()(Tel(dialog), QStringLiteral("03") + nul + nul + QStringLiteral("-12"));
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    EXPECT_EQ(m_record.m_strName, "AB\tC");
    EXPECT_EQ(m_record.m_strTel, "03-12");
}

INSTANTIATE_TEST_SUITE_P(Ways, EditEntryNulTest, testing::Values(PasteText, CommitInputMethodText),
                         [](const auto& info) { return info.index == 0 ? "Pasted" : "Committed"; });

TEST_F(EditEntryDlgTest, ANumberOfAnyLengthFromTheFileStaysWholeThroughAnEdit)
{
    const std::string digits(100000, '7');
    m_record.m_strName = "LONG";
    m_record.m_strTel = CString(digits);
    Run([&](QWidget* dialog) {
        Key(Qt::Key_Tab);
        Key(Qt::Key_End);
        TypeText(Tel(dialog), QStringLiteral("8"));
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    // Lengths first: the number is too long to show in a failure.
    ASSERT_EQ(m_record.m_strTel.GetLength(), int(digits.size()) + 1);
    EXPECT_TRUE(m_record.m_strTel == CString(digits + "8"));
}

TEST_F(EditEntryDlgTest, OkWritesBothTextsExactlyAsTypedAndCancelTouchesNothing)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        m_record.m_strName = "OLD";
        m_record.m_strTel = "1";
        const int result = Run([&](QWidget* dialog) {
            TypeText(Name(dialog), QStringLiteral(" AB  "));
            Key(Qt::Key_Tab);
            TypeText(Tel(dialog), QStringLiteral(" 03 "));
            QTest::mouseClick(FindDlgItem(dialog, ok ? IDOK : IDCANCEL), Qt::LeftButton);
        });
        EXPECT_EQ(result, ok ? IDOK : IDCANCEL);
        EXPECT_EQ(m_record.m_strName, ok ? " AB  " : "OLD");
        EXPECT_EQ(m_record.m_strTel, ok ? " 03 " : "1");
    }
}

TEST_F(EditEntryDlgTest, TheNameFieldStartsWithTheInputMethodOnTheNumberFieldOffAndEachGetsBackItsState)
{
    auto nameStatus = [](QWidget* dialog) { return ImmGetOpenStatus(InputMethodContext::Of(Name(dialog))); };
    // Every dialog starts afresh.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Run([&](QWidget* dialog) {
            ASSERT_EQ(QApplication::focusWidget(), Name(dialog));
            EXPECT_TRUE(FocusTakesInputMethod());
            Key(Qt::Key_Tab);
            EXPECT_FALSE(FocusTakesInputMethod());
            // An input method that follows hints starts off in the number field as well.
            EXPECT_TRUE(Tel(dialog)->inputMethodHints() & Qt::ImhPreferLatin);
            // Leaving the name field switched it off.
            EXPECT_FALSE(nameStatus(dialog));
            Key(Qt::Key_Backtab);
            EXPECT_TRUE(FocusTakesInputMethod());
            EXPECT_FALSE(Name(dialog)->inputMethodHints() & Qt::ImhPreferLatin);

            PressInputMethodToggleKey(Name(dialog));
            EXPECT_FALSE(FocusTakesInputMethod());
            Key(Qt::Key_Tab);
            PressInputMethodToggleKey(Tel(dialog));
            EXPECT_TRUE(FocusTakesInputMethod());
            Key(Qt::Key_Backtab);
            EXPECT_FALSE(FocusTakesInputMethod());
            Key(Qt::Key_Tab);
            EXPECT_TRUE(FocusTakesInputMethod());
            Key(Qt::Key_Escape);
        });
    }
}

TEST_F(EditEntryDlgTest, WhereTheInputMethodCanBeSwitchedTheDialogSwitchesItAndReadsItBack)
{
    FakeInputMethod fake;
    Run([&](QWidget* dialog) {
        // The dialog's own input context comes up after the dialog became active, switched off.
        fake->BringUpContext();
        EXPECT_EQ(fake->active, true);
        Key(Qt::Key_Tab);
        EXPECT_EQ(fake->active, false);
        // The closed field still takes the input method, so that its own keys reach it.
        EXPECT_TRUE(FocusTakesInputMethod());
        Key(Qt::Key_Backtab);
        EXPECT_EQ(fake->active, true);
        // The person switches it off with the input method's own key, which the field never sees.
        fake->PersonToggles();
        Key(Qt::Key_Tab);
        Key(Qt::Key_Backtab);
        EXPECT_EQ(fake->active, false);
        EXPECT_TRUE(FocusTakesInputMethod());
        // The person switches the number field on; it is remembered as well.
        Key(Qt::Key_Tab);
        fake->PersonToggles();
        Key(Qt::Key_Backtab);
        EXPECT_EQ(fake->active, false);
        Key(Qt::Key_Tab);
        EXPECT_EQ(fake->active, true);
        // Leaving the field for a button switches it off.
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), FindDlgItem(dialog, IDCANCEL));
        EXPECT_EQ(fake->active, false);
        Key(Qt::Key_Escape);
    });
}

// Nothing waits for the input context: the state is in place the moment the context is, so that
// the first key typed composes, and nothing set later undoes what the person switched.
TEST_F(EditEntryDlgTest, TheNameFieldsStateIsSetWhenTheDialogsInputContextComesUpAndNotAgain)
{
    FakeInputMethod fake;
    Run([&](QWidget* dialog) {
        ASSERT_EQ(QApplication::focusWidget(), Name(dialog));
        // Until then a request would switch the main window's context.
        EXPECT_TRUE(fake->requests.empty());
        fake->BringUpContext();
        EXPECT_EQ(fake->active, true);
        EXPECT_EQ(fake->requests, std::vector<bool>{true});
        fake->PersonToggles();
        QCoreApplication::processEvents();
        EXPECT_EQ(fake->active, false);
        EXPECT_EQ(fake->requests, std::vector<bool>{true});
        Key(Qt::Key_Escape);
    });
}

TEST_F(EditEntryDlgTest, AnotherWindowTakingTheFocusKeepsItsInputMethodAndTheFieldGetsItsStateBack)
{
    FakeInputMethod fake;
    Run([&](QWidget* dialog) {
        fake->BringUpContext();
        ASSERT_EQ(fake->active, true);
        QWidget other(dialog, Qt::Window);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }));
        // The other window's context, which is off.
        fake->BringUpContext();
        fake->requests.clear();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }));
        ASSERT_EQ(QApplication::focusWidget(), Name(dialog));
        EXPECT_TRUE(fake->requests.empty());
        // The dialog's context is the active one again.
        fake->ReportContextActive();
        EXPECT_EQ(fake->active, true);
        Key(Qt::Key_Escape);
    });
}

} // namespace
