#pragma once
// A start that only prints the command line help or the version: it opens no window, so it must not
// need a display either (`kolvar --version` in a terminal without one).
#include <QStringList>

// Whether the arguments (the program's name first) ask for the help or the version, which ends the
// run once printed.
bool AfxCommandLineOnlyPrints(const QStringList& arguments);

// Called before the application object exists: for such a command line, and unless a platform is
// chosen already, Qt starts on its offscreen platform, which needs no display.
void AfxPrepareWindowSystem(int argc, char* argv[]);
