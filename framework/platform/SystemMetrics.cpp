// SPDX-License-Identifier: MIT
#include "SystemMetrics.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace {
// Answers size queries from the rectangle around all screens. Two screens of 1920 by 1080 side by
// side give 3840 and 1080; no screens give 0.
QRect AllScreens()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all |= screen->geometry();
    return all;
}
} // namespace

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXVIRTUALSCREEN:
        return AllScreens().width();
    case SM_CYVIRTUALSCREEN:
        return AllScreens().height();
    default:
        return 0;
    }
}
