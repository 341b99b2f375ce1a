// SPDX-License-Identifier: MIT
#include "ResultTable.h"

#include <cmath>
#include <optional>

namespace {

// The millisecond limits hold at exactly these two sizes; at others a row is judged by its ratios
// alone.
constexpr int kMillion = 1000000;
constexpr int kFiveMillion = 5000000;

} // namespace

// One measure of the table, printed once per size. Its limits are independent and each may be
// absent; PrintTimeRow joins those that apply into one target cell.
struct ResultTable::Row {
    Measure measure;
    const char* title;
    // Whose bare baseline the row is set beside; none: the row has no baseline.
    std::optional<Measure> bare;
    // Ratio to the bare baseline; 0: none.
    double maxRatio = 0;
    // Ratio to another measure of the program at the same size; 0: none.
    std::optional<Measure> relative = {};
    // Left at 0 while relative is set, it turns the millisecond limits into an allowance on top of
    // that measure: "open + 100 ms" instead of "≤ 100 ms".
    double maxRelative = 0;
    // Printed after the factor, as in "≤ 1.2× save", or before the allowance, as in "open + 100
    // ms".
    const char* relativeTitle = "";
    // Milliseconds at a million and at five million lines, or above the relative measure when
    // maxRelative is 0; 0: none.
    double maxMillion = 0;
    double maxFiveMillion = 0;
    // Divides both per-record columns by n × log2(n) instead of n, about 19.9 million for a
    // million lines, so that sorts of different sizes can be compared.
    bool perNLogN = false;
};

// Printed in this order. The values are positional and follow the members of Row, so a member
// added in the middle shifts them all. A row with a baseline but a ratio of 0, such as find, shows
// the ratio without judging it. The sorts with a focused item borrow the baseline of the plain
// sorts.
static const ResultTable::Row kRows[] = {
    {Measure::Open, "open", Measure::Open, 2.0},
    {Measure::OpenAfterSort, "open another book after a sort", Measure::Open, 0, Measure::Open, 0, "open", 100, 500},
    {Measure::Save, "save", Measure::Save, 2.0},
    {Measure::SaveAfterSort, "save after a sort", Measure::Save, 2.0, Measure::Save, 1.2, "save"},
    {Measure::SortByName, "sort by name", Measure::SortByName, 1.5, {}, 0, "", 250, 0, true},
    {Measure::SortByNumber, "sort by number", Measure::SortByNumber, 1.5, Measure::SortByName, 1.0, "by name", 250, 0,
     true},
    {Measure::SortByNameFocused, "sort by name, an item focused", Measure::SortByName, 1.5, {}, 0, "", 250, 0, true},
    {Measure::SortByNumberFocused, "sort by number, an item focused", Measure::SortByNumber, 1.5,
     Measure::SortByNameFocused, 1.0, "by name", 250, 0, true},
    {Measure::NewAfterSort, "New after a sort", {}, 0, {}, 0, "", 100, 500},
    {Measure::CloseAfterSort, "close after a sort", {}, 0, {}, 0, "", 100, 500},
    {Measure::Find, "find, no match", Measure::Find, 0, {}, 0, "", 20},
    {Measure::FindIgnoringBlanks, "find, no match, blanks ignored", Measure::FindIgnoringBlanks, 0, {}, 0, "", 20},
    {Measure::FindSorted, "find, no match, list sorted by number", Measure::FindSorted, 0, {}, 0, "", 20},
    {Measure::Add, "add one item at the top", {}, 0, {}, 0, "", 5},
    {Measure::Delete, "delete one item at the top", {}, 0, {}, 0, "", 5},
    {Measure::TypeAhead, "type-ahead, a letter", {}, 0, {}, 0, "", 20},
    {Measure::TypeAheadNoMatch, "type-ahead, a letter no name starts with", {}, 0, {}, 0, "", 20},
};

namespace {

// The three memory limits are bytes per record, not totals.
constexpr double kMaxBytesAfterSort = 100;
constexpr double kMaxBytesSortPeak = 16;
constexpr double kMaxBytesPeak = 150;
// Half of the 80 ms the start-up took on an X server before anything was deferred.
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

// Units are lines, or n × log2(n) for sorts: 0.25 s over 1 000 000 lines is "250.0 ns".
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
        // Counts the digits still to come: in 1000000 a blank goes in before indexes 1 and 4,
        // where six and three digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

// The format must take exactly one double; text beyond 63 bytes is cut off.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Target and met are built by the same calls in the same order, so the second verdict belongs to
// the second target.
void Join(std::string& list, const std::string& item)
{
    if (!list.empty())
        list += "; ";
    list += item;
}

} // namespace

