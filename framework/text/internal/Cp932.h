// SPDX-License-Identifier: MIT
#pragma once
// The one place where code page 932 bytes meet Unicode: text going into a Qt widget or coming back
// from one, and file names going to the file system.
#include "CString.h"

#include <QString>

namespace cp932 {

// Bytes that are not valid code page 932 show as U+FFFD; nothing is lost from the bytes themselves.
QString ToUnicode(std::string_view bytes);
inline QString ToUnicode(const CString& text) { return ToUnicode(text.view()); }

// FALSE when some character has no code page 932 form; out is then left empty.
bool FromUnicode(const QString& text, CString& out);

// Whether every character of text has a code page 932 form.
bool CanEncode(const QString& text);

// Number of code page 932 bytes text takes, or -1 when some character has no such form.
int ByteLength(const QString& text);

// A file name for the file system (UTF-8 on this platform) from program text, and back; a name
// whose code page 932 form would not lead back to the same name is refused.
QString ToFileName(const CString& name);
bool FromFileName(const QString& name, CString& out);

} // namespace cp932
