// The bar layout saved under a profile name comes back in the next frame.
#include "FrameFixture.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QStyleOptionToolBar>
#include <QStyle>
#include <QWindow>

namespace {

class BarStateTest : public FrameTest {
protected:
    QToolBar* ToolBar() const { return qobject_cast<QToolBar*>(Frame()->m_wndToolBar.GetSafeHwnd()); }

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
    EXPECT_FALSE(Frame()->m_wndStatusBar.GetSafeHwnd()->isHidden());
    EXPECT_EQ(ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(ToolBar()->isMovable());
}

TEST_F(BarStateTest, HiddenBarsStayHidden)
{
    Frame()->ShowControlBar(&Frame()->m_wndToolBar, FALSE, FALSE);
    Frame()->ShowControlBar(&Frame()->m_wndStatusBar, FALSE, FALSE);
    Restart();
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_TRUE(Frame()->m_wndStatusBar.GetSafeHwnd()->isHidden());

    Frame()->ShowControlBar(&Frame()->m_wndStatusBar, TRUE, FALSE);
    Restart();
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_FALSE(Frame()->m_wndStatusBar.GetSafeHwnd()->isHidden());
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
    // Dragging the toolbar by its handle out of the window makes it float.
    QToolBar* toolBar = ToolBar();
    QWidget* frame = Frame()->GetSafeHwnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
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

    Restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->GetSafeHwnd()));
    EXPECT_TRUE(ToolBar()->isFloating());
    EXPECT_FALSE(ToolBar()->isHidden());
    // Its caption: the window manager's, now that the toolbar is a framed tool window.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToolBar()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ToolBar()->windowTitle(), QString::fromUtf8("ﾂｰﾙﾊﾞｰ"));
}

} // namespace
