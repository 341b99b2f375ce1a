// SPDX-License-Identifier: MIT
#pragma once
// The application: where the settings live, the working directory in which every phone book file
// lies, the catalogue of known phone books, the one document template, and the About and Help
// commands.
#include "BookChooser.h"
#include "CBookEntry.h"
#include "CWinApp.h"

#include <vector>

class CKolvarApp : public CWinApp, public BookChooser {
public:
    CKolvarApp();
    ~CKolvarApp() override;

    // The working directory, a full path; empty until start-up fills it.
    CString m_strDirectory;
    // The catalogue of known phone books, in catalogue order; the application owns the entries.
    std::vector<CBookEntry*> m_Catalogue;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Whether a file or directory of that name exists in the working directory now.
    virtual BOOL FileExists(CString name);
    // Fills the catalogue from the string table, once.
    virtual void BuildCatalogue();

    // The working directory command; the selection dialog calls it too.
    void OnSetDirectory();
    // The selection dialog for the document's Save and Save As.
    BOOL ChooseBook(BOOL bExistingOnly, CString& file) override;

protected:
    void OnAppAbout();
    void OnFileOpen();
    void OnHelpFinder();

    DECLARE_MESSAGE_MAP()
};

// The one application object.
extern CKolvarApp theApp;
