// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told of an item of a popup menu: its name is the item's text without the
// key name shown after the tab and without the mnemonic, and that key name is the item's shortcut.
// The keys themselves stay with whoever handles them (the frame's accelerator table): this only
// tells of them.
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action);

    // Lets the items of every popup menu be read through this class; once is enough.
    static void Install();

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QString Shortcut() const;

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};
