// SPDX-License-Identifier: MIT
#pragma once
// A dialog built from a dialog template of the resources: modal (DoModal) or modeless (Create).
// Its controls are windows with their control ids; their notifications reach the dialog's message
// map as WM_COMMAND, except while data is being exchanged. OK and Cancel (and Enter, Esc and the
// title bar's close button) reach OnOK and OnCancel through the message map.
#include "CFont.h"
#include "CWnd.h"

#include <memory>
#include <vector>

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
public:
    // Without a parent, the main window (or the dialog then active over it) owns the dialog.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL as the dialog ended, or -1 when it could not be built.
    virtual int DoModal();
    // Builds the modeless dialog, hidden; ShowWindow shows it and DestroyWindow ends it.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Default: the controls are filled from the members; TRUE gives the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    // Reads the controls into the members (TRUE, validating) or fills them (FALSE); FALSE when a
    // value failed validation.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void EndDialog(int nResult);

    // The checked button among the radio buttons first..last, or 0.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    // Checks nIDCheckButton and clears every other button of first..last.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    void SetDlgItemText(int nID, const char* text);
    int GetDlgItemText(int nID, CString& text) const;

    // Makes rControl the object of control hwnd in place of the one the dialog made for it.
    void AttachControl(HWND hwnd, CWnd& rControl);

protected:
    // The objects made for the controls go with the window.
    void PostNcDestroy() override;
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    // The default processing of WM_SHOWWINDOW, for handlers that chain to it.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    BOOL BuildWindow(UINT nIDTemplate, CWnd* pParentWnd);
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    void FocusFirstTabStop();

    CFont m_font;
    // The objects of the controls no member has taken over.
    std::vector<std::unique_ptr<CWnd>> m_controls;
    int m_nModalResult = IDCANCEL;
    bool m_bEnded = false;
    // Control notifications are not dispatched while this is above 0.
    int m_nExchangeDepth = 0;
};
