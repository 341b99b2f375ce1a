// SPDX-License-Identifier: MIT
#include "DialogUnits.h"

#include <QFontMetrics>

namespace {
// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits, since that of two large ints would overflow an int.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}
} // namespace

DialogUnits DialogUnits::ForFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int extent = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters over 26 are twice the average width; adding 1 before halving rounds it: an
    // extent of 365 gives 14, then 15 / 2 = 7.
    return {(extent / 26 + 1) / 2, metrics.height()};
}

int DialogUnits::ToPixelsX(int x) const
{
    return MulDiv(x, baseX, 4);
}

int DialogUnits::ToPixelsY(int y) const
{
    return MulDiv(y, baseY, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
}
