// SPDX-License-Identifier: MIT
#pragma once
// The style of the frame's menus: the application's style, except that a disabled item can be
// highlighted, by the mouse and the keyboard alike, so that its prompt shows in the status bar.
#include <QProxyStyle>

class MenuStyle : public QProxyStyle {
public:
    MenuStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
