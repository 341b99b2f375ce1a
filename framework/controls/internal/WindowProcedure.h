// SPDX-License-Identifier: MIT
#pragma once
// The default processing of a control's messages belongs to its widget, as a window class supplies
// the window procedure on the original platform: a control answers its own messages (its text, its
// check, its lines) whichever object wraps it, and tells its parent what the person did with it.
#include "CString.h"

#include <QString>

#include <functional>

class QWidget;

class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    // TRUE when the message is the control's own; *result then holds the answer.
    virtual bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
};

// Sends WM_COMMAND with the control's id and the notification code to the control's parent window.
void NotifyParent(QWidget* control, UINT code);

// Answers WM_GETTEXT and similar requests: copies at most size - 1 bytes and a NUL into the buffer,
// returning the number of bytes copied.
LRESULT CopyTextToBuffer(const CString& text, WPARAM size, LPARAM buffer);

// The text of a control the person cannot edit (a static text, a button): the bytes the program gave
// are given back as they were.
class ControlText {
public:
    const CString& Bytes() const { return m_bytes; }
    // Answers WM_SETTEXT, WM_GETTEXTLENGTH and WM_GETTEXT; show puts a new text on the screen.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                const std::function<void(const QString&)>& show);

private:
    CString m_bytes;
};
