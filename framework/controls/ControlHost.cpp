// SPDX-License-Identifier: MIT
#include "ControlHost.h"

#include <QtGlobal>

ControlHost& ControlHost::Instance()
{
    // Created on first use and not deleted, so controls destroyed late in the program can still
    // reach it.
    static ControlHost* host = new ControlHost;
    return *host;
}

HWND ControlHost::Handle(const QWidget* widget) const
{
    // A call that is not set gives a neutral answer, here null and in the methods below 0, so a
    // control also works without a window layer.
    return m_calls.handle ? m_calls.handle(widget) : nullptr;
}

LRESULT ControlHost::Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_calls.send ? m_calls.send(hWnd, message, wParam, lParam) : 0;
}

LRESULT ControlHost::SendToWindowOf(const QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam) const
{
    // When there is no handle call, Send is given a null window.
    return Send(Handle(widget), message, wParam, lParam);
}

HWND ControlHost::Parent(const QWidget* widget) const
{
    return m_calls.parent ? m_calls.parent(Handle(widget)) : nullptr;
}

int ControlHost::ControlId(const QWidget* widget) const
{
    return m_calls.controlId ? m_calls.controlId(Handle(widget)) : 0;
}

void ControlHost::Report(const QString& reason) const
{
    // Without a window layer there is nobody to show it to but the log.
    if (m_calls.report)
        m_calls.report(reason);
    else
        qWarning("%s", qPrintable(reason));
}
