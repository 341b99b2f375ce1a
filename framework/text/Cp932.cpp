// SPDX-License-Identifier: MIT
#include "Cp932.h"

#include "Mbcs.h"

#include <cerrno>
#include <iconv.h>
#include <string>

namespace cp932 {
namespace {

// iconv descriptors are opened once: the list asks for cell texts on every paint.
iconv_t Decoder()
{
    static iconv_t cd = iconv_open("UTF-16LE", "CP932");
    return cd;
}

iconv_t Encoder()
{
    static iconv_t cd = iconv_open("CP932", "UTF-16LE");
    return cd;
}

bool IsAscii(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Decodes one character of at most two bytes; false when it is not valid code page 932.
bool DecodeChar(const char* p, std::size_t n, char16_t* out, std::size_t* outCount)
{
    iconv_t cd = Decoder();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(p);
    std::size_t inLeft = n;
    char16_t buffer[4];
    char* o = reinterpret_cast<char*>(buffer);
    std::size_t oLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &o, &oLeft) == std::size_t(-1) || inLeft != 0)
        return false;
    *outCount = (sizeof buffer - oLeft) / sizeof(char16_t);
    for (std::size_t i = 0; i < *outCount; ++i)
        out[i] = buffer[i];
    return true;
}

} // namespace

QString ToUnicode(std::string_view bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));

    // Fast path: the whole text in one call.
    iconv_t cd = Decoder();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::u16string out(bytes.size() + 1, u'\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* o = reinterpret_cast<char*>(out.data());
    std::size_t oLeft = out.size() * sizeof(char16_t);
    if (iconv(cd, &in, &inLeft, &o, &oLeft) != std::size_t(-1) && inLeft == 0) {
        out.resize(out.size() - oLeft / sizeof(char16_t));
        return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(out.size()));
    }

    // Some bytes are not valid: decode character by character and mark the bad ones.
    QString result;
    result.reserve(qsizetype(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t len = (mbcs::IsLeadByte(b) && i + 1 < bytes.size()) ? 2 : 1;
        char16_t chars[4];
        std::size_t count = 0;
        if (DecodeChar(bytes.data() + i, len, chars, &count)) {
            for (std::size_t k = 0; k < count; ++k)
                result += QChar(chars[k]);
        } else {
            result += QChar(0xFFFD);
        }
        i += len;
    }
    return result;
}

bool FromUnicode(const QString& text, CString& out)
{
    out.Empty();
    if (text.isEmpty())
        return true;
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        out = CString(text.toLatin1().toStdString());
        return true;
    }
    iconv_t cd = Encoder();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string buffer(std::size_t(text.size()) * 2 + 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
    std::size_t inLeft = std::size_t(text.size()) * sizeof(char16_t);
    char* o = buffer.data();
    std::size_t oLeft = buffer.size();
    if (iconv(cd, &in, &inLeft, &o, &oLeft) == std::size_t(-1) || inLeft != 0)
        return false;
    buffer.resize(buffer.size() - oLeft);
    out = CString(std::move(buffer));
    return true;
}

bool CanEncode(const QString& text)
{
    CString ignored;
    return FromUnicode(text, ignored);
}

int ByteLength(const QString& text)
{
    CString bytes;
    return FromUnicode(text, bytes) ? bytes.GetLength() : -1;
}

QString ToFileName(const CString& name)
{
    return ToUnicode(name);
}

bool FromFileName(const QString& name, CString& out)
{
    // Some characters encode but come back as others (a wave dash as a full-width tilde): such a
    // name would lead to another file, so it is refused like one that does not encode at all.
    if (FromUnicode(name, out) && ToFileName(out) == name)
        return true;
    out.Empty();
    return false;
}

} // namespace cp932
