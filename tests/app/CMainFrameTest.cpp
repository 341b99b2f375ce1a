// SPDX-License-Identifier: MIT
// The main frame: its rectangle from and to the profile, its bars, and its close.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CToolBar.h"
#include "ModalAnswers.h"
#include "StartFixture.h"
#include "resource.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace {

using CMainFrameTest = StartFixture;

// Gives the outer rectangle as a position and a size, the four numbers that the profile keeps, so
// the tests can compare them one by one.
QRect OuterRect(CFrameWnd* frame)
{
    CRect r;
    frame->GetWindowRect(&r);
    return QRect(QPoint(r.left, r.top), QSize(r.Width(), r.Height()));
}

// The frame writes its rectangle and bar state before the document is asked about saving, so a
// close that is then cancelled has already stored them.
TEST_F(CMainFrameTest, RectangleIsWrittenOnCloseEvenWhenTheSaveQuestionIsCancelled)
{
    ASSERT_TRUE(Start());
    Frame()->MoveWindow(40, 30, 500, 360);
    // Without the modified flag the close would ask nothing and there would be no question to
    // cancel.
    Document()->SetModifiedFlag(TRUE);
    ClickNextMessageBoxButton(QMessageBox::Cancel);
    EXPECT_FALSE(CloseAndExit());
    // The cancelled close must leave the frame alive, since its rectangle is read next.
    ASSERT_NE(Frame(), nullptr);
    const QRect rect = OuterRect(Frame());
    EXPECT_EQ(Stored("Settings/Left_Position").toInt(), rect.left());
    EXPECT_EQ(Stored("Settings/Top_Position").toInt(), rect.top());
    EXPECT_EQ(Stored("Settings/Window_Width").toInt(), rect.width());
    EXPECT_EQ(Stored("Settings/Window_Height").toInt(), rect.height());
    EXPECT_EQ(rect, QRect(40, 30, 500, 360));
    EXPECT_TRUE(Stored("Kolvar-Bars/State").isValid());
}

// Exit from the menu ends the program within the dispatch, without CloseAndExit, and must store
// the same values as closing the window.
TEST_F(CMainFrameTest, ExitCommandWritesTheRectangleToo)
{
    ASSERT_TRUE(Start());
    Frame()->MoveWindow(10, 20, 420, 300);
    Frame()->DispatchCommand(ID_APP_EXIT);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(Stored("Settings/Left_Position").toInt(), 10);
    EXPECT_EQ(Stored("Settings/Window_Height").toInt(), 300);
}

// The view owns the find window: ending the view ends it, and the frame must not reach it again.
TEST_F(CMainFrameTest, ClosingWithTheFindWindowOpenEndsBothWindows)
{
    env.WriteFile("R4.tel", "TOKYO      03-1111\r\n");
    ASSERT_TRUE(Start({QStringLiteral("R4.tel")}));
    ASSERT_EQ(RecordCount(), 1);
    ChooseMenuItem(ID_AP_FIND);
    const auto findWindowShown = [] {
        // Kept in a local because each call returns a new list, and begin and end must come from
        // the same one.
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            return w->isVisible() && w->windowTitle() == QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄの検索");
        });
    };
    ASSERT_TRUE(findWindowShown());
    EXPECT_TRUE(CloseAndExit());
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    // No event loop is running here, so deletions that were put off have to be carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(findWindowShown());
}

struct StoredRectCase {
    const char* name;
    // Pairs of a key without its group and the value stored under it; a key that is not listed
    // stays absent from the profile.
    std::vector<std::pair<const char*, int>> stored;
};

const StoredRectCase kStoredRects[] = {
    {"All", {{"Left_Position", 30}, {"Top_Position", 40}, {"Window_Width", 450}, {"Window_Height", 320}}},
    {"LeftAndWidth", {{"Left_Position", 30}, {"Window_Width", 450}}},
    {"TopAndHeight", {{"Top_Position", 40}, {"Window_Height", 320}}},
    {"None", {}},
};

class StoredRectTest : public StartFixture, public ::testing::WithParamInterface<StoredRectCase> {};

