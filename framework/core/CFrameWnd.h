// SPDX-License-Identifier: MIT
#pragma once
// A frame window: the program's main window with its menu bar, accelerators, control bars and the
// view inside it. Commands are routed from here: the active view (and its document), the frame
// itself, then the application.
#include "CWnd.h"
#include "RuntimeClass.h"

#include <QStringList>

#include <memory>

class AcceleratorFilter;
class CControlBar;
class CDocTemplate;
class CDocument;
class CView;
class FrameWidget;
class QMainWindow;
class QObject;
class QMenu;

// What the document template hands to a new frame: the view to create and the document it shows.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

// The child id of the view inside its frame.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Frame styles: an overlapped top-level window whose title carries the document's title.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window from the resources with id nIDResource (title, menu, accelerators, icon),
    // hidden; WM_CREATE builds its contents. On FALSE the frame object has deleted itself.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    QMainWindow* GetMainWindow() const;

    // The view and the document.
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // After a document is attached: the views' initial update, then the frame shown and its title.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (restoring it when minimized) and brings it to the front.
    virtual void ActivateFrame(int nCmdShow = -1);
    // "<document title> - <frame title>", or the frame title alone without a document.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // Control bars.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const RECT* lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The bars' layout (visibility, side, floating position) under "<profile name>-Bars".
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);

    // The message pane of the status bar.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The prompt of a command: its string up to the line feed.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Runs a command from a menu item, a toolbar button or an accelerator; an exception that leaves
    // its handler is reported and the program goes on.
    void DispatchCommand(UINT nID);
    // Whether the command is enabled now, as its update handler (or its having a handler) says.
    BOOL IsCommandEnabled(UINT nID);
    // Updates every menu item and bar item from its command; runs whenever the event loop goes idle.
    void OnIdleUpdateCmdUI();

    // From the frame's window.
    void OnStatusTip(const QString& tip);
    void OnDropFiles(const QStringList& files);
    void OnAccelerator(UINT nID);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Asks whether the frame may close: the document's save-changes question, except while the
    // desktop session ends, when the person has been asked already.
    void OnClose();
    // The desktop session is about to end: a frame that stores its state on close stores it here too.
    // TRUE: the frame does not hold the session up.
    BOOL OnQueryEndSession();
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The View menu's show and hide commands for the bar whose id is the command's.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // The status bar's lock indicators.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    // Lets go of the window before its widget goes.
    void OnDestroy();
    // Ends the program when the main window goes; the object deletes itself.
    void PostNcDestroy() override;

    CString m_strTitle;

    DECLARE_MESSAGE_MAP()

private:
    void LoadMenu();
    void UpdateMenu(QMenu* menu);
    FrameWidget* MainWidget() const;

    CCreateContext* m_pCreateContext = nullptr;
    CView* m_pViewActive = nullptr;
    // Null once the view's window has ended, however the view went.
    HWND m_hWndActiveView = nullptr;
    DWORD m_dwDockStyle = 0;
    // Connections to this object end with it, even while its window is still being deleted.
    std::unique_ptr<QObject> m_connections;
    std::unique_ptr<AcceleratorFilter> m_accelerators;
};

// Asks the message loop to end with the exit code.
void AfxPostQuitMessage(int nExitCode);
