// SPDX-License-Identifier: MIT
#include "CDialog.h"

#include "AboveOwner.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "DDX.h"
#include "DialogBuilder.h"
#include "DialogWindow.h"
#include "EditControl.h"
#include "ModalHook.h"
#include "Resources.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

namespace {
// Every object of a window in the dialog's window, the dialog's own first.
std::vector<CWnd*> WindowsOf(CDialog& dialog)
{
    std::vector<CWnd*> windows{&dialog};
    const std::vector<CWnd*> children = dialog.ChildWindows(ChildWindowDepth::All);
    windows.insert(windows.end(), children.begin(), children.end());
    return windows;
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    // The window goes with the object; the objects of its controls forget it first.
    if (QWidget* window = Widget()) {
        // The objects in m_controls are destroyed after this body, when the widgets are already
        // gone, so they have to let go of them here.
        for (CWnd* wnd : WindowsOf(*this))
            wnd->Detach();
        delete window;
    }
}

// The common part of DoModal and Create: builds the window and its controls, then runs
// WM_INITDIALOG. It changes nothing when the template is not found or the dialog still has a
// window.
BOOL CDialog::BuildWindow(UINT nIDTemplate, CWnd* pParentWnd)
{
    const DialogTemplate* dialogTemplate = AfxFindDialog(nIDTemplate);
    if (!dialogTemplate || GetSafeHwnd())
        return FALSE;
    // The same object can be run again once its window is gone, so the state of the last run is
    // reset. IDCANCEL stands as the result until EndDialog sets another.
    m_controls.clear();
    m_bEnded = false;
    m_nModalResult = IDCANCEL;
    CString face;
    cp932::FromUnicode(QString::fromUtf8(dialogTemplate->face), face);
    m_font.DeleteObject();
    // The font height is given in tenths of a point: a 9 point template asks for 90.
    m_font.CreatePointFont(dialogTemplate->pointSize * 10, face);

    const DialogBuilder builder(*dialogTemplate, m_font);
    QWidget* owner = AfxGetOwnerWindow(pParentWnd);
    Attach(builder.Build(owner, m_controls));
    AfxCenterOverOwner(Widget(), owner);
    SetFont(&m_font, FALSE);
    // The window and its controls must be in place by now, since the default handler fills them
    // from the members. An answer of FALSE means the handler has placed the focus itself.
    if (SendMessage(WM_INITDIALOG))
        FocusFirstTabStop();
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::FocusFirstTabStop()
{
    QWidget* window = Widget();
    // The focus chain is a ring, so coming back to the window means that no control qualified.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // The dialog is not on the screen yet, so isVisible would be false for every control;
        // isHidden tells only of those hidden explicitly.
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->isHidden())
            continue;
        w->setFocus(Qt::TabFocusReason);
        // An edit field that gets the focus this way has its whole text selected.
        if (CWnd* field = FromWidget(w); field && qobject_cast<EditControl*>(w))
            field->SendMessage(EM_SETSEL, 0, -1);
        return;
    }
}

int CDialog::DoModal()
{
    if (!BuildWindow(m_nIDTemplate, m_pParentWnd))
        return -1;
    // OnInitDialog may already have ended the dialog.
    if (!m_bEnded)
        AfxExecModal(static_cast<QDialog*>(Widget()));
    // The window is gone before the caller gets the result, so values must be read from the
    // members, not from the controls.
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    if (!BuildWindow(nIDTemplate, pParentWnd))
        return FALSE;
    // The new object is a child of the dialog's window and is deleted with it; without an owner it
    // has nothing to watch.
    new AboveOwner(Widget(), Widget()->parentWidget());
    return TRUE;
}

void CDialog::PostNcDestroy()
{
    m_controls.clear();
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!GetSafeHwnd())
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // Lowers the depth again also when an exception leaves the exchange. It is a count, not a
    // flag, so that an inner UpdateData going from 2 back to 1 leaves the outer one still
    // protected.
    struct Lockout {
        int& depth;
        explicit Lockout(int& d) : depth(d) { ++depth; }
        ~Lockout() { --depth; }
    } lockout(m_nExchangeDepth);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // A value that fails validation keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    // The result and the flag are set before the window is told. When OnInitDialog ends the
    // dialog, no modal loop is running yet, and DoModal relies on m_bEnded to skip it.
    m_nModalResult = nResult;
    m_bEnded = true;
    if (auto* window = static_cast<QDialog*>(Widget()))
        window->done(nResult);
}

void CDialog::OnShowWindow(BOOL, UINT)
{
    Default();
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification raised while data is being exchanged is not the person's doing.
    if (m_nExchangeDepth > 0 && lParam != 0)
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // Closing takes the same way as the Cancel button, so an OnCancel override or a map entry
        // for IDCANCEL decides whether the dialog ends. The window is not closed here.
        SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), WORD(BN_CLICKED)), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::AttachControl(HWND hwnd, CWnd& rControl)
{
    CWnd* current = CWnd::FromHandle(hwnd);
    if (!current)
        return;
    // The old object must give up the widget before the erase, which destroys it if the dialog
    // owns it. rControl takes the widget over but stays the caller's, so it is not added to
    // m_controls.
    QWidget* widget = current->Detach();
    m_controls.erase(std::remove_if(m_controls.begin(), m_controls.end(),
                                    [current](const std::unique_ptr<CWnd>& c) { return c.get() == current; }),
                     m_controls.end());
    rControl.Attach(widget);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    // Both ends are included and the ids must be consecutive; an id without a control counts as
    // unchecked. With 100 to 102 and 101 checked, the result is 101.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // An nIDCheckButton outside the range clears the whole group.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* button = GetDlgItem(nIDButton);
    return button ? UINT(button->SendMessage(BM_GETCHECK)) : BST_UNCHECKED;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* button = GetDlgItem(nIDButton))
        button->SendMessage(BM_SETCHECK, nCheck);
}

void CDialog::SetDlgItemText(int nID, const char* text)
{
    if (CWnd* control = GetDlgItem(nID))
        control->SetWindowText(text);
}

int CDialog::GetDlgItemText(int nID, CString& text) const
{
    CWnd* control = GetDlgItem(nID);
    // A missing control gives an empty text and the length 0, the same as an empty control.
    text = control ? control->GetWindowText() : CString();
    return text.GetLength();
}
