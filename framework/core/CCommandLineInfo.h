// SPDX-License-Identifier: MIT
#pragma once
// What the command line asks for: `kolvar [FILE]`, help, the version, or nothing sensible.
#include "CString.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, ShowHelp, ShowVersion, BadCommandLine };

    ShellCommand m_nShellCommand = FileNew;
    // The file to open, as program text.
    CString m_strFileName;
};
