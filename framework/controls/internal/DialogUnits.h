// SPDX-License-Identifier: MIT
#pragma once
// Dialog units measured in the dialog's font, as the original platform measures them: the base
// units are the font's average character width (of the 52 Latin letters) and its height; a
// horizontal unit is a quarter of the width, a vertical unit an eighth of the height.
#include <QFont>
#include <QRect>

struct DialogUnits {
    int baseX = 0;
    int baseY = 0;

    static DialogUnits ForFont(const QFont& font);

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
};
