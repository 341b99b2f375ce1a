#pragma once
// Gathers the median time of every benchmark and prints them as one table: the program beside its
// bare baseline, the ratio, the target, and the cost per record for each size.
#include "PhoneBookBench.h"
#include "StartupBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class ResultTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // Peak memory of the program with a file of that many lines, in bytes; 0 lines is the empty program.
    void SetPeakMemory(int lines, long long bytes) { m_peak[lines] = bytes; }

    void SetStartup(const StartupTimes& times) { m_startup = times; }

    void Print(const std::vector<int>& sizes, std::FILE* out) const;

private:
    // Seconds per iteration; negative when the benchmark did not run.
    double Seconds(Measure measure, Side side, int lines) const;
    void PrintTimeRow(Measure measure, int lines, std::FILE* out) const;
    void PrintMemoryRow(int lines, std::FILE* out) const;
    void PrintStartupRow(std::FILE* out) const;

    std::map<std::string, double> m_seconds;
    std::map<std::string, std::string> m_errors;
    std::map<int, long long> m_peak;
    StartupTimes m_startup;
};
