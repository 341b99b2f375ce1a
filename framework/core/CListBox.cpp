// SPDX-License-Identifier: MIT
#include "CListBox.h"

#include <string>

namespace {
// Each list-box operation becomes one LB_ message to the object's own window, and the message's
// result, narrowed to int, is the method's result. The const methods go through this helper, which
// casts const away to call SendMessage.
LRESULT Send(const CListBox* box, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return const_cast<CListBox*>(box)->SendMessage(message, wParam, lParam);
}
} // namespace

int CListBox::AddString(const char* text)
{
    // A null text is added as an empty line.
    return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int CListBox::DeleteString(UINT nIndex)
{
    return int(SendMessage(LB_DELETESTRING, nIndex));
}

void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetCount() const
{
    return int(Send(this, LB_GETCOUNT));
}

int CListBox::GetCurSel() const
{
    return int(Send(this, LB_GETCURSEL));
}

int CListBox::SetCurSel(int nSelect)
{
    return int(SendMessage(LB_SETCURSEL, WPARAM(nSelect)));
}

int CListBox::GetTextLen(int nIndex) const
{
    return int(Send(this, LB_GETTEXTLEN, WPARAM(nIndex)));
}

int CListBox::GetText(int nIndex, CString& text) const
{
    text.Empty();
    const int length = GetTextLen(nIndex);
    if (length < 0)
        return LB_ERR;
    // One byte more than the length leaves room for the terminating null: a line of 5 bytes gets a
    // buffer of 6.
    std::string buffer(std::size_t(length) + 1, '\0');
    const int copied = int(Send(this, LB_GETTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(buffer.data())));
    if (copied < 0)
        return LB_ERR;
    text = CString(buffer.data(), copied);
    return copied;
}
