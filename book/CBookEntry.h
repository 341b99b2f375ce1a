// SPDX-License-Identifier: MIT
#pragma once
// One phone book of the catalogue: the name the person picks it by and the name of its file in the
// working directory.
#include "CString.h"

class CBookEntry {
public:
    CBookEntry(const CString& name, const CString& file);

    CString m_strName;
    CString m_strFile;
};
