#pragma once
// fcitx5's on/off state through its controller on the session bus, the interface its own
// command-line tool uses: State, Activate and Deactivate act on the input context focused last.
#include "InputMethodSwitch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

class QDBusMessage;

class Fcitx5Switch : public InputMethodSwitch {
public:
    Fcitx5Switch();

    bool Available() override { return m_registered; }
    std::optional<bool> IsActive() override;
    void SetActive(bool active) override;

private:
    static QDBusMessage ControllerCall(const char* method);

    QDBusConnection m_bus;
    // Follows fcitx5 coming onto the bus and leaving it.
    QDBusServiceWatcher m_watcher;
    bool m_registered = false;
};
