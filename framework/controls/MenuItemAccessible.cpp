// SPDX-License-Identifier: MIT
#include "MenuItemAccessible.h"

#include "AccessibleName.h"

#include <QAction>
#include <QMenu>

namespace {
// The item's text before the tab, and the key name after it.
QString Caption(const QAction* action)
{
    // "Open\tCtrl+O" gives "Open"; a text without a tab comes back whole.
    return action->text().section(u'\t', 0, 0);
}

// Qt asks a factory for the object's class name and then for those of its base classes, so a class
// derived from QAction gets here under the base name. Null leaves the object to other factories,
// as for separators, items that open a submenu and actions in no menu.
QAccessibleInterface* Create(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action || action->isSeparator() || action->menu())
        return nullptr;
    // An action can sit in several widgets; the first menu among them supplies the geometry and
    // the visibility.
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new MenuItemAccessible(menu, action);
    return nullptr;
}
} // namespace

MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

void MenuItemAccessible::Install()
{
    // The static local is initialized once, so repeated calls do not install the factory again.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(Create), true);
}

bool MenuItemAccessible::isValid() const
{
    // An interface lacking its menu or its action is invalid; rect(), state() and doAction() test
    // this before they use either.
    return m_menu && m_action;
}

QObject* MenuItemAccessible::object() const
{
    return m_action;
}

QWindow* MenuItemAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu.data());
}

QAccessibleInterface* MenuItemAccessible::child(int) const
{
    return nullptr;
}

int MenuItemAccessible::childCount() const
{
    return 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

// The shortcut set on the action wins over the key name written after the tab. With none set,
// "Open\tCtrl+O" gives "Ctrl+O", and a text without a tab gives an empty string.
QString MenuItemAccessible::Shortcut() const
{
    if (!m_action)
        return QString();
    if (!m_action->shortcut().isEmpty())
        return m_action->shortcut().toString(QKeySequence::NativeText);
    return m_action->text().section(u'\t', 1);
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!m_action)
        return QString();
    switch (t) {
    case QAccessible::Name:
        return AfxAccessibleName(Caption(m_action));
    case QAccessible::Accelerator:
        return Shortcut();
    case QAccessible::Help:
        return m_action->statusTip();
    default:
        return QString();
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    // actionGeometry() is in the menu's coordinates, while accessibility clients expect screen
    // coordinates; the size needs no mapping.
    const QRect local = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role MenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        // Nothing else is filled in, since the lines below need both the menu and the action.
        state.invalid = true;
        return state;
    }
    state.disabled = !m_action->isEnabled();
    // An item of a closed menu is invisible even though its action is visible.
    state.invisible = !m_menu->isVisible() || !m_action->isVisible();
    state.focusable = true;
    // A menu has one active action at a time, which serves as both the focus and the selection.
    state.focused = state.selected = m_menu->activeAction() == m_action;
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void*, because the action base may lie at another
    // address than the object itself.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName)
{
    // A disabled item is only read, as a click on it does nothing.
    if (actionName == pressAction() && isValid() && m_action->isEnabled())
        m_action->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QString shortcut = Shortcut();
    // An item without a shortcut yields an empty list, not a list holding an empty string.
    return actionName == pressAction() && !shortcut.isEmpty() ? QStringList{shortcut} : QStringList{};
}
