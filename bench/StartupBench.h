// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up: from starting the process to the first paint of its window with an empty
// phone book, in a fresh settings home, measured over several runs of the program itself, on
// Qt's offscreen platform and on an X server.
#include <QString>

struct StartupTimes {
    double minimumSeconds = -1;
    double medianSeconds = -1;
};

// Where the program starts: Qt's platform plugin, and for "xcb" the X display.
struct StartupPlatform {
    QString plugin;
    QString display;
};

// Runs the start-up probe (the program ending at its first paint) that many times.
StartupTimes MeasureStartup(int runs, const StartupPlatform& platform);
