#include "PrintOnlyStart.h"

#include <QByteArray>
#include <QtGlobal>

bool AfxCommandLineOnlyPrints(const QStringList& arguments)
{
    static const QStringList printing = {QStringLiteral("-h"), QStringLiteral("-?"), QStringLiteral("--help"),
                                         QStringLiteral("-v"), QStringLiteral("--version")};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // After "--" every argument is a file name.
        if (arguments[i] == QStringLiteral("--"))
            return false;
        if (printing.contains(arguments[i]))
            return true;
    }
    return false;
}

void AfxPrepareWindowSystem(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (AfxCommandLineOnlyPrints(arguments) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
