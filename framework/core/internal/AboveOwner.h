// SPDX-License-Identifier: MIT
#pragma once
// Keeps a modeless window above its owner: whenever the owner comes to the front (after a message
// box over it closed, or a click on it), the window is raised over it again. A window manager does
// this for a window with an owner; without one, nobody else would.
#include <QObject>
#include <QPointer>

class QWidget;

class AboveOwner : public QObject {
public:
    // Lives as long as the window it keeps up.
    AboveOwner(QWidget* window, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPointer<QWidget> m_owner;
};
