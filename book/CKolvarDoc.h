// SPDX-License-Identifier: MIT
#pragma once
// The phone book document. It keeps no records: reading a file turns each line into a record and
// posts it to the list view, and writing asks the view for its records one by one, a line each.
#include "BookChooser.h"
#include "CDocument.h"
#include "KnownFile.h"

class CArchive;

class CKolvarDoc : public CDocument {
    DECLARE_DYNCREATE(CKolvarDoc)
public:
    CKolvarDoc() = default;
    ~CKolvarDoc() override = default;

    // Reads the file into the view (records arrive once the posted messages are processed), or
    // writes the view's records in list order, each followed by CR LF.
    void Serialize(CArchive& ar) override;
    // Empties the list, records still on their way to it included.
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR pathName) override;
    BOOL OnSaveDocument(LPCTSTR pathName) override;

    // The selection dialog through which Save and Save As pick a phone book; without one they do
    // nothing.
    void SetBookChooser(BookChooser* chooser) { m_pChooser = chooser; }

    // Save As: a phone book of the catalogue, asking before its file is replaced.
    void OnFileSaveAs();
    // Save: under the phone book's file name into the working directory (Save As when untitled).
    void OnFileSave();

protected:
    // The notice about the lines of the file just read that a save would not write back as they
    // were; once, after the open.
    void OnFormatNotice();

    DECLARE_MESSAGE_MAP()

private:
    // The first view of the document, or null.
    CView* GetView() const;
    // The overwrite question for a file that exists; TRUE when the person answers Yes.
    static BOOL ConfirmReplace(const CString& file);
    // The question before a save replaces a file someone else changed; No is the default.
    static BOOL ConfirmReplaceChanges(const CString& file);
    // Saves under the name without asking, and remembers the file written.
    BOOL WriteFile(LPCTSTR pathName);

    BookChooser* m_pChooser = nullptr;
    // Of the last reading: how many lines a save would change, and the file as it was opened.
    std::size_t m_nLinesOutOfFormat = 0;
    CString m_strReadFile;
    KnownFile m_knownFile;
};
