// SPDX-License-Identifier: MIT
#pragma once
// The keyboard's lock states as the window system reports them: from the X server's keyboard
// indicators where there is one, all off elsewhere.
#include <functional>

enum class KeyboardLock { Kana, Caps, Num, Scroll };

class KeyboardIndicators {
public:
    static bool IsOn(KeyboardLock lock);

    // While a hold lives, IsOn answers from one reading of the X server's state: the panes updated
    // together ask the server once, not once each. Holds may nest.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Tests: answer from source instead of the window system; an empty function restores it.
    static void SetSource(std::function<bool(KeyboardLock)> source);
};
