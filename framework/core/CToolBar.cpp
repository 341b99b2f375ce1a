// SPDX-License-Identifier: MIT
#include "CToolBar.h"

#include "CActionCmdUI.h"
#include "CFrameWnd.h"
#include "Cp932.h"
#include "Resources.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusTipEvent>
#include <QToolBar>

namespace {
// The Qt toolbar behind a CToolBar: tooltips and status-bar prompts only as the bar style allows,
// and a real caption while it floats (Qt floats toolbars as frameless windows; the window manager
// draws the caption once the frameless hint is gone).
class ToolBarWidget : public QToolBar {
public:
    ToolBarWidget(CToolBar* bar, QWidget* parent) : QToolBar(parent), m_bar(bar) {}

    // The caption is asked for before the window is mapped. Changing the flags of a shown window
    // unmaps it and maps it again, and a window manager that sees the second map before it has
    // withdrawn the window keeps it unmapped: the toolbar vanished while Qt took it as shown.
    void setVisible(bool visible) override
    {
        if (visible && isHidden() && NeedsCaption())
            setWindowFlags((windowFlags() & ~Qt::FramelessWindowHint) | Qt::Tool);
        QToolBar::setVisible(visible);
    }

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ToolTip:
            if (!(m_bar->GetBarStyle() & CBRS_TOOLTIPS))
                return true;
            break;
        case QEvent::StatusTip:
            // Also while floating, when the frame is not among the toolbar's parents' windows.
            if ((m_bar->GetBarStyle() & CBRS_FLYBY) && m_bar->GetDockingFrame())
                m_bar->GetDockingFrame()->OnStatusTip(static_cast<QStatusTipEvent*>(e)->tip());
            return true;
        default:
            break;
        }
        return QToolBar::event(e);
    }

private:
    // Floating, and not in the middle of being dragged.
    bool NeedsCaption() const
    {
        const Qt::WindowFlags flags = windowFlags();
        return isWindow() && (flags & Qt::FramelessWindowHint) && !(flags & Qt::X11BypassWindowManagerHint);
    }
    CToolBar* m_bar;
};

QIcon ButtonIcon(const QPixmap& strip, const QPixmap& strip2x, int index, int cx, int cy)
{
    QIcon icon;
    icon.addPixmap(strip.copy(index * cx, 0, cx, cy));
    if (!strip2x.isNull()) {
        QPixmap large = strip2x.copy(index * cx * 2, 0, cx * 2, cy * 2);
        large.setDevicePixelRatio(2.0);
        icon.addPixmap(large);
    }
    return icon;
}
} // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!CreateBar(pParentWnd, dwStyle))
        return FALSE;
    QMainWindow* mainWindow = m_pDockSite->GetMainWindow();
    auto* toolBar = new ToolBarWidget(this, mainWindow);
    toolBar->setObjectName(QStringLiteral("ToolBar%1").arg(nID));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    Attach(toolBar);
    SetDlgCtrlID(int(nID));
    const DWORD align = dwStyle & CBRS_ALIGN_ANY;
    mainWindow->addToolBar(align & CBRS_ALIGN_BOTTOM ? Qt::BottomToolBarArea
                           : align & CBRS_ALIGN_LEFT ? Qt::LeftToolBarArea
                           : align & CBRS_ALIGN_RIGHT ? Qt::RightToolBarArea
                                                      : Qt::TopToolBarArea,
                           toolBar);
    toolBar->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    auto* toolBar = qobject_cast<QToolBar*>(Widget());
    const ToolbarResource* resource = AfxFindToolbar(nIDResource);
    if (!toolBar || !resource)
        return FALSE;
    const QPixmap strip(QString::fromUtf8(resource->image));
    if (strip.isNull())
        return FALSE;
    const QPixmap strip2x(resource->image2x ? QString::fromUtf8(resource->image2x) : QString());

    toolBar->clear();
    m_items.clear();
    toolBar->setIconSize(QSize(resource->cx, resource->cy));
    int image = 0;
    for (const UINT id : resource->buttons) {
        if (id == 0) {
            m_items.push_back({0, toolBar->addSeparator()});
            continue;
        }
        QAction* action = toolBar->addAction(ButtonIcon(strip, strip2x, image++, resource->cx, resource->cy), QString());
        AfxSetActionCommandId(action, id);
        if (const CString* text = AfxFindString(id)) {
            const int lineFeed = text->Find('\n');
            const CString prompt = lineFeed < 0 ? *text : text->Left(lineFeed);
            const CString tip = lineFeed < 0 ? CString() : text->Mid(lineFeed + 1);
            action->setText(cp932::ToUnicode(tip));
            action->setToolTip(cp932::ToUnicode(tip));
            action->setStatusTip(cp932::ToUnicode(prompt));
        }
        QObject::connect(action, &QAction::triggered, toolBar, [this, id] {
            if (m_pDockSite)
                m_pDockSite->DispatchCommand(id);
        });
        m_items.push_back({id, action});
    }
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[std::size_t(nIndex)].id : 0;
}

QAction* CToolBar::GetItemAction(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[std::size_t(nIndex)].action : nullptr;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (const Item& item : m_items)
        if (item.id) {
            CActionCmdUI state(item.action, item.id);
            state.DoUpdate(pTarget);
        }
}
