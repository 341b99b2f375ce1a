// SPDX-License-Identifier: MIT
#pragma once
// The fixed catalogue of the ten phone books the program knows, each bound to a file name in the
// working directory. The application owns the entries; these functions do its work on them.
#include "CBookEntry.h"

#include <vector>

// Appends the ten entries, in catalogue order, from the string table, unless the catalogue holds
// entries already. Running out of memory stops quietly; the entries added so far stay.
void BuildCatalogue(std::vector<CBookEntry*>& catalogue);

// Whether a file or a directory of that name exists now; a relative name is looked up in the
// current directory.
BOOL FileExists(const CString& name);

// The first entry whose display name equals the text byte for byte, or null.
const CBookEntry* FindBook(const std::vector<CBookEntry*>& catalogue, const CString& name);
