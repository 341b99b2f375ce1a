// SPDX-License-Identifier: MIT
#include "CStatusBar.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "FrameworkStrings.h"
#include "Resources.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {
// A screen reader reads what a pane shows as its description: its name stays what the pane is.
void ShowInPane(QLabel* pane, const QString& text)
{
    pane->setText(text);
    pane->setAccessibleDescription(text);
}
} // namespace

// Command update of one indicator pane.
class CStatusCmdUI : public CCmdUI {
public:
    CStatusCmdUI(CStatusBar* bar, int index) : CCmdUI(bar->GetItemID(index)), m_bar(bar), m_index(index) {}
    void Enable(BOOL bOn = TRUE) override
    {
        CCmdUI::Enable(bOn);
        // Disabling empties the label but keeps the pane and its stored text, so enabling can show
        // the text again.
        m_bar->ShowPane(m_index, bOn != FALSE);
    }

private:
    CStatusBar* m_bar;
    int m_index;
};

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Must come first: m_pDockSite is used below without a check.
    if (!CreateBar(pParentWnd, dwStyle))
        return FALSE;
    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("StatusBar%1").arg(nID));
    m_pDockSite->GetMainWindow()->setStatusBar(statusBar);
    Attach(statusBar);
    SetDlgCtrlID(int(nID));
    statusBar->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Gives null until Create has attached the status bar, and the call then returns FALSE.
    auto* statusBar = qobject_cast<QStatusBar*>(Widget());
    if (!statusBar || nIDCount < 0)
        return FALSE;
    for (Pane& pane : m_panes)
        delete pane.label;
    // The labels are deleted just before, so calling this again replaces the old panes instead of
    // adding to them.
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        CString text;
        if (id != 0) {
            const CString* found = AfxFindString(id);
            if (!found)
                return FALSE;
            text = *found;
        }
        auto* label = new QLabel(statusBar);
        label->setObjectName(QStringLiteral("Pane%1").arg(i));
        // A pane is named by what it shows when on, the message pane as such; what it shows now is
        // its description.
        label->setAccessibleName(id == 0 ? AfxFrameworkText(FrameworkText::MessagePane) : cp932::ToUnicode(text));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (id == 0) {
            // An explicit minimum lets the pane shrink below its text, so a long message does not
            // force the window wider.
            label->setMinimumWidth(1);
            statusBar->addWidget(label, 1);
        } else {
            // Wide enough for the text, so that the pane keeps its size whether it shows it or not.
            label->setText(cp932::ToUnicode(text));
            label->setAlignment(Qt::AlignCenter);
            // Measured while the text is still set, so this must stay ahead of clear(). A size
            // hint of 40 pixels and an average character of 6 fix the width at 46.
            label->setFixedWidth(label->sizeHint().width() + label->fontMetrics().averageCharWidth());
            label->clear();
            statusBar->addPermanentWidget(label);
        }
        // The text is stored because the label of an indicator is empty from here until an update
        // enables it.
        m_panes.push_back({id, label, text});
    }
    // The idle message is shown only when the first pane is the message pane.
    if (!m_panes.empty() && m_panes.front().id == 0)
        if (const CString* idle = AfxFindString(AFX_IDS_IDLEMESSAGE))
            SetPaneText(0, *idle);
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    // 0 is returned both for the message pane and for an index out of range.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[std::size_t(nIndex)].id : 0;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[std::size_t(nIndex)];
    // Stored as well as shown, so an indicator enabled later shows the new text. An indicator that
    // is off shows it too, until its next command update.
    pane.text = lpszNewText;
    const QString text = cp932::ToUnicode(pane.text);
    // Unchanged text is skipped, which spares the label a repaint and a screen reader a repeated
    // description.
    if (pane.label->text() != text)
        ShowInPane(pane.label, text);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString text;
    // Reads the label and not the stored text, so an indicator that is off gives an empty string,
    // as does an index out of range.
    if (nIndex >= 0 && nIndex < GetCount())
        cp932::FromUnicode(m_panes[std::size_t(nIndex)].label->text(), text);
    return text;
}

void CStatusBar::ShowPane(int nIndex, bool on)
{
    // The index is not checked here; the caller must pass one below GetCount(), as the loop in
    // OnUpdateCmdUI does.
    const Pane& pane = m_panes[std::size_t(nIndex)];
    const QString text = on ? cp932::ToUnicode(pane.text) : QString();
    if (pane.label->text() != text)
        ShowInPane(pane.label, text);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    // Panes with ID 0 are passed over, since the message pane stands for no command.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[std::size_t(i)].id != 0) {
            CStatusCmdUI state(this, i);
            state.DoUpdate(pTarget);
        }
}
