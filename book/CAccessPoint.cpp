// SPDX-License-Identifier: MIT
#include "CAccessPoint.h"

#include "Mbcs.h"
#include "RecordPool.h"

#include <cstdint>
#include <cstring>
#include <string>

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

// A save formats every record, and after a sort it meets them in any order: the library's string
// functions, whose way through a short text depends on where it lies in memory, then cost two to
// three times what they cost in file order. The texts are short: they are read and copied here in
// two words that may overlap.
template <typename Word>
Word Load(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

template <typename Word>
bool HoldsZeroByte(Word word)
{
    constexpr Word kOnes = Word(~Word(0)) / 0xFF;
    return ((word - kOnes) & ~word & Word(kOnes << 7)) != 0;
}

// Whether the size bytes at text, 4 to 16 of them, hold a NUL.
bool ShortTextHoldsNul(const char* text, std::size_t size)
{
    if (size >= 8)
        return HoldsZeroByte(Load<std::uint64_t>(text)) || HoldsZeroByte(Load<std::uint64_t>(text + size - 8));
    return HoldsZeroByte(Load<std::uint32_t>(text)) || HoldsZeroByte(Load<std::uint32_t>(text + size - 4));
}

// The bytes of text before its first NUL, at most size.
std::size_t LengthBeforeNul(const char* text, std::size_t size)
{
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i)
            if (text[i] == '\0')
                return i;
        return size;
    }
    if (size <= 16 && !ShortTextHoldsNul(text, size))
        return size;
    const void* nul = std::memchr(text, 0, size);
    return nul ? std::size_t(static_cast<const char*>(nul) - text) : size;
}

template <typename Word>
void CopyInTwoWords(char* out, const char* text, std::size_t size)
{
    const Word head = Load<Word>(text);
    const Word tail = Load<Word>(text + size - sizeof(Word));
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + size - sizeof(Word), &tail, sizeof tail);
}

void CopyBytes(char* out, const char* text, std::size_t size)
{
    if (size > 16)
        std::memcpy(out, text, size);
    else if (size >= 8)
        CopyInTwoWords<std::uint64_t>(out, text, size);
    else if (size >= 4)
        CopyInTwoWords<std::uint32_t>(out, text, size);
    else if (size >= 2)
        CopyInTwoWords<std::uint16_t>(out, text, size);
    else if (size == 1)
        *out = *text;
}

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
    std::string line(FormatCapacity(), ' ');
    line.resize(FormatTo(line.data()));
    return CString(std::move(line));
}

std::size_t CAccessPoint::FormatCapacity() const
{
    return kTelOffset + m_strTel.str().size();
}

std::size_t CAccessPoint::FormatTo(char* out) const
{
    // Each text ends at its first NUL, as with "%-10.10s %s": a NUL in a phone book would end that
    // line's text on reading and could merge the line with the next one.
    // The name field and the separator: the name's first 10 bytes, then spaces.
    const std::string& name = m_strName.str();
    const std::size_t nameLength = LengthBeforeNul(name.data(), std::min(name.size(), kNameField));
    std::memset(out, ' ', kTelOffset);
    CopyBytes(out, name.data(), nameLength);
    const std::string& tel = m_strTel.str();
    const std::size_t telLength = LengthBeforeNul(tel.data(), tel.size());
    CopyBytes(out + kTelOffset, tel.data(), telLength);
    return kTelOffset + telLength;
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
