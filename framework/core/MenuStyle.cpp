// SPDX-License-Identifier: MIT
#include "MenuStyle.h"

#include <QApplication>
#include <QStyleFactory>

// Wraps a new instance of the application's current style, since QProxyStyle takes ownership of
// its base, and changes one hint so that disabled menu items can be highlighted.
MenuStyle::MenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
