// SPDX-License-Identifier: MIT
#pragma once
// A cell's text laid out once as one line and kept as the glyphs that show it, each run in the face
// that has its characters. Drawing it again shapes nothing: the list's first paint of a book lays out
// every cell in view, and its repaints draw the same texts again.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QSizeF>
#include <QString>

class QFontMetrics;
class QPainter;
class QTextLayout;

class ListCellLine {
public:
    // The text in font; where it is wider than width, the text as metrics cut it to width with an
    // ellipsis (unless elide is Qt::ElideNone).
    ListCellLine(const QString& text, const QFont& font, int width, Qt::TextElideMode elide, const QFontMetrics& metrics);

    QSizeF Size() const { return m_size; }
    // Draws the glyphs with the painter's pen, the line's top left corner at topLeft.
    void Draw(QPainter* painter, const QPointF& topLeft) const;

private:
    // Lays the text out; its size.
    static QSizeF LayOut(QTextLayout& layout);
    void Keep(const QTextLayout& layout);

    QList<QGlyphRun> m_runs;
    QSizeF m_size;
};
