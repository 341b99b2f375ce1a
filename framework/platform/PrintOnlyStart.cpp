// SPDX-License-Identifier: MIT
#include "PrintOnlyStart.h"

#include "CommandLine.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

void AfxPrepareWindowSystem(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine(arguments).EndsAtOnce() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
