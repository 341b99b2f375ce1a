// SPDX-License-Identifier: MIT
#include "CKolvarDoc.h"

#include "CAccessPoint.h"
#include "CArchive.h"
#include "CException.h"
#include "CFile.h"
#include "CView.h"
#include "Catalogue.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "PhoneBookLines.h"
#include "RecordMessages.h"
#include "ViewRecordSink.h"
#include "ViewRecordSource.h"
#include "resource.h"

namespace {
// Posted to the view, which routes it here, so that the notice comes after the whole open sequence
// and after the records of the file.
constexpr UINT ID_FORMAT_NOTICE = 32900;

// The full path of a name, or an empty text when it has none; a file without one is never the file
// read last.
CString FullPathOf(const CString& name)
{
    CString full;
    return AfxFullPath(name, full) ? full : CString();
}
} // namespace

IMPLEMENT_DYNCREATE(CKolvarDoc)

BEGIN_MESSAGE_MAP(CKolvarDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FORMAT_NOTICE, OnFormatNotice)
END_MESSAGE_MAP()

CView* CKolvarDoc::GetView() const
{
    POSITION pos = GetFirstViewPosition();
    return pos ? GetNextView(pos) : nullptr;
}

void CKolvarDoc::Serialize(CArchive& ar)
{
    CWaitCursor wait;
    CView* view = GetView();
    if (!view)
        return;
    if (ar.IsStoring()) {
        ViewRecordSource source(*view);
        WritePhoneBook(ar, source);
    } else {
        ViewRecordSink sink(*view);
        m_nLinesOutOfFormat = ReadPhoneBook(ar, sink);
        if (const CFile* file = ar.GetFile())
            m_knownFile.Remember(FullPathOf(file->GetFilePath()), file->GetIdentity());
    }
}

void CKolvarDoc::DeleteContents()
{
    if (CView* view = GetView()) {
        // Records of an earlier reading that have not reached the list yet would arrive after it has
        // been emptied: they go now, with the rest.
        if (HWND hWnd = view->GetSafeHwnd())
            CMessageQueue::Instance().Discard(hWnd, UM_ADDRECORD, [](WPARAM, LPARAM lParam) {
                delete reinterpret_cast<CAccessPoint*>(lParam);
            });
        view->SendMessage(LVM_DELETEALLITEMS);
    }
    // A notice still waiting and the file read belong to the contents that go.
    m_nLinesOutOfFormat = 0;
    m_knownFile.Forget();
    CDocument::DeleteContents();
}

BOOL CKolvarDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL CKolvarDoc::OnOpenDocument(LPCTSTR pathName)
{
    if (!CDocument::OnOpenDocument(pathName))
        return FALSE;
    m_strReadFile = pathName;
    if (m_nLinesOutOfFormat > 0)
        if (CView* view = GetView())
            view->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(ID_FORMAT_NOTICE), 0));
    return TRUE;
}

void CKolvarDoc::OnFormatNotice()
{
    if (m_nLinesOutOfFormat == 0)
        return;
    CString notice;
    notice.Format(IDS_FORMAT_NOTICE, m_strReadFile.GetString(), m_nLinesOutOfFormat);
    m_nLinesOutOfFormat = 0;
    AfxMessageBox(notice, MB_OK | MB_ICONINFORMATION);
}

BOOL CKolvarDoc::OnSaveDocument(LPCTSTR pathName)
{
    // Someone else's changes to the file read or saved last are not replaced without asking.
    if (m_knownFile.ChangedSince(FullPathOf(CString(pathName))) && !ConfirmReplaceChanges(pathName))
        return FALSE;
    return WriteFile(pathName);
}

BOOL CKolvarDoc::WriteFile(LPCTSTR pathName)
{
    if (!CDocument::OnSaveDocument(pathName))
        return FALSE;
    m_knownFile.Remember(FullPathOf(CString(pathName)), FileIdentity::Of(CString(pathName)));
    return TRUE;
}

BOOL CKolvarDoc::ConfirmReplaceChanges(const CString& file)
{
    CString question;
    AfxFormatString1(question, IDS_CHANGED_ON_DISK, file);
    return AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

BOOL CKolvarDoc::ConfirmReplace(const CString& file)
{
    CString question;
    AfxFormatString1(question, IDS_OVERWRITE, file);
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CKolvarDoc::OnFileSaveAs()
{
    CString file;
    if (!m_pChooser || !m_pChooser->ChooseBook(FALSE, file))
        return;
    if (FileExists(file) && !ConfirmReplace(file))
        return;
    // The person has just chosen this file and answered for it: no second question.
    WriteFile(file);
    SetPathName(file, TRUE);
}

void CKolvarDoc::OnFileSave()
{
    if (GetPathName().IsEmpty()) {
        OnFileSaveAs();
        return;
    }
    const CString file = GetTitle();
    // The working directory may be gone or beyond any path: then there is no file to save into.
    CString full;
    CFileException error;
    if (!AfxFullPath(file, full, &error)) {
        ReportFileError(file, FrameworkText::SaveFailed, error.GetReason());
        return;
    }
    // A phone book read from elsewhere goes into the working directory under its file name; an
    // unrelated file of that name there is not replaced without asking.
    if (FileExists(file) && !AfxIsSameFile(full, GetPathName()) && !ConfirmReplace(file))
        return;
    OnSaveDocument(file);
    SetPathName(file, TRUE);
}
