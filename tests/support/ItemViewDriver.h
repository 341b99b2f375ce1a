// SPDX-License-Identifier: MIT
#pragma once
// Driving Qt item views as a person would: clicks on rows and header sections; and the rows that
// look selected.
#include <Qt>

#include <vector>

class QAbstractItemView;
class QHeaderView;
class QPoint;

// The centre of the row's first cell, in viewport coordinates.
QPoint RowPoint(QAbstractItemView* view, int row);
void ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickRow(QAbstractItemView* view, int row);
void ClickHeaderSection(QHeaderView* header, int section);
// The rows in view painted as selected: those whose first cell, right of its text, is nearer the
// view's highlight colour than its base colour (a focus frame may tint either).
std::vector<int> RowsShownSelected(QAbstractItemView* view);
