// SPDX-License-Identifier: MIT
#include "CKolvarApp.h"

#include "CAboutDlg.h"
#include "CDirectoryDlg.h"
#include "CCommandLineInfo.h"
#include "CSelectBookDlg.h"
#include "Catalogue.h"
#include "DirectoryListing.h"
#include "ProfileKeys.h"
#include "KolvarDocTemplate.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CKolvarApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_SET_DIRECTORY, OnSetDirectory)
    ON_COMMAND(ID_HELP, OnHelpFinder)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

CKolvarApp::CKolvarApp() = default;

CKolvarApp::~CKolvarApp()
{
    // ExitInstance frees the entries; an application that never got there still owns them.
    for (CBookEntry* entry : m_Catalogue)
        delete entry;
}

BOOL CKolvarApp::InitInstance()
{
    Enable3dControls();
    SetRegistryKey("Morvel");

    // The working directory: the stored one, else the one the program was started in. A stored
    // directory that cannot be entered stays the working directory all the same, while the process
    // stays where it started.
    AfxGetCurrentDirectory(m_strDirectory);
    m_strDirectory = GetProfileString(ProfileKeys::kDirectory, m_strDirectory);
    AfxSetCurrentDirectory(m_strDirectory);

    BuildCatalogue();
    LoadStdProfileSettings(0);
    AddDocTemplate(new KolvarDocTemplate(*this));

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
    WriteProfileString(ProfileKeys::kDirectory, m_strDirectory);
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

void CKolvarApp::OnFileOpen()
{
    CSelectBookDlg dlg(TRUE);
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.m_strFile);
}

BOOL CKolvarApp::ChooseBook(BOOL bExistingOnly, CString& file)
{
    CSelectBookDlg dlg(bExistingOnly);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    file = dlg.m_strFile;
    return TRUE;
}

void CKolvarApp::OnSetDirectory()
{
    // Listing a directory enters it; browsing and then cancelling must change nothing.
    CString before;
    AfxGetCurrentDirectory(before);
    CDirectoryDlg dlg(m_strDirectory);
    if (dlg.DoModal() != IDOK) {
        AfxSetCurrentDirectory(before);
        return;
    }
    m_strDirectory = dlg.GetDirectory();
    AfxSetCurrentDirectory(m_strDirectory);
    AfxGetCurrentDirectory(m_strDirectory);
}
