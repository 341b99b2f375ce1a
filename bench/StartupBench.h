// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up: from starting the process to the first paint of its window with an empty
// phone book, in a fresh settings home, measured over several runs of the program itself.

struct StartupTimes {
    double minimumSeconds = -1;
    double medianSeconds = -1;
};

// Runs the start-up probe (the program ending at its first paint) that many times.
StartupTimes MeasureStartup(int runs);
