#pragma once
// Driving Qt item views as a person would: clicks on rows and header sections.
#include <Qt>

class QAbstractItemView;
class QHeaderView;
class QPoint;

// The centre of the row's first cell, in viewport coordinates.
QPoint RowPoint(QAbstractItemView* view, int row);
void ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickRow(QAbstractItemView* view, int row);
void ClickHeaderSection(QHeaderView* header, int section);
