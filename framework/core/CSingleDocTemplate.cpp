// SPDX-License-Identifier: MIT
#include "CSingleDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "FrameworkStrings.h"

// Keeps at most one document, in m_pOnlyDoc, and serves both New and Open through
// OpenDocumentFile, which reuses that document and its frame or makes what is absent. AddDocument
// and RemoveDocument set and clear the pointer, and a document still held at the end is deleted
// with the template.
CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_pOnlyDoc;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is only a non-null mark, never an address to read; GetNextDoc sets it to null,
    // so a loop over the documents runs once at most.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(std::uintptr_t(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    rPos = nullptr;
    return m_pOnlyDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        cp932::FromUnicode(AfxFrameworkText(FrameworkText::Untitled), name);
    pDocument->SetTitle(name);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (doc) {
        // Asked before anything is replaced, so a refusal leaves the open document as it is.
        if (!doc->SaveModified())
            return nullptr;
        frame = AfxFrameOfDocument(doc);
    } else {
        doc = CreateNewDocument();
        if (!doc)
            return nullptr;
        created = true;
    }

    if (!frame) {
        // A kept document that has no frame also counts as created, so a failure below discards it
        // with its new frame.
        created = true;
        frame = CreateNewFrame(doc, nullptr);
        if (!frame) {
            RemoveDocument(doc);
            delete doc;
            return nullptr;
        }
    }

    // A first document that cannot be made takes its new frame with it, without a close request.
    auto discardCreated = [&] {
        frame->DestroyWindow();
        // Checked after the frame is destroyed: if the document went with it and m_pOnlyDoc was
        // cleared, doc is not deleted a second time.
        if (m_pOnlyDoc == doc) {
            RemoveDocument(doc);
            delete doc;
        }
    };

    if (!lpszPathName) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            if (created)
                discardCreated();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            if (created) {
                discardCreated();
            } else if (doc->GetOpenResult() == CDocument::OpenResult::ReadFailed) {
                // What is left of a reading that failed is a new, empty document; a file that was
                // never read leaves the one open as it was.
                SetDefaultTitle(doc);
                doc->OnNewDocument();
            }
            return nullptr;
        }
        // The path changes only once the file has been read.
        doc->SetPathName(lpszPathName);
    }

    CWinApp* app = AfxGetApp();
    // Set before the first update, so that the views can already find the main window; an existing
    // main window is kept.
    if (created && app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
