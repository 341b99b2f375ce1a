// SPDX-License-Identifier: MIT
#include "CWnd.h"

#include "CFont.h"
#include "CFrameWnd.h"
#include "ControlHost.h"
#include "Cp932.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "WindowHandles.h"
#include "WindowProcedure.h"

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
const char* const kControlIdProperty = "kolvarControlId";
const char* const kFontProperty = "kolvarFont";

// What the frame adds to a window's client area. A window not shown yet learns its frame once it
// has a native window; where the window system tells only once the window is on screen, the frame
// of the window that owns it stands in.
// What the window system's frame adds around the window's client area, as it knows it now (nothing,
// before the window manager has framed a new window on some window systems).
QMargins OwnFrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The frame a window is measured with. A window with an owner is measured with its owner's frame:
// before it is framed (when its stored place is applied) it may have none of its own, and measuring
// it the same way when it is shown keeps what is stored and what is restored equal.
QMargins FrameMargins(QWidget* window)
{
    window->winId();
    if (QWidget* owner = window->parentWidget(); owner && owner->window()->isVisible())
        return OwnFrameMargins(owner->window());
    return OwnFrameMargins(window);
}

HWND ParentWindowOf(HWND hWnd)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    CWnd* parent = wnd ? wnd->GetParent() : nullptr;
    return parent ? parent->GetSafeHwnd() : nullptr;
}

void ShowHandlerFailure(const QString& reason)
{
    AfxMessageBox(reason, MB_OK | MB_ICONHAND);
}

// The controls, below the windows, reach them only through these.
[[maybe_unused]] const bool kControlHostConnected = [] {
    ControlHost::Instance().SetCalls({.handle = WindowHandles::HandleOf,
                                      .send = [](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
                                          return ::SendMessage(hWnd, message, wParam, lParam);
                                      },
                                      .parent = ParentWindowOf,
                                      .controlId = [](HWND hWnd) { return ::GetDlgCtrlID(hWnd); },
                                      .report = ShowHandlerFailure});
    return true;
}();

// How many messages are being dispatched, one inside another.
int g_dispatchDepth = 0;

