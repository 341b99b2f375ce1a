// SPDX-License-Identifier: MIT
#include "ControlHost.h"

#include <QtGlobal>

ControlHost& ControlHost::Instance()
{
    static ControlHost* host = new ControlHost;
    return *host;
}

LRESULT ControlHost::Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_calls.send ? m_calls.send(hWnd, message, wParam, lParam) : 0;
}

HWND ControlHost::Parent(HWND hWnd) const
{
    return m_calls.parent ? m_calls.parent(hWnd) : nullptr;
}

int ControlHost::ControlId(HWND hWnd) const
{
    return m_calls.controlId ? m_calls.controlId(hWnd) : 0;
}

void ControlHost::Report(const QString& reason) const
{
    // Without a window layer there is nobody to show it to but the log.
    if (m_calls.report)
        m_calls.report(reason);
    else
        qWarning("%s", qPrintable(reason));
}
