// SPDX-License-Identifier: MIT
// The frame window: its title, status bar, bars, closing, and files dropped on it.
#include "FrameFixture.h"
#include "KeyboardIndicators.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "resource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

namespace {

using FrameWndTest = FrameTest;

TEST_F(FrameWndTest, TitleIsTheDocumentTitleThenTheApplicationTitle)
{
    EXPECT_EQ(Frame()->GetWindowText(), Sjis("無題 - ポルメナ"));
    const QString path = env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    // Opens into the frame that SetUp made, so the title must change from the untitled document's
    // to the file's name.
    ASSERT_NE(app.OpenDocumentFile(path.toUtf8().constData()), nullptr);
    EXPECT_EQ(Frame()->GetWindowText(), Sjis("R4.tel - ポルメナ"));
    EXPECT_TRUE(Frame()->Widget()->isVisible());
}

// The pointers are taken before the second New and compared after the Open. The count of three
// initial updates is one from SetUp, one from NewFrame and one from OpenDocumentFile.
TEST_F(FrameWndTest, NewAndOpenReuseTheOneFrameDocumentAndView)
{
    TestFrame* frame = Frame();
    TestView* view = View();
    CDocument* doc = Frame()->GetActiveDocument();
    ASSERT_NE(NewFrame(), nullptr);
    const QString path = env.WriteFile(QStringLiteral("R4.tel"), "");
    ASSERT_EQ(app.OpenDocumentFile(path.toUtf8().constData()), doc);
    EXPECT_EQ(Frame(), frame);
    EXPECT_EQ(View(), view);
    // Each New and Open ends with the view's initial update.
    EXPECT_EQ(view->initialUpdates, 3);
}

TEST_F(FrameWndTest, StatusBarHasTheFivePanesAndShowsLocksThatAreOn)
{
    const CStatusBar& bar = Frame()->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(bar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(bar.GetPaneText(0), Sjis("ﾚﾃﾞｨ"));

    // Caps and Kana report on, so panes 1 and 2 show text while 3 and 4 stay empty. The panes are
    // read only after the idle update, which brings them up to date.
    KeyboardIndicators::SetSource([](KeyboardLock lock) { return lock == KeyboardLock::Caps || lock == KeyboardLock::Kana; });
    Frame()->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(1), Sjis("ｶﾅ"));
    EXPECT_EQ(bar.GetPaneText(2), Sjis("CAP"));
    EXPECT_EQ(bar.GetPaneText(3), Sjis(""));
    EXPECT_EQ(bar.GetPaneText(4), Sjis(""));

    // Now every lock but Caps is on. Pane 2 must lose its text and panes 3 and 4 must gain theirs,
    // so both directions of change are covered.
    KeyboardIndicators::SetSource([](KeyboardLock lock) { return lock != KeyboardLock::Caps; });
    Frame()->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(1), Sjis("ｶﾅ"));
    EXPECT_EQ(bar.GetPaneText(2), Sjis(""));
    EXPECT_EQ(bar.GetPaneText(3), Sjis("NUM"));
    EXPECT_EQ(bar.GetPaneText(4), Sjis("SCRL"));
    // The source is set on the class and not on a fixture object, so it is taken away here before
    // another test runs.
    KeyboardIndicators::SetSource({});
}

TEST_F(FrameWndTest, ToolbarButtonsShowPromptAndTooltipOfTheirCommand)
{
    auto* toolBar = qobject_cast<QToolBar*>(Frame()->m_wndToolBar.Widget());
    // Mouse moves are sent only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->Widget()));
    // Indexes count separators too: New is 0, Open 1, Save 2.
    QAction* save = Frame()->m_wndToolBar.GetItemAction(2);
    EXPECT_EQ(save->toolTip(), QString::fromUtf8("保存"));
    QWidget* button = toolBar->widgetForAction(save);
    QTest::mouseMove(button);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("作業中のﾌｧｲﾙを保存"));
    // Leaving the button for the view must bring the idle text back.
    QTest::mouseMove(Frame()->GetActiveView()->Widget());
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ﾚﾃﾞｨ"));
}

TEST_F(FrameWndTest, DisabledToolbarButtonsShowPromptAndTooltipToo)
{
    auto* toolBar = qobject_cast<QToolBar*>(Frame()->m_wndToolBar.Widget());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->Widget()));
    // The idle update is what disables a button whose command has no handler; the assertion below
    // depends on it.
    Frame()->OnIdleUpdateCmdUI();
    // Counting the separator at 3, Modify is 4, Add is 5 and Delete is 6.
    QAction* remove = Frame()->m_wndToolBar.GetItemAction(6);
    ASSERT_FALSE(remove->isEnabled()) << "the test program has no handler for it";
    QWidget* button = toolBar->widgetForAction(remove);
    QTest::mouseMove(button);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の削除"));
    // The tooltip event is sent directly, which spares the wait for the hover delay.
    QHelpEvent help(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("削除"));
    // The tooltip is shared by the whole application, so it is hidden before the mouse moves on.
    QToolTip::hideText();
    QTest::mouseMove(Frame()->GetActiveView()->Widget());
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), Sjis("ﾚﾃﾞｨ"));
}

