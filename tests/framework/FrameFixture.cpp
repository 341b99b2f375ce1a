// SPDX-License-Identifier: MIT
#include "FrameFixture.h"

#include "CActionCmdUI.h"
#include "ModalHook.h"
#include "resource.h"

#include <QMainWindow>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

// Builds a small document-view program whose command handlers each append a tag to one shared log,
// so a test can read which object took a command. The same command ID stands in several message
// maps, and the tag left behind shows which map routing reached. FrameTest::SetUp clears the log
// and the open count, registers a template and opens a first document through it; TearDown
// destroys the window and checks that no modal dialog went unanswered. The lookup helpers start
// from the application's main window, so they need a living frame.
std::vector<std::string>& HandlerLog()
{
    // One log lives for the whole process, so entries would carry over into the next test if SetUp
    // did not clear it.
    static std::vector<std::string> log;
    return log;
}

// ID_TEST_NOBODY is in none of the four maps, which leaves it a command without a handler.
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_TEST_VIEW_DOC_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_DOC_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_APP, OnTest)
    ON_COMMAND(ID_TEST_DISABLED, OnTest)
    ON_COMMAND(ID_TEST_THROWS, OnThrow)
    ON_COMMAND(ID_FILE_NEW, OnFileCommand)
    ON_COMMAND(ID_FILE_OPEN, OnFileCommand)
    ON_COMMAND(ID_FILE_SAVE, OnFileCommand)
END_MESSAGE_MAP()

void TestApp::OnTest()
{
    HandlerLog().push_back("app");
}

void TestApp::OnThrow()
{
    // Logged before the throw, so a test can tell that the handler ran although it never returns
    // normally.
    HandlerLog().push_back("throw");
    throw std::runtime_error("broken handler");
}

void TestApp::OnFileCommand()
{
    HandlerLog().push_back("file");
}

CDocument* TestApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // Recorded before the base class tries to open the file, so a failed attempt counts too.
    opened.push_back(lpszFileName);
    return CWinApp::OpenDocumentFile(lpszFileName);
}

IMPLEMENT_DYNCREATE(TestDoc)
int TestDoc::s_opens = 0;

BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(ID_TEST_VIEW_DOC_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_DOC_FRAME_APP, OnTest)
END_MESSAGE_MAP()

void TestDoc::OnTest()
{
    HandlerLog().push_back("doc");
}

BOOL TestDoc::OnOpenDocument(LPCTSTR pathName)
{
    ++s_opens;
    return CDocument::OnOpenDocument(pathName);
}

IMPLEMENT_DYNCREATE(TestView)

BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(ID_TEST_VIEW_DOC_FRAME_APP, OnTest)
END_MESSAGE_MAP()

void TestView::OnTest()
{
    HandlerLog().push_back("view");
}

namespace {
// Writes into the vector of the view that made it, through a reference, so no key may reach this
// widget once that view is gone.
class KeyRecorder : public QWidget {
public:
    KeyRecorder(QWidget* parent, std::vector<int>& keys) : QWidget(parent), m_keys(keys)
    {
        // A plain QWidget takes no focus by click or Tab and would then receive no keys.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // The base handler is not called, so the key event stays accepted and does not travel on to
    // the parent.
    void keyPressEvent(QKeyEvent* e) override
    {
        // A key pressed with modifiers comes after the modifier keys' own presses.
        if (e->key() != Qt::Key_Shift && e->key() != Qt::Key_Control && e->key() != Qt::Key_Alt)
            m_keys.push_back(e->key());
    }

private:
    std::vector<int>& m_keys;
};
} // namespace

QWidget* TestView::CreateWidget(QWidget* parent, const CREATESTRUCT&)
{
    return new KeyRecorder(parent, keys);
}

IMPLEMENT_DYNCREATE(TestFrame)

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_TEST_VIEW_DOC_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_DOC_FRAME_APP, OnTest)
    ON_COMMAND(ID_TEST_FRAME_APP, OnTest)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

int TestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};
    // The chain stops at the first failure, and each bar is created before anything is loaded into
    // it. Returning -1 makes the creation of the frame fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || !m_wndToolBar.Create(this) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME) || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(indicators, 5))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    m_wndToolBar.SetWindowText(Sjis("ﾂｰﾙﾊﾞｰ"));
    // Comes last, when the bars exist and are docked, so that a stored layout is applied over the
    // default one.
    LoadBarState("Test");
    return 0;
}

void TestFrame::OnTest()
{
    HandlerLog().push_back("frame");
}

void TestFrame::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void FrameTest::SetUp()
{
    HandlerLog().clear();
    TestDoc::s_opens = 0;
    AfxSetModalTestMode(true);
    app.SetRegistryKey("Morvel");
    docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                         RUNTIME_CLASS(TestView));
    app.AddDocTemplate(docTemplate);
    ASSERT_NE(NewFrame(), nullptr);
}

void FrameTest::TearDown()
{
    // The pointer is null when the test itself closed the frame.
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    // Widgets waiting for deferred deletion go now, while the application object still exists.
    FlushDeferredDeletes();
    AfxClearModalActions();
    AfxSetModalTestMode(false);
    EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
}

TestFrame* FrameTest::NewFrame()
{
    if (!docTemplate->OpenDocumentFile(nullptr))
        return nullptr;
    return Frame();
}

TestView* FrameTest::View() const
{
    return static_cast<TestView*>(Frame()->GetActiveView());
}

QMenu* FrameTest::Menu(int index) const
{
    const QList<QAction*> menus = Frame()->GetMainWindow()->menuBar()->actions();
    return index < menus.size() ? menus[index]->menu() : nullptr;
}

QAction* FrameTest::MenuItem(int menu, UINT id) const
{
    // The menu index must name an existing menu, because the result of Menu is used without a null
    // check.
    for (QAction* action : Menu(menu)->actions())
        if (AfxActionCommandId(action) == id)
            return action;
    return nullptr;
}

void FrameTest::OpenMenu(int index) const
{
    QMenu* menu = Menu(index);
    // popup returns at once, unlike exec, so the menu can be hidden again without a person closing
    // it.
    menu->popup(Frame()->GetMainWindow()->mapToGlobal(QPoint(0, 0)));
    menu->hide();
}
