#pragma once
// The application object: start-up and shutdown hooks, the profile, the main window.
#include "CWnd.h"
#include "Profile.h"

#include <memory>

class CWinApp : public CCmdTarget {
public:
    // Without a name, the application title comes from string AFX_IDS_APP_TITLE.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    CString m_strAppName;
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    // Chooses the per-user profile <company>/<application name>.
    void SetRegistryKey(const char* company);
    Profile* GetProfile() const { return m_profile.get(); }

    UINT GetProfileInt(const char* section, const char* entry, int nDefault);
    BOOL WriteProfileInt(const char* section, const char* entry, int nValue);
    CString GetProfileString(const char* section, const char* entry, const char* lpszDefault = nullptr);
    BOOL WriteProfileString(const char* section, const char* entry, const char* lpszValue);
    // *ppData is allocated with new[]; the caller deletes it.
    BOOL GetProfileBinary(const char* section, const char* entry, BYTE** ppData, UINT* pBytes);
    BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* pData, UINT nBytes);

protected:
    // Fills in the application name once the string table is there.
    void EnsureAppName();

private:
    std::unique_ptr<Profile> m_profile;
};

CWinApp* AfxGetApp();

constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;
