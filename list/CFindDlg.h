// SPDX-License-Identifier: MIT
#pragma once
// The modeless find window: the text to find, the direction and the blank option. "Find next" asks
// the list view it was given to search; the window stays open until Cancel, which remembers where
// it stood. The text lives as long as the object, so it is offered again when the window reopens.
#include "CButton.h"
#include "CDialog.h"

class CFindDlg : public CDialog {
public:
    explicit CFindDlg(CWnd* pParent = nullptr);

    virtual BOOL Create(CWnd* pParent);
    // The list view that searches for this window, the one whose member it is.
    void SetListView(CWnd* pView) { m_pListView = pView; }

protected:
    CButton m_btnOK;
    CString m_strFind;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnChangeFindText();
    void OnShowWindow(BOOL bShow, UINT nStatus);

    DECLARE_MESSAGE_MAP()

private:
    void EnableFindButton();

    CWnd* m_pListView = nullptr;
};