TEST_F(FrameWndTest, ToolbarHasTheElevenItemsOfTheResourceWithImages)
{
    // A zero stands for a separator, and the loop uses it to decide which items must have an
    // image.
    const UINT expected[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_AP_MODIFY, ID_AP_ADD, ID_AP_DELETE, 0,
                             ID_AP_FIND, 0, ID_APP_ABOUT};
    const CToolBar& bar = Frame()->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(bar.GetItemID(i), expected[i]) << i;
        QAction* action = bar.GetItemAction(i);
        EXPECT_EQ(action->isSeparator(), expected[i] == 0);
        if (expected[i] != 0) {
            const QPixmap image = action->icon().pixmap(QSize(16, 15));
            EXPECT_EQ(image.size(), QSize(16, 15));
            const QImage pixels = image.toImage();
            // Counts the pixels that are not fully transparent. Of the 16 x 15 = 240 pixels more
            // than 30 must be drawn, so an empty or nearly empty image fails.
            int drawn = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    drawn += pixels.pixelColor(x, y).alpha() > 0;
            EXPECT_GT(drawn, 30) << i;
        }
    }
}

TEST_F(FrameWndTest, CloseBoxAsksTheDocumentAndCancelKeepsTheWindow)
{
    Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    SeenMessageBox question;
    // The answer is queued first because the message box blocks inside sendEvent until a button is
    // pressed.
    ClickNextMessageBoxButton(QMessageBox::Cancel, &question);
    QCloseEvent refused;
    QApplication::sendEvent(Frame()->Widget(), &refused);
    EXPECT_TRUE(question.shown);
    // The frame is looked up again, since a close that went through would have cleared the main
    // window pointer.
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->Widget()->isVisible());

    ClickNextMessageBoxButton(QMessageBox::No);
    // Taken before the close, because Frame() gives null afterwards. The QPointer turns null by
    // itself when the widget is deleted.
    QPointer<QWidget> window = Frame()->Widget();
    QCloseEvent accepted;
    QApplication::sendEvent(window, &accepted);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(docTemplate->GetFirstDocPosition(), nullptr);
    // The frame and document are gone at once, but the widget is deleted only when the deferred
    // deletes run.
    FlushDeferredDeletes();
    EXPECT_TRUE(window.isNull());
}

// Cancel must keep the frame and No must let it go, the same two answers as for the close box.
TEST_F(FrameWndTest, ExitCommandTakesTheSameClosePath)
{
    Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    ClickNextMessageBoxButton(QMessageBox::Cancel);
    Frame()->DispatchCommand(ID_APP_EXIT);
    ASSERT_NE(Frame(), nullptr);
    ClickNextMessageBoxButton(QMessageBox::No);
    Frame()->DispatchCommand(ID_APP_EXIT);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The caller owns the returned object; the events made from it only point to it.
QMimeData* FileUrls(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Drags the data over the middle of the window and drops it there; whether the window took it.
bool DragAndDrop(QWidget* window, const QMimeData* data)
{
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // Qt delivers no drop to a window that refused the drag, so the helper stops here as well.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

TEST_F(FrameWndTest, FileDroppedOnTheWindowIsOpenedDirectly)
{
    const QString path = env.WriteFile(QStringLiteral("R5.tel"), "B 2\r\n");
    std::unique_ptr<QMimeData> data(FileUrls({path}));
    // Files are accepted only once the program says so.
    EXPECT_FALSE(DragAndDrop(Frame()->Widget(), data.get()));
    Frame()->DragAcceptFiles();
    EXPECT_TRUE(DragAndDrop(Frame()->Widget(), data.get()));
    // SetUp opens its document through the template and with no path, so neither counter has moved
    // before the drop. The refused first drag must not have added an entry either.
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(TestDoc::s_opens, 1);
    EXPECT_EQ(Frame()->GetActiveDocument()->GetTitle(), Sjis("R5.tel"));
}

TEST_F(FrameWndTest, DropOfSomethingElseIsRefused)
{
    Frame()->DragAcceptFiles();
    QMimeData text;
    // The text looks like a file name, but the data holds no URL, and that is what decides.
    text.setText(QStringLiteral("R5.tel"));
    EXPECT_FALSE(DragAndDrop(Frame()->Widget(), &text));
    EXPECT_TRUE(app.opened.empty());
}

TEST_F(FrameWndTest, DroppedNameCodePage932CannotHoldIsRefusedWithAMessage)
{
    const QString path = env.WriteFile(QString::fromUtf8("café.tel"), "");
    QString reported;
    // Runs while the message box is open and finds its text by the object name Qt gives the label.
    // The Escape key then closes the box, without which the drop would never return.
    AfxQueueModalAction([&reported](QWidget* dialog) {
        reported = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    std::unique_ptr<QMimeData> data(FileUrls({path}));
    Frame()->DragAcceptFiles();
    // The result is left unchecked: what counts is the message, that nothing was opened and that
    // the untitled document stayed.
    DragAndDrop(Frame()->Widget(), data.get());
    EXPECT_TRUE(reported.contains(QString::fromUtf8("café.tel")));
    EXPECT_TRUE(app.opened.empty());
    EXPECT_EQ(Frame()->GetActiveDocument()->GetTitle(), Sjis("無題"));
}

} // namespace
