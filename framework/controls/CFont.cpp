// SPDX-License-Identifier: MIT
#include "CFont.h"

#include "Cp932.h"
#include "Mbcs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// Writes the lowest byte first whatever the machine's byte order: 400 (0x190) becomes 90 01 00 00,
// and -12 becomes F4 FF FF FF.
void PutLong(QByteArray& out, LONG v)
{
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
}

LONG GetLong(const char* p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return LONG(u);
}

int LogicalDpiY()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

QString FaceName(const LOGFONTA& lf)
{
    // The face may lack its NUL: never read past its 32 bytes.
    const std::size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    return cp932::ToUnicode(std::string_view(lf.lfFaceName, n));
}
} // namespace

// Five fields of 4 bytes, eight single bytes and the face make 20 + 8 + 32 = 60. LogFontFromBytes
// reads by fixed offsets, so the order here and the offsets there must change together.
QByteArray LogFontToBytes(const LOGFONTA& lf)
{
    QByteArray out;
    out.reserve(60);
    PutLong(out, lf.lfHeight);
    PutLong(out, lf.lfWidth);
    PutLong(out, lf.lfEscapement);
    PutLong(out, lf.lfOrientation);
    PutLong(out, lf.lfWeight);
    for (BYTE b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                   lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily})
        out.append(char(b));
    out.append(lf.lfFaceName, LF_FACESIZE);
    return out;
}

bool LogFontFromBytes(const QByteArray& bytes, LOGFONTA& lf)
{
    // Checked before anything is written: on failure lf keeps its values.
    if (bytes.size() < 60)
        return false;
    const char* p = bytes.constData();
    lf.lfHeight = GetLong(p);
    lf.lfWidth = GetLong(p + 4);
    lf.lfEscapement = GetLong(p + 8);
    lf.lfOrientation = GetLong(p + 12);
    lf.lfWeight = GetLong(p + 16);
    lf.lfItalic = BYTE(p[20]);
    lf.lfUnderline = BYTE(p[21]);
    lf.lfStrikeOut = BYTE(p[22]);
    lf.lfCharSet = BYTE(p[23]);
    lf.lfOutPrecision = BYTE(p[24]);
    lf.lfClipPrecision = BYTE(p[25]);
    lf.lfQuality = BYTE(p[26]);
    lf.lfPitchAndFamily = BYTE(p[27]);
    std::memcpy(lf.lfFaceName, p + 28, LF_FACESIZE);
    return true;
}

namespace {
// The faces of the program's resources that this machine lacks, each with the installed face that
// stands in for it. A font is made with that face at once: asked for a face it does not have, Qt
// would first ask fontconfig for a whole list of fallback faces, for every size and script, before
// it came to the substitute.
QHash<QString, QString>& StandIns()
{
    static QHash<QString, QString> standIns;
    return standIns;
}
} // namespace

void AfxInstallFontSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList families = QFontDatabase::families();
    // Gives the first candidate that is installed, in order of preference, or the fallback.
    auto pick = [&](std::initializer_list<const char*> candidates, const QString& fallback) {
        for (const char* c : candidates)
            if (families.contains(QString::fromUtf8(c)))
                return QString::fromUtf8(c);
        return fallback;
    };
    auto substitute = [&](const QString& face, const QString& installed) {
        QFont::insertSubstitution(face, installed);
        if (!families.contains(face))
            StandIns().insert(face, installed);
    };
    const QString mono = pick({"IPAGothic", "IPAゴシック", "DejaVu Sans Mono", "Liberation Mono"},
                              QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    const QString gothicP = pick({"IPAPGothic", "IPAPゴシック", "IPAGothic"}, mono);
    substitute(QStringLiteral("FixedSys"), mono);
    substitute(QStringLiteral("Fixedsys"), mono);
    substitute(QString::fromUtf8("ＭＳ ゴシック"), mono);
    substitute(QString::fromUtf8("ＭＳ Ｐゴシック"), gothicP);
    substitute(QString::fromUtf8("ＭＳ 明朝"), mono);
}

