// SPDX-License-Identifier: MIT
// The benchmark of the program at 10^4 to 5·10^6 lines: phone books generated with a fixed seed,
// every measurement beside its bare baseline on the same file, printed as one table.
#include "KolvarResources.h"
#include "PeakMemory.h"
#include "PhoneBookBench.h"
#include "PhoneBookGenerator.h"
#include "ProgramSession.h"
#include "ResultTable.h"
#include "StartupBench.h"
#include "VirtualXServer.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const std::vector<int> kSizes = {10000, 100000, 1000000, 5000000};
// Processes started for the start-up row, of the program and of the bare window each.
constexpr int kStartupRuns = 15;

// The offscreen platform's remarks (no raise(), no size hints) would come between the table's lines.
void KeepOnlySeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void WriteFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepOnlySeriousMessages);
    const bool child = IsPeakMemoryChild(argc, argv);
    bool measureMemory = true;
    if (!child) {
        benchmark::Initialize(&argc, argv);
        // --no-memory: timings only, for looking at one measurement closely.
        if (argc > 1 && std::strcmp(argv[argc - 1], "--no-memory") == 0) {
            measureMemory = false;
            --argc;
        }
    }
    QApplication application(argc, argv);
    KolvarLoadResources();
    if (child)
        return RunPeakMemoryChild(argv[2]);

    try {
        ResultTable table;
        {
            auto session = std::make_unique<ProgramSession>();
            std::vector<PhoneBookFile> files;
            for (int lines : kSizes) {
                const std::string stem = session->Directory() + "/book-" + std::to_string(lines);
                const QByteArray bytes = GeneratePhoneBook(lines);
                files.push_back({lines, stem + ".tel", stem + "-other.tel"});
                WriteFile(files.back().path, bytes);
                WriteFile(files.back().otherPath, bytes);
            }
            RegisterPhoneBookBenchmarks(*session, files);
            benchmark::RunSpecifiedBenchmarks(&table);
            table.AddStartup("offscreen", MeasureStartup(kStartupRuns, {QStringLiteral("offscreen"), {}}));
            {
                const VirtualXServer server;
                table.AddStartup("X server (Xvfb)", server.Display().isEmpty()
                                                        ? StartupFigures{}
                                                        : MeasureStartup(kStartupRuns, {QStringLiteral("xcb"), server.Display()}));
            }

            // One process for each size, after the timing, so that nothing else of ours runs beside it.
            if (measureMemory) {
                const std::string empty = session->Directory() + "/book-0.tel";
                WriteFile(empty, QByteArray());
                table.SetMemory(0, MeasurePeakMemory(empty));
                for (const PhoneBookFile& file : files)
                    table.SetMemory(file.lines, MeasurePeakMemory(file.path));
            }
        }
        table.Print(kSizes, stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
