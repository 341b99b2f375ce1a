// SPDX-License-Identifier: MIT
#pragma once
// Paints the cells of the list-view control. The style draws each cell's background and, from the
// item's state, its selection; the text is drawn from a cache of laid-out lines, since laying a text out (shaping
// it) is most of the cost of a paint and the same texts come back at every repaint and scroll step.
#include "ListCellLine.h"

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class ListCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Forgets every laid-out text, as when the list is emptied for other texts.
    void Forget() { m_lines.clear(); }

private:
    // The text as it shows in a cell of that width: cut with an ellipsis where it does not fit.
    const ListCellLine& LaidOut(const QString& text, int width, const QStyleOptionViewItem& option) const;

    struct Key {
        QString text;
        int width;
        Qt::TextElideMode elide;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.text, key.width, int(key.elide)); }

    // Far more than the cells a screen shows; dropped whole when full or when the font changes.
    static constexpr qsizetype kMaxLines = 4096;
    mutable QHash<Key, ListCellLine> m_lines;
    mutable QFont m_font;
};
