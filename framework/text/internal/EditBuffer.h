// SPDX-License-Identifier: MIT
#pragma once
// The text of an edit field kept as code page 932 bytes, one piece per character shown. Characters
// the person does not touch keep the bytes they came with (code page 932 codes some characters twice,
// and bytes it cannot decode show as U+FFFD), and what the person inserts is held to a limit in bytes.
#include "CString.h"

#include <QString>

#include <string>
#include <vector>

class EditBuffer {
public:
    // Replaces the whole text; returns the text to show.
    QString SetBytes(const CString& bytes);
    CString Bytes() const;
    QString Text() const;

    // The most bytes the person may bring the text to; 0 for no limit.
    void SetLimit(int bytes) { m_limit = bytes < 0 ? 0 : bytes; }

    // The character position at a byte offset (the end for an offset past it).
    int CharPosition(int byteOffset) const;

    // Takes in an edit that turned the text into `text`, with the cursor at `cursor`, just after what
    // was inserted. NULs are dropped from the inserted text. A single-line field takes the rest up to
    // its first line break, and only as much of it as fits the limit; text and cursor are then changed
    // to match. An edit that would
    // insert a character code page 932 cannot hold, or none of whose insertion fits, is refused: false,
    // and the buffer stays as it was.
    bool ApplyEdit(QString& text, int& cursor);

private:
    struct Piece {
        QChar ch;
        std::string bytes;
    };
    std::vector<Piece> m_pieces;
    int m_limit = 0;
};
