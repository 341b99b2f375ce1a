// SPDX-License-Identifier: MIT
#pragma once
// A window: owns its Qt widget and receives messages through its message map.
#include "CCmdTarget.h"
#include "CString.h"

#include <vector>

class CFont;
class CFrameWnd;
struct FontObject;
using HFONT = FontObject*;

class QWidget;
class WindowProcedure;

// How deep a walk over a window's child windows goes.
enum class ChildWindowDepth {
    // Only the nearest windows: the walk does not go inside a window it has met.
    Nearest,
    // Every window below, at every depth.
    All,
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Null while the object has no window; a new one each time the object takes a window.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The widget of the object's window; null while it has none.
    QWidget* Widget() const { return m_pWidget; }

    // The object whose window this is; null for a handle whose window has ended.
    static CWnd* FromHandle(HWND hWnd);
    // The object whose window the widget is, or null.
    static CWnd* FromWidget(const QWidget* widget);

    // Makes the widget this object's window (the object takes ownership of the widget).
    void Attach(QWidget* widget);
    // Gives up the window without destroying it: its handle ends, and the widget is the caller's.
    QWidget* Detach();

    // Dispatches at once through the message map, falling back to the default processing.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Appends to the framework's queue; FALSE without a window.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // WM_DESTROY to this window and then to every window inside it, then each forgets its handle and
    // gets PostNcDestroy, then the widget goes (later when a message is being dispatched).
    virtual BOOL DestroyWindow();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    void SetWindowText(const char* text);
    CString GetWindowText() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    CWnd* GetParent() const;
    // The frame window this window is inside, or null.
    CFrameWnd* GetParentFrame() const;
    // Whether files dragged from elsewhere may be dropped on the window.
    void DragAcceptFiles(BOOL bAccept = TRUE);
    CWnd* GetDlgItem(int nID) const;
    // The objects of the windows below this one, each before the windows inside it, in Qt's order of
    // children; widgets without an object are walked through.
    std::vector<CWnd*> ChildWindows(ChildWindowDepth depth) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);
    void GetWindowRect(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL bRepaint = TRUE);
    void SetFont(CFont* font, BOOL bRedraw = TRUE);

protected:
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Called once the object has let go of its window; objects that own themselves delete themselves here.
    virtual void PostNcDestroy() {}
    // The default processing of WM_DESTROY, for handlers that chain to it.
    void OnDestroy() { Default(); }
    LRESULT Default();

    DECLARE_MESSAGE_MAP()

private:
    void ForgetWindow();
    QWidget* m_pWidget = nullptr;
    // The message being dispatched, for Default().
    UINT m_currentMessage = 0;
    WPARAM m_currentWParam = 0;
    LPARAM m_currentLParam = 0;
    // The window's own procedure when its widget is a control that answers its own messages; looked
    // up once, when the window is attached, since every message the map leaves alone asks for it.
    WindowProcedure* m_pProcedure = nullptr;
};

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The control id of a window, whichever object wraps it; 0 for none.
int GetDlgCtrlID(HWND hWnd);
// The position itself, or the nearest one Qt can hold: it keeps a window's rectangle in ints and its
// size within QWIDGETSIZE_MAX, so a position beyond that bound would make the far edge overflow.
int AfxWindowPosition(int position);
