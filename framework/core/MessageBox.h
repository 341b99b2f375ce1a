// SPDX-License-Identifier: MIT
#pragma once
// Message boxes: modal, titled with the application title, with the buttons, default button and icon
// of the style, answered by the button pressed (IDOK, IDCANCEL, IDYES or IDNO). They run through
// AfxExecModal, so that tests answer them by clicking the real button.
#include "WinTypes.h"

class QString;

int AfxMessageBox(LPCTSTR text, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is the string of that id.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));
// For texts that are Unicode already: the framework's own messages, and names code page 932 cannot hold.
int AfxMessageBox(const QString& text, UINT nType = MB_OK);
