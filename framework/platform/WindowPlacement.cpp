// SPDX-License-Identifier: MIT
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// The top left corner that keeps a window of that size inside the area, as far as it fits.
QPoint Inside(const QRect& area, QPoint topLeft, QSize size)
{
    // QRect's right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a window
    // 640 wide at 1500 moves to 1280. One 2000 wide would get -80, which the outer max raises to
    // 0, so the left edge stays visible.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}
} // namespace

void AfxCenterOverOwner(QWidget* window, const QWidget* owner)
{
    if (!window || !owner)
        return;
    const QRect over = owner->frameGeometry();
    const QSize size = window->frameGeometry().size();
    const QPoint centred(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2);
    const QScreen* screen = owner->screen();
    window->move(screen ? Inside(screen->availableGeometry(), centred, size) : centred);
}

void AfxFitIntoScreen(QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Resized first, because the position is worked out from the final size.
    window->resize(window->size().boundedTo(area.size()));
    window->move(Inside(area, window->pos(), window->size()));
}
