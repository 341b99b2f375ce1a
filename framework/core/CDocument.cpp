// SPDX-License-Identifier: MIT
#include "CDocument.h"

#include "CArchive.h"
#include "CFile.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "DocString.h"
#include "FileDetailsModel.h"
#include "FilePath.h"
#include "HandlerGuard.h"
#include "MessageBox.h"
#include "ModalHook.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// Keeps a document's path, title and list of views, and takes it through new, open, save and
// close. Contents pass through Serialize on an archive over a file, and exceptions raised there
// are caught and shown as a message. Saving runs from DoFileSave to DoSave, which asks for a name
// when it has none, and on to OnSaveDocument; a new path is recorded only after the writing has
// succeeded. The view list and each view's pointer to the document change together.
QString DisplayTitle(const CString& title)
{
    return title.IsEmpty() ? AfxFrameworkText(FrameworkText::Untitled) : cp932::ToUnicode(title);
}

QWidget* DialogOwner()
{
    // A new dialog has to belong to the modal one already open, if there is one, or that one would
    // block it. The result is null when there is no main window either.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // A view can outlive the document, so its pointer back is cleared.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    // The caption names the document: show the new title now, not only when the program is idle.
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR pathName, BOOL)
{
    // Without a full path now, the name stays as it was given, relative to the current folder.
    if (!AfxFullPath(CString(pathName), m_strPathName))
        m_strPathName = pathName;
    SetTitle(AfxFileNamePart(m_strPathName));
}

void CDocument::AddView(CView* view)
{
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
    view->m_pDocument = nullptr;
}

// A position is the index of the next view plus one, so that null means the end.
POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CView* CDocument::GetNextView(POSITION& pos) const
{
    // With two views, position 1 gives the first and becomes 2; position 2 gives the second and
    // becomes null. Removing a view during a walk shifts the later ones down, so one of them would
    // be skipped.
    const auto index = reinterpret_cast<std::uintptr_t>(pos) - 1;
    CView* view = index < m_views.size() ? m_views[index] : nullptr;
    pos = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return view;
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
    // Up to the successful open the old contents are untouched, and NotRead records that.
    m_openResult = OpenResult::NotRead;
    CFile file;
    CFileException error;
    if (!file.Open(pathName, CFile::modeRead, &error)) {
        ReportFileError(pathName, FrameworkText::OpenFailed, error.GetReason());
        return FALSE;
    }
    // Set before the contents are deleted, so that any failure from here on is recorded as one
    // that cost the old contents.
    m_openResult = OpenResult::ReadFailed;
    DeleteContents();
    // From here on the old contents are gone, whatever the reading brings.
    SetModifiedFlag(TRUE);
    try {
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
        archive.Close();
    } catch (const std::exception&) {
        // The reason is fetched while the exception is still the current one; the message waits
        // until the file is dropped and the half-read contents are cleared.
        const QString reason = AfxDescribeCurrentException();
        file.Abort();
        DeleteContents();
        ReportFileError(pathName, FrameworkText::ReadFailed, reason);
        return FALSE;
    }
    file.Close();
    // Undoes the mark set before the reading, along with any that Serialize set: the contents now
    // equal the file.
    SetModifiedFlag(FALSE);
    m_openResult = OpenResult::Opened;
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR pathName)
{
    CFile file;
    CFileException error;
    if (!file.Open(pathName, CFile::modeCreate | CFile::modeWrite, &error)) {
        ReportFileError(pathName, FrameworkText::SaveFailed, error.GetReason());
        return FALSE;
    }
    try {
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
        // Closing the archive writes out what it still buffers, and closing the file can fail as
        // well. Both are done inside the try so that such a failure counts as a failed save.
        archive.Close();
        file.Close();
    } catch (const std::exception&) {
        const QString reason = AfxDescribeCurrentException();
        file.Abort();
        ReportFileError(pathName, FrameworkText::SaveFailed, reason);
        return FALSE;
    }
    // Reached only after both closes succeeded; a failed save leaves the document marked as
    // modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportFileError(LPCTSTR pathName, FrameworkText what, const QString& reason)
{
    // A string_view must not be built from a null pointer, hence the empty text in its place.
    const QString name = cp932::ToUnicode(std::string_view(pathName ? pathName : ""));
    AfxMessageBox(AfxFrameworkText(what, name) + QLatin1Char('\n') + reason, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // Destroying one frame can take several views with it, so each round starts again from the
    // front instead of walking the list.
    while (!m_views.empty()) {
        CView* view = m_views.front();
        // The view goes with its frame, the top-level window that holds it.
        CWnd* frame = view->Widget() ? CWnd::FromWidget(view->Widget()->window()) : nullptr;
        if (frame)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // The view may have been deleted with its window, so only its address is compared. If it
        // is still listed it is removed here, which makes sure that the loop moves on.
        if (!m_views.empty() && m_views.front() == view)
            RemoveView(view);
    }
    DeleteContents();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // TRUE means that the caller may go on.
    switch (AfxMessageBox(AfxFrameworkText(FrameworkText::AskToSave, DisplayTitle(m_strTitle)),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // If the save fails or its file dialog is cancelled, this is FALSE and the document stays
        // open.
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::DoFileSave()
{
    CFileStatus status;
    // The file is written in place only when it has a path, still exists and is neither read-only
    // nor a directory. Otherwise DoSave gets a null name and asks for one.
    if (m_strPathName.IsEmpty() || !CFile::GetStatus(m_strPathName, status) ||
        (status.m_attribute & (CFile::readOnly | CFile::directory)))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR pathName, BOOL bReplace)
{
    CString name(pathName);
    // A null path gives an empty name, which is the request to ask. Cancelling the dialog ends the
    // save before anything is written.
    if (name.IsEmpty() && !PromptSaveFileName(name))
        return FALSE;
    if (!OnSaveDocument(name))
        return FALSE;
    // Without bReplace the contents go to the named file and the document keeps its own path and
    // title.
    if (bReplace)
        SetPathName(name);
    return TRUE;
}

BOOL CDocument::PromptSaveFileName(CString& name)
{
    const QString filter = cp932::ToUnicode(AfxLoadDocString(m_nIDDocString, kDocStringFilterName));
    QString extension = cp932::ToUnicode(AfxLoadDocString(m_nIDDocString, kDocStringFilterExt));
    // The dot is taken off because it is added again below: with .abc as the extension, the title
    // Plan is proposed as Plan.abc, while v1.2 already has a dot and stays as it is.
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);

    // The proposal: the file's own name, or the title, with the document's extension when it has none.
    QString proposal = m_strPathName.IsEmpty() ? DisplayTitle(m_strTitle) : cp932::ToUnicode(AfxFileNamePart(m_strPathName));
    if (!extension.isEmpty() && !proposal.contains(QLatin1Char('.')))
        proposal += QLatin1Char('.') + extension;

    QFileDialog dialog(DialogOwner());
    // Qt wants this option set before the dialog's other properties are changed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    AfxLocalizeFileDetails(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    // Completes a name that is typed without a suffix, as the proposal above covers only the name
    // offered at first.
    dialog.setDefaultSuffix(extension);
    dialog.setDirectory(QDir::current());
    dialog.selectFile(proposal);
    if (AfxExecModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    return AfxAcceptFileName(dialog.selectedFiles().front(), name);
}
