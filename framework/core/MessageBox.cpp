// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "CWinApp.h"
#include "Cp932.h"
#include "ModalHook.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace {

// Shows a modal Qt message box described by Win32 style flags and answers with a Win32 button id.
// The text and string id overloads convert to Unicode and end in the QString one, which does the
// work. There the flags are decoded into buttons, icon and default button, and the button clicked
// is mapped back to its id.
std::vector<QMessageBox::StandardButton> ButtonsOf(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MB_YESNOCANCEL: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MB_YESNO: return {QMessageBox::Yes, QMessageBox::No};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

// What closing the box without a button means: Cancel where there is one, else the last button.
int ResultWithoutButton(const std::vector<QMessageBox::StandardButton>& buttons)
{
    // ButtonsOf puts Cancel last in each list that has it, so the last entry covers both cases:
    // Yes/No gives IDNO and a lone OK gives IDOK. The list must never be empty.
    return ResultOf(buttons.back());
}

QString ApplicationTitle()
{
    // Without an application object the title falls back on Qt's display name.
    CWinApp* app = AfxGetApp();
    return app ? cp932::ToUnicode(app->m_strAppName) : QApplication::applicationDisplayName();
}

} // namespace

int AfxMessageBox(const QString& text, UINT nType)
{
    QMessageBox box(AfxGetOwnerWindow());
    box.setWindowTitle(ApplicationTitle());
    box.setText(text);
    box.setIcon(IconOf(nType));
    const auto buttons = ButtonsOf(nType);
    for (QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    // The default button is stored from bit 8 up: MB_DEFBUTTON2 is 0x100 and gives index 1. The
    // index follows the order in ButtonsOf, and a third default on a box with two buttons is held
    // to index 1.
    const std::size_t defaultIndex = std::min<std::size_t>((nType & MB_DEFMASK) >> 8, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex]);
    AfxExecModal(&box);
    QAbstractButton* clicked = box.clickedButton();
    // Qt returns null when the box ended without a button.
    return clicked ? ResultOf(box.standardButton(clicked)) : ResultWithoutButton(buttons);
}

int AfxMessageBox(LPCTSTR text, UINT nType, UINT)
{
    return AfxMessageBox(cp932::ToUnicode(std::string_view(text ? text : "")), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(cp932::ToUnicode(text), nType);
}
