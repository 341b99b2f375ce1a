// SPDX-License-Identifier: MIT
#include "DialogHelpers.h"
#include "EditControl.h"
#include "FakeInputMethod.h"
#include "InputMethod.h"

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A window with two edit fields, the first one focused, and a second window to switch to.
class InputMethodTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_first = new EditControl(&m_window);
        m_second = new EditControl(&m_window);
        layout->addWidget(m_first);
        layout->addWidget(m_second);
        m_window.show();
        m_other.show();
        Activate(&m_window);
        m_first->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), m_first);
    }
    static void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    static BOOL Status(QWidget* field) { return ImmGetOpenStatus(InputMethodContext::Of(field)); }
    static void SetStatus(QWidget* field, BOOL open) { ImmSetOpenStatus(InputMethodContext::Of(field), open); }

    QWidget m_window;
    QWidget m_other;
    EditControl* m_first = nullptr;
    EditControl* m_second = nullptr;
};

TEST_F(InputMethodTest, WithoutASwitchAClosedFieldRefusesTheInputMethodAndTheToggleKeyReopensIt)
{
    SetStatus(m_first, FALSE);
    EXPECT_FALSE(FocusTakesInputMethod());
    PressInputMethodToggleKey(m_first);
    EXPECT_TRUE(FocusTakesInputMethod());
    EXPECT_TRUE(Status(m_first));
    PressInputMethodToggleKey(m_first);
    EXPECT_FALSE(FocusTakesInputMethod());
    EXPECT_FALSE(Status(m_first));
    // The key is the input method's, never text.
    EXPECT_TRUE(m_first->text().isEmpty());
}

// The input method's own trigger keys (Ctrl+Space, Henkan, ...) reach only a field that takes the
// input method, so a field closed through a switch must go on taking it.
TEST_F(InputMethodTest, WithASwitchAClosedFieldTakesTheInputMethodWhichItSwitchesOff)
{
    FakeInputMethod fake;
    fake->BringUpContext();
    fake->active = true;
    SetStatus(m_first, FALSE);
    EXPECT_EQ(fake->active, false);
    EXPECT_TRUE(FocusTakesInputMethod());
    // The person's own key opens it again, and the field reads that back.
    fake->PersonToggles();
    EXPECT_TRUE(Status(m_first));
    // The toggle key that reaches the field switches from the state the input method is in.
    PressInputMethodToggleKey(m_first);
    EXPECT_EQ(fake->active, false);
    EXPECT_FALSE(Status(m_first));
    PressInputMethodToggleKey(m_first);
    EXPECT_EQ(fake->active, true);
    EXPECT_TRUE(FocusTakesInputMethod());
    EXPECT_TRUE(m_first->text().isEmpty());
}

// A closed field asks for Latin input, an open one does not; what else the field asks for stays.
TEST_F(InputMethodTest, AClosedFieldPrefersLatinInput)
{
    m_first->setInputMethodHints(Qt::ImhNoPredictiveText);
    for (const bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        SetStatus(m_first, open);
        QInputMethodQueryEvent query(Qt::ImHints);
        QApplication::sendEvent(m_first, &query);
        const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
        EXPECT_EQ(hints, open ? Qt::ImhNoPredictiveText : Qt::ImhNoPredictiveText | Qt::ImhPreferLatin);
    }
}

TEST_F(InputMethodTest, TheFocusedFieldsStatusIsTheInputMethodsOwnWhereItCanBeSwitched)
{
    FakeInputMethod fake;
    fake->BringUpContext();
    fake->active = true;
    SetStatus(m_first, FALSE);
    EXPECT_EQ(fake->active, false);
    SetStatus(m_first, TRUE);
    EXPECT_EQ(fake->active, true);
    EXPECT_TRUE(Status(m_first));
    // The person switched it off with the input method's own key, which the field never sees.
    fake->active = false;
    EXPECT_FALSE(Status(m_first));
    // No answer: the field's own flag.
    fake->active.reset();
    EXPECT_TRUE(Status(m_first));

    // A field without the focus has only its flag; setting it leaves the input method alone.
    fake->active = true;
    fake->requests.clear();
    SetStatus(m_second, FALSE);
    EXPECT_FALSE(Status(m_second));
    SetStatus(m_second, TRUE);
    fake->active = false;
    EXPECT_TRUE(Status(m_second));
    EXPECT_TRUE(fake->requests.empty());
}

// The input method makes a window's input context only after the window became active; until it
// reports that context active, a state set would land on the context focused before.
TEST_F(InputMethodTest, AStateSetBeforeTheWindowsContextIsActiveIsSetWhenItIsAndAToggleAfterStays)
{
    FakeInputMethod fake;
    Activate(&m_other);
    fake->BringUpContext();
    fake->active = true;
    Activate(&m_window);
    ASSERT_EQ(QApplication::focusWidget(), m_first);
    SetStatus(m_first, FALSE);
    EXPECT_TRUE(fake->requests.empty());
    EXPECT_EQ(fake->active, true);
    // Read before the context is there: the field's own flag, not the other window's state.
    EXPECT_FALSE(Status(m_first));

    fake->BringUpContext();
    fake->PersonToggles();
    EXPECT_EQ(fake->requests, std::vector<bool>{false});
    QCoreApplication::processEvents();
    EXPECT_EQ(fake->active, true);
    EXPECT_EQ(fake->requests, std::vector<bool>{false});
    EXPECT_TRUE(Status(m_first));
    // Another window takes the focus: the field keeps what the person switched to.
    Activate(&m_other);
    EXPECT_TRUE(Status(m_first));
}

TEST_F(InputMethodTest, AnInputMethodThatReportsNoContextIsSwitchedAtOnce)
{
    FakeInputMethod fake(FakeInputMethod::Reports::Nothing);
    Activate(&m_other);
    Activate(&m_window);
    ASSERT_EQ(QApplication::focusWidget(), m_first);
    fake->active = false;
    SetStatus(m_first, TRUE);
    EXPECT_EQ(fake->requests, std::vector<bool>{true});
    EXPECT_EQ(fake->active, true);
}

} // namespace
