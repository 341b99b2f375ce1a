// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

// The columns a text takes on a terminal: two for a wide character (kanji, kana, full-width forms),
// one for any other, so that text printed in columns lines up whatever its script.
int AfxTerminalColumns(const QString& text);
