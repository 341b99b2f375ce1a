// SPDX-License-Identifier: MIT
#include "ListCellLine.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

ListCellLine::ListCellLine(const QString& text, const QFont& font, int width, Qt::TextElideMode elide,
                           const QFontMetrics& metrics)
{
    QTextLayout layout(text, font);
    m_size = LayOut(layout);
    // Most texts fit: only one that does not is laid out again, cut, and only the cut one's glyphs
    // are kept.
    if (m_size.width() > width && elide != Qt::ElideNone) {
        QTextLayout cut(metrics.elidedText(text, elide, width), font);
        m_size = LayOut(cut);
        Keep(cut);
    } else {
        Keep(layout);
    }
}

QSizeF ListCellLine::LayOut(QTextLayout& layout)
{
    // Laid out as a static text of Qt's lays out its text, so that the glyphs and their places are
    // the same: lines as wide as they need, each with its leading, one under the other.
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<qreal>::max());
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
    }
    layout.endLayout();
    return layout.boundingRect().size();
}

void ListCellLine::Keep(const QTextLayout& layout)
{
    for (int i = 0; i < layout.lineCount(); ++i)
        m_runs += layout.lineAt(i).glyphRuns();
}

void ListCellLine::Draw(QPainter* painter, const QPointF& topLeft) const
{
    for (const QGlyphRun& run : m_runs)
        painter->drawGlyphRun(topLeft, run);
}