struct DispatchScope {
    DispatchScope() { ++g_dispatchDepth; }
    ~DispatchScope() { --g_dispatchDepth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

void CollectChildWindows(const QWidget* widget, ChildWindowDepth depth, std::vector<CWnd*>& out)
{
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        CWnd* wnd = CWnd::FromWidget(w);
        if (wnd)
            out.push_back(wnd);
        if (!wnd || depth == ChildWindowDepth::All)
            CollectChildWindows(w, depth, out);
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    if (m_pWidget) {
        QWidget* widget = m_pWidget;
        ForgetWindow();
        delete widget;
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return WindowHandles::Window(hWnd);
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    return FromHandle(WindowHandles::HandleOf(widget));
}

void CWnd::Attach(QWidget* widget)
{
    m_hWnd = WindowHandles::Add(this, widget);
    m_pWidget = widget;
    m_pProcedure = dynamic_cast<WindowProcedure*>(widget);
    QObject::connect(widget, &QObject::destroyed, widget, [this, widget] {
        if (m_pWidget == widget)
            ForgetWindow();
    });
}

QWidget* CWnd::Detach()
{
    QWidget* widget = m_pWidget;
    if (widget) {
        QObject::disconnect(widget, &QObject::destroyed, widget, nullptr);
        ForgetWindow();
    }
    return widget;
}

void CWnd::ForgetWindow()
{
    WindowHandles::Remove(m_hWnd);
    CMessageQueue::Instance().TakeWindow(m_hWnd);
    m_hWnd = nullptr;
    m_pWidget = nullptr;
    m_pProcedure = nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return FALSE;
    CMessageQueue::Instance().Post(m_hWnd, message, wParam, lParam);
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? wnd->SendMessage(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? wnd->PostMessage(message, wParam, lParam) : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    const QPointer<QWidget> widget = m_pWidget;
    std::vector<HWND> handles{m_hWnd};
    for (const CWnd* child : ChildWindows(ChildWindowDepth::All))
        handles.push_back(child->m_hWnd);
    // A handler may end other windows of the tree (a view deletes the dialogs it holds), so each is
    // looked up by its handle again rather than reached through an object that may be gone.
    for (const HWND hWnd : handles)
        if (CWnd* wnd = FromHandle(hWnd))
            wnd->SendMessage(WM_DESTROY);
    std::vector<CWnd*> ended;
    for (const HWND hWnd : handles)
        if (CWnd* wnd = FromHandle(hWnd))
            ended.push_back(wnd);
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        (*it)->Detach();
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        (*it)->PostNcDestroy();
    if (widget) {
        widget->hide();
        // The widget may be the one whose event is being handled (a click, a key, the close box).
        if (g_dispatchDepth > 0)
            widget->deleteLater();
        else
            delete widget;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const DispatchScope dispatching;
    const UINT savedMessage = m_currentMessage;
    const WPARAM savedW = m_currentWParam;
    const LPARAM savedL = m_currentLParam;
    m_currentMessage = message;
    m_currentWParam = wParam;
    m_currentLParam = lParam;
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    m_currentMessage = savedMessage;
    m_currentWParam = savedW;
    m_currentLParam = savedL;
    return result;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMessage, m_currentWParam, m_currentLParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        *pResult = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_REFLECT_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, header->code, 0);
        if (!entry)
            return FALSE;
        *pResult = 0;
        entry->pfn(this, wParam, lParam, pResult);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, wParam, lParam, nullptr);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control answers its own messages; every other window keeps its text in the title.
    if (m_pProcedure) {
        LRESULT result = 0;
        if (m_pProcedure->DefaultProc(message, wParam, lParam, &result))
            return result;
    }
    switch (message) {
    case WM_SETTEXT:
        if (m_pWidget)
            m_pWidget->setWindowTitle(cp932::ToUnicode(std::string_view(reinterpret_cast<const char*>(lParam))));
        return TRUE;
    case WM_GETTEXTLENGTH:
    case WM_GETTEXT: {
        CString title;
        if (m_pWidget)
            cp932::FromUnicode(m_pWidget->windowTitle(), title);
        return message == WM_GETTEXT ? CopyTextToBuffer(title, wParam, lParam) : title.GetLength();
    }
    case WM_SETFONT:
        if (m_pWidget) {
            const auto font = reinterpret_cast<HFONT>(wParam);
            m_pWidget->setFont(font ? font->font : QFont());
            m_pWidget->setProperty(kFontProperty, QVariant::fromValue(reinterpret_cast<quintptr>(font)));
        }
        return 0;
    case WM_GETFONT:
        return m_pWidget ? LRESULT(m_pWidget->property(kFontProperty).value<quintptr>()) : 0;
    default:
        return 0;
    }
}

void CWnd::SetWindowText(const char* text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

CString CWnd::GetWindowText() const
{
    auto* self = const_cast<CWnd*>(this);
    const auto length = std::size_t(self->SendMessage(WM_GETTEXTLENGTH));
    std::string buffer(length + 1, '\0');
    const LRESULT copied = self->SendMessage(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.data(), int(copied));
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_pWidget)
        return FALSE;
    const BOOL wasDisabled = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return FALSE;
    const BOOL wasVisible = m_pWidget->isVisible();
    m_pWidget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = nullptr;
    if (QWidget* focused = QApplication::focusWidget())
        previous = FromWidget(focused);
    if (m_pWidget) {
        // The keyboard focus brings its window to the front, as when a person clicks into it.
        if (QWidget* window = m_pWidget->window(); !window->isActiveWindow())
            window->activateWindow();
        m_pWidget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetParent() const
{
    if (!m_pWidget)
        return nullptr;
    for (QWidget* p = m_pWidget->parentWidget(); p; p = p->parentWidget())
        if (CWnd* wnd = FromWidget(p))
            return wnd;
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (m_pWidget)
        m_pWidget->setAcceptDrops(bAccept != FALSE);
}

int CWnd::GetDlgCtrlID() const
{
    return m_pWidget ? m_pWidget->property(kControlIdProperty).toInt() : 0;
}

int GetDlgCtrlID(HWND hWnd)
{
    const CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? wnd->GetDlgCtrlID() : 0;
}

void CWnd::SetDlgCtrlID(int nID)
{
    if (m_pWidget)
        m_pWidget->setProperty(kControlIdProperty, nID);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* child : ChildWindows(ChildWindowDepth::All))
        if (child->GetDlgCtrlID() == nID)
            return child;
    return nullptr;
}

std::vector<CWnd*> CWnd::ChildWindows(ChildWindowDepth depth) const
{
    std::vector<CWnd*> windows;
    if (m_pWidget)
        CollectChildWindows(m_pWidget, depth, windows);
    return windows;
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!m_pWidget || !rect)
        return;
    // A window's rectangle is its outer frame, measured the same way MoveWindow places it.
    const QRect frame = m_pWidget->isWindow() ? m_pWidget->geometry().marginsAdded(FrameMargins(m_pWidget))
                                           : QRect(m_pWidget->mapToGlobal(QPoint(0, 0)), m_pWidget->size());
    rect->left = frame.left();
    rect->top = frame.top();
    rect->right = frame.left() + frame.width();
    rect->bottom = frame.top() + frame.height();
}

int AfxWindowPosition(int position)
{
    return std::clamp(position, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    if (!m_pWidget)
        return;
    if (m_pWidget->isWindow()) {
        // Place the frame, not the client area, where the rectangle says.
        const QMargins frame = FrameMargins(m_pWidget);
        const int left = AfxWindowPosition(x);
        const int top = AfxWindowPosition(y);
        // A window that has no frame yet is placed by its client area; the frame then goes around it.
        if (OwnFrameMargins(m_pWidget).isNull())
            m_pWidget->move(left + frame.left(), top + frame.top());
        else
            m_pWidget->move(left, top);
        const int frameWidth = frame.left() + frame.right();
        const int frameHeight = frame.top() + frame.bottom();
        const QSize inner(width > frameWidth ? width - frameWidth : 0, height > frameHeight ? height - frameHeight : 0);
        // The program may resize a window that the person cannot.
        if (m_pWidget->minimumSize() == m_pWidget->maximumSize())
            m_pWidget->setFixedSize(inner);
        else
            m_pWidget->resize(inner);
    } else {
        m_pWidget->setGeometry(x, y, width, height);
    }
}

void CWnd::SetFont(CFont* font, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), bRedraw);
}

