// SPDX-License-Identifier: MIT
#pragma once
// fontconfig reads its configuration and its font caches the first time anybody asks it for a
// font, which the start-up would otherwise do on the main thread when the window asks for its first
// font. Begun before the window system is connected, the reading runs on a thread of its own while
// the program waits for the X server; Qt then finds fontconfig ready.
#include <thread>

class FontConfigPreload {
public:
    // Starts the reading when begin is true (a start that only prints needs no fonts) and the
    // window system is one the start waits for.
    explicit FontConfigPreload(bool begin);
    // Waits for the reading.
    ~FontConfigPreload() { Wait(); }
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once fontconfig has read everything; at once when nothing was begun.
    void Wait();

private:
    std::thread m_reader;
};
