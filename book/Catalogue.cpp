// SPDX-License-Identifier: MIT
#include "Catalogue.h"

#include "CException.h"
#include "CFile.h"
#include "resource.h"

#include <memory>

namespace {
// Holds string ids, not text; BuildCatalogue loads both strings of a row when it runs, so the last
// row gets the name IDS_BOOK_FIRST + 9 and the file IDS_FILE_FIRST + 6.
struct CatalogueRow {
    UINT nameId;
    UINT fileId;
};

// The last network shares the file of the seventh.
constexpr CatalogueRow kRows[] = {
    {IDS_BOOK_FIRST + 0, IDS_FILE_FIRST + 0}, {IDS_BOOK_FIRST + 1, IDS_FILE_FIRST + 1},
    {IDS_BOOK_FIRST + 2, IDS_FILE_FIRST + 2}, {IDS_BOOK_FIRST + 3, IDS_FILE_FIRST + 3},
    {IDS_BOOK_FIRST + 4, IDS_FILE_FIRST + 4}, {IDS_BOOK_FIRST + 5, IDS_FILE_FIRST + 5},
    {IDS_BOOK_FIRST + 6, IDS_FILE_FIRST + 6}, {IDS_BOOK_FIRST + 7, IDS_FILE_FIRST + 7},
    {IDS_BOOK_FIRST + 8, IDS_FILE_FIRST + 8}, {IDS_BOOK_FIRST + 9, IDS_FILE_FIRST + 6},
};
} // namespace

void BuildCatalogue(std::vector<CBookEntry*>& catalogue)
{
    // A filled catalogue is left alone, so pointers that FindBook has returned stay valid.
    if (!catalogue.empty())
        return;
    try {
        for (const CatalogueRow& row : kRows) {
            CString name;
            CString file;
            name.LoadString(row.nameId);
            file.LoadString(row.fileId);
            auto entry = std::make_unique<CBookEntry>(name, file);
            catalogue.push_back(entry.get());
            // Released only after push_back has succeeded: if the vector cannot grow and throws,
            // the unique_ptr still owns the entry and deletes it.
            entry.release();
        }
    } catch (const CMemoryException&) {
    }
}

BOOL FileExists(const CString& name)
{
    CFileStatus status;
    return CFile::GetStatus(name, status);
}

const CBookEntry* FindBook(const std::vector<CBookEntry*>& catalogue, const CString& name)
{
    for (const CBookEntry* entry : catalogue)
        if (entry && entry->m_strName.Compare(name) == 0)
            return entry;
    return nullptr;
}