// Collects results under the benchmark's name, the key that BenchmarkName rebuilds for the lookup.
// With repetitions, the first one fills both values until the median and minimum aggregates
// replace them; a benchmark run once has no aggregates and keeps its single time as both.
void ResultTable::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            // An error is kept apart from the times and outweighs them: TimesOf returns nothing
            // for this name even if other repetitions succeeded.
            m_errors[name] = run.error_message;
            continue;
        }
        // The adjusted time is in the benchmark's own unit, so the division gives seconds only for
        // benchmarks registered in milliseconds.
        const double seconds = run.GetAdjustedRealTime() / 1e3;
        Times& times = m_times[name];
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            times.median = seconds;
        else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
            times.minimum = seconds;
        else if (run.run_type == Run::RT_Iteration && times.median < 0)
            times = {seconds, seconds};
    }
}

// Missing and failed measurements both come back as default Times, whose negative median callers
// test for; Failed() tells the two apart.
ResultTable::Times ResultTable::TimesOf(Measure measure, Side side, int lines) const
{
    const std::string name = BenchmarkName(measure, side, lines);
    if (m_errors.count(name))
        return {};
    const auto it = m_times.find(name);
    return it == m_times.end() ? Times{} : it->second;
}

bool ResultTable::Failed(Measure measure, Side side, int lines) const
{
    return m_errors.count(BenchmarkName(measure, side, lines)) != 0;
}

// Writes a Markdown table with all sizes of a measure together. The time, memory and start-up rows
// share this header, so each has to print eleven cells. Errors follow below the table, where they
// cannot break it.
void ResultTable::Print(const std::vector<int>& sizes, std::FILE* out) const
{
    std::fprintf(out, "| Measure | Lines | Program | Program min | Bare | Bare min | Ratio | Target | Met | "
                      "Program per record | Bare per record |\n");
    std::fprintf(out, "|---|--:|--:|--:|--:|--:|--:|---|---|--:|--:|\n");
    for (const Row& row : kRows)
        for (int lines : sizes)
            PrintTimeRow(row, lines, out);
    PrintMemoryRows(sizes, out);
    PrintStartupRows(out);
    std::fprintf(out, "\nPer record: the median divided by the lines; for the sorts, by lines × log2(lines). "
                      "Times are the median and the minimum of %d repetitions (%d at more than a million lines); "
                      "ratios are of medians.\n",
                 Repetitions(1), Repetitions(kFiveMillion));
    for (const auto& [name, error] : m_errors)
        std::fprintf(out, "%s: %s\n", name.c_str(), error.c_str());
}

void ResultTable::PrintTimeRow(const Row& row, int lines, std::FILE* out) const
{
    const Times program = TimesOf(row.measure, Side::Program, lines);
    // A measure not run at this size gets no row, while one that failed keeps its row, filled with
    // dashes.
    if (program.median < 0 && !Failed(row.measure, Side::Program, lines))
        return;
    const Times bare = row.bare ? TimesOf(*row.bare, Side::Bare, lines) : Times{};
    const Times relative = row.relative ? TimesOf(*row.relative, Side::Program, lines) : Times{};
    // lines × log2(lines) is computed in double, as it would not fit an int at the largest sizes.
    const double units = row.perNLogN ? lines * std::log2(double(lines)) : double(lines);
    const bool measured = program.median >= 0;

    std::string ratio = "–", target, met;
    // Adds one verdict per target. Known is false when either side of the comparison is missing,
    // which gives a dash rather than a false "no".
    auto judge = [&](bool known, bool ok) { Join(met, known ? (ok ? "yes" : "no") : "–"); };
    // The test for a positive baseline covers both a missing time, which is negative, and a
    // division by zero.
    if (measured && bare.median > 0)
        ratio = Format("%.2f", program.median / bare.median);
    if (row.maxRatio > 0) {
        Join(target, Format("≤ %.1f×", row.maxRatio));
        // Judged on the unrounded medians: a ratio of 2.004 prints as "2.00" and still misses a
        // limit of 2.0.
        judge(measured && bare.median > 0, program.median <= row.maxRatio * bare.median);
    }
    if (row.maxRelative > 0) {
        Join(target, Format("≤ %.1f× ", row.maxRelative) + row.relativeTitle);
        judge(measured && relative.median > 0, program.median <= row.maxRelative * relative.median);
    }
    const double limit = lines == kMillion ? row.maxMillion : lines == kFiveMillion ? row.maxFiveMillion : 0;
    // Only the extra time counts here: an open of 300 ms and one after a sort of 380 ms differ by
    // 80 ms, within the allowance of 100.
    if (limit > 0 && row.relative && row.maxRelative == 0) {
        Join(target, std::string(row.relativeTitle) + Format(" + %.0f ms", limit));
        judge(measured && relative.median > 0, (program.median - relative.median) * 1e3 <= limit);
    } else if (limit > 0) {
        Join(target, Format("≤ %.0f ms", limit));
        judge(measured, program.median * 1e3 <= limit);
    }
    // No limit applies at this size, as for find at five million lines.
    if (target.empty())
        target = met = "–";
    // For these three a time divided by the lines is not shown; TypeAheadNoMatch is not among them
    // and does get the figure.
    const bool perRecord =
        row.measure != Measure::Add && row.measure != Measure::Delete && row.measure != Measure::TypeAhead;
    std::fprintf(out, "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", row.title, Lines(lines).c_str(),
                 Time(program.median).c_str(), Time(program.minimum).c_str(), Time(bare.median).c_str(),
                 Time(bare.minimum).c_str(), ratio.c_str(), target.c_str(), met.c_str(),
                 perRecord ? Nanoseconds(program.median, units).c_str() : "–",
                 perRecord && bare.median >= 0 ? Nanoseconds(bare.median, units).c_str() : "–");
}

