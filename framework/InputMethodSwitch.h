#pragma once
// The running input method's own on/off state for the input context that has the keyboard focus,
// where the input method lets a program read and set it (fcitx5 does, over the session bus). Where
// none does, an edit field's input method is open or closed only by the field allowing or refusing it.
#include <memory>
#include <optional>

class InputMethodSwitch {
public:
    virtual ~InputMethodSwitch() = default;

    // Whether the input method answers at the moment.
    virtual bool Available() = 0;
    // On or off; nothing when it gives no answer, for instance while it has no input context.
    virtual std::optional<bool> IsActive() = 0;
    virtual void SetActive(bool active) = 0;
};

// The switch of the running input method, or null while none answers. The first call looks for
// fcitx5, and only when the program's Qt input context is fcitx's: switching an input method the
// program does not type through would switch it for some other program's window.
InputMethodSwitch* AfxGetInputMethodSwitch();
// Puts a switch in the place of the platform's (null: none); for tests, which must never reach the
// input method of the desktop they run in.
void AfxSetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputSwitch);
