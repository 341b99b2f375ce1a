// SPDX-License-Identifier: MIT
#include "EditBuffer.h"

#include "Cp932.h"
#include "Mbcs.h"

#include <algorithm>

namespace {
// Keeps a text as pieces, one for each UTF-16 unit shown, together with the code page 932 bytes
// behind it, so that loaded bytes come back unchanged even where they could not be decoded.
// SetBytes builds the pieces, and Text and Bytes join them again on request. ApplyEdit compares a
// changed text with the pieces and exchanges only those between the common head and tail, so
// untouched characters keep their original bytes.
int CommonPrefix(const QString& a, const QString& b)
{
    const int n = int(std::min(a.size(), b.size()));
    int i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

int CommonSuffix(const QString& a, const QString& b)
{
    const int n = int(std::min(a.size(), b.size()));
    int i = 0;
    while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}
} // namespace

QString EditBuffer::SetBytes(const CString& bytes)
{
    m_pieces.clear();
    const std::string_view all = bytes.view();
    std::size_t i = 0;
    while (i < all.size()) {
        const auto b = static_cast<unsigned char>(all[i]);
        // A lead byte at the very end has no partner and forms a unit of its own.
        const std::size_t length = (mbcs::IsLeadByte(b) && i + 1 < all.size()) ? 2 : 1;
        const std::string_view unit = all.substr(i, length);
        const QString shown = cp932::ToUnicode(unit);
        // Every character of the unit is one piece; the first carries the unit's bytes.
        for (qsizetype k = 0; k < shown.size(); ++k)
            m_pieces.push_back({shown[k], k == 0 ? std::string(unit) : std::string()});
        i += length;
    }
    return Text();
}

CString EditBuffer::Bytes() const
{
    std::string out;
    for (const Piece& p : m_pieces)
        out += p.bytes;
    return CString(std::move(out));
}

QString EditBuffer::Text() const
{
    QString out;
    out.reserve(qsizetype(m_pieces.size()));
    for (const Piece& p : m_pieces)
        out += p.ch;
    return out;
}

// An offset inside a two-byte character counts as the position after it: with one such character
// in front, offsets 1 and 2 both give 1. An offset past the end gives the number of pieces.
int EditBuffer::CharPosition(int byteOffset) const
{
    int bytes = 0;
    int position = 0;
    for (const Piece& p : m_pieces) {
        if (bytes >= byteOffset)
            break;
        bytes += int(p.bytes.size());
        ++position;
    }
    return position;
}

// A false result leaves the pieces, text and cursor as they were. On true, text and cursor are
// rewritten only if part of the insertion was dropped.
bool EditBuffer::ApplyEdit(QString& text, int& cursor)
{
    const QString old = Text();
    if (text == old)
        return true;
    const int oldSize = int(old.size());
    const int newSize = int(text.size());

    // What follows the cursor is what followed the edit; without that, take the longest common tail.
    int suffix = newSize - cursor;
    if (suffix < 0 || suffix > oldSize || text.right(suffix) != old.right(suffix))
        suffix = CommonSuffix(old, text);
    // The bounds keep head and tail from overlapping among repeated characters: from "aa" to "aaa"
    // with the cursor at 1, the tail is 2, so the common head of 2 shrinks to 0 and one "a" goes
    // in at the front.
    const int prefix = std::min({CommonPrefix(old, text), oldSize - suffix, newSize - suffix});

    QString inserted = text.mid(prefix, newSize - suffix - prefix);
    const bool insertedSomething = !inserted.isEmpty();
    bool cut = false;
    // A NUL would end the text wherever it is handed on as a C string, and the rest with it.
    if (inserted.contains(QChar(u'\0'))) {
        inserted.remove(QChar(u'\0'));
        cut = true;
    }
    const auto lineBreak = std::find_if(inserted.cbegin(), inserted.cend(),
                                        [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (lineBreak != inserted.cend()) {
        inserted.truncate(lineBreak - inserted.cbegin());
        cut = true;
    }

    std::vector<Piece> pieces;
    pieces.reserve(std::size_t(inserted.size()));
    for (QChar ch : inserted) {
        CString bytes;
        // Encoding comes before any change to m_pieces, so one character outside the code page
        // refuses the whole edit without leaving it half done.
        if (!cp932::FromUnicode(QString(ch), bytes))
            return false;
        pieces.push_back({ch, bytes.str()});
    }

    if (m_limit > 0) {
        // The limit counts bytes: with a limit of 5 and 3 bytes kept, the first of two inserted
        // two-byte characters fits and the second is dropped.
        int kept = 0;
        for (int i = 0; i < oldSize; ++i)
            if (i < prefix || i >= oldSize - suffix)
                kept += int(m_pieces[std::size_t(i)].bytes.size());
        std::size_t fits = 0;
        int total = kept;
        while (fits < pieces.size() && total + int(pieces[fits].bytes.size()) <= m_limit)
            total += int(pieces[fits++].bytes.size());
        if (fits < pieces.size()) {
            pieces.resize(fits);
            cut = true;
        }
    }
    // Pure deletions pass, as they inserted nothing. An insertion with nothing left is refused
    // whole, including the removal of the characters it was to replace.
    if (insertedSomething && pieces.empty())
        return false;

    const auto first = m_pieces.begin() + prefix;
    const auto last = m_pieces.begin() + (oldSize - suffix);
    const auto insertedCount = int(pieces.size());
    m_pieces.erase(first, last);
    // The position is computed afresh because erase has invalidated first.
    m_pieces.insert(m_pieces.begin() + prefix, pieces.begin(), pieces.end());
    if (cut) {
        text = Text();
        cursor = prefix + insertedCount;
    }
    return true;
}
