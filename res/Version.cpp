// SPDX-License-Identifier: MIT
// The version resource.
#include "KolvarResources.h"

namespace {
// Holds the program's version as text fields and as numbers, which KolvarLoadResources passes on
// together.
const VersionStringResource versionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "ポルメナ"},
    {"FileVersion", "2, 0, 0, 1"},
    {"InternalName", "KOLVAR"},
    {"LegalCopyright", ""},
    {"OriginalFilename", "KOLVAR.EXE"},
    {"ProductName", "ポルメナ"},
    {"ProductVersion", "2, 0, 0, 1"},
};
} // namespace

// The numbers repeat the FileVersion and ProductVersion texts above; change them together.
const VersionResource g_versionResource = {{2, 0, 0, 1}, {2, 0, 0, 1}, "041104b0", versionStrings};
