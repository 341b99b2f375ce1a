// SPDX-License-Identifier: MIT
#pragma once
// The name a screen reader gives a control, from the text of the control or of its label: the text
// without its mnemonic, which the reader announces as the control's shortcut of its own.
#include <QString>

// "電話番号(&T):" is "電話番号", "次を検索(&F)" is "次を検索", "&Open" is "Open", "A && B" is "A & B".
QString AfxAccessibleName(const QString& text);
