// SPDX-License-Identifier: MIT
#include "StartupBench.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The probe reads this same clock in its own process, so its printed moment can be subtracted from
// one taken here.
long long MonotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Seconds from the start of one run of the program to the first paint its probe reports.
double RunOnce(const char* program, const StartupPlatform& platform)
{
    QTemporaryDir home;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.plugin);
    // An empty display also removes a DISPLAY inherited from the benchmark's own environment.
    if (platform.display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), platform.display);
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(home.path());
    // Read before the start, so that creating the process counts towards the result.
    const long long started = MonotonicNanoseconds();
    probe.start(QString::fromUtf8(program), QStringList());
    // The wait, at most 60 seconds, also fails when the program cannot be started.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        throw std::runtime_error(std::string(program) + " did not paint its window");
    const long long painted = probe.readAllStandardOutput().trimmed().toLongLong();
    // Output that is no number converts to 0 and ends here too.
    if (painted <= started)
        throw std::runtime_error(std::string(program) + " reported no time");
    return double(painted - started) / 1e9;
}

// The minimum and the median of the runs.
StartupTimes Summary(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    // With an even count this is the upper of the two middle values: of 4 runs, index 2, the third
    // fastest.
    return {seconds.front(), seconds[seconds.size() / 2]};
}
} // namespace

// Needs at least one run, since Summary reads the first element; a single failed run throws and
// discards the whole measurement.
StartupFigures MeasureStartup(int runs, const StartupPlatform& platform)
{
    std::vector<double> program, bare;
    for (int i = 0; i < runs; ++i) {
        program.push_back(RunOnce(KOLVAR_STARTUP_PROBE, platform));
        bare.push_back(RunOnce(KOLVAR_BARE_STARTUP, platform));
    }
    return {Summary(program), Summary(bare)};
}
