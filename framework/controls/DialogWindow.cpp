// SPDX-License-Identifier: MIT
#include "DialogWindow.h"

#include "ControlHost.h"
#include "HandlerGuard.h"

#include <QCloseEvent>

// Turns what Qt tells a dialog into window messages sent through ControlHost. Escape and the close
// button end nothing by themselves: they send WM_COMMAND with IDCANCEL or WM_CLOSE, and the
// receiver decides. Showing and hiding are reported after Qt has done its own part.
DialogWindow::DialogWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
}

void DialogWindow::reject()
{
    AfxCallHandler([this] { ControlHost::Instance().SendToWindowOf(this, WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), WORD(BN_CLICKED)), 0); });
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The dialog ends itself (EndDialog, DestroyWindow) when it chooses to.
    event->ignore();
    AfxCallHandler([this] { ControlHost::Instance().SendToWindowOf(this, WM_CLOSE); });
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored,
    // and is not reported.
    if (!event->spontaneous())
        AfxCallHandler([this] { ControlHost::Instance().SendToWindowOf(this, WM_SHOWWINDOW, TRUE, 0); });
}

void DialogWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        AfxCallHandler([this] { ControlHost::Instance().SendToWindowOf(this, WM_SHOWWINDOW, FALSE, 0); });
}
