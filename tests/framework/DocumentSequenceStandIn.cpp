// The document sequences the frame and the template rely on, reduced to what these tests need,
// until the framework's own document sequences are in this tree.
#include "CDocument.h"

#include "CView.h"
#include "CWnd.h"

#include <QWidget>
#include <QDir>
#include <QFileInfo>

// Takes a document through naming, opening, saving and closing without reading or writing any file
// data. New and open both discard the contents and clear the modified flag, and that flag alone
// decides in SaveModified, and so in CanCloseFrame, whether the document may go.
void CDocument::SetPathName(LPCTSTR pathName, BOOL)
{
    m_strPathName = pathName;
    const int slash = m_strPathName.str().rfind('/');
    // "/tmp/R4.tel" has its last slash at 4, so the title is "R4.tel"; a name without a slash is
    // the title itself.
    SetTitle(slash < 0 ? m_strPathName : m_strPathName.Mid(slash + 1));
}

void CDocument::Serialize(CArchive&)
{
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR pathName)
{
    // Tested before DeleteContents, so a failed open leaves the current contents and flag alone.
    if (!QFileInfo(QString::fromUtf8(pathName)).isFile())
        return FALSE;
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    while (!m_views.empty()) {
        CView* view = m_views.front();
        CWnd* frame = view->GetSafeHwnd() ? CWnd::FromHandle(view->GetSafeHwnd()->window()) : nullptr;
        if (frame)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // Destroying the window may already have removed the view, so the pointer is only compared
        // here. Removing it otherwise makes every pass shorten the list, and the loop ends.
        if (!m_views.empty() && m_views.front() == view)
            RemoveView(view);
    }
    DeleteContents();
}

BOOL CDocument::SaveModified()
{
    return !IsModified();
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::DoSave(LPCTSTR, BOOL)
{
    return FALSE;
}
