// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes that has no place of its own: over its owner, and always on a screen, so that
// without a window manager it neither opens at the screen's corner over another window's menu bar
// nor reaches past the screen's edge.
class QWidget;

// Centres the window over its owner, within the available part of the owner's screen.
void AfxCenterOverOwner(QWidget* window, const QWidget* owner);
// Cuts the window's size to the available part of its screen and moves it to lie inside it.
void AfxFitIntoScreen(QWidget* window);
