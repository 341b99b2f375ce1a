// SPDX-License-Identifier: MIT
#include "CAccessPoint.h"

#include "Mbcs.h"
#include "RecordPool.h"

#include <cstring>

namespace {
constexpr std::size_t kNameField = 10;
constexpr std::size_t kTelOffset = 11;

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer each record is a heap block of its own, so that a record used after it was
// destroyed, or never destroyed, is still reported.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

RecordPool& Pool()
{
    // Never destroyed: a record may outlive the static objects at exit.
    static RecordPool* const pool = new RecordPool(sizeof(CAccessPoint), alignof(CAccessPoint));
    return *pool;
}

const CString& Empty()
{
    static const CString empty;
    return empty;
}

const CString& TextOf(const CAccessPoint& record, int column)
{
    switch (column) {
    case 0:
        return record.m_strName;
    case 1:
        return record.m_strTel;
    default:
        return Empty();
    }
}
} // namespace

void* CAccessPoint::operator new(std::size_t size)
{
    // A class derived from the record has a size of its own.
    if (!kPooled || size != sizeof(CAccessPoint))
        return ::operator new(size);
    return Pool().Allocate();
}

void CAccessPoint::operator delete(void* record, std::size_t size) noexcept
{
    if (!kPooled || size != sizeof(CAccessPoint))
        ::operator delete(record);
    else
        Pool().Free(record);
}

void CAccessPoint::Parse(LPCTSTR line)
{
    Parse(std::string_view(line ? line : ""));
}

void CAccessPoint::Parse(std::string_view line)
{
    const std::string_view name = line.substr(0, std::min(line.size(), kNameField));
    m_strName.SetString(name.data(), int(mbcs::TrimmedRightLength(name)));
    // The byte at offset 10 is the separator and never used, whatever it holds.
    const std::string_view tel = line.size() > kTelOffset ? line.substr(kTelOffset) : std::string_view();
    m_strTel.SetString(tel.data(), int(mbcs::TrimmedRightLength(tel)));
}

bool CAccessPoint::DropsSeparatorByte(std::string_view line)
{
    return line.size() > kNameField && !mbcs::IsWhiteByte(static_cast<unsigned char>(line[kNameField]));
}

CString CAccessPoint::Format() const
{
    CString line;
    Format(line);
    return line;
}

void CAccessPoint::Format(CString& line) const
{
    // Each text ends at its first NUL, as with "%-10.10s %s": a NUL in a phone book would end that
    // line's text on reading and could merge the line with the next one.
    // The name field and the separator: the name's first 10 bytes, then spaces.
    char field[kNameField + 1];
    const std::size_t nameLength = ::strnlen(m_strName.GetString(), kNameField);
    std::memcpy(field, m_strName.GetString(), nameLength);
    std::memset(field + nameLength, ' ', sizeof field - nameLength);
    line.SetString(field, int(sizeof field));
    line += m_strTel.GetString();
}

CString CAccessPoint::GetText(int column) const
{
    return TextOf(*this, column);
}

int CAccessPoint::Compare(const CAccessPoint* other, int column) const
{
    return mbcs::Compare(TextOf(*this, column).view(), TextOf(*other, column).view());
}

unsigned long long CAccessPoint::SortKey(int column, int part) const
{
    // Numbers are digits nearly always, and many share their first ones.
    const std::string_view text = TextOf(*this, column).view();
    return column == 1 ? mbcs::DigitSortKey(text, part) : mbcs::SortKey(text, part);
}
