// SPDX-License-Identifier: MIT
#pragma once
// A control's way up to the window layer above it. A control tells a window what the person did,
// finds the window it belongs to, reports an exception that left a handler and hears when the posted
// messages have all been dispatched, all without knowing what a window object is: the window layer
// puts its own functions in place. Until it has, a control's messages reach nobody.
#include "WinTypes.h"

#include <QObject>
#include <QString>

class QWidget;

class ControlHost : public QObject {
    Q_OBJECT
public:
    struct Calls {
        // The handle of the window whose widget this is; null for a widget that is no window.
        HWND (*handle)(const QWidget* widget) = nullptr;
        LRESULT (*send)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
        // The nearest window that holds hWnd, or null.
        HWND (*parent)(HWND hWnd) = nullptr;
        int (*controlId)(HWND hWnd) = nullptr;
        // Shows the person why a handler failed.
        void (*report)(const QString& reason) = nullptr;
    };

    static ControlHost& Instance();
    void SetCalls(const Calls& calls) { m_calls = calls; }

    HWND Handle(const QWidget* widget) const;
    // 0 when no window of that handle answers.
    LRESULT Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // To the window whose widget this is, as a control tells its own window.
    LRESULT SendToWindowOf(const QWidget* widget, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The nearest window that holds the window whose widget this is, or null.
    HWND Parent(const QWidget* widget) const;
    // The control id of the window whose widget this is; 0 for none.
    int ControlId(const QWidget* widget) const;
    void Report(const QString& reason) const;

signals:
    // After the window layer has dispatched the last of the messages posted so far.
    void messagesDispatched();

private:
    ControlHost() = default;
    Calls m_calls;
};
