// SPDX-License-Identifier: MIT
#pragma once
// A document template binds a document class, the frame that shows it and the view inside that
// frame, under one resource id whose string describes the document type.
#include "CCmdTarget.h"
#include "CString.h"
#include "RuntimeClass.h"

class CDocument;
class CFrameWnd;

struct __POSITION;
using POSITION = __POSITION*;

class CDocTemplate : public CCmdTarget {
public:
    // The fields of the document string, separated by line feeds.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    // How well a file suits this template; the highest wins.
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    // FALSE, and an empty string, when the template has no document string.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc) = 0;
    virtual void RemoveDocument(CDocument* pDoc) = 0;

    // yesAlreadyOpen, with the document, when the file is the one a document of this template has
    // open: the same file on disk, its canonical paths compared exactly.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);

    virtual CDocument* CreateNewDocument();
    // A frame with a view of the document inside; null when it cannot be built (nothing is left).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // The document's generic title: the template's document name, or the framework's own.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // Opens the file, or makes a new document for a null name; null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;

    virtual void CloseAllDocuments(BOOL bEndSession);

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
};

// The frame whose view shows the document, or null.
CFrameWnd* AfxFrameOfDocument(const CDocument* pDoc);
