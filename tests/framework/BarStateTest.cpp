// SPDX-License-Identifier: MIT
// The bar layout saved under a profile name comes back in the next frame.
#include "FrameFixture.h"
#include "resource.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QStyleOptionToolBar>
#include <QStyle>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

// What the toolbar went through as a window: each show with the flags it was mapped with, and each hide.
class ShowRecorder : public QObject {
public:
    struct Event {
        bool shown;
        bool floating;
        Qt::WindowFlags flags;
    };
    explicit ShowRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<Event> events;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            events.push_back({event->type() == QEvent::Show, widget->isWindow(), widget->windowFlags()});
        return false;
    }
};

class BarStateTest : public FrameTest {
protected:
    QToolBar* ToolBar() const { return qobject_cast<QToolBar*>(Frame()->m_wndToolBar.Widget()); }

    // Drags the toolbar by its handle out of the window, which makes it float.
    void DragOff() const
    {
        QToolBar* toolBar = ToolBar();
        QWidget* frame = Frame()->Widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        // The toolbar in its place in the window's layout.
        QCoreApplication::processEvents();
        QStyleOptionToolBar option;
        option.initFrom(toolBar);
        option.state |= QStyle::State_Horizontal;
        option.features = QStyleOptionToolBar::Movable;
        const QRect handleRect = toolBar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, toolBar);
        QWindow* window = frame->windowHandle();
        const QPoint handle = toolBar->mapTo(frame, handleRect.center());
        const QPoint away = handle + QPoint(200, 300);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(window, away);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, away);
        ASSERT_TRUE(toolBar->isFloating());
    }

    // Saves the layout, closes the frame and makes the next one, as the next start would.
    void Restart()
    {
        Frame()->SaveBarState("Test");
        Frame()->DestroyWindow();
        FlushDeferredDeletes();
        ASSERT_NE(NewFrame(), nullptr);
    }
};

TEST_F(BarStateTest, WithNothingStoredTheToolbarIsDockedAtTheTopAndBothBarsShow)
{
    EXPECT_EQ(Frame()->GetMainWindow()->toolBarArea(ToolBar()), Qt::TopToolBarArea);
    EXPECT_FALSE(ToolBar()->isFloating());
    EXPECT_FALSE(ToolBar()->isHidden());
    EXPECT_FALSE(Frame()->m_wndStatusBar.Widget()->isHidden());
    EXPECT_EQ(ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(ToolBar()->isMovable());
}

TEST_F(BarStateTest, HiddenBarsStayHidden)
{
    Frame()->ShowControlBar(&Frame()->m_wndToolBar, FALSE, FALSE);
    Frame()->ShowControlBar(&Frame()->m_wndStatusBar, FALSE, FALSE);
    Restart();
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_TRUE(Frame()->m_wndStatusBar.Widget()->isHidden());

    Frame()->ShowControlBar(&Frame()->m_wndStatusBar, TRUE, FALSE);
    Restart();
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_FALSE(Frame()->m_wndStatusBar.Widget()->isHidden());
}

TEST_F(BarStateTest, ToolbarDockedOnAnotherSideStaysThere)
{
    Frame()->GetMainWindow()->addToolBar(Qt::LeftToolBarArea, ToolBar());
    Restart();
    EXPECT_EQ(Frame()->GetMainWindow()->toolBarArea(ToolBar()), Qt::LeftToolBarArea);
    EXPECT_EQ(ToolBar()->orientation(), Qt::Vertical);
}

TEST_F(BarStateTest, FloatingToolbarComesBackFloatingWithItsCaption)
{
    DragOff();

    Restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->Widget()));
    EXPECT_TRUE(ToolBar()->isFloating());
    EXPECT_FALSE(ToolBar()->isHidden());
    // Its caption: the window manager's, now that the toolbar is a framed tool window.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToolBar()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ToolBar()->windowTitle(), QString::fromUtf8("ﾂｰﾙﾊﾞｰ"));
}

// A window manager that is told to map a window, and then to unmap and map it again at once, may keep
// it unmapped; so a floating toolbar is mapped once, with the caption it keeps, and left alone.
TEST_F(BarStateTest, AFloatingToolbarIsShownOnceWithItsCaptionAndStaysShown)
{
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"DraggedOff", [] {}, [this] { DragOff(); }},
        {"FromTheViewMenuAfterARestartWithItClosedByItsBox",
         [this] {
             DragOff();
             ToolBar()->close();
             Restart();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->Widget()));
             ASSERT_TRUE(ToolBar()->isHidden());
         },
         [this] { MenuItem(2, ID_VIEW_TOOLBAR)->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        ShowRecorder recorder(ToolBar());
        c.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_FALSE(recorder.events.empty());
        EXPECT_TRUE(recorder.events.back().shown);
        for (const ShowRecorder::Event& event : recorder.events)
            if (event.shown && event.floating && !(event.flags & Qt::X11BypassWindowManagerHint)) {
                EXPECT_FALSE(event.flags & Qt::FramelessWindowHint);
            }
        EXPECT_TRUE(ToolBar()->isFloating());
        EXPECT_FALSE(ToolBar()->isHidden());
        OpenMenu(2);
        EXPECT_TRUE(MenuItem(2, ID_VIEW_TOOLBAR)->isChecked());
        // Docked again for the next case.
        Frame()->GetMainWindow()->addToolBar(Qt::TopToolBarArea, ToolBar());
    }
}

} // namespace
