// SPDX-License-Identifier: MIT
#pragma once
// A small program on the framework for the frame's tests: an application, a document, a view that
// records the keys that reach it, and a frame with the toolbar and status bar of the resources.
// Each class handles some of the test commands, so that routing shows which one ran.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "CView.h"
#include "CWinApp.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class QAction;
class QMenu;

// Test commands, each handled by the classes its name lists.
constexpr UINT ID_TEST_VIEW_DOC_FRAME_APP = 40001;
constexpr UINT ID_TEST_DOC_FRAME_APP = 40002;
constexpr UINT ID_TEST_FRAME_APP = 40003;
constexpr UINT ID_TEST_APP = 40004;
constexpr UINT ID_TEST_NOBODY = 40005;
// Handled by the application; the frame's update handler disables it.
constexpr UINT ID_TEST_DISABLED = 40006;
// The application's handler throws.
constexpr UINT ID_TEST_THROWS = 40007;

// Who handled what, in order.
std::vector<std::string>& HandlerLog();

class TestApp : public CWinApp {
public:
    std::vector<CString> opened;
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

protected:
    void OnTest();
    void OnThrow();
    void OnFileCommand();
    DECLARE_MESSAGE_MAP()
};

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
public:
    static int s_opens;
    BOOL OnOpenDocument(LPCTSTR pathName) override;

protected:
    void OnTest();
    DECLARE_MESSAGE_MAP()
};

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override { ++initialUpdates; }
    int initialUpdates = 0;
    // Keys that reached the view's window.
    std::vector<int> keys;

protected:
    QWidget* CreateWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnTest();
    DECLARE_MESSAGE_MAP()
};

class TestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(TestFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTest();
    void OnUpdateDisabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The frame of a new document, shown.
    TestFrame* NewFrame();
    TestFrame* Frame() const { return static_cast<TestFrame*>(app.m_pMainWnd); }
    TestView* View() const;
    QMenu* Menu(int index) const;
    QAction* MenuItem(int menu, UINT id) const;
    // Opens the menu the way a person does, so that its items are brought up to date.
    void OpenMenu(int index) const;

    TestEnvironment env;
    TestApp app;
    CSingleDocTemplate* docTemplate = nullptr;
};
