// SPDX-License-Identifier: MIT
#include "ItemViewDriver.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>

#include <cstdlib>
#include <QTest>

// Turns rows and header sections into viewport points, sends mouse events there, and reads the
// selection back from painted pixels instead of the selection model. Nothing here scrolls, so a
// row must be in view before it is clicked.
QPoint RowPoint(QAbstractItemView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

void ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, RowPoint(view, row));
}

void DoubleClickRow(QAbstractItemView* view, int row)
{
    // A person's double click: a click, then the second press that the window system reports as one.
    const QPoint point = RowPoint(view, row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void ClickHeaderSection(QHeaderView* header, int section)
{
    // The middle of the section: one starting at 40 and 100 wide gives x = 90.
    const QPoint point(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

std::vector<int> RowsShownSelected(QAbstractItemView* view)
{
    const QImage shown = view->viewport()->grab().toImage();
    // Views paint the selection differently in inactive windows, so the colour group must follow
    // the window's state.
    const QColor highlight = view->palette().color(view->isActiveWindow() ? QPalette::Active : QPalette::Inactive,
                                                   QPalette::Highlight);
    const QColor base = view->palette().color(QPalette::Base);
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    std::vector<int> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        // Hidden rows and those scrolled out of view have no pixel in the grab.
        if (cell.isEmpty() || !view->viewport()->rect().contains(cell.center()))
            continue;
        // For a cell spanning x 0 to 99 this reads x = 96.
        const QPoint point(cell.right() - 3, cell.center().y());
        // The grab is in device pixels: at ratio 2, (96, 10) becomes (192, 20).
        const QPoint pixel = point * view->devicePixelRatio();
        const QColor shade = shown.pixelColor(pixel);
        // A tie counts as not selected.
        if (distance(shade, highlight) < distance(shade, base))
            rows.push_back(row);
    }
    return rows;
}
