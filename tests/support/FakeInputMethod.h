#pragma once
// An input method the program can switch, the way it switches fcitx5: one on/off state for the
// input context focused last, read and set through the framework's InputMethodSwitch.
#include "InputMethodSwitch.h"

#include <optional>
#include <vector>

class FakeInputMethodSwitch : public InputMethodSwitch {
public:
    // Nothing while there is no input context: then a request changes nothing.
    std::optional<bool> active = false;
    // Every request, in order: true for on, false for off.
    std::vector<bool> requests;

    bool Available() override { return true; }
    std::optional<bool> IsActive() override { return active; }
    void SetActive(bool on) override
    {
        requests.push_back(on);
        if (active)
            active = on;
    }
};

// Puts a fake input method in place for its lifetime; afterwards there is none.
class FakeInputMethod {
public:
    FakeInputMethod();
    ~FakeInputMethod();
    FakeInputMethod(const FakeInputMethod&) = delete;
    FakeInputMethod& operator=(const FakeInputMethod&) = delete;

    FakeInputMethodSwitch* operator->() const { return m_switch; }
    FakeInputMethodSwitch& operator*() const { return *m_switch; }

private:
    FakeInputMethodSwitch* m_switch;
};

// What the focused object answers the platform to Qt::ImEnabled: whether it takes input method text.
bool FocusTakesInputMethod();
