// SPDX-License-Identifier: MIT
#include "CFrameWnd.h"

#include "AcceleratorFilter.h"
#include "CActionCmdUI.h"
#include "CControlBar.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CStatusBar.h"
#include "CView.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "FilePath.h"
#include "FrameWidget.h"
#include "HandlerGuard.h"
#include "KeyboardIndicators.h"
#include "MenuItemAccessible.h"
#include "MenuStyle.h"
#include "Resources.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QToolBar>

#include <vector>

namespace {
// The framework's own command and indicator ids.
constexpr UINT kIdViewToolbar = 0xE800;
constexpr UINT kIdViewStatusBar = 0xE801;
constexpr UINT kIdIndicatorCaps = 0xE701;
constexpr UINT kIdIndicatorNum = 0xE702;
constexpr UINT kIdIndicatorScroll = 0xE703;
constexpr UINT kIdIndicatorKana = 0xE706;

// SaveBarState and LoadBarState share these entry names, so changing one leaves settings that are
// already stored unread.
const char* const kBarStateEntry = "State";
const char* const kStatusBarEntry = "StatusBar";

// Picks the control bars out of the frame's child windows by type, passing over the view. The list
// is built anew for each call, so it holds no bar that went away earlier.
std::vector<CControlBar*> ControlBars(const CWnd& frame)
{
    std::vector<CControlBar*> bars;
    for (CWnd* wnd : frame.ChildWindows(ChildWindowDepth::Nearest))
        if (auto* bar = dynamic_cast<CControlBar*>(wnd))
            bars.push_back(bar);
    return bars;
}

// Translates each alignment bit on its own, so left and right together give both areas. With no
// bit set the result equals Qt::NoToolBarArea, which DockControlBar takes to mean that the bar
// stays fixed.
Qt::ToolBarAreas ToolBarAreas(DWORD align)
{
    Qt::ToolBarAreas areas;
    if (align & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (align & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (align & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    if (align & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    return areas;
}

// The side a bar is aligned to; the top when its style names none.
Qt::ToolBarArea ToolBarArea(DWORD style)
{
    // The order of the tests decides when a style names several sides: top and left together give
    // top.
    if (style & CBRS_ALIGN_TOP)
        return Qt::TopToolBarArea;
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

// A window's icon from the resources, with the sizes of it up to 128 pixels that exist beside it
// ("name-16.png", ...). Every size a window carries goes to the X server in full before the window
// is first drawn, and a 256-pixel image alone would be a quarter of a megabyte; title bars, task
// bars and switchers draw the smaller ones, and desktops that show larger icons take them from
// the installed icon theme under the program's desktop file name.
QIcon LoadIcon(UINT nID)
{
    const char* path = AfxFindIcon(nID);
    if (!path)
        return QIcon();
    QIcon icon(QString::fromUtf8(path));
    QString base = QString::fromUtf8(path);
    // Drops the four characters of ".png" so that the size can go before the extension: "app.png"
    // becomes "app", then "app-16.png". The resource path has to end in an extension of that
    // length.
    base.chop(4);
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const QString sized = QStringLiteral("%1-%2.png").arg(base).arg(size);
        if (QFile::exists(sized))
            icon.addFile(sized, QSize(size, size));
    }
    return icon;
}

// What a frame rectangle field left to the window system becomes: three quarters of the screen in
// each direction for the size. The window system places only whole windows: with both coordinates
// missing it chooses the place itself; with one given, the other is the screen's edge.
QRect DefaultFrameRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QRect(area.topLeft(), QSize(area.width() * 3 / 4, area.height() * 3 / 4));
}
} // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    {WM_COMMAND, CN_COMMAND, kIdViewToolbar, [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {
         return static_cast<CFrameWnd*>(t)->OnBarCheck(kIdViewToolbar);
     }},
    {WM_COMMAND, CN_COMMAND, kIdViewStatusBar, [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {
         return static_cast<CFrameWnd*>(t)->OnBarCheck(kIdViewStatusBar);
     }},
    ON_UPDATE_COMMAND_UI(kIdViewToolbar, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(kIdViewStatusBar, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(kIdIndicatorKana, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(kIdIndicatorCaps, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(kIdIndicatorNum, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(kIdIndicatorScroll, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

// Defined here, where AcceleratorFilter is a complete type: the unique_ptr member cannot delete
// the class from the header's forward declaration.
CFrameWnd::~CFrameWnd() = default;

FrameWidget* CFrameWnd::MainWidget() const
{
    // The cast holds because LoadFrame attaches a FrameWidget and nothing else. Without a widget
    // the result is null, which OnDestroy checks for.
    return static_cast<FrameWidget*>(Widget());
}

QMainWindow* CFrameWnd::GetMainWindow() const
{
    return MainWidget();
}

// The order matters: the widget, menu and accelerators exist before WM_CREATE is sent, so its
// handlers can use them, and the idle updates are connected only once creation has succeeded.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd*, CCreateContext* pContext)
{
    if (const CString* title = AfxFindString(nIDResource)) {
        // Only the part before the first line feed is the frame's title: "Editor\nText" gives
        // "Editor", and a string without a line feed is taken whole.
        const int end = title->Find('\n');
        m_strTitle = end < 0 ? *title : title->Left(end);
    }

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    if (!PreCreateWindow(cs)) {
        // No window exists yet whose end would lead here, so the call is made directly. It lets
        // the object delete itself, as callers expect after FALSE.
        PostNcDestroy();
        return FALSE;
    }

    auto* widget = new FrameWidget(this);
    widget->setObjectName(QStringLiteral("MainFrame"));
    widget->setWindowIcon(LoadIcon(nIDResource));
    Attach(widget);
    // The context object of the menu and idle connections. It must exist before LoadMenu, and
    // resetting it cuts them all at once.
    m_connections = std::make_unique<QObject>();

    const QRect fallback = DefaultFrameRect();
    // Width and height fall back separately: with cx 800, cy left to the system and 1080 pixels of
    // available height, the outer size is 800 by 810.
    widget->SetOuterSize(QSize(cs.cx != CW_USEDEFAULT ? cs.cx : fallback.width(),
                               cs.cy != CW_USEDEFAULT ? cs.cy : fallback.height()));
    if (cs.x != CW_USEDEFAULT || cs.y != CW_USEDEFAULT)
        widget->move(AfxWindowPosition(cs.x != CW_USEDEFAULT ? cs.x : fallback.x()),
                     AfxWindowPosition(cs.y != CW_USEDEFAULT ? cs.y : fallback.y()));

    LoadMenu();
    m_accelerators = std::make_unique<AcceleratorFilter>(this, AfxGetResources().accelerators);
    SetWindowText(m_strTitle);

    // OnCreate receives only the CREATESTRUCT, so the context reaches it through this member. It
    // is cleared straight after the message because it points to an object of the caller's.
    m_pCreateContext = pContext;
    const LRESULT created = SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    m_pCreateContext = nullptr;
    if (created == -1) {
        DestroyWindow();
        return FALSE;
    }

    // The dispatcher signals aboutToBlock when it has run out of events and is about to wait, so
    // commands are updated once after a batch of events and not after each one.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_connections.get(), [this] {
            // While a modal dialog runs, the frame's items stay as they were.
            if (!QApplication::activeModalWidget())
                AfxCallHandler([this] { OnIdleUpdateCmdUI(); });
        });
    return TRUE;
}

void CFrameWnd::LoadMenu()
{
    QMenuBar* menuBar = MainWidget()->menuBar();
    MenuItemAccessible::Install();
    for (const PopupMenuResource& popup : AfxGetResources().menu) {
        QMenu* menu = menuBar->addMenu(QString::fromUtf8(popup.text));
        for (const MenuItemResource& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            // The key name after the tab is only shown: the accelerator table handles the keys.
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            // The id stays with the action so that UpdateMenu can find the command again.
            // Separators get none and are passed over there.
            AfxSetActionCommandId(action, item.id);
            CString prompt;
            GetMessageString(item.id, prompt);
            action->setStatusTip(cp932::ToUnicode(prompt));
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, m_connections.get(), [this, id] { DispatchCommand(id); });
        }
        // Refreshes the items once more as the menu opens, so that it does not show a state that
        // has changed since the last idle pass.
        QObject::connect(menu, &QMenu::aboutToShow, m_connections.get(), [this, menu] {
            AfxCallHandler([this, menu] { UpdateMenu(menu); });
        });
        QObject::connect(menu, &QMenu::aboutToHide, m_connections.get(), [this] { SetMessageText(AFX_IDS_IDLEMESSAGE); });
    }
    // Made after the menus, so that it is deleted after them with the menu bar.
    auto* style = new MenuStyle;
    // A widget does not take ownership of the style it is given, so the menu bar owns the one that
    // all its menus share.
    style->setParent(menuBar);
    for (QMenu* menu : menuBar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setStyle(style);
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (const UINT id = AfxActionCommandId(action)) {
            CActionCmdUI state(action, id);
            state.DoUpdate(this);
        }
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (!m_hWnd)
        return;
    for (QMenu* menu : MainWidget()->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        UpdateMenu(menu);
    // A named object lives to the end of the function and so spans the bars' updates, during which
    // OnUpdateKeyIndicator may ask for several lock states. An unnamed temporary would end on this
    // line.
    const KeyboardIndicators::Hold oneReading;
    for (CControlBar* bar : ControlBars(*this))
        bar->OnUpdateCmdUI(this, TRUE);
    OnUpdateFrameTitle(TRUE);
}

BOOL CFrameWnd::IsCommandEnabled(UINT nID)
{
    // A plain CCmdUI has no menu item or button behind it: the update handler's answer is simply
    // left in m_bEnabled.
    CCmdUI state(nID);
    state.DoUpdate(this);
    return state.m_bEnabled;
}

void CFrameWnd::DispatchCommand(UINT nID)
{
    // The id travels in the low word with a zero high word, so only its lower 16 bits count:
    // 0xE800 fits.
    AfxCallHandler([this, nID] { SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0)); });
}

void CFrameWnd::OnAccelerator(UINT nID)
{
    // Unlike a greyed menu item, a key can still be pressed while its command is disabled, so the
    // state is asked for at that moment. It starts as false and the guarded call must succeed too,
    // so a failing update handler runs no command.
    bool enabled = false;
    if (AfxCallHandler([this, nID, &enabled] { enabled = IsCommandEnabled(nID); }) && enabled)
        DispatchCommand(nID);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first target that handles the id ends the search, so a view can take over a command that
    // the frame or the application also handles. Update requests for the menus and bars depend on
    // this same order.
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Turns the result into the WM_CREATE convention: 0 goes on, and -1 makes LoadFrame destroy
    // the window and return FALSE.
    return OnCreateClient(lpCreateStruct, m_pCreateContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is valid and counts as created, with an empty client area.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CCmdTarget* object = pContext->m_pNewViewClass->CreateObject();
    // The cast gives null both when no object was made and when the class is not a view. Deleting
    // a null pointer does nothing, so one branch serves both cases.
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    // The size can start at zero because the main window lays out its central widget itself.
    cs.x = cs.y = cs.cx = cs.cy = 0;
    if (!view->Create(Widget(), cs)) {
        // A view whose window exists deletes itself with it.
        if (view->GetSafeHwnd())
            view->DestroyWindow();
        else
            delete view;
        return nullptr;
    }
    // InitialUpdateFrame finds the view by this id when no view is active yet. Creating a view
    // does not make it the active one.
    view->SetDlgCtrlID(int(nID));
    MainWidget()->setCentralWidget(view->Widget());
    if (pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(view);
    return view;
}

CView* CFrameWnd::GetActiveView() const
{
    // The stored pointer may outlive its view, so it is only compared here, never followed. The
    // handle must still lead to that same object, otherwise the frame counts as having no active
    // view.
    if (!m_pViewActive || CWnd::FromHandle(m_hWndActiveView) != m_pViewActive)
        return nullptr;
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    m_pViewActive = pViewNew;
    m_hWndActiveView = pViewNew ? pViewNew->GetSafeHwnd() : nullptr;
    if (pViewNew && bNotify)
        pViewNew->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    CView* view = GetActiveView();
    if (!view) {
        view = dynamic_cast<CView*>(GetDlgItem(int(AFX_IDW_PANE_FIRST)));
        if (view)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        // The view is updated before the frame appears, so its first display already has the
        // document's contents. Focus is set last, once the window is shown. Without bMakeVisible
        // both are skipped and only the title is refreshed.
        if (view)
            view->OnInitialUpdate();
        ActivateFrame();
        if (view)
            view->SetFocus();
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    QWidget* widget = Widget();
    if (!widget)
        return;
    // Only SW_HIDE is told apart; with any other value the frame is shown and brought forward.
    if (nCmdShow == SW_HIDE) {
        widget->hide();
        return;
    }
    if (widget->isMinimized())
        widget->showNormal();
    else
        widget->show();
    widget->raise();
    widget->activateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    if (CDocument* doc = bAddToTitle ? GetActiveDocument() : nullptr)
        title = doc->GetTitle() + " - " + m_strTitle;
    // This runs at every idle pass, so the caption is set only when the text really differs.
    if (GetWindowText() != title)
        SetWindowText(title);
    // The view has no label of its own: screen readers name it by its document, as the caption does.
    if (CView* view = GetActiveView(); view && view->Widget()) {
        CDocument* doc = view->GetDocument();
        view->Widget()->setAccessibleName(doc ? cp932::ToUnicode(doc->GetTitle()) : QString());
    }
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    const BOOL endingSession = app && app->IsEndingSession();
    CDocument* doc = GetActiveDocument();
    // A refusal, such as Cancel in the save question, leaves the frame and its documents open.
    // While the session ends the question is skipped.
    if (doc && !endingSession && !doc->CanCloseFrame(this))
        return;
    if (app && app->m_pMainWnd == this) {
        app->CloseAllDocuments(endingSession);
        // Closing the documents may have taken the frame with them.
        if (app->m_pMainWnd != this)
            return;
    }
    DestroyWindow();
}

BOOL CFrameWnd::OnQueryEndSession()
{
    return TRUE;
}

void CFrameWnd::OnDestroy()
{
    // The window's own events, the accelerators and the idle updates no longer reach the frame.
    m_accelerators.reset();
    m_connections.reset();
    if (FrameWidget* widget = MainWidget())
        widget->ReleaseFrame();
    // The base class comes last, after the links that could call back into the frame during its
    // teardown have been cut.
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    m_pViewActive = nullptr;
    CWinApp* app = AfxGetApp();
    // Only the main window's end stops the program; another frame goes without touching the
    // message loop.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    // The message that destroyed the frame may still be on its way out through this object: the
    // object goes once control is back in the event loop.
    auto* reaper = new QObject;
    // deleteLater leaves the helper to the event loop, and its destroyed signal then deletes the
    // frame. The connection has no context object, because m_connections may already be gone by
    // now.
    QObject::connect(reaper, &QObject::destroyed, [this] { delete this; });
    reaper->deleteLater();
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // DockControlBar reads this value when it docks a bar, so docking has to be enabled first. A
    // later call does not change bars already docked, and with the initial 0 no bar can be moved.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, const RECT*)
{
    auto* toolBar = qobject_cast<QToolBar*>(pBar->Widget());
    if (!toolBar)
        return;
    // A side must be allowed by both the bar and the frame: a bar that accepts any side, in a
    // frame that allows top and bottom, can move only between those two.
    const Qt::ToolBarAreas allowed = ToolBarAreas(pBar->GetDockStyle() & m_dwDockStyle);
    toolBar->setAllowedAreas(allowed);
    toolBar->setMovable(allowed != Qt::NoToolBarArea);
    toolBar->setFloatable(allowed != Qt::NoToolBarArea);
    MainWidget()->addToolBar(ToolBarArea(pBar->GetBarStyle()), toolBar);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : ControlBars(*this))
        if (UINT(bar->GetDlgCtrlID()) == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (QWidget* widget = pBar->Widget())
        widget->setVisible(bShow != FALSE);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    // isHidden tells whether the bar itself was hidden. A bar in a frame not yet shown does not
    // count as hidden, as it would if isVisible were asked, so the switch and the check mark stay
    // right.
    ShowControlBar(bar, bar->Widget()->isHidden(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(!bar->Widget()->isHidden());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // Caps is the starting value, so its indicator needs no case of its own and takes the default
    // branch.
    KeyboardLock lock = KeyboardLock::Caps;
    switch (pCmdUI->m_nID) {
    case kIdIndicatorKana:
        lock = KeyboardLock::Kana;
        break;
    case kIdIndicatorNum:
        lock = KeyboardLock::Num;
        break;
    case kIdIndicatorScroll:
        lock = KeyboardLock::Scroll;
        break;
    default:
        break;
    }
    pCmdUI->Enable(KeyboardIndicators::IsOn(lock));
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_hWnd)
        return;
    const CString section = CString(lpszProfileName) + "-Bars";
    // Qt's saved state covers tool bars but not the status bar, which is why that one has its own
    // entry below. Qt matches tool bars by object name, so each needs a name that stays the same
    // between runs.
    const QByteArray state = MainWidget()->saveState();
    app->WriteProfileBinary(section, kBarStateEntry, reinterpret_cast<const BYTE*>(state.constData()), UINT(state.size()));
    if (const CControlBar* statusBar = GetControlBar(kIdViewStatusBar))
        app->WriteProfileInt(section, kStatusBarEntry, statusBar->Widget()->isHidden() ? 0 : 1);
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_hWnd)
        return;
    const CString section = CString(lpszProfileName) + "-Bars";
    BYTE* data = nullptr;
    UINT bytes = 0;
    if (app->GetProfileBinary(section, kBarStateEntry, &data, &bytes)) {
        MainWidget()->restoreState(QByteArray(reinterpret_cast<const char*>(data), qsizetype(bytes)));
        // The buffer belongs to the caller once the read succeeds. QByteArray has made its own
        // copy, so it can be freed here.
        delete[] data;
    }
    if (CControlBar* statusBar = GetControlBar(kIdViewStatusBar)) {
        // The default of -1 marks a value that was never stored and leaves the bar as it is; 0
        // hides it and 1 shows it.
        const int visible = int(app->GetProfileInt(section, kStatusBarEntry, -1));
        if (visible >= 0)
            ShowControlBar(statusBar, visible != 0, FALSE);
    }
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // Emptied first, so an id without a string yields an empty prompt and not the caller's old
    // text.
    rMessage.Empty();
    if (const CString* text = AfxFindString(nID)) {
        const int end = text->Find('\n');
        rMessage = end < 0 ? *text : text->Left(end);
    }
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // With no status bar the cast gives null and the text is dropped.
    if (auto* statusBar = dynamic_cast<CStatusBar*>(GetControlBar(kIdViewStatusBar)))
        statusBar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    // An id without a string clears the pane, since the text then stays empty.
    CString text;
    if (const CString* found = AfxFindString(nID))
        text = *found;
    SetMessageText(text);
}

void CFrameWnd::OnStatusTip(const QString& tip)
{
    // An empty tip means that nothing is pointed at any more, so the idle message returns in place
    // of the last prompt.
    if (tip.isEmpty()) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);
        return;
    }
    CString text;
    cp932::FromUnicode(tip, text);
    SetMessageText(text);
}

void CFrameWnd::OnDropFiles(const QStringList& files)
{
    ActivateFrame();
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const QString& file : files) {
        CString name;
        // A refused name is skipped on its own, and the remaining files are still opened in the
        // order they were dropped.
        if (!AfxAcceptFileName(file, name))
            continue;
        app->OpenDocumentFile(name);
    }
}

void AfxPostQuitMessage(int nExitCode)
{
    // Without a running loop there is nothing to end; asking Qt anyway would make every later
    // loop, a modal dialog's too, end at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(nExitCode);
}
