// SPDX-License-Identifier: MIT
#pragma once
// The application object: start-up and shutdown, the message loop, the profile, the document
// templates, the command line, the main window and help.
#include "CWnd.h"
#include "Profile.h"

#include <QStringList>

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class HelpWindow;
class SessionEnd;

constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Help commands.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_FINDER = 0x000B;

class CWinApp : public CCmdTarget {
public:
    // Without a name, the application title comes from string AFX_IDS_APP_TITLE.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    CString m_strAppName;
    CWnd* m_pMainWnd = nullptr;
    // The program's help pages: a folder of HTML pages whose topics page is index.html.
    CString m_strHelpPath = ":/help";

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    // InitInstance, then the message loop until the main window is gone, then ExitInstance; the
    // result is the program's exit code. A failed start-up destroys the main window unasked and
    // skips the loop.
    virtual int Run();

    // Chooses the per-user profile <company>/<application name>.
    void SetRegistryKey(const char* company);

    UINT GetProfileInt(const char* section, const char* entry, int nDefault);
    BOOL WriteProfileInt(const char* section, const char* entry, int nValue);
    CString GetProfileString(const char* section, const char* entry, const char* lpszDefault = nullptr);
    BOOL WriteProfileString(const char* section, const char* entry, const char* lpszValue);
    // *ppData is allocated with new[]; the caller deletes it.
    BOOL GetProfileBinary(const char* section, const char* entry, BYTE** ppData, UINT* pBytes);
    BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* pData, UINT nBytes);
    // The same for a value declared once as a section and a name.
    UINT GetProfileInt(const ProfileEntry& value, int nDefault) { return GetProfileInt(value.section, value.entry, nDefault); }
    BOOL WriteProfileInt(const ProfileEntry& value, int nValue) { return WriteProfileInt(value.section, value.entry, nValue); }
    CString GetProfileString(const ProfileEntry& value, const char* lpszDefault)
    {
        return GetProfileString(value.section, value.entry, lpszDefault);
    }
    BOOL WriteProfileString(const ProfileEntry& value, const char* lpszValue)
    {
        return WriteProfileString(value.section, value.entry, lpszValue);
    }
    BOOL GetProfileBinary(const ProfileEntry& value, BYTE** ppData, UINT* pBytes)
    {
        return GetProfileBinary(value.section, value.entry, ppData, pBytes);
    }
    BOOL WriteProfileBinary(const ProfileEntry& value, const BYTE* pData, UINT nBytes)
    {
        return WriteProfileBinary(value.section, value.entry, pData, nBytes);
    }

    // Three-dimensional dialog controls are the only kind this platform has.
    BOOL Enable3dControls() { return TRUE; }
    // The framework's standard settings: a recent-file list of nMaxMRU entries, which this
    // framework does not keep, so nothing is read.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // The application owns its templates.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;
    // Opens the file (relative to the current directory) as a document; when it is the one already
    // open, only brings its frame to the front. Null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);

    // `kolvar [FILE]`, with --help, --version and Qt's own options.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FALSE when the program should end at once.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // The desktop session is about to end. The main window stores what its close stores; then, where
    // the session manager lets the program ask, each document with unsaved changes asks the
    // save-changes question. FALSE when the person cancelled, which cancels the end of the session.
    // Without interaction no document is saved: nothing is written without the person's word.
    BOOL OnQueryEndSession(BOOL bInteractionAllowed);
    // The session ends now: the main window closes as after its close box, without asking again.
    void OnEndSession();
    BOOL IsEndingSession() const { return m_bEndingSession; }

    // Opens the program's help in a help window of its own. HELP_FINDER shows the topics page; so
    // does every other command, since the pages have no context numbers.
    void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT);

protected:
    // The program's arguments, program name first, once Qt has taken its own options out.
    virtual QStringList GetCommandLineArguments() const;

    // Fills in the application name once the string table is there.
    void EnsureAppName();

    // The framework's commands the application may bind in its message map.
    void OnFileNew();
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<Profile> m_profile;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<SessionEnd> m_sessionEnd;
    int m_nExitCode = 0;
    BOOL m_bEndingSession = FALSE;
};

CWinApp* AfxGetApp();

// The window that owns a dialog or message box: the parent's, else the modal dialog that is up (so
// that a dialog opened from another stays above it), else the main window.
QWidget* AfxGetOwnerWindow(CWnd* pParentWnd = nullptr);