// The entry for 0 lines is the empty program, the base of two of the three figures. Without it no
// memory row is printed at all.
void ResultTable::PrintMemoryRows(const std::vector<int>& sizes, std::FILE* out) const
{
    const auto empty = m_memory.find(0);
    if (empty == m_memory.end())
        return;
    struct MemoryRow {
        const char* title;
        // A pointer to member, so that one loop reads a different figure for each row.
        long long MemoryFigures::*figure;
        // Whether the figure is set beside the empty program's same figure.
        bool aboveEmpty;
        double maxBytesPerRecord;
    };
    static const MemoryRow kMemoryRows[] = {
        {"memory after a sort with an item focused, above the empty program", &MemoryFigures::afterSort, true,
         kMaxBytesAfterSort},
        {"peak during a sort, above the memory before it", &MemoryFigures::sortPeak, false, kMaxBytesSortPeak},
        {"peak memory above the empty program", &MemoryFigures::peak, true, kMaxBytesPeak},
    };
    for (const MemoryRow& row : kMemoryRows) {
        for (int lines : sizes) {
            const auto full = m_memory.find(lines);
            if (full == m_memory.end())
                continue;
            // The sort peak is already relative to the memory before the sort, so nothing is
            // subtracted from it.
            const long long base = row.aboveEmpty ? empty->second.*row.figure : 0;
            const long long value = full->second.*row.figure;
            std::string above = "–", perRecord = "–", met = "–";
            // A negative figure means not measured. The row is still printed, with dashes.
            if (base >= 0 && value >= 0) {
                // For example, 150 000 000 bytes against 60 000 000 when empty, at a million
                // lines, give "90.0 MB" and "90 B", within the limit of 100. A megabyte is 10^6
                // bytes here.
                const double bytes = double(value - base);
                above = Format("%.1f MB", bytes / 1e6);
                perRecord = Format("%.0f B", bytes / lines);
                met = bytes / lines <= row.maxBytesPerRecord ? "yes" : "no";
            }
            std::fprintf(out, "| %s | %s | %s | – | – | – | – | ≤ %.0f B per record | %s | %s | – |\n", row.title,
                         Lines(lines).c_str(), above.c_str(), row.maxBytesPerRecord, met.c_str(), perRecord.c_str());
        }
    }
}

// One row per platform, all held to the same limit in milliseconds. The ratio to the bare program
// is shown for information and does not affect the verdict.
void ResultTable::PrintStartupRows(std::FILE* out) const
{
    for (const auto& [platform, figures] : m_startups) {
        const StartupTimes& program = figures.program;
        const StartupTimes& bare = figures.bare;
        const bool measured = program.medianSeconds >= 0;
        const char* met = !measured ? "–" : program.medianSeconds * 1e3 <= kMaxStartupMilliseconds ? "yes" : "no";
        const std::string ratio =
            measured && bare.medianSeconds > 0 ? Format("%.2f", program.medianSeconds / bare.medianSeconds) : "–";
        std::fprintf(out,
                     "| start-up, to the first paint of an empty phone book, %s | – | %s | %s | %s | %s | %s | ≤ %.0f ms | %s | – | – |\n",
                     platform.c_str(), Time(program.medianSeconds).c_str(), Time(program.minimumSeconds).c_str(),
                     Time(bare.medianSeconds).c_str(), Time(bare.minimumSeconds).c_str(), ratio.c_str(),
                     kMaxStartupMilliseconds, met);
    }
}
