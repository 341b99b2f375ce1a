// SPDX-License-Identifier: MIT
#include "PrintOnlyStart.h"

#include "CommandLine.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Reads the arguments through CommandLine and, for a start that only prints, sets Qt's platform
// variable in the environment.
bool AfxPrepareWindowSystem(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine(arguments).EndsAtOnce())
        return true;
    // A variable that is set but empty counts as not chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return false;
}
