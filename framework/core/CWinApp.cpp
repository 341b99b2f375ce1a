// SPDX-License-Identifier: MIT
#include "CWinApp.h"

#include "CCommandLineInfo.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CommandLine.h"
#include "Cp932.h"
#include "FilePath.h"
#include "FrameworkStrings.h"
#include "HelpWindow.h"
#include "SessionEnd.h"
#include "Resources.h"

#include <QApplication>

#include <cstdio>

namespace {
// Takes the program from its command line to its exit code. Run prints and returns at once for
// requests that need no window; otherwise it calls InitInstance, the Qt event loop and
// ExitInstance in that order. ParseCommandLine and ProcessShellCommand turn the arguments into a
// New or an Open, which the document templates in m_templates carry out. Settings pass through
// m_profile, which is null until SetRegistryKey makes it. g_app holds the application object
// constructed last.
CWinApp* g_app = nullptr;

constexpr UINT kIdFileNew = 0xE100;
constexpr UINT kIdAppExit = 0xE141;

void Print(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(kIdAppExit, OnAppExit)
END_MESSAGE_MAP()

CWinApp* AfxGetApp()
{
    return g_app;
}

CWinApp::CWinApp(const char* appName)
{
    if (appName)
        m_strAppName = appName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    // An object that is no longer the current one leaves the pointer alone.
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::EnsureAppName()
{
    // A name given to the constructor wins over the string resource. Run and SetRegistryKey both
    // call this before they use the name.
    if (m_strAppName.IsEmpty())
        m_strAppName.LoadString(AFX_IDS_APP_TITLE);
}

int CWinApp::ExitInstance()
{
    return m_nExitCode;
}

int CWinApp::Run()
{
    EnsureAppName();
    // Printed before anything else happens, so that such a run writes no settings.
    const CommandLine commandLine(GetCommandLineArguments(), cp932::ToUnicode(m_strAppName));
    if (commandLine.EndsAtOnce()) {
        Print(commandLine.GetRequest() == CommandLine::Refused ? stderr : stdout, commandLine.Output());
        // Leaves before InitInstance, so ExitInstance is not called either.
        return commandLine.ExitCode();
    }
    // Closing the last window does not end the event loop by itself; something must ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    m_sessionEnd = std::make_unique<SessionEnd>(this);
    // A start-up that fails ends the program with 1.
    m_nExitCode = 1;
    // On failure the event loop is never entered, and a main window already made is destroyed
    // here.
    if (!InitInstance()) {
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
    } else {
        m_nExitCode = QApplication::exec();
    }
    // The windows destroyed last go before the program's shutdown runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Called while the session handler and the help window still exist; both are released only
    // afterwards.
    const int exitCode = ExitInstance();
    m_sessionEnd.reset();
    m_helpWindow.reset();
    return exitCode;
}

void CWinApp::SetRegistryKey(const char* company)
{
    EnsureAppName();
    // The profile takes the application name as it is now; a later change of the name does not
    // reach it.
    m_profile = std::make_unique<Profile>(cp932::ToUnicode(std::string_view(company)), cp932::ToUnicode(m_strAppName));
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int nDefault)
{
    if (!m_profile)
        return UINT(nDefault);
    // A negative number comes back as a large unsigned one: -1 gives 4294967295, and casting to
    // int restores it.
    return UINT(m_profile->GetInt(section, entry).value_or(nDefault));
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int nValue)
{
    return m_profile && m_profile->WriteInt(section, entry, nValue);
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* lpszDefault)
{
    if (m_profile)
        if (auto value = m_profile->GetString(section, entry))
            return *value;
    return CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* lpszValue)
{
    return m_profile && m_profile->WriteString(section, entry, lpszValue);
}

// On TRUE the caller owns the array and frees it with delete[]. An empty value still gives a
// one-byte array with a size of 0, so a null pointer always means FALSE.
BOOL CWinApp::GetProfileBinary(const char* section, const char* entry, BYTE** ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    if (!m_profile)
        return FALSE;
    const auto value = m_profile->GetBinary(section, entry);
    if (!value)
        return FALSE;
    *pBytes = UINT(value->size());
    *ppData = new BYTE[value->size() ? value->size() : 1];
    std::copy(value->begin(), value->end(), reinterpret_cast<char*>(*ppData));
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(const char* section, const char* entry, const BYTE* pData, UINT nBytes)
{
    return m_profile && m_profile->WriteBinary(section, entry, QByteArray(reinterpret_cast<const char*>(pData), qsizetype(nBytes)));
}

void CWinApp::LoadStdProfileSettings(UINT)
{
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The list takes ownership, so the template must come from new and must not be deleted by the
    // caller.
    m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CString path;
    CFileException error;
    // Templates are matched against the full path; if none can be formed, the error is reported
    // under the name as it was given.
    if (!AfxFullPath(CString(lpszFileName), path, &error)) {
        CDocument::ReportFileError(lpszFileName, FrameworkText::OpenFailed, error.GetReason());
        return nullptr;
    }
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDoc = nullptr;
    for (const auto& t : m_templates) {
        CDocument* doc = nullptr;
        const CDocTemplate::Confidence match = t->MatchDocType(path, doc);
        // Strictly greater, so the first template added wins a tie, and one that answers noAttempt
        // is never chosen.
        if (match > bestMatch) {
            bestMatch = match;
            best = t.get();
            openDoc = doc;
        }
    }
    // A file that is already open has its frame brought forward and is not read again.
    if (bestMatch == CDocTemplate::yesAlreadyOpen) {
        if (CFrameWnd* frame = AfxFrameOfDocument(openDoc))
            frame->ActivateFrame();
        return openDoc;
    }
    return best ? best->OpenDocumentFile(path) : nullptr;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const auto& t : m_templates)
        t->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    // A null path asks the template for a new document.
    if (CDocTemplate* t = GetFirstDocTemplate())
        t->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit()
{
    // Goes through the window's own close handling instead of ending the event loop directly.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

QStringList CWinApp::GetCommandLineArguments() const
{
    return QCoreApplication::arguments();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const CommandLine commandLine(GetCommandLineArguments());
    // Clears what an earlier parse left. With no file name the default command then stays in
    // place.
    rCmdInfo = CCommandLineInfo();
    switch (commandLine.GetRequest()) {
    case CommandLine::ShowHelp:
        rCmdInfo.m_nShellCommand = CCommandLineInfo::ShowHelp;
        return;
    case CommandLine::ShowVersion:
        rCmdInfo.m_nShellCommand = CCommandLineInfo::ShowVersion;
        return;
    case CommandLine::Refused:
        rCmdInfo.m_nShellCommand = CCommandLineInfo::BadCommandLine;
        return;
    case CommandLine::OpenWindow:
        break;
    }
    if (commandLine.FileName().isEmpty())
        return;
    // A refused name becomes a bad command line, for which ProcessShellCommand returns FALSE.
    if (!AfxAcceptFileName(commandLine.FileName(), rCmdInfo.m_strFileName)) {
        rCmdInfo.m_nShellCommand = CCommandLineInfo::BadCommandLine;
        return;
    }
    rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command route comes first, so a message map entry for this ID takes precedence; the
        // direct call serves when nothing handles it.
        if (!OnCmdMsg(kIdFileNew, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // The command route does not tell whether a document was made, so the main window's
        // existence decides.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::ShowHelp:
    case CCommandLineInfo::ShowVersion:
    case CCommandLineInfo::BadCommandLine:
        // Run has printed help, the version or the refusal before the start-up; a file name that
        // cannot be a phone book's has been reported.
        return FALSE;
    }
    return FALSE;
}

BOOL CWinApp::OnQueryEndSession(BOOL bInteractionAllowed)
{
    // Sent even when no interaction is allowed; its result is not used.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_QUERYENDSESSION);
    // Nobody can be asked about unsaved changes here, so the session's end is accepted without
    // calling SaveModified.
    if (!bInteractionAllowed)
        return TRUE;
    // The first document that refuses stops the loop and the session's end; those after it are not
    // asked.
    for (const auto& t : m_templates)
        for (POSITION pos = t->GetFirstDocPosition(); pos;)
            if (!t->GetNextDoc(pos)->SaveModified())
                return FALSE;
    return TRUE;
}

void CWinApp::OnEndSession()
{
    // True only while the close message is handled: SendMessage returns after the handling, and
    // the flag is then cleared.
    m_bEndingSession = TRUE;
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
    m_bEndingSession = FALSE;
}

void CWinApp::WinHelp(DWORD, UINT)
{
    // The help path is read at the first call only; later calls reuse the window.
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>(cp932::ToUnicode(m_strHelpPath));
    m_helpWindow->ShowTopics();
}

QWidget* AfxGetOwnerWindow(CWnd* pParentWnd)
{
    // The owner is sought in order: the given parent's top-level window, the active modal window,
    // then the main window. Taking the modal one before the main window keeps a new dialog above
    // the one that opened it.
    if (pParentWnd && pParentWnd->Widget())
        return pParentWnd->Widget()->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd->Widget())
        return app->m_pMainWnd->Widget()->window();
    return nullptr;
}
