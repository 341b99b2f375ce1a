// SPDX-License-Identifier: MIT
#include "CWnd.h"

#include "CFont.h"
#include "CFrameWnd.h"
#include "ControlHost.h"
#include "Cp932.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "WindowProcedure.h"

#include <QApplication>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

// Maps each live window to its object. The last window looked up is remembered: messages come in
// runs to one window, such as a file's records posted to the list.
class CWndRegistry {
public:
    static void Insert(HWND hWnd, CWnd* wnd)
    {
        Forget();
        Map().insert(hWnd, wnd);
    }
    static void Remove(HWND hWnd)
    {
        Forget();
        Map().remove(hWnd);
    }
    static CWnd* Find(HWND hWnd)
    {
        if (hWnd != s_lastHandle) {
            s_lastWnd = Map().value(hWnd, nullptr);
            s_lastHandle = hWnd;
        }
        return s_lastWnd;
    }

private:
    static QHash<HWND, CWnd*>& Map()
    {
        static QHash<HWND, CWnd*> map;
        return map;
    }
    static void Forget()
    {
        s_lastHandle = nullptr;
        s_lastWnd = nullptr;
    }
    static inline HWND s_lastHandle = nullptr;
    static inline CWnd* s_lastWnd = nullptr;
};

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
    ControlHost::Instance().SetCalls({.send = [](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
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
        CWnd* wnd = CWnd::FromHandle(w);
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
    if (m_hWnd) {
        QWidget* widget = m_hWnd;
        ForgetWindow();
        delete widget;
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    return CWndRegistry::Find(hWnd);
}

void CWnd::Attach(QWidget* widget)
{
    m_hWnd = widget;
    m_pProcedure = dynamic_cast<WindowProcedure*>(widget);
    CWndRegistry::Insert(widget, this);
    QObject::connect(widget, &QObject::destroyed, widget, [this, widget] {
        if (m_hWnd == widget)
            ForgetWindow();
    });
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h) {
        QObject::disconnect(h, &QObject::destroyed, h, nullptr);
        ForgetWindow();
    }
    return h;
}

void CWnd::ForgetWindow()
{
    CWndRegistry::Remove(m_hWnd);
    CMessageQueue::Instance().TakeWindow(m_hWnd);
    m_hWnd = nullptr;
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
    const QPointer<QWidget> widget = m_hWnd;
    std::vector<CWnd*> windows{this};
    const std::vector<CWnd*> children = ChildWindows(ChildWindowDepth::All);
    windows.insert(windows.end(), children.begin(), children.end());
    std::vector<HWND> handles;
    for (const CWnd* wnd : windows)
        handles.push_back(wnd->m_hWnd);
    // A handler may end other windows of the tree (a view deletes the dialogs it holds), so each is
    // looked up by its handle again rather than reached through an object that may be gone.
    const auto alive = [&](std::size_t i) { return CWnd::FromHandle(handles[i]) == windows[i]; };
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (alive(i))
            windows[i]->SendMessage(WM_DESTROY);
    std::vector<CWnd*> ended;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (alive(i))
            ended.push_back(windows[i]);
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
        if (m_hWnd)
            m_hWnd->setWindowTitle(cp932::ToUnicode(std::string_view(reinterpret_cast<const char*>(lParam))));
        return TRUE;
    case WM_GETTEXTLENGTH:
    case WM_GETTEXT: {
        CString title;
        if (m_hWnd)
            cp932::FromUnicode(m_hWnd->windowTitle(), title);
        return message == WM_GETTEXT ? CopyTextToBuffer(title, wParam, lParam) : title.GetLength();
    }
    case WM_SETFONT:
        if (m_hWnd) {
            const auto font = reinterpret_cast<HFONT>(wParam);
            m_hWnd->setFont(font ? font->font : QFont());
            m_hWnd->setProperty(kFontProperty, QVariant::fromValue(reinterpret_cast<quintptr>(font)));
        }
        return 0;
    case WM_GETFONT:
        return m_hWnd ? LRESULT(m_hWnd->property(kFontProperty).value<quintptr>()) : 0;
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
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = !m_hWnd->isEnabled();
    m_hWnd->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasVisible = m_hWnd->isVisible();
    m_hWnd->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->isVisible();
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = nullptr;
    if (QWidget* focused = QApplication::focusWidget())
        previous = FromHandle(focused);
    if (m_hWnd) {
        // The keyboard focus brings its window to the front, as when a person clicks into it.
        if (QWidget* window = m_hWnd->window(); !window->isActiveWindow())
            window->activateWindow();
        m_hWnd->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd)
        return nullptr;
    for (QWidget* p = m_hWnd->parentWidget(); p; p = p->parentWidget())
        if (CWnd* wnd = FromHandle(p))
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
    if (m_hWnd)
        m_hWnd->setAcceptDrops(bAccept != FALSE);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int GetDlgCtrlID(HWND hWnd)
{
    return hWnd ? hWnd->property(kControlIdProperty).toInt() : 0;
}

void CWnd::SetDlgCtrlID(int nID)
{
    if (m_hWnd)
        m_hWnd->setProperty(kControlIdProperty, nID);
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
    if (m_hWnd)
        CollectChildWindows(m_hWnd, depth, windows);
    return windows;
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!m_hWnd || !rect)
        return;
    // A window's rectangle is its outer frame, measured the same way MoveWindow places it.
    const QRect frame = m_hWnd->isWindow() ? m_hWnd->geometry().marginsAdded(FrameMargins(m_hWnd))
                                           : QRect(m_hWnd->mapToGlobal(QPoint(0, 0)), m_hWnd->size());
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
    if (!m_hWnd)
        return;
    if (m_hWnd->isWindow()) {
        // Place the frame, not the client area, where the rectangle says.
        const QMargins frame = FrameMargins(m_hWnd);
        const int left = AfxWindowPosition(x);
        const int top = AfxWindowPosition(y);
        // A window that has no frame yet is placed by its client area; the frame then goes around it.
        if (OwnFrameMargins(m_hWnd).isNull())
            m_hWnd->move(left + frame.left(), top + frame.top());
        else
            m_hWnd->move(left, top);
        const int frameWidth = frame.left() + frame.right();
        const int frameHeight = frame.top() + frame.bottom();
        const QSize inner(width > frameWidth ? width - frameWidth : 0, height > frameHeight ? height - frameHeight : 0);
        // The program may resize a window that the person cannot.
        if (m_hWnd->minimumSize() == m_hWnd->maximumSize())
            m_hWnd->setFixedSize(inner);
        else
            m_hWnd->resize(inner);
    } else {
        m_hWnd->setGeometry(x, y, width, height);
    }
}

void CWnd::SetFont(CFont* font, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), bRedraw);
}

