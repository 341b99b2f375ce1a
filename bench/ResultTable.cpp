#include "ResultTable.h"

#include <cmath>

namespace {

constexpr int kLargest = 1000000;

struct Row {
    Measure measure;
    const char* title;
    // Ratio to the bare baseline; 0: an absolute limit instead.
    double maxRatio;
    // Milliseconds at a million lines; 0: none.
    double maxMilliseconds;
    bool perNLogN;
};

const Row kRows[] = {
    {Measure::Open, "open", 2.0, 0, false},
    {Measure::Save, "save", 2.0, 0, false},
    {Measure::SortByName, "sort by name", 1.5, 0, true},
    {Measure::SortByNumber, "sort by number", 1.5, 0, true},
    {Measure::Find, "find, no match", 0, 20, false},
    {Measure::FindIgnoringBlanks, "find, no match, blanks ignored", 0, 20, false},
    {Measure::FindSorted, "find, no match, list sorted by number", 0, 20, false},
    {Measure::Add, "add one item at the top", 0, 5, false},
    {Measure::Delete, "delete one item at the top", 0, 5, false},
};

constexpr double kMaxBytesPerRecord = 150;
// Half of what the start-up cost before anything was deferred.
constexpr double kMaxStartupMilliseconds = 40;

std::string Time(double seconds)
{
    char text[32];
    if (seconds < 0)
        return "–";
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    return text;
}

std::string Nanoseconds(double seconds, double units)
{
    if (seconds < 0)
        return "–";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9 / units);
    return text;
}

// Digits in groups of three: 1 000 000.
std::string Lines(int lines)
{
    const std::string digits = std::to_string(lines);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

void ResultTable::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
            continue;
        }
        // The median of the repetitions; a single run stands for itself.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median || (run.run_type == Run::RT_Iteration && !m_seconds.count(name)))
            m_seconds[name] = run.GetAdjustedRealTime() / 1e3;
    }
}

double ResultTable::Seconds(Measure measure, Side side, int lines) const
{
    const std::string name = BenchmarkName(measure, side, lines);
    if (m_errors.count(name))
        return -1;
    const auto it = m_seconds.find(name);
    return it == m_seconds.end() ? -1 : it->second;
}

void ResultTable::Print(const std::vector<int>& sizes, std::FILE* out) const
{
    std::fprintf(out, "| Measure | Lines | Program | Bare | Ratio | Target | Met | Program per record | Bare per record |\n");
    std::fprintf(out, "|---|--:|--:|--:|--:|---|---|--:|--:|\n");
    for (const Row& row : kRows)
        for (int lines : sizes)
            PrintTimeRow(row.measure, lines, out);
    for (int lines : sizes)
        PrintMemoryRow(lines, out);
    PrintStartupRow(out);
    std::fprintf(out, "\nPer record: the time divided by the lines; for the sorts, by lines × log2(lines). "
                      "Times are medians of %d repetitions.\n",
                 kRepetitions);
    for (const auto& [name, error] : m_errors)
        std::fprintf(out, "%s: %s\n", name.c_str(), error.c_str());
}

void ResultTable::PrintTimeRow(Measure measure, int lines, std::FILE* out) const
{
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (r.measure == measure)
            row = &r;
    const double program = Seconds(measure, Side::Program, lines);
    if (program < 0 && !m_errors.count(BenchmarkName(measure, Side::Program, lines)))
        return;
    const double bare = Seconds(measure, Side::Bare, lines);
    const double units = row->perNLogN ? lines * std::log2(double(lines)) : double(lines);
    std::string ratio = "–", target = "–", met = "–";
    if (program >= 0 && bare > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", program / bare);
        ratio = text;
    }
    if (row->maxRatio > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "≤ %.1f×", row->maxRatio);
        target = text;
        if (program >= 0 && bare > 0)
            met = program <= row->maxRatio * bare ? "yes" : "no";
    } else if (row->maxMilliseconds > 0 && lines == kLargest) {
        char text[32];
        std::snprintf(text, sizeof text, "≤ %.0f ms", row->maxMilliseconds);
        target = text;
        if (program >= 0)
            met = program * 1e3 <= row->maxMilliseconds ? "yes" : "no";
    }
    const bool perRecord = measure != Measure::Add && measure != Measure::Delete;
    std::fprintf(out, "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", row->title, Lines(lines).c_str(),
                 Time(program).c_str(), Time(bare).c_str(), ratio.c_str(), target.c_str(), met.c_str(),
                 perRecord ? Nanoseconds(program, units).c_str() : "–",
                 perRecord ? Nanoseconds(bare, units).c_str() : "–");
}

void ResultTable::PrintMemoryRow(int lines, std::FILE* out) const
{
    const auto empty = m_peak.find(0);
    const auto full = m_peak.find(lines);
    if (empty == m_peak.end() || full == m_peak.end())
        return;
    std::string above = "–", perRecord = "–", met = "–";
    if (empty->second >= 0 && full->second >= 0) {
        const double bytes = double(full->second - empty->second);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
        above = text;
        std::snprintf(text, sizeof text, "%.0f B", bytes / lines);
        perRecord = text;
        met = bytes / lines <= kMaxBytesPerRecord ? "yes" : "no";
    }
    std::fprintf(out, "| peak memory above the empty program | %s | %s | – | – | ≤ %.0f B per record | %s | %s | – |\n",
                 Lines(lines).c_str(), above.c_str(), kMaxBytesPerRecord, met.c_str(), perRecord.c_str());
}

void ResultTable::PrintStartupRow(std::FILE* out) const
{
    if (m_startup.medianSeconds < 0)
        return;
    const char* met = m_startup.medianSeconds * 1e3 <= kMaxStartupMilliseconds ? "yes" : "no";
    std::fprintf(out, "| start-up, to the first paint of an empty phone book (median; minimum) | – | %s; %s | – | – | ≤ %.0f ms | %s | – | – |\n",
                 Time(m_startup.medianSeconds).c_str(), Time(m_startup.minimumSeconds).c_str(),
                 kMaxStartupMilliseconds, met);
}
