/*
 * Keeps the one application pointer that AfxGetApp returns, and passes profile reads and writes on
 * to a Profile. That object exists only after SetRegistryKey; before it, reads give the caller's
 * default and writes return FALSE.
 */
#include "CWinApp.h"

#include "Cp932.h"

namespace {
CWinApp* g_app = nullptr;
}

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
    // An application object constructed later has taken the pointer over, and must keep it.
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::EnsureAppName()
{
    if (m_strAppName.IsEmpty())
        m_strAppName.LoadString(AFX_IDS_APP_TITLE);
}

void CWinApp::SetRegistryKey(const char* company)
{
    // The name has to be filled in first, because it becomes part of the profile's identity.
    EnsureAppName();
    m_profile = std::make_unique<Profile>(cp932::ToUnicode(std::string_view(company)), cp932::ToUnicode(m_strAppName));
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int nDefault)
{
    if (!m_profile)
        return UINT(nDefault);
    // A negative number comes back as a large unsigned one: -1 is returned as 4294967295 and
    // becomes -1 again when cast to int.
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

// On FALSE the caller gets null and 0. A stored but empty value returns TRUE with *pBytes 0 and a
// one-byte buffer, which still has to be deleted.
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