HFONT CreateFontIndirectA(const LOGFONTA* lf)
{
    if (!lf)
        return nullptr;
    const QString face = FaceName(*lf);
    if (face.isEmpty() && lf->lfHeight == 0)
        return nullptr;
    AfxInstallFontSubstitutes();
    QFont font(StandIns().value(face, face));
    // The sign is dropped, so -16 and 16 both give 16 pixels. The value is widened to 64 bits
    // first because the smallest LONG has no positive counterpart in 32. A height of 0 leaves Qt's
    // default size.
    if (lf->lfHeight != 0)
        font.setPixelSize(int(std::clamp<qint64>(qAbs(qint64(lf->lfHeight)), 1, INT_MAX)));
    // A weight of 0, or one outside Qt's range of 1 to 1000, leaves the default weight.
    if (lf->lfWeight > 0 && lf->lfWeight <= 1000)
        font.setWeight(QFont::Weight(lf->lfWeight));
    font.setItalic(lf->lfItalic != 0);
    font.setUnderline(lf->lfUnderline != 0);
    font.setStrikeOut(lf->lfStrikeOut != 0);
    return new FontObject{*lf, font};
}

void DeleteObject(HFONT font)
{
    delete font;
}

int GetObjectA(HFONT font, int size, LOGFONTA* lf)
{
    if (!font || !lf || size <= 0)
        return 0;
    // Never writes more than the caller's size; a smaller size gets just the leading bytes of the
    // description.
    const int n = std::min(size, int(sizeof(LOGFONTA)));
    std::memcpy(lf, &font->lf, std::size_t(n));
    return n;
}

LOGFONTA LogFontFromQFont(const QFont& font)
{
    LOGFONTA lf;
    const QFontInfo info(font);
    // QFontInfo gives a pixel size even for a font set in points, whose own pixelSize() is -1.
    lf.lfHeight = -LONG(info.pixelSize());
    lf.lfWeight = LONG(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    CString face;
    // When the requested family name cannot be converted to code page 932, the name of the family
    // actually in use is tried instead.
    if (!cp932::FromUnicode(font.family(), face))
        cp932::FromUnicode(info.family(), face);
    // Cut at a character boundary so that the NUL never splits a double-byte character.
    std::size_t n = 0;
    while (n < std::size_t(face.GetLength())) {
        const std::size_t step = mbcs::IsLeadByte(static_cast<unsigned char>(face.GetAt(int(n)))) ? 2 : 1;
        // At most 31 bytes are taken. After 15 double-byte characters n is 30, and a sixteenth
        // would make 32, so the loop stops at 30. The NUL comes from the zero-initialized array.
        if (n + step > LF_FACESIZE - 1)
            break;
        n += step;
    }
    std::memcpy(lf.lfFaceName, face.GetString(), n);
    return lf;
}

BOOL CFont::Attach(HFONT font)
{
    if (!font)
        return FALSE;
    // From here on this object owns the font, and its destructor deletes it unless Detach gives it
    // up first.
    m_hObject = font;
    return TRUE;
}

HFONT CFont::Detach()
{
    HFONT font = m_hObject;
    m_hObject = nullptr;
    return font;
}

BOOL CFont::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    ::DeleteObject(m_hObject);
    // Reset so that the destructor does not delete the same font again.
    m_hObject = nullptr;
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lf)
{
    // A description that makes no font gives a null handle, which Attach refuses; the font held so
    // far then stays.
    return Attach(CreateFontIndirectA(lf));
}

BOOL CFont::CreatePointFont(int nPointSize, const char* faceName)
{
    LOGFONTA lf;
    // Tenths of a point to pixels on the screen, rounded as the platform's MulDiv does.
    lf.lfHeight = -LONG((nPointSize * LogicalDpiY() + 360) / 720);
    lf.lfCharSet = 1; // DEFAULT_CHARSET
    // Copies at most 31 bytes, so the last byte stays the zero it was initialized to.
    std::strncpy(lf.lfFaceName, faceName ? faceName : "", LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}
