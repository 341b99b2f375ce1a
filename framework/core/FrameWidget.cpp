// SPDX-License-Identifier: MIT
#include "FrameWidget.h"

#include "CFrameWnd.h"
#include "HandlerGuard.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QUrl>

namespace {
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}
} // namespace

FrameWidget::FrameWidget(CFrameWnd* frame) : m_frame(frame)
{
}

void FrameWidget::SetOuterSize(const QSize& size)
{
    m_outerSize = size;
    resize(size);
    AdjustOuterSize();
}

void FrameWidget::AdjustOuterSize()
{
    if (!m_outerSize.isValid())
        return;
    // Until the window manager has framed the window, outer and inner size are the same.
    const QSize margins = frameGeometry().size() - geometry().size();
    if (margins.width() <= 0 && margins.height() <= 0)
        return;
    resize((m_outerSize - margins).expandedTo(QSize(1, 1)));
    m_outerSize = QSize();
}

bool FrameWidget::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::StatusTip:
        if (m_frame)
            m_frame->OnStatusTip(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        AdjustOuterSize();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void FrameWidget::closeEvent(QCloseEvent* e)
{
    // The frame decides, and destroys the window itself when it may close.
    e->ignore();
    if (CFrameWnd* frame = m_frame)
        AfxCallHandler([frame] { frame->SendMessage(WM_CLOSE); });
}

bool FrameWidget::AcceptFiles(QDropEvent* e) const
{
    // A drop only reads the files: answering Move would tell the file manager to delete them.
    const Qt::DropActions offered = e->possibleActions();
    if (!m_frame || LocalFiles(e->mimeData()).isEmpty() || !(offered & (Qt::CopyAction | Qt::LinkAction))) {
        e->ignore();
        return false;
    }
    e->setDropAction(offered & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    e->accept();
    return true;
}

void FrameWidget::dragEnterEvent(QDragEnterEvent* e)
{
    AcceptFiles(e);
}

void FrameWidget::dragMoveEvent(QDragMoveEvent* e)
{
    AcceptFiles(e);
}

void FrameWidget::dropEvent(QDropEvent* e)
{
    if (!AcceptFiles(e))
        return;
    const QStringList files = LocalFiles(e->mimeData());
    CFrameWnd* frame = m_frame;
    AfxCallHandler([frame, &files] { frame->OnDropFiles(files); });
}
