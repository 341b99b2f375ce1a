#include "CKolvarDoc.h"

#include "BookChooser.h"
#include "CAccessPoint.h"
#include "CArchive.h"
#include "CException.h"
#include "CView.h"
#include "Catalogue.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "resource.h"

#include <memory>

IMPLEMENT_DYNCREATE(CKolvarDoc)

BEGIN_MESSAGE_MAP(CKolvarDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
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
    if (ar.IsStoring())
        WriteRecords(ar, *view);
    else
        ReadRecords(ar, *view);
}

void CKolvarDoc::ReadRecords(CArchive& ar, CView& view)
{
    CString line;
    while (ar.ReadString(line)) {
        std::unique_ptr<CAccessPoint> record;
        try {
            record = std::make_unique<CAccessPoint>();
        } catch (const CMemoryException&) {
            // Reading stops quietly at this line; the records posted so far make the phone book.
            return;
        }
        record->Parse(line.view());
        // From here on the record belongs to the list.
        if (view.PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record.get())))
            record.release();
    }
}

void CKolvarDoc::WriteRecords(CArchive& ar, CView& view)
{
    const LRESULT count = view.SendMessage(UM_GETCOUNT);
    // One line's storage for every record.
    CString line;
    for (LRESULT i = 0; i < count; ++i) {
        const auto* record = reinterpret_cast<const CAccessPoint*>(view.SendMessage(UM_GETRECORD, WPARAM(i)));
        if (record) {
            record->Format(line);
            line += "\r\n";
            ar.WriteString(line);
        }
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
    CDocument::DeleteContents();
}

BOOL CKolvarDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL CKolvarDoc::OnOpenDocument(LPCTSTR pathName)
{
    return CDocument::OnOpenDocument(pathName) ? TRUE : FALSE;
}

BOOL CKolvarDoc::OnSaveDocument(LPCTSTR pathName)
{
    return CDocument::OnSaveDocument(pathName);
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
    BookChooser* chooser = GetBookChooser();
    if (!chooser || !chooser->ChooseBook(FALSE, file))
        return;
    if (FileExists(file) && !ConfirmReplace(file))
        return;
    OnSaveDocument(file);
    SetPathName(file, TRUE);
}

void CKolvarDoc::OnFileSave()
{
    if (GetPathName().IsEmpty()) {
        OnFileSaveAs();
        return;
    }
    const CString file = GetTitle();
    // A phone book read from elsewhere goes into the working directory under its file name; an
    // unrelated file of that name there is not replaced without asking.
    if (FileExists(file) && !AfxIsSameFile(AfxFullPath(file), GetPathName()) && !ConfirmReplace(file))
        return;
    OnSaveDocument(file);
    SetPathName(file, TRUE);
}
