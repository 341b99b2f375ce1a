// SPDX-License-Identifier: MIT
#include "AboveOwner.h"

#include <QEvent>
#include <QWidget>

// Keeps a window stacked over its owner: it watches the owner's events and raises the window, if
// visible, whenever the owner is activated, letting the event pass on.
AboveOwner::AboveOwner(QWidget* window, QWidget* owner) : QObject(window), m_window(window), m_owner(owner)
{
    if (owner)
        owner->installEventFilter(this);
}

bool AboveOwner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::WindowActivate && m_window->isVisible())
        m_window->raise();
    return false;
}
