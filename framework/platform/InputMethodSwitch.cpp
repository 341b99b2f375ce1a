// SPDX-License-Identifier: MIT
#include "InputMethodSwitch.h"

#include "Fcitx5Switch.h"
#include "InputMethod.h"

#include <QApplication>

namespace {
// Owns the program's one input method switch and tracks the window whose input context is active.
// AfxGetInputMethodSwitch makes its choice on the first call, unless AfxSetInputMethodSwitch was
// called before, and hands the switch out only while it is available. ContextActivated records the
// focus window and tells the focused field; a change of focus window clears the record again.
struct InstalledSwitch {
    bool chosen = false;
    std::unique_ptr<InputMethodSwitch> inputSwitch;
};

InstalledSwitch& Installed()
{
    static InstalledSwitch installed;
    return installed;
}

bool QtTypesThroughFcitx()
{
    return qgetenv("QT_IM_MODULE").startsWith("fcitx");
}
} // namespace

InputMethodSwitch::InputMethodSwitch()
{
    // A window that takes the focus has its own input context, which is not yet the active one.
    if (qGuiApp)
        m_focusWindowWatch = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this] { m_servedWindow = nullptr; });
}

InputMethodSwitch::~InputMethodSwitch()
{
    QObject::disconnect(m_focusWindowWatch);
}

bool InputMethodSwitch::ServesWindow(const QWindow* window) const
{
    // Without such reports m_servedWindow would stay null, so the switch then counts as serving
    // any window.
    if (!m_reportsActivation)
        return true;
    return window && window == m_servedWindow && window == QGuiApplication::focusWindow();
}

void InputMethodSwitch::ContextActivated()
{
    // Recorded before the field is told, because the field asks ServesWindow and would otherwise
    // ignore the call.
    m_servedWindow = QGuiApplication::focusWindow();
    if (InputMethodContext* context = InputMethodContext::Of(QApplication::focusWidget()))
        context->ContextActivated();
}

InputMethodSwitch* AfxGetInputMethodSwitch()
{
    InstalledSwitch& installed = Installed();
    if (!installed.chosen) {
        // The choice is made once, also when it is for no switch: a first call before the
        // application object exists settles on none.
        installed.chosen = true;
        if (QCoreApplication::instance() && QtTypesThroughFcitx()) {
            installed.inputSwitch = std::make_unique<Fcitx5Switch>();
            // Its bus connection must go before the application does.
            qAddPostRoutine([] { Installed().inputSwitch.reset(); });
        }
    }
    InputMethodSwitch* inputSwitch = installed.inputSwitch.get();
    return inputSwitch && inputSwitch->Available() ? inputSwitch : nullptr;
}

void AfxSetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputSwitch)
{
    InstalledSwitch& installed = Installed();
    installed.chosen = true;
    installed.inputSwitch = std::move(inputSwitch);
}
