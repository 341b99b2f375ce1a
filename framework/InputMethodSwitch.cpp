/*
 * Keeps one process-wide switch for the running input method, chosen on the first request and
 * reused afterwards. A switch put in beforehand, even a null one, counts as that choice, so the
 * search for fcitx5 is then skipped.
 */
#include "InputMethodSwitch.h"

#include "Fcitx5Switch.h"

#include <QCoreApplication>

namespace {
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

InputMethodSwitch* AfxGetInputMethodSwitch()
{
    InstalledSwitch& installed = Installed();
    if (!installed.chosen) {
        installed.chosen = true;
        if (QCoreApplication::instance() && QtTypesThroughFcitx()) {
            installed.inputSwitch = std::make_unique<Fcitx5Switch>();
            // Its bus connection must go before the application does.
            qAddPostRoutine([] { Installed().inputSwitch.reset(); });
        }
    }
    InputMethodSwitch* inputSwitch = installed.inputSwitch.get();
    // Asked on each call: a switch that does not answer now gives null but is kept, and can be
    // returned later.
    return inputSwitch && inputSwitch->Available() ? inputSwitch : nullptr;
}

void AfxSetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputSwitch)
{
    InstalledSwitch& installed = Installed();
    installed.chosen = true;
    installed.inputSwitch = std::move(inputSwitch);
}
