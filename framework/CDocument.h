#pragma once
// A document: the file that is open, its title and modified flag, and the views that show it.
#include "CCmdTarget.h"
#include "CString.h"
#include "RuntimeClass.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

struct __POSITION;
using POSITION = __POSITION*;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // Makes the path full (relative to the current directory) and the title its file name part.
    virtual void SetPathName(LPCTSTR pathName, BOOL bAddToMRU = TRUE);

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR pathName);
    virtual BOOL OnSaveDocument(LPCTSTR pathName);
    virtual void OnCloseDocument();

    // The save-changes question when the document is modified; FALSE on Cancel or a failed save.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);

protected:
    // Saves under the path name, or asks for one first (bReplace) with the standard save-file dialog.
    virtual BOOL DoSave(LPCTSTR pathName, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    friend class CDocTemplate;
    friend class CSingleDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};
