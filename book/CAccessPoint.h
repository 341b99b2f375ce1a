// SPDX-License-Identifier: MIT
#pragma once
// One access point of a phone book: its name and the number to dial, with the line format in which
// a phone book file stores it.
#include "CString.h"

#include <cstddef>

class CAccessPointBase {
public:
    virtual ~CAccessPointBase() = default;

    // Public: the edit dialog assigns them directly.
    CString m_strName;
    CString m_strTel;
};

class CAccessPoint : public CAccessPointBase {
public:
    ~CAccessPoint() override = default;

    // Records come from a pool of their own: a phone book of a million lines is a million records,
    // made in file order and destroyed in whatever order the list holds them.
    static void* operator new(std::size_t size);
    static void operator delete(void* record, std::size_t size) noexcept;
    // How many records ahead of its use a step through a list asks for each one. A record is
    // handled in a few nanoseconds, so the distance must be long to cover the memory's wait after a
    // sort, when the records lie anywhere: 64 saved, searched and emptied a sorted list faster than
    // 16 did, and 128 or 256 no faster than 64.
    static constexpr int kPrefetchAhead = 64;
    // Asks the memory for the record ahead of its use; a record may span two cache lines.
    static void Prefetch(const CAccessPoint* record)
    {
        if (record) {
            __builtin_prefetch(record);
            __builtin_prefetch(reinterpret_cast<const char*>(record) + sizeof(CAccessPoint) - 1);
        }
    }

    // Overwrites both texts from one line without its line end: the name from the first 10 bytes, the
    // number from the 12th byte on, each without trailing white space. No line is an error.
    void Parse(LPCTSTR line);
    void Parse(std::string_view line);
    // Whether Parse drops a byte of the line other than white space: the byte at offset 10, which the
    // format keeps for its separator.
    static bool DropsSeparatorByte(std::string_view line);
    // The line for this record without line end: the name cut or padded to 10 bytes, a space, the number.
    CString Format() const;
    // The most bytes Format's line can have: what FormatTo needs room for.
    std::size_t FormatCapacity() const;
    // Writes Format's line at out, which has room for FormatCapacity() bytes; returns its length.
    std::size_t FormatTo(char* out) const;
    // The text of a list column: 0 the name, 1 the number, anything else empty.
    CString GetText(int column) const;
    // Compares the texts of a column by character codes: -1, 0 or +1.
    int Compare(const CAccessPoint* other, int column) const;
    // Eight bytes from byte 8 * part on of a key of the column's text that orders records as Compare
    // does (see mbcs::SortKey; the number's is mbcs::DigitSortKey).
    unsigned long long SortKey(int column, int part) const;
    CString GetName() const { return m_strName; }
    CString GetTel() const { return m_strTel; }
};
