// SPDX-License-Identifier: MIT
#include "PeakMemory.h"

#include "FindMessages.h"
#include "PhoneBookBench.h"
#include "ProgramSession.h"
#include "resource.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {
// The parent passes this flag to its child, and IsPeakMemoryChild recognises the child by it.
const char* const kChildFlag = "--peak-memory";

// A value of /proc/self/status in bytes, such as "VmHWM:" or "VmRSS:".
long long StatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel gives these values in kB: a line with 2048 kB returns 2097152. The key must start
    // the line.
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(std::strlen(key))) * 1024;
    return -1;
}

// Lets the high-water mark start again from the resident set as it is now.
bool ResetHighWaterMark()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Forces the write now, so that a refusal by the kernel shows in the stream's state.
    clear.flush();
    return bool(clear);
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
        session.ClickRow(0);
        session.ClickHeader(1);
        MemoryFigures figures;
        // The reset below wipes the mark, so the peak so far is kept here and merged with the
        // later readings.
        long long peak = StatusBytes("VmHWM:");
        const long long before = StatusBytes("VmRSS:");
        const bool reset = ResetHighWaterMark();
        session.ClickHeader(0);
        // Without the reset the mark could still come from an earlier step, so sortPeak stays -1.
        if (reset)
            figures.sortPeak = StatusBytes("VmHWM:") - before;
        figures.afterSort = StatusBytes("VmRSS:");
        peak = std::max(peak, StatusBytes("VmHWM:"));
        session.Save();
        session.Find(FIND_DOWN, kNoMatch);
        session.Find(FIND_DOWN | FIND_IGNOREBLANK, kNoMatchWithBlanks);
        figures.peak = std::max(peak, StatusBytes("VmHWM:"));
        // MeasurePeakMemory expects exactly these three numbers in this order.
        std::printf("%lld %lld %lld\n", figures.afterSort, figures.sortPeak, figures.peak);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

MemoryFigures MeasurePeakMemory(const std::string& path)
{
    QProcess child;
    // The child's error messages go straight to the parent's error output, which keeps standard
    // output for the figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), QString::fromStdString(path)});
    MemoryFigures figures;
    // Waits without a time limit; a child that fails leaves all figures at -1.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return figures;
    const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
    if (values.size() != 3)
        return figures;
    bool ok[3] = {};
    figures.afterSort = values[0].toLongLong(&ok[0]);
    figures.sortPeak = values[1].toLongLong(&ok[1]);
    figures.peak = values[2].toLongLong(&ok[2]);
    // A failed conversion has already stored 0, so a fresh set of -1 values is returned instead.
    if (!ok[0] || !ok[1] || !ok[2])
        return {};
    return figures;
}
