// SPDX-License-Identifier: MIT
#include "Fcitx5Switch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
const char* const kService = "org.fcitx.Fcitx5";
// The name under which Qt's fcitx input context connects to the session bus.
const char* const kInputContextConnection = "fcitx";
// A controller that stops answering must not hold up the user interface for long.
constexpr int kTimeoutMs = 500;
// What State answers.
constexpr int kStateOff = 1;
constexpr int kStateOn = 2;
} // namespace

Fcitx5Switch::Fcitx5Switch()
    : m_bus(InputContextBus()),
      m_watcher(kService, m_bus, QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration)
{
    QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, &m_watcher, [this] { m_registered = true; });
    QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, &m_watcher, [this] { m_registered = false; });
    // Asking the bus whether the name is taken never starts the service.
    m_registered = m_bus.isConnected() && m_bus.interface() && m_bus.interface()->isServiceRegistered(kService);
    // fcitx5 sends these to the connection that made the input context, and to nobody else.
    if (m_bus.name() == kInputContextConnection &&
        m_bus.connect(QString(), QString(), "org.fcitx.Fcitx.InputContext1", "CurrentIM", this, SLOT(InputMethodOfContext())))
        ReportsActivation();
}

QDBusConnection Fcitx5Switch::InputContextBus()
{
    // On the input context's own connection the switch's calls reach fcitx5 in order with the
    // input context's focus changes and keys: a state set once the context is active is in place
    // before the next key.
    QDBusConnection inputContextBus(kInputContextConnection);
    return inputContextBus.isConnected() ? inputContextBus : QDBusConnection::sessionBus();
}

void Fcitx5Switch::InputMethodOfContext()
{
    ContextActivated();
}

QDBusMessage Fcitx5Switch::ControllerCall(const char* method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, "/controller", "org.fcitx.Fcitx.Controller1", method);
    call.setAutoStartService(false);
    return call;
}

std::optional<bool> Fcitx5Switch::IsActive()
{
    if (!m_registered)
        return std::nullopt;
    const QDBusMessage reply = m_bus.call(ControllerCall("State"), QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    switch (reply.arguments().first().toInt()) {
    case kStateOff:
        return false;
    case kStateOn:
        return true;
    default:
        return std::nullopt;
    }
}

void Fcitx5Switch::SetActive(bool active)
{
    // Not waited for: the bus delivers the calls of one connection in order, so a State asked for
    // afterwards already sees the change.
    if (m_registered)
        m_bus.send(ControllerCall(active ? "Activate" : "Deactivate"));
}
