// SPDX-License-Identifier: MIT
#pragma once
// A document: the file that is open, its title and modified flag, and the views that show it, with the
// framework's sequences for new, open, save, the save-changes question and close.
#include "CCmdTarget.h"
#include "CString.h"
#include "FrameworkStrings.h"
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

    // The document string resource (see DocString.h) whose filter and extension the save-file
    // dialog offers; the template that makes the document sets it.
    void SetDocStringId(UINT nIDResource) { m_nIDDocString = nIDResource; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;

    // Reads or writes the contents through the archive; exceptions end the open or the save.
    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}
    // Empties the document: DeleteContents, no path name, not modified.
    virtual BOOL OnNewDocument();
    // How the last OnOpenDocument ended.
    enum class OpenResult {
        Opened,
        // The file could not be opened: the document is as it was.
        NotRead,
        // Reading began and failed: the old contents are gone.
        ReadFailed,
    };

    // Opens the file for reading (reporting a failure, with the document left as it was), then
    // DeleteContents and Serialize. A failure while reading empties the document again, is reported
    // and returns FALSE. GetOpenResult tells the caller which of the two it was. The caller sets the
    // path name on success.
    virtual BOOL OnOpenDocument(LPCTSTR pathName);
    OpenResult GetOpenResult() const { return m_openResult; }
    // Writes the file as a whole through Serialize; the old file is replaced only when everything was
    // written. A failure is reported and leaves the modified flag as it was.
    virtual BOOL OnSaveDocument(LPCTSTR pathName);
    // Destroys the windows of every view (their frames), then DeleteContents. The template that made
    // the document deletes it.
    virtual void OnCloseDocument();

    // The save-changes question when the document is modified; FALSE on Cancel or a failed save.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);

    // A failed open or save, in the framework's words, naming the file.
    static void ReportFileError(LPCTSTR pathName, FrameworkText what, const QString& reason);

protected:
    // Saves under pathName; without one, asks for a name with the standard save-file dialog first.
    // With bReplace the document then takes the name it was saved under.
    virtual BOOL DoSave(LPCTSTR pathName, BOOL bReplace = TRUE);
    // Saves under the path name when it names an existing file that is not read-only; otherwise asks.
    BOOL DoFileSave();
    // The standard save-file dialog for the document's type; FALSE when cancelled or refused.
    virtual BOOL PromptSaveFileName(CString& name);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    OpenResult m_openResult = OpenResult::NotRead;
    UINT m_nIDDocString = 0;
    std::vector<CView*> m_views;
};
