#include "CAccessPoint.h"

#include "Mbcs.h"

#include <cstring>

namespace {
constexpr std::size_t kNameField = 10;
constexpr std::size_t kTelOffset = 11;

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

CString CAccessPoint::Format() const
{
    CString line;
    Format(line);
    return line;
}

void CAccessPoint::Format(CString& line) const
{
    // The name field and the separator: the name's first 10 bytes, then spaces.
    char field[kNameField + 1];
    const std::string_view name = m_strName.view().substr(0, kNameField);
    std::memcpy(field, name.data(), name.size());
    std::memset(field + name.size(), ' ', sizeof field - name.size());
    line.SetString(field, int(sizeof field));
    line += m_strTel;
}

CString CAccessPoint::GetText(int column) const
{
    return TextOf(*this, column);
}

int CAccessPoint::Compare(const CAccessPoint* other, int column) const
{
    return mbcs::Compare(TextOf(*this, column).view(), TextOf(*other, column).view());
}
