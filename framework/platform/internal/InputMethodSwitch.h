// SPDX-License-Identifier: MIT
#pragma once
// The running input method's own on/off state for the input context that has the keyboard focus,
// where the input method lets a program read and set it (fcitx5 does, over the session bus). Where
// none does, an edit field's input method is open or closed only by the field allowing or refusing it.
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <optional>

class InputMethodSwitch {
public:
    InputMethodSwitch();
    virtual ~InputMethodSwitch();
    InputMethodSwitch(const InputMethodSwitch&) = delete;
    InputMethodSwitch& operator=(const InputMethodSwitch&) = delete;

    // Whether the input method answers at the moment.
    virtual bool Available() = 0;
    // On or off; nothing when it gives no answer, for instance while it has no input context.
    virtual std::optional<bool> IsActive() = 0;
    virtual void SetActive(bool active) = 0;

    // Whether the state read and set now is that of the input context of window, the window with
    // the focus: the input method makes a window's input context only after the window became
    // active, and until it has reported that context active, what is set lands on the one before.
    // An input method that reports nothing serves the focus window at once.
    bool ServesWindow(const QWindow* window) const;

protected:
    // For an input method that reports its input contexts becoming active.
    void ReportsActivation() { m_reportsActivation = true; }
    // One of the program's input contexts became the active one, or changed its input method: it
    // serves the focus window, and the field with the focus applies a state it could not set yet.
    void ContextActivated();

private:
    bool m_reportsActivation = false;
    QPointer<QWindow> m_servedWindow;
    QMetaObject::Connection m_focusWindowWatch;
};

// The switch of the running input method, or null while none answers. The first call looks for
// fcitx5, and only when the program's Qt input context is fcitx's: switching an input method the
// program does not type through would switch it for some other program's window.
InputMethodSwitch* AfxGetInputMethodSwitch();
// Puts a switch in the place of the platform's (null: none); for tests, which must never reach the
// input method of the desktop they run in.
void AfxSetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputSwitch);
