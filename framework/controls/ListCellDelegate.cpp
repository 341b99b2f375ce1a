// SPDX-License-Identifier: MIT
#include "ListCellDelegate.h"

#include "ListViewModel.h"

#include <QApplication>
#include <QPainter>

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The selection is the item's state, never Qt's, which may still lag behind it; the focus frames
    // the whole row, painted by the list.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (index.data(ListViewModel::StateRole).toUInt() & LVIS_SELECTED)
        cell.state |= QStyle::State_Selected;
    const QString text = cell.text;
    // The style draws the background alone: told the cell shows no text, it lays none out either.
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;

    // The text's place as the style gives it: inside the focus frame's margin, one line.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0)
        return;
    const ListCellLine& line = LaidOut(text, area.width(), cell);
    const QSizeF size = line.Size();
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignHorizontal_Mask;
    qreal x = area.left();
    if (horizontal & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (horizontal & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    const qreal y = area.top() + (area.height() - size.height()) / 2;

    QPalette::ColorGroup group = QPalette::Disabled;
    if (cell.state & QStyle::State_Enabled)
        group = (cell.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
    const QPalette::ColorRole role = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setClipRect(area);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    line.Draw(painter, QPointF(x, y));
    painter->restore();
}

const ListCellLine& ListCellDelegate::LaidOut(const QString& text, int width, const QStyleOptionViewItem& option) const
{
    if (option.font != m_font || m_lines.size() >= kMaxLines) {
        m_lines.clear();
        m_font = option.font;
    }
    const Key key{text, width, option.textElideMode};
    auto it = m_lines.find(key);
    if (it == m_lines.end()) {
        it = m_lines.insert(key, ListCellLine(text, option.font, width, option.textElideMode, option.fontMetrics));
    }
    return it.value();
}
