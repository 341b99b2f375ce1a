#include "PeakMemory.h"

#include "FindMessages.h"
#include "PhoneBookBench.h"
#include "ProgramSession.h"
#include "resource.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {
const char* const kChildFlag = "--peak-memory";

long long HighWaterMark()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return -1;
}
} // namespace

bool IsPeakMemoryChild(int argc, char** argv)
{
    return argc == 3 && std::strcmp(argv[1], kChildFlag) == 0;
}

int RunPeakMemoryChild(const std::string& path)
{
    try {
        ProgramSession session;
        session.Open(path);
        session.ClickHeader(1);
        session.ClickHeader(0);
        session.Save();
        session.Find(FIND_DOWN, kNoMatch);
        session.Find(FIND_DOWN | FIND_IGNOREBLANK, kNoMatchWithBlanks);
        std::printf("%lld\n", HighWaterMark());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

long long MeasurePeakMemory(const std::string& path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), QString::fromStdString(path)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const long long bytes = child.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? bytes : -1;
}
