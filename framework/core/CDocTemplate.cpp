// SPDX-License-Identifier: MIT
#include "CDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "Cp932.h"
#include "DocString.h"
#include "FilePath.h"
#include "Resources.h"

// Creates documents and frames from the runtime classes it was given, rates how well a file suits
// it, and closes its documents. A new document goes to AddDocument, while a new frame receives the
// document, the view class and the template in a creation context through LoadFrame. How the
// documents are stored is left to the derived class, which supplies the list functions used here.
CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // A field can be empty in a string that exists, so the return value is worked out from the
    // string itself, not from the field.
    rString = AfxLoadDocString(m_nIDResource, int(index));
    return AfxFindString(m_nIDResource) != nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* doc = GetNextDoc(pos);
        if (AfxIsSameFile(CString(lpszPathName), doc->GetPathName())) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    GetDocString(extension, filterExt);
    const QString name = cp932::ToFileName(CString(lpszPathName));
    // Every name ends with an empty string, so without the first test a template with no extension
    // would claim all files as its own. Case is ignored: .ABC matches .abc.
    if (!extension.IsEmpty() && name.endsWith(cp932::ToUnicode(extension), Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CCmdTarget* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        // An object of another class is not wanted here and has no other owner; deleting null does
        // nothing.
        delete object;
        return nullptr;
    }
    doc->SetDocStringId(m_nIDResource);
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CCmdTarget* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // A frame that cannot be created deletes itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // A closed document has lost its views and its frames; the template that made it deletes it.
    while (POSITION pos = GetFirstDocPosition()) {
        CDocument* doc = GetNextDoc(pos);
        // The views and frames go while the document is still listed. It must leave the list
        // before it is deleted, or the loop would fetch the same document again. Unsaved changes
        // are not asked about on this path.
        doc->OnCloseDocument();
        RemoveDocument(doc);
        delete doc;
    }
}

CFrameWnd* AfxFrameOfDocument(const CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    // GetNextView moves the position on, so the walk ends at the last view; a view that is not
    // inside a frame is passed over.
    while (pos)
        if (CView* view = pDoc->GetNextView(pos))
            if (CFrameWnd* frame = view->GetParentFrame())
                return frame;
    return nullptr;
}
