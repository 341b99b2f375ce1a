// SPDX-License-Identifier: MIT
#pragma once
// The font dialog: Qt's own (not the desktop's), started from a font description and giving back
// the chosen one. It runs through AfxExecModal, so that tests answer it as a person would; its texts
// are Japanese once the application has installed Qt's translations.
#include "CFont.h"

class CWnd;

// What the dialog offers. Every font here is a screen font; the effects are strike-out and underline.
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONT {
    LOGFONTA* lpLogFont = nullptr;
    DWORD Flags = 0;
};

class CFontDialog {
public:
    // Without an initial font the dialog starts from the application's font. Without a parent the
    // main window (or the dialog then active over it) owns the dialog.
    explicit CFontDialog(const LOGFONTA* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* pParentWnd = nullptr);
    CFontDialog(const CFontDialog&) = delete;
    CFontDialog& operator=(const CFontDialog&) = delete;
    virtual ~CFontDialog() = default;

    // IDOK with the chosen font in m_lf (and *m_cf.lpLogFont), or IDCANCEL.
    virtual int DoModal();

    CHOOSEFONT m_cf;
    LOGFONTA m_lf;

private:
    bool m_bInitial;
    CWnd* m_pParentWnd;
};
