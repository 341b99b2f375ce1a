// SPDX-License-Identifier: MIT
#pragma once
// An input method the program can switch, the way it switches fcitx5: one on/off state for the
// input context focused last, read and set through the framework's InputMethodSwitch. Like fcitx5
// it may report when the focus window's input context becomes the active one; the test says when.
#include "InputMethodSwitch.h"

#include <optional>
#include <vector>

class FakeInputMethodSwitch : public InputMethodSwitch {
public:
    explicit FakeInputMethodSwitch(bool reportsActivation);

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

    // The focus window's input context is made, starts off, and is reported active.
    void BringUpContext();
    // The focus window's input context, which is there already, is reported active again.
    void ReportContextActive() { ContextActivated(); }
    // The person switches with the input method's own key, which the field never sees; the input
    // method reports the change.
    void PersonToggles();
};

// Puts a fake input method in place for its lifetime; afterwards there is none.
class FakeInputMethod {
public:
    enum class Reports { ContextActivation, Nothing };
    explicit FakeInputMethod(Reports reports = Reports::ContextActivation);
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