TEST_P(StoredRectTest, OnlyStoredValuesAreUsedAndEachMissingOneIsLeftToTheSystem)
{
    // What the window system chooses when nothing is stored.
    ASSERT_TRUE(Start());
    const QRect chosen = OuterRect(Frame());
    ASSERT_TRUE(CloseAndExit());
    // The first close wrote all four values, which would hide the missing ones. Only this group is
    // removed, and the temporary QSettings writes the change to disk when it is destroyed at the
    // end of the statement.
    QSettings(env.SettingsFile(), QSettings::IniFormat).remove(QStringLiteral("Settings"));

    // Begins with the system's choice and replaces only what is stored: LeftAndWidth expects left
    // 30 and width 450, with top and height as in the first start.
    QRect expected = chosen;
    for (const auto& [key, value] : GetParam().stored) {
        Store((std::string("Settings/") + key).c_str(), value);
        const std::string k = key;
        // moveLeft and moveTop shift the rectangle and keep its size, where setLeft and setTop
        // would change it. The values can therefore be applied in any order.
        if (k == "Left_Position")
            expected.moveLeft(value);
        else if (k == "Top_Position")
            expected.moveTop(value);
        else if (k == "Window_Width")
            expected.setWidth(value);
        else
            expected.setHeight(value);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(OuterRect(Frame()), expected);
}

INSTANTIATE_TEST_SUITE_P(Profile, StoredRectTest, ::testing::ValuesIn(kStoredRects),
                         [](const auto& info) { return std::string(info.param.name); });

struct OversizeCase {
    const char* name;
    int width;
    int height;
};

const OversizeCase kOversizes[] = {
    {"WiderThanTheScreens", 100000, 300},
    {"TallerThanTheScreens", 420, 100000},
    {"LargestInt", INT_MAX, INT_MAX},
};

class StoredOversizeTest : public StartFixture, public ::testing::WithParamInterface<OversizeCase> {};

TEST_P(StoredOversizeTest, IsLimitedToTheScreensAtTheStoredPositionAndWhatTheWindowHasIsWrittenBack)
{
    const OversizeCase& c = GetParam();
    // A negative left edge is a valid position and must be kept, although part of the window then
    // lies off the screen.
    Store("Settings/Left_Position", -50);
    Store("Settings/Top_Position", 40);
    Store("Settings/Window_Width", c.width);
    Store("Settings/Window_Height", c.height);
    ASSERT_TRUE(Start());
    const QRect rect = OuterRect(Frame());
    EXPECT_EQ(rect.topLeft(), QPoint(-50, 40));
    // Each dimension is limited by itself: for 100000 by 300 only the width is cut to that of the
    // screens, and the height stays 300 on screens at least that high.
    EXPECT_EQ(rect.size(), QSize(std::min(c.width, AllScreens().width()), std::min(c.height, AllScreens().height())));
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Left_Position").toInt(), -50);
    // What is written back is the limited size the window really had, not the larger value stored
    // before.
    EXPECT_EQ(Stored("Settings/Window_Width").toInt(), rect.width());
    EXPECT_EQ(Stored("Settings/Window_Height").toInt(), rect.height());
}

INSTANTIATE_TEST_SUITE_P(Profile, StoredOversizeTest, ::testing::ValuesIn(kOversizes),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart to the tests above: a start that fails over its file must leave the profile without
// a rectangle or bar state that the next start would use.
TEST_F(CMainFrameTest, FailedStartWritesNoRectangleAndNoBarState)
{
    ClickNextMessageBoxButton(QMessageBox::Ok);
    EXPECT_FALSE(Start({QStringLiteral("missing.tel")}));
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    FlushDeferredDeletes();
    // Called by hand because the failed start never reached Run. The pending deletions run first,
    // so whatever the frame does at its end has happened before the profile is read.
    app->ExitInstance();
    EXPECT_FALSE(Stored("Settings/Left_Position").isValid());
    EXPECT_FALSE(Stored("Kolvar-Bars/State").isValid());
}

TEST_F(CMainFrameTest, BarsAreBuiltAsTheCommandTableSays)
{
    ASSERT_TRUE(Start());
    auto* toolBar = qobject_cast<QToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR)->Widget());
    ASSERT_NE(toolBar, nullptr);
    auto* bar = static_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    // The mask leaves just these three styles, 0x10, 0x20 and 0x04, so 0x34 means that all of them
    // are set.
    EXPECT_EQ(bar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC), DWORD(0x34));
    EXPECT_EQ(bar->GetCount(), 11);
    EXPECT_EQ(toolBar->windowTitle(), QString::fromUtf8("ﾂｰﾙﾊﾞｰ"));
    EXPECT_EQ(Frame()->GetMainWindow()->toolBarArea(toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    CWnd* statusBar = Frame()->GetControlBar(AFX_IDW_STATUS_BAR);
    ASSERT_NE(statusBar, nullptr);
    // The status bar object wraps the main window's own status bar and is not a second one beside
    // it.
    EXPECT_EQ(statusBar->Widget(), Frame()->GetMainWindow()->statusBar());
    EXPECT_TRUE(statusBar->IsWindowVisible());
}

// Both commands toggle a bar that is shown at the first start. The state travels through the
// profile, as the second start builds a new frame.
TEST_F(CMainFrameTest, HiddenBarsStayHiddenAtTheNextStart)
{
    ASSERT_TRUE(Start());
    Frame()->DispatchCommand(ID_VIEW_TOOLBAR);
    Frame()->DispatchCommand(ID_VIEW_STATUS_BAR);
    ASSERT_TRUE(CloseAndExit());
    ASSERT_TRUE(Start());
    // isHidden tells that the bar itself was hidden, while isVisible would also be false if only
    // its parent were not shown.
    EXPECT_TRUE(Frame()->GetControlBar(AFX_IDW_TOOLBAR)->Widget()->isHidden());
    EXPECT_TRUE(Frame()->GetControlBar(AFX_IDW_STATUS_BAR)->Widget()->isHidden());
}

// The shown window carries the program's icon in each size drawn for title bars, task bars and
// switchers, each as drawn rather than scaled from another, and nothing larger: every size goes to
// the X server before the window's first paint.
TEST_F(CMainFrameTest, TheShownWindowCarriesTheIconAsDrawnUpTo128Pixels)
{
    ASSERT_TRUE(Start());
    QWidget* window = Frame()->GetMainWindow();
    ASSERT_TRUE(window->isVisible());
    const QIcon icon = window->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // The 32 pixel image is the one whose file name carries no size.
        const QString drawn = size == 32 ? QStringLiteral(":/res/kolvar.png") : QStringLiteral(":/res/kolvar-%1.png").arg(size);
        // Both sides are brought to one format, so the comparison is about pixels and not about
        // how they are stored.
        const QImage expected = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
        // A missing resource loads as a null image, so the test stops here and does not compare
        // against nothing.
        ASSERT_FALSE(expected.isNull());
        // QIcon would shrink a larger image if this size were missing, and the result would differ
        // from the drawn one.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
    for (const QSize& size : sizes)
        EXPECT_LE(std::max(size.width(), size.height()), 128) << size.width() << "x" << size.height();
}

} // namespace
