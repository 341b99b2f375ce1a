#include "PhoneBookBench.h"

#include "BareBaseline.h"
#include "CDocument.h"
#include "CKolvarView.h"
#include "FindMessages.h"
#include "ProgramSession.h"
#include "resource.h"

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

const char* const kNoMatch = "Ab@";
// The same text with a space and an ideographic space in it.
const char* const kNoMatchWithBlanks = "A b\x81\x40@";

namespace {

constexpr double kMinSeconds = 0.2;
// An access point the add puts at the top of the list, where the whole item array moves.
const char* const kAddedLine = "\xce\xdf\xd9\xd2\xc5      0312345678";

const char* MeasureName(Measure measure)
{
    switch (measure) {
    case Measure::Open: return "open";
    case Measure::Save: return "save";
    case Measure::SortByName: return "sort-name";
    case Measure::SortByNumber: return "sort-number";
    case Measure::Find: return "find";
    case Measure::FindIgnoringBlanks: return "find-blanks";
    case Measure::FindSorted: return "find-sorted";
    case Measure::Add: return "add";
    case Measure::Delete: return "delete";
    }
    return "";
}

// The bare reader's records of each file, read once.
const std::vector<BareRecord>& BareRecordsOf(const PhoneBookFile& file)
{
    static std::map<std::string, std::vector<BareRecord>> cache;
    auto it = cache.find(file.path);
    if (it == cache.end())
        it = cache.emplace(file.path, BareRead(file.path)).first;
    return it->second;
}

// The program with the file open, every record in the list in file order.
void OpenOnce(ProgramSession& session, const PhoneBookFile& file)
{
    if (session.Count() == file.lines && session.Document()->GetPathName() == CString(file.path.c_str()))
        return;
    session.New();
    session.Open(file.path);
    if (session.Count() != file.lines)
        throw std::runtime_error("records lost while opening " + file.path);
}

void Register(Measure measure, Side side, int lines, std::function<void(benchmark::State&)> body)
{
    benchmark::RegisterBenchmark(BenchmarkName(measure, side, lines).c_str(),
                                 [body = std::move(body)](benchmark::State& state) {
                                     try {
                                         body(state);
                                     } catch (const std::exception& e) {
                                         state.SkipWithError(e.what());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(kMinSeconds)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

void RegisterOpen(ProgramSession& session, const PhoneBookFile& file)
{
    Register(Measure::Open, Side::Program, file.lines, [&session, file](benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            session.New();
            state.ResumeTiming();
            session.Open(file.path);
        }
        if (session.Count() != file.lines)
            state.SkipWithError("records lost");
    });
    Register(Measure::Open, Side::Bare, file.lines, [file](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<BareRecord> records = BareRead(file.path);
            benchmark::DoNotOptimize(records.data());
            state.PauseTiming();
            records = {};
            state.ResumeTiming();
        }
    });
}

void RegisterSave(ProgramSession& session, const PhoneBookFile& file)
{
    // The list is in file order here, so the save writes the file's own bytes again.
    Register(Measure::Save, Side::Program, file.lines, [&session, file](benchmark::State& state) {
        OpenOnce(session, file);
        for (auto _ : state)
            session.Save();
    });
    Register(Measure::Save, Side::Bare, file.lines, [&session, file](benchmark::State& state) {
        const std::vector<BareRecord>& records = BareRecordsOf(file);
        const std::string target = session.Directory() + "/bare-" + std::to_string(file.lines) + ".tel";
        for (auto _ : state)
            BareWrite(records, target);
    });
}

// Each sort starts from the order of the other column, which is unrelated to the order sought.
void RegisterSort(ProgramSession& session, const PhoneBookFile& file, Measure measure, int column)
{
    const int other = 1 - column;
    Register(measure, Side::Program, file.lines, [&session, file, column, other](benchmark::State& state) {
        OpenOnce(session, file);
        for (auto _ : state) {
            state.PauseTiming();
            session.ClickHeader(other);
            state.ResumeTiming();
            session.ClickHeader(column);
        }
    });
    Register(measure, Side::Bare, file.lines, [file, column, other](benchmark::State& state) {
        std::vector<BareRecord> start = BareRecordsOf(file);
        BareSort(start, other);
        for (auto _ : state) {
            state.PauseTiming();
            std::vector<BareRecord> records = start;
            state.ResumeTiming();
            BareSort(records, column);
            benchmark::DoNotOptimize(records.data());
        }
    });
}

// In file order the records lie in memory in list order, as they were read; after a sort by number
// the search meets them scattered, as the bare search does not.
void RegisterFind(ProgramSession& session, const PhoneBookFile& file, Measure measure, bool ignoreBlanks,
                  bool sortedByNumber)
{
    const char* text = ignoreBlanks ? kNoMatchWithBlanks : kNoMatch;
    const unsigned flags = FIND_DOWN | (ignoreBlanks ? FIND_IGNOREBLANK : 0);
    Register(measure, Side::Program, file.lines, [&session, file, text, flags, sortedByNumber](benchmark::State& state) {
        session.New();
        session.Open(file.path);
        if (sortedByNumber)
            session.ClickHeader(1);
        for (auto _ : state)
            if (session.Find(flags, text) != 0)
                state.SkipWithError("the text was found");
    });
    Register(measure, Side::Bare, file.lines, [file, text, ignoreBlanks, sortedByNumber](benchmark::State& state) {
        std::vector<BareRecord> records = BareRecordsOf(file);
        if (sortedByNumber)
            BareSort(records, 1);
        for (auto _ : state)
            if (BareFind(records, text, ignoreBlanks) != -1)
                state.SkipWithError("the text was found");
    });
}

CAccessPoint* AddedRecord()
{
    auto* record = new CAccessPoint;
    record->Parse(kAddedLine);
    return record;
}

// One item at the top of the largest list, as the add and delete commands change it once the
// person has confirmed, with the repaint that shows it.
void RegisterAddAndDelete(ProgramSession& session, const PhoneBookFile& file)
{
    Register(Measure::Add, Side::Program, file.lines, [&session, file](benchmark::State& state) {
        OpenOnce(session, file);
        for (auto _ : state) {
            if (session.View()->InsertEntry(AddedRecord(), 0) != 0)
                state.SkipWithError("the list refused the record");
            session.Document()->SetModifiedFlag(TRUE);
            session.Repaint();
            state.PauseTiming();
            session.View()->SendMessage(LVM_DELETEITEM, 0);
            session.Repaint();
            state.ResumeTiming();
        }
        session.Document()->SetModifiedFlag(FALSE);
    });
    Register(Measure::Delete, Side::Program, file.lines, [&session, file](benchmark::State& state) {
        OpenOnce(session, file);
        for (auto _ : state) {
            state.PauseTiming();
            session.View()->InsertEntry(AddedRecord(), 0);
            session.Repaint();
            state.ResumeTiming();
            if (!session.View()->SendMessage(LVM_DELETEITEM, 0))
                state.SkipWithError("the list kept the item");
            session.Document()->SetModifiedFlag(TRUE);
            session.Repaint();
        }
        session.Document()->SetModifiedFlag(FALSE);
    });
}

} // namespace

std::string BenchmarkName(Measure measure, Side side, int lines)
{
    return std::string(MeasureName(measure)) + (side == Side::Program ? "/program/" : "/bare/") + std::to_string(lines);
}

void RegisterPhoneBookBenchmarks(ProgramSession& session, const std::vector<PhoneBookFile>& files)
{
    for (const PhoneBookFile& file : files) {
        RegisterOpen(session, file);
        RegisterSave(session, file);
        RegisterSort(session, file, Measure::SortByName, 0);
        RegisterSort(session, file, Measure::SortByNumber, 1);
        RegisterFind(session, file, Measure::Find, false, false);
        RegisterFind(session, file, Measure::FindIgnoringBlanks, true, false);
        RegisterFind(session, file, Measure::FindSorted, false, true);
    }
    if (!files.empty())
        RegisterAddAndDelete(session, files.back());
}
