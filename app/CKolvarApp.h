#pragma once
// The application: where the settings live, the working directory in which every phone book file
// lies, the catalogue of known phone books, the one document template, and the About and Help
// commands.
#include "CBookEntry.h"
#include "CWinApp.h"

#include <vector>

class CKolvarApp : public CWinApp {
public:
    CKolvarApp() = default;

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

protected:
    void OnAppAbout();
    void OnHelpFinder();

    DECLARE_MESSAGE_MAP()
};

// The one application object.
extern CKolvarApp theApp;
