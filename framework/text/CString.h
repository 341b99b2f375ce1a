// SPDX-License-Identifier: MIT
#pragma once
// Text of the program: bytes of code page 932. Lengths and positions count bytes.
#include "WinTypes.h"

#include <compare>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}
    CString(const char* text, int length) : m_str(text, std::size_t(length)) {}
    CString(std::string text) : m_str(std::move(text)) {}
    CString(std::string_view text) : m_str(text) {}

    int GetLength() const { return int(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // Replaces the text with length bytes from text, in the storage the string already has.
    void SetString(const char* text, int length) { m_str.assign(text, std::size_t(length)); }
    const char* GetString() const { return m_str.c_str(); }
    operator LPCTSTR() const { return m_str.c_str(); }
    char GetAt(int i) const { return m_str[std::size_t(i)]; }
    const std::string& str() const { return m_str; }
    std::string_view view() const { return m_str; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // Loads a string of the resources; FALSE and an empty text when there is none.
    BOOL LoadString(UINT id);
    // printf-style formatting; widths and precisions count bytes.
    void Format(const char* format, ...);
    void Format(UINT formatId, ...);

    // Removes trailing white space character by character (see mbcs::TrimmedRightLength).
    CString& TrimRight();
    // Position of the first occurrence starting at a character boundary, or -1.
    int Find(const char* pattern, int start = 0) const;
    int Find(char ch, int start = 0) const;
    // Character-code comparison: -1, 0 or +1.
    int Compare(const char* other) const;

    CString& operator+=(const CString& other) { m_str += other.m_str; return *this; }
    CString& operator+=(const char* other) { m_str += other; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }
    friend CString operator+(CString a, const CString& b)
    {
        a += b;
        return a;
    }
    friend CString operator+(CString a, const char* b)
    {
        a += b;
        return a;
    }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == b; }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_str <=> b.m_str; }

private:
    std::string m_str;
};

// Formats one argument into a resource string's %1 placeholder.
void AfxFormatString1(CString& result, UINT formatId, const char* argument);
