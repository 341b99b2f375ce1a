// SPDX-License-Identifier: MIT
#include "WindowProcedure.h"

#include "ControlHost.h"
#include "Cp932.h"
#include "HandlerGuard.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

// Carries a control's messages and text: NotifyParent sends its parent a WM_COMMAND with the
// control's id and handle, and ControlText answers the text messages from the bytes it stores.
// WM_SETTEXT replaces those bytes and hands the decoded text to the control's show function, while
// WM_GETTEXT copies them out through CopyTextToBuffer.
void NotifyParent(QWidget* control, UINT code)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    const ControlHost& host = ControlHost::Instance();
    const WORD id = WORD(host.ControlId(control));
    const auto from = LPARAM(host.Handle(control).Number());
    // The person's action comes from the window system, where no caller could handle an exception.
    AfxCallHandler([&] { host.SendToWindowOf(parent, WM_COMMAND, MAKEWPARAM(id, WORD(code)), from); });
}

LRESULT CopyTextToBuffer(const CString& text, WPARAM size, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0)
        return 0;
    // size counts the closing zero: 10 bytes into a size of 4 copy 3 and return 3.
    const std::size_t n = std::min<std::size_t>(std::size_t(text.GetLength()), std::size_t(size) - 1);
    std::memcpy(out, text.GetString(), n);
    out[n] = '\0';
    return LRESULT(n);
}

bool ControlText::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                         const std::function<void(const QString&)>& show)
{
    switch (message) {
    case WM_SETTEXT:
        // Stored before show runs, since that may read the bytes back.
        m_bytes = CString(reinterpret_cast<const char*>(lParam));
        show(cp932::ToUnicode(m_bytes));
        *result = TRUE;
        return true;
    case WM_GETTEXTLENGTH:
        *result = m_bytes.GetLength();
        return true;
    case WM_GETTEXT:
        *result = CopyTextToBuffer(m_bytes, wParam, lParam);
        return true;
    default:
        // *result stays untouched, and false tells the caller the message is still unanswered.
        return false;
    }
}
