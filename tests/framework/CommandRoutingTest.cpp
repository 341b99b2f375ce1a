// SPDX-License-Identifier: MIT
// Commands go to the view, its document, the frame, then the application; the first handler runs.
// Menu items and toolbar buttons follow their commands' update.
#include "CActionCmdUI.h"
#include "FrameFixture.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "resource.h"

#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Sends commands through a frame window and checks which handler runs, how menu items and toolbar
// buttons follow their commands, and what happens when a handler throws. The routing cases
// dispatch one command id each and read the log that the handlers write. The update tests first
// open a menu or run the idle update, since the items take their state at that moment and not when
// something changes. The tests with exceptions queue the click on the error box before they set
// off the handler, because the box is modal.
struct RoutingCase {
    UINT id;
    const char* handler; // nullptr: nobody handles it
};

// Each row is answered one step further along the route than the row before it, and the last by
// nobody.
const RoutingCase kRouting[] = {
    {ID_TEST_VIEW_DOC_FRAME_APP, "view"},
    {ID_TEST_DOC_FRAME_APP, "doc"},
    {ID_TEST_FRAME_APP, "frame"},
    {ID_TEST_APP, "app"},
    {ID_TEST_NOBODY, nullptr},
};

class RoutingTest : public FrameTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, FirstHandlerInRoutingOrderRunsAlone)
{
    const RoutingCase& c = GetParam();
    // Being enabled must agree with having a handler, or a person could choose a command that does
    // nothing.
    EXPECT_EQ(Frame()->IsCommandEnabled(c.id), c.handler != nullptr);
    Frame()->DispatchCommand(c.id);
    // Comparing the whole log also proves that no second handler ran: one further along the route
    // would have added its own entry.
    EXPECT_EQ(HandlerLog(), c.handler ? std::vector<std::string>{c.handler} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ViewDocumentFrameApplication, RoutingTest, ::testing::ValuesIn(kRouting));

using CommandUpdateTest = FrameTest;

TEST_F(CommandUpdateTest, MenuItemsWithoutHandlerAreDisabledWhenTheMenuOpens)
{
    // The test program handles the file commands and nothing of the Edit menu.
    OpenMenu(0);
    OpenMenu(1);
    EXPECT_TRUE(MenuItem(0, ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(MenuItem(0, ID_APP_EXIT)->isEnabled());
    EXPECT_FALSE(MenuItem(0, ID_FILE_SAVE_AS)->isEnabled());
    for (UINT id : {ID_AP_MODIFY, ID_AP_ADD, ID_AP_DELETE, ID_AP_FIND})
        EXPECT_FALSE(MenuItem(1, id)->isEnabled()) << id;
}

TEST_F(CommandUpdateTest, ToolbarButtonsFollowTheirCommandsWhenIdle)
{
    // Called directly, so the test does not depend on the event loop becoming idle.
    Frame()->OnIdleUpdateCmdUI();
    const CToolBar& bar = Frame()->m_wndToolBar;
    // The count takes in positions with id 0, which carry no command and are skipped below.
    ASSERT_EQ(bar.GetCount(), 11);
    for (int i = 0; i < bar.GetCount(); ++i) {
        const UINT id = bar.GetItemID(i);
        if (id == 0)
            continue;
        const bool handled = id == ID_FILE_NEW || id == ID_FILE_OPEN || id == ID_FILE_SAVE;
        EXPECT_EQ(bar.GetItemAction(i)->isEnabled(), handled) << id;
    }
}

TEST_F(CommandUpdateTest, ClickingAToolbarButtonRunsItsCommand)
{
    // The button has to be enabled first, since a disabled one ignores the mouse.
    Frame()->OnIdleUpdateCmdUI();
    auto* toolBar = qobject_cast<QToolBar*>(Frame()->m_wndToolBar.Widget());
    // Qt makes the button for an action itself, so it has to be asked for; the result is null if
    // the action is not in the bar.
    QWidget* button = toolBar->widgetForAction(Frame()->m_wndToolBar.GetItemAction(1));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(HandlerLog(), std::vector<std::string>{"file"});
}

TEST_F(CommandUpdateTest, ViewMenuChecksFollowTheBarsAndTheItemsToggleThem)
{
    QWidget* toolBar = Frame()->m_wndToolBar.Widget();
    QWidget* statusBar = Frame()->m_wndStatusBar.Widget();
    OpenMenu(2);
    EXPECT_TRUE(MenuItem(2, ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(MenuItem(2, ID_VIEW_STATUS_BAR)->isChecked());

    // Triggering changes the bar at once, but the check mark is only brought up to date when the
    // menu is opened again.
    MenuItem(2, ID_VIEW_TOOLBAR)->trigger();
    OpenMenu(2);
    // isHidden tells the bar's own state. isVisible would also be false whenever the frame is not
    // on screen.
    EXPECT_TRUE(toolBar->isHidden());
    EXPECT_FALSE(MenuItem(2, ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(MenuItem(2, ID_VIEW_STATUS_BAR)->isChecked());

    MenuItem(2, ID_VIEW_STATUS_BAR)->trigger();
    // The toolbar is toggled a second time and comes back, while the status bar is toggled once
    // and goes, so the two marks are shown to be independent.
    MenuItem(2, ID_VIEW_TOOLBAR)->trigger();
    OpenMenu(2);
    EXPECT_FALSE(toolBar->isHidden());
    EXPECT_TRUE(statusBar->isHidden());
    EXPECT_TRUE(MenuItem(2, ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_FALSE(MenuItem(2, ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(CommandUpdateTest, ExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn)
{
    SeenMessageBox report;
    ClickNextMessageBoxButton(QMessageBox::Ok, &report);
    Frame()->DispatchCommand(ID_TEST_THROWS);
    EXPECT_EQ(report.text, QString::fromUtf8("予期しないエラーが発生しました。"));
    EXPECT_EQ(report.icon, QMessageBox::Critical);

    // The frame, its document and the next command are all still there.
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Frame()->GetActiveDocument(), nullptr);
    Frame()->DispatchCommand(ID_TEST_APP);
    // The "throw" entry shows that the failing handler was really reached.
    EXPECT_EQ(HandlerLog(), (std::vector<std::string>{"throw", "app"}));
}

// A window whose posted message handler throws for the value 0.
class Fragile : public CWnd {
public:
    Fragile() { Attach(new QWidget); }
    std::vector<LPARAM> received;
    LRESULT OnPosted(WPARAM, LPARAM l)
    {
        // Throws before recording, so a failed message leaves no trace in received.
        if (l == 0)
            throw std::bad_alloc();
        received.push_back(l);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

constexpr UINT UM_FRAGILE = WM_USER + 7;

BEGIN_MESSAGE_MAP(Fragile, CWnd)
    ON_MESSAGE(UM_FRAGILE, OnPosted)
END_MESSAGE_MAP()

TEST_F(CommandUpdateTest, ExceptionLeavingAPostedMessageHandlerIsReportedAndTheQueueGoesOn)
{
    Fragile wnd;
    wnd.PostMessage(UM_FRAGILE, 0, 1);
    wnd.PostMessage(UM_FRAGILE, 0, 0);
    // Stands behind the message that throws; it would be lost if the exception ended the delivery
    // loop.
    wnd.PostMessage(UM_FRAGILE, 0, 2);
    SeenMessageBox report;
    ClickNextMessageBoxButton(QMessageBox::Ok, &report);
    // Posting only queues the messages; all three are delivered here.
    AfxDrainMessages();
    EXPECT_EQ(report.text, QString::fromUtf8("メモリが不足しています。"));
    EXPECT_EQ(wnd.received, (std::vector<LPARAM>{1, 2}));
}

} // namespace
