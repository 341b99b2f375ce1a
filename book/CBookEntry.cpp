// SPDX-License-Identifier: MIT
#include "CBookEntry.h"

// Copies both texts unchecked, so either may be empty.
CBookEntry::CBookEntry(const CString& name, const CString& file) : m_strName(name), m_strFile(file)
{
}
