/*
 * Creates documents and their frames from runtime classes, and finds, saves and closes the
 * documents a template has. Opening starts with MatchDocType, which looks for a document already
 * showing the file; CreateNewDocument then makes the document and CreateNewFrame the window,
 * passing the view class along in a create context. The document's back pointer to its template is
 * set in AddDocument and cleared in RemoveDocument.
 */
#include "CDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "Cp932.h"
#include "Resources.h"

#include <QFileInfo>

namespace {
// The file on disk a name stands for; empty when there is none (a missing file has no canonical
// path, so it never counts as open).
QString CanonicalPath(const CString& pathName)
{
    if (pathName.IsEmpty())
        return QString();
    return QFileInfo(cp932::ToFileName(pathName)).canonicalFilePath();
}
} // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    if (const CString* text = AfxFindString(nIDResource))
        m_strDocStrings = *text;
}

CDocTemplate::~CDocTemplate() = default;

// Fields are separated by line feeds and counted from 0. With "A\nB\nC" and index 1, the loop
// finds the line feed at 1 and sets start to 2; the next one is at 3, so Mid(2, 1) gives "B". Too
// few fields return FALSE with rString empty.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int start = 0;
    for (int field = 0; field < int(index); ++field) {
        start = m_strDocStrings.Find('\n', start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (pDoc->m_pDocTemplate == this)
        pDoc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    // Canonical paths resolve relative names and symbolic links, so two spellings of one file
    // match the same open document.
    const QString wanted = CanonicalPath(CString(lpszPathName));
    if (!wanted.isEmpty())
        for (POSITION pos = GetFirstDocPosition(); pos;) {
            CDocument* doc = GetNextDoc(pos);
            if (CanonicalPath(doc->GetPathName()) == wanted) {
                rpDocMatch = doc;
                return yesAlreadyOpen;
            }
        }
    CString extension;
    GetDocString(extension, filterExt);
    const QString name = cp932::ToFileName(CString(lpszPathName));
    // Without an extension in the document strings every file not yet open counts as foreign.
    if (!extension.IsEmpty() && name.endsWith(cp932::ToUnicode(extension), Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CCmdTarget* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    // An object of another class is deleted here, since nobody else has its pointer.
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    // The context lives on the stack, so it is valid only until LoadFrame returns.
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

BOOL CDocTemplate::SaveAllModified()
{
    // GetNextDoc advances pos. The first refusal ends the walk, and later documents are not asked.
    for (POSITION pos = GetFirstDocPosition(); pos;)
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // A closed document has lost its views and its frames; the template that made it deletes it.
    while (POSITION pos = GetFirstDocPosition()) {
        CDocument* doc = GetNextDoc(pos);
        doc->OnCloseDocument();
        // The loop starts again from the first document each time, so RemoveDocument has to take
        // this one out of the template's documents, or the loop would meet it again after its
        // deletion.
        RemoveDocument(doc);
        delete doc;
    }
}

CFrameWnd* AfxFrameOfDocument(const CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    while (pos)
        if (CView* view = pDoc->GetNextView(pos))
            if (CFrameWnd* frame = view->GetParentFrame())
                return frame;
    return nullptr;
}
