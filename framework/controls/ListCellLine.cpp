// SPDX-License-Identifier: MIT
#include "ListCellLine.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

ListCellLine::ListCellLine(const QString& text, const QFont& font)
{
    // Laid out as a static text of Qt's lays out its text, so that the glyphs and their places are
    // the same: lines as wide as they need, each with its leading, one under the other.
    QTextLayout layout(text, font);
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
    m_size = layout.boundingRect().size();
    for (int i = 0; i < layout.lineCount(); ++i)
        m_runs += layout.lineAt(i).glyphRuns();
}

void ListCellLine::Draw(QPainter* painter, const QPointF& topLeft) const
{
    for (const QGlyphRun& run : m_runs)
        painter->drawGlyphRun(topLeft, run);
}
