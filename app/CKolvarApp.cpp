#include "CKolvarApp.h"

#include "CAboutDlg.h"
#include "CCommandLineInfo.h"
#include "CKolvarDoc.h"
#include "CKolvarView.h"
#include "CMainFrame.h"
#include "CSingleDocTemplate.h"
#include "Catalogue.h"
#include "DirectoryListing.h"
#include "resource.h"

namespace {
const char* const kSettings = "Settings";
const char* const kDirectory = "Directory";
} // namespace

BEGIN_MESSAGE_MAP(CKolvarApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP, OnHelpFinder)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

BOOL CKolvarApp::InitInstance()
{
    Enable3dControls();
    SetRegistryKey("Morvel");

    // The working directory: the stored one, else the one the program was started in. A stored
    // directory that cannot be entered stays the working directory all the same, while the process
    // stays where it started.
    AfxGetCurrentDirectory(m_strDirectory);
    m_strDirectory = GetProfileString(kSettings, kDirectory, m_strDirectory);
    AfxSetCurrentDirectory(m_strDirectory);

    BuildCatalogue();
    LoadStdProfileSettings(0);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKolvarDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CKolvarView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainWnd->DragAcceptFiles();
    return TRUE;
}

int CKolvarApp::ExitInstance()
{
    for (CBookEntry* entry : m_Catalogue)
        if (entry)
            delete entry;
    m_Catalogue.clear();
    WriteProfileString(kSettings, kDirectory, m_strDirectory);
    return CWinApp::ExitInstance();
}

BOOL CKolvarApp::FileExists(CString name)
{
    return ::FileExists(name);
}

void CKolvarApp::BuildCatalogue()
{
    ::BuildCatalogue(m_Catalogue);
}

void CKolvarApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CKolvarApp::OnHelpFinder()
{
    WinHelp(0, HELP_FINDER);
}
