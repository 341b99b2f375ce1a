// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told of a radio button of a dialog. Qt reads a radio button that does not
// exclude its siblings by itself as a check box; ours exclude the buttons of their group, so they
// are radio buttons, checked or not, that a press checks.
#include <QAccessibleWidget>

class QAbstractButton;

class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button);

    // Lets every radio button of the dialogs be read through this class; once is enough.
    static void Install();

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* Button() const;
};
