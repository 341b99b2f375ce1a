// SPDX-License-Identifier: MIT
#pragma once
// fcitx5's on/off state through its controller on the session bus, the interface its own
// command-line tool uses: State, Activate and Deactivate act on the input context focused last.
// fcitx5 tells each client which input method its input context has whenever the context gains the
// focus or changes it; heard on the bus connection of Qt's fcitx input context, that is the moment
// the program's window has its input context in place.
#include "InputMethodSwitch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

class QDBusMessage;

class Fcitx5Switch : public QObject, public InputMethodSwitch {
    Q_OBJECT
public:
    Fcitx5Switch();

    bool Available() override { return m_registered; }
    std::optional<bool> IsActive() override;
    void SetActive(bool active) override;

private slots:
    void InputMethodOfContext();

private:
    static QDBusConnection InputContextBus();
    static QDBusMessage ControllerCall(const char* method);

    QDBusConnection m_bus;
    // Follows fcitx5 coming onto the bus and leaving it.
    QDBusServiceWatcher m_watcher;
    bool m_registered = false;
};
