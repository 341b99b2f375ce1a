// SPDX-License-Identifier: MIT
#include "CWinApp.h"
#include "MessageBox.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "Translations.h"
#include "resource.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using SB = QMessageBox::StandardButton;

struct Answer {
    SB button;
    int result;
};

// One style with the box it must produce. The answers list the buttons to press, one box for each,
// with the value the call must return.
struct StyleCase {
    const char* name;
    UINT style;
    QMessageBox::StandardButtons buttons;
    SB defaultButton;
    QMessageBox::Icon icon;
    std::vector<Answer> answers;
};

// The default button is the first one unless MB_DEFBUTTON2 moves it to the second: MB_YESNO gives
// Yes, and MB_YESNO | MB_DEFBUTTON2 gives No. A style without an icon flag must show no icon.
const StyleCase kStyles[] = {
    {"Ok", MB_OK, SB::Ok, SB::Ok, QMessageBox::NoIcon, {{SB::Ok, IDOK}}},
    {"OkCancelHand", MB_OKCANCEL | MB_ICONHAND, SB::Ok | SB::Cancel, SB::Ok, QMessageBox::Critical,
     {{SB::Ok, IDOK}, {SB::Cancel, IDCANCEL}}},
    {"YesNoQuestion", MB_YESNO | MB_ICONQUESTION, SB::Yes | SB::No, SB::Yes, QMessageBox::Question,
     {{SB::Yes, IDYES}, {SB::No, IDNO}}},
    {"YesNoSecondDefault", MB_YESNO | MB_DEFBUTTON2, SB::Yes | SB::No, SB::No, QMessageBox::NoIcon,
     {{SB::Yes, IDYES}, {SB::No, IDNO}}},
    {"YesNoCancelExclamation", MB_YESNOCANCEL | MB_ICONEXCLAMATION, SB::Yes | SB::No | SB::Cancel, SB::Yes,
     QMessageBox::Warning, {{SB::Yes, IDYES}, {SB::No, IDNO}, {SB::Cancel, IDCANCEL}}},
    {"YesNoCancelSecondDefault", MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION, SB::Yes | SB::No | SB::Cancel,
     SB::No, QMessageBox::Information, {{SB::Yes, IDYES}, {SB::No, IDNO}, {SB::Cancel, IDCANCEL}}},
};

// GoogleTest finds this overload through the namespace of StyleCase and prints the name in place
// of the raw bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MessageBoxStyleTest, ShowsTheButtonsOfTheStyleAndReturnsTheOnePressed)
{
    const StyleCase& style = GetParam();
    // The application object has to live through the whole loop, since its name is expected as the
    // title of every box.
    CWinApp app(Sjis("ポルメナ"));
    for (const Answer& answer : style.answers) {
        // A new record for each box, so that a box that never appears cannot pass on what the
        // previous one left behind.
        SeenMessageBox seen;
        // The answer must be queued before the call, because AfxMessageBox returns only once the
        // box has been answered.
        ClickNextMessageBoxButton(answer.button, &seen);
        EXPECT_EQ(AfxMessageBox("text", style.style), answer.result);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QString::fromUtf8("ポルメナ"));
        EXPECT_EQ(seen.text, "text");
        EXPECT_EQ(seen.buttons, style.buttons);
        EXPECT_EQ(seen.defaultButton, style.defaultButton);
        EXPECT_EQ(seen.icon, style.icon);
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxStyleTest, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ways to give the text are covered: a string table id, and a string in code page 932, which
// must reach the box as the same Unicode text.
TEST(MessageBoxTest, TheTextComesFromTheStringTableAndFromCodePage932)
{
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Ok, &seen);
    AfxMessageBox(IDS_NOT_FOUND);
    EXPECT_EQ(seen.text, QString::fromUtf8("見つかりませんでした"));
    ClickNextMessageBoxButton(SB::Ok, &seen);
    AfxMessageBox(Sjis("電話帳"));
    EXPECT_EQ(seen.text, QString::fromUtf8("電話帳"));
}

TEST(MessageBoxTest, EscapeAnswersCancel)
{
    // Escape is sent as a real key, not as a click on Cancel, so this checks how the box itself
    // maps the key to IDCANCEL.
    AfxQueueModalAction([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(AfxMessageBox("text", MB_YESNOCANCEL), IDCANCEL);
}

TEST(MessageBoxTest, QtsOwnButtonsSpeakJapanese)
{
    // The translations must be in place before the box is made, and without them the text checks
    // below would mean nothing, so a failure stops the test here.
    ASSERT_TRUE(AfxInstallTranslations());
    SeenMessageBox seen;
    ClickNextMessageBoxButton(SB::Cancel, &seen);
    AfxMessageBox("text", MB_YESNOCANCEL);
    EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8("はい(&Y)"))) << seen.buttonTexts.join(',').toStdString();
    EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8("いいえ(&N)")));
    EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8("キャンセル")));
}

} // namespace
