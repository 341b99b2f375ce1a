// SPDX-License-Identifier: MIT
#include "CString.h"

#include "Mbcs.h"
#include "Resources.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
// Slices, loads, formats and searches text held as bytes in a std::string. Left and Mid cut at the
// byte they are given, even inside a two-byte character, whereas Find and TrimRight leave the
// character boundaries to the mbcs functions. Both Format overloads share FormatV, which measures
// the result before writing it.
std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    // Measuring uses up an argument list, so it runs on a copy and leaves args for the second
    // pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    // The extra byte takes the terminating NUL: "%d" with 42 gives n = 2, a buffer of 3 bytes and
    // a final size of 2.
    std::string out(std::size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(std::size_t(n));
    return out;
}
} // namespace

CString CString::Left(int count) const
{
    if (count < 0)
        count = 0;
    return CString(m_str.substr(0, std::size_t(count)));
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    // Past the end substr would throw, so such a start gives an empty text instead.
    if (std::size_t(first) >= m_str.size())
        return {};
    return CString(m_str.substr(std::size_t(first)));
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0 || std::size_t(first) >= m_str.size())
        return {};
    return CString(m_str.substr(std::size_t(first), std::size_t(count)));
}

BOOL CString::LoadString(UINT id)
{
    const CString* text = AfxFindString(id);
    if (!text) {
        m_str.clear();
        return FALSE;
    }
    m_str = text->m_str;
    return TRUE;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The result is complete before it is assigned, so an argument may point into this string's
    // own text.
    m_str = FormatV(format, args);
    va_end(args);
}

void CString::Format(UINT formatId, ...)
{
    CString format;
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    m_str = FormatV(format.GetString(), args);
    va_end(args);
}

CString& CString::TrimRight()
{
    m_str.resize(mbcs::TrimmedRightLength(m_str));
    return *this;
}

int CString::Find(const char* pattern, int start) const
{
    if (start < 0)
        start = 0;
    const auto at = mbcs::FindAtBoundary(m_str, pattern ? pattern : "", std::size_t(start));
    return at == std::string_view::npos ? -1 : int(at);
}

int CString::Find(char ch, int start) const
{
    const char pattern[2] = {ch, '\0'};
    return Find(pattern, start);
}

int CString::Compare(const char* other) const
{
    return mbcs::Compare(m_str, other ? other : "");
}

void AfxFormatString1(CString& result, UINT formatId, const char* argument)
{
    CString format;
    format.LoadString(formatId);
    std::string out;
    const std::string& f = format.str();
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Each "%1" is replaced in a single pass, so a "%1" inside the argument itself stays as it
        // is. The argument must not be null.
        if (f[i] == '%' && i + 1 < f.size() && f[i + 1] == '1') {
            out += argument;
            ++i;
        } else {
            out += f[i];
        }
    }
    result = CString(std::move(out));
}
