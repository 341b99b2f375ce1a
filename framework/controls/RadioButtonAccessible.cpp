// SPDX-License-Identifier: MIT
#include "RadioButtonAccessible.h"

#include <QAbstractButton>

namespace {
// Claims only objects asked for as RadioButtonControl; null leaves all others, plain Qt radio
// buttons included, to other factories.
QAccessibleInterface* Create(const QString& className, QObject* object)
{
    if (className == QLatin1String("RadioButtonControl"))
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return new RadioButtonAccessible(button);
    return nullptr;
}
} // namespace

RadioButtonAccessible::RadioButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

void RadioButtonAccessible::Install()
{
    // Initialized once, so calling Install() again adds no second factory.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(Create), true);
}

QAbstractButton* RadioButtonAccessible::Button() const
{
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::State RadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
}

QStringList RadioButtonAccessible::actionNames() const
{
    // The press comes in front of the inherited actions, which doAction() passes on to the base
    // class.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void RadioButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        Button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
