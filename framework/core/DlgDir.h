// SPDX-License-Identifier: MIT
#pragma once
// Directory lists of a dialog: a list box of the subdirectories (in square brackets), the parent and
// the root in the place of drives, and a static control with the full path being listed.
#include "WinTypes.h"

constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// Makes lpPathSpec (relative to the current directory) the current directory, fills the list box
// and shows the full path in the static control. A path that cannot be listed leaves the current
// directory as it is, lists that instead, and gives FALSE.
int DlgDirList(HWND hDlg, LPTSTR lpPathSpec, int nIDListBox, int nIDStaticPath, UINT uFileType);

// The selected entry as a path fragment: "name/" for a directory, "../" for the parent, "/" for the
// root. FALSE with an empty text when nothing is selected.
BOOL DlgDirSelectEx(HWND hDlg, LPTSTR lpString, int nCount, int nIDListBox);
