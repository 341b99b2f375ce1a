// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up: from starting the process to the first paint of its window with an empty
// phone book, in a fresh settings home, measured over several runs of the program itself, on
// Qt's offscreen platform and on an X server; beside it the same runs of a bare Qt window of the
// same kind, the floor that Qt itself sets.
#include <QString>

struct StartupTimes {
    double minimumSeconds = -1;
    double medianSeconds = -1;
};

// The program's start-up and the bare window's, measured in the same sitting.
struct StartupFigures {
    StartupTimes program;
    StartupTimes bare;
};

// Where the program starts: Qt's platform plugin, and for "xcb" the X display.
struct StartupPlatform {
    QString plugin;
    QString display;
};

// Runs the start-up probe (the program ending at its first paint) and the bare window that many
// times each, in turns, so that a load that comes and goes on the machine falls on both alike.
StartupFigures MeasureStartup(int runs, const StartupPlatform& platform);
