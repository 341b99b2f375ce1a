// SPDX-License-Identifier: MIT
#include "CFontDialog.h"

#include "CWinApp.h"
#include "ModalHook.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>

namespace {
// The font the description stands for, as the dialog can show it.
QFont StartFont(const LOGFONTA& lf, bool effects)
{
    HFONT created = CreateFontIndirectA(&lf);
    if (!created)
        return QApplication::font();
    QFont font = created->font;
    DeleteObject(created);
    // The dialog lists installed families only: a face this machine lacks shows as the one that
    // stands in for it.
    if (!QFontDatabase::families().contains(font.family()))
        font.setFamily(QFontInfo(font).family());
    if (!effects) {
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    return font;
}

// The strike-out and underline boxes sit in a group of their own.
void HideEffects(QFontDialog& dialog)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            group->hide();
}
// The sample shares a row with the effects and takes only the height they leave it, too little for
// its text and none once they are hidden: it keeps room for a few lines of the dialog's font.
void KeepRoomForTheSample(QFontDialog& dialog)
{
    for (QLineEdit* sample : dialog.findChildren<QLineEdit*>())
        if (qobject_cast<QGroupBox*>(sample->parentWidget()))
            sample->setMinimumHeight(3 * dialog.fontMetrics().height());
}
} // namespace

CFontDialog::CFontDialog(const LOGFONTA* lplfInitial, DWORD dwFlags, CWnd* pParentWnd)
    : m_bInitial(lplfInitial != nullptr), m_pParentWnd(pParentWnd)
{
    if (lplfInitial)
        m_lf = *lplfInitial;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
}

int CFontDialog::DoModal()
{
    const bool effects = (m_cf.Flags & CF_EFFECTS) != 0;
    QFontDialog dialog(m_bInitial ? StartFont(m_lf, effects) : QApplication::font(), AfxGetOwnerWindow(m_pParentWnd));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!effects)
        HideEffects(dialog);
    KeepRoomForTheSample(dialog);
    if (AfxExecModal(&dialog) != QDialog::Accepted)
        return IDCANCEL;
    m_lf = LogFontFromQFont(dialog.selectedFont());
    return IDOK;
}
