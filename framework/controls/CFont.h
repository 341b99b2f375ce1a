// SPDX-License-Identifier: MIT
#pragma once
// Fonts described the way the profile stores them: LOGFONTA, 60 bytes in the original layout
// (little-endian fields, face name in code page 932, NUL-terminated within its 32 bytes).
#include "WinTypes.h"

#include <QByteArray>
#include <QFont>

constexpr int LF_FACESIZE = 32;
constexpr BYTE SHIFTJIS_CHARSET = 128;

struct LOGFONTA {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA keeps the 60-byte layout of the stored value");

// The image stored in the profile, and back. A value of fewer than 60 bytes gives FALSE; of a
// longer one the first 60 bytes are used.
QByteArray LogFontToBytes(const LOGFONTA& lf);
bool LogFontFromBytes(const QByteArray& bytes, LOGFONTA& lf);

// A created font: its description and the Qt font that renders it.
struct FontObject {
    LOGFONTA lf;
    QFont font;
};
using HFONT = FontObject*;

// Null when no font can be made from the description (no face name and no size).
HFONT CreateFontIndirectA(const LOGFONTA* lf);
void DeleteObject(HFONT font);
// Copies the font's description; returns the number of bytes copied, 0 without a font.
int GetObjectA(HFONT font, int size, LOGFONTA* lf);

// The description of a Qt font (as the font dialog gives it back), with the face in code page 932.
LOGFONTA LogFontFromQFont(const QFont& font);

// Faces this machine may lack are mapped to installed ones (a monospace face for "FixedSys", the
// installed Japanese Gothic faces for the Windows ones).
void AfxInstallFontSubstitutes();

class CFont {
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    HFONT m_hObject = nullptr;
    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    BOOL Attach(HFONT font);
    HFONT Detach();
    BOOL DeleteObject();
    BOOL CreateFontIndirect(const LOGFONTA* lf);
    // nPointSize in tenths of a point, for the screen.
    BOOL CreatePointFont(int nPointSize, const char* faceName);
};
