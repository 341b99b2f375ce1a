#include "DialogHelpers.h"
#include "EditControl.h"
#include "FakeInputMethod.h"
#include "InputMethod.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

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
    static BOOL Status(QWidget* field) { return ImmGetOpenStatus(ImmGetContext(field)); }
    static void SetStatus(QWidget* field, BOOL open) { ImmSetOpenStatus(ImmGetContext(field), open); }

    QWidget m_window;
    QWidget m_other;
    EditControl* m_first = nullptr;
    EditControl* m_second = nullptr;
};

TEST_F(InputMethodTest, TheToggleKeyThatReachesAFieldSwitchesItsInputMethodBothWays)
{
    for (bool withSwitch : {false, true}) {
        SCOPED_TRACE(withSwitch);
        std::unique_ptr<FakeInputMethod> fake;
        if (withSwitch)
            fake = std::make_unique<FakeInputMethod>();
        SetStatus(m_first, FALSE);
        EXPECT_FALSE(FocusTakesInputMethod());
        PressInputMethodToggleKey(m_first);
        EXPECT_TRUE(FocusTakesInputMethod());
        EXPECT_TRUE(Status(m_first));
        if (fake) {
            EXPECT_EQ((*fake)->active, true);
        }
        PressInputMethodToggleKey(m_first);
        EXPECT_FALSE(FocusTakesInputMethod());
        EXPECT_FALSE(Status(m_first));
        if (fake) {
            EXPECT_EQ((*fake)->active, false);
        }
        // The key is the input method's, never text.
        EXPECT_TRUE(m_first->text().isEmpty());
        SetStatus(m_first, TRUE);
    }
}

TEST_F(InputMethodTest, TheFocusedFieldsStatusIsTheInputMethodsOwnWhereItCanBeSwitched)
{
    FakeInputMethod fake;
    fake->active = true;
    SetStatus(m_first, FALSE);
    EXPECT_EQ(fake->active, false);
    EXPECT_FALSE(FocusTakesInputMethod());
    SetStatus(m_first, TRUE);
    EXPECT_EQ(fake->active, true);
    EXPECT_TRUE(Status(m_first));
    // The person switched it off with the input method's own key, which the field never sees.
    fake->active = false;
    EXPECT_FALSE(Status(m_first));
    EXPECT_TRUE(FocusTakesInputMethod());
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

// The input method makes a window's input context some time after the window became active, and
// the new context starts switched off.
TEST_F(InputMethodTest, AfterTheWindowBecameActiveTheStatusIsSetAgainWhileTheFieldKeepsTheFocus)
{
    FakeInputMethod fake;
    SetStatus(m_first, TRUE);
    Activate(&m_other);
    Activate(&m_window);
    ASSERT_EQ(QApplication::focusWidget(), m_first);
    fake->active = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake->active == true; }));
}

} // namespace
