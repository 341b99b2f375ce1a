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

class QPainter;

class ListCellLine {
public:
    ListCellLine() = default;
    ListCellLine(const QString& text, const QFont& font);

    QSizeF Size() const { return m_size; }
    // Draws the glyphs with the painter's pen, the line's top left corner at topLeft.
    void Draw(QPainter* painter, const QPointF& topLeft) const;

private:
    QList<QGlyphRun> m_runs;
    QSizeF m_size;
};
