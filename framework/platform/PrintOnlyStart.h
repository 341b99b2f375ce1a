// SPDX-License-Identifier: MIT
#pragma once
// A start that only prints the command line help, the version or why the command line is refused:
// it opens no window, so it must not need a display either (`kolvar --version` in a terminal
// without one).

// Called before the application object exists: for such a command line, and unless a platform is
// chosen already, Qt starts on its offscreen platform, which needs no display. Returns true when the
// program goes on to open its window.
bool AfxPrepareWindowSystem(int argc, char* argv[]);
