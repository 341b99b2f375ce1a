// SPDX-License-Identifier: MIT
#pragma once
// Gathers the minimum and median time of every benchmark and prints them as one table: the program
// beside its bare baseline, the ratio, the target, and the cost per record for each size.
#include "PeakMemory.h"
#include "PhoneBookBench.h"
#include "StartupBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ResultTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // Memory of the program with a file of that many lines; 0 lines is the empty program.
    void SetMemory(int lines, const MemoryFigures& figures) { m_memory[lines] = figures; }

    // The start-up on one platform ("offscreen", "X server (Xvfb)"), the program's beside the bare
    // window's; negative times: not measured.
    void AddStartup(const std::string& platform, const StartupFigures& figures)
    {
        m_startups.push_back({platform, figures});
    }

    void Print(const std::vector<int>& sizes, std::FILE* out) const;

    // A line of the table for each size: a measure with its baseline and targets.
    struct Row;

private:
    struct Times {
        double median = -1;
        double minimum = -1;
    };

    // Seconds per iteration; negative when the benchmark did not run.
    Times TimesOf(Measure measure, Side side, int lines) const;
    bool Failed(Measure measure, Side side, int lines) const;
    void PrintTimeRow(const Row& row, int lines, std::FILE* out) const;
    void PrintMemoryRows(const std::vector<int>& sizes, std::FILE* out) const;
    void PrintStartupRows(std::FILE* out) const;

    std::map<std::string, Times> m_times;
    std::map<std::string, std::string> m_errors;
    std::map<int, MemoryFigures> m_memory;
    std::vector<std::pair<std::string, StartupFigures>> m_startups;
};
