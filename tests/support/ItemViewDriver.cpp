#include "ItemViewDriver.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTest>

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
    const QPoint point(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}
