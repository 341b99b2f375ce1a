// SPDX-License-Identifier: MIT
#include "PhoneBookBench.h"

#include "BareBaseline.h"
#include "CDocument.h"
#include "CKolvarView.h"
#include "FindMessages.h"
#include "ProgramSession.h"
#include "resource.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <algorithm>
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
    case Measure::OpenAfterSort: return "open-after-sort";
    case Measure::Save: return "save";
    case Measure::SaveAfterSort: return "save-after-sort";
    case Measure::SortByName: return "sort-name";
    case Measure::SortByNumber: return "sort-number";
    case Measure::SortByNameFocused: return "sort-name-focused";
    case Measure::SortByNumberFocused: return "sort-number-focused";
    case Measure::NewAfterSort: return "new-after-sort";
    case Measure::CloseAfterSort: return "close-after-sort";
    case Measure::Find: return "find";
    case Measure::FindIgnoringBlanks: return "find-blanks";
    case Measure::FindSorted: return "find-sorted";
    case Measure::Add: return "add";
    case Measure::Delete: return "delete";
    case Measure::TypeAhead: return "type-ahead";
    case Measure::TypeAheadNoMatch: return "type-ahead-none";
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
    if (session.Count() == file.lines && session.InFileOrder() &&
        session.Document()->GetPathName() == CString(file.path.c_str()))
        return;
    session.New();
    session.Open(file.path);
    if (session.Count() != file.lines)
        throw std::runtime_error("records lost while opening " + file.path);
}

void RestoreFile(const PhoneBookFile& file)
{
    const QString path = QString::fromStdString(file.path);
    if (!QFile::remove(path) || !QFile::copy(QString::fromStdString(file.otherPath), path))
        throw std::runtime_error("cannot restore " + file.path);
}

// The list sorted by number, as a person leaves it: the records lie in list order anywhere in memory.
void OpenSorted(ProgramSession& session, const PhoneBookFile& file)
{
    session.New();
    session.Open(file.path);
    session.ClickHeader(1);
}

double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// iterations: how many each repetition times, for a step whose preparation costs far more than the
// step itself; 0 lets the library choose.
void Register(Measure measure, Side side, int lines, std::function<void(benchmark::State&)> body,
              benchmark::IterationCount iterations = 0)
{
    auto* benchmark = benchmark::RegisterBenchmark(BenchmarkName(measure, side, lines).c_str(),
                                                   [body = std::move(body)](benchmark::State& state) {
                                                       try {
                                                           body(state);
                                                       } catch (const std::exception& e) {
                                                           state.SkipWithError(e.what());
                                                       }
                                                   });
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(Repetitions(lines))
        ->ComputeStatistics("min", Minimum)
        ->ReportAggregatesOnly(true);
    // A step on a million lines and more is long enough to time once a repetition; letting the
    // library find a count first would only run the preparation again.
    if (iterations == 0 && lines >= 1000000)
        iterations = 1;
    if (iterations > 0)
        benchmark->Iterations(iterations);
    else
        benchmark->MinTime(kMinSeconds);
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

// Another phone book opened over a sorted list: the sorted one's records all go first.
void RegisterOpenAfterSort(ProgramSession& session, const PhoneBookFile& file)
{
    Register(
        Measure::OpenAfterSort, Side::Program, file.lines,
        [&session, file](benchmark::State& state) {
            for (auto _ : state) {
                state.PauseTiming();
                OpenSorted(session, file);
                state.ResumeTiming();
                session.Open(file.otherPath);
            }
            if (session.Count() != file.lines)
                state.SkipWithError("records lost");
        },
        1);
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
    Register(Measure::SaveAfterSort, Side::Program, file.lines, [&session, file](benchmark::State& state) {
        OpenSorted(session, file);
        for (auto _ : state)
            session.Save();
        // The file now holds the sorted order; the other measurements read it in its own order.
        RestoreFile(file);
    });
}

// New and closing the window both destroy every record, in list order.
void RegisterNewAndClose(ProgramSession& session, const PhoneBookFile& file)
{
    Register(
        Measure::NewAfterSort, Side::Program, file.lines,
        [&session, file](benchmark::State& state) {
            for (auto _ : state) {
                state.PauseTiming();
                OpenSorted(session, file);
                state.ResumeTiming();
                session.New();
            }
        },
        1);
    Register(
        Measure::CloseAfterSort, Side::Program, file.lines,
        [&session, file](benchmark::State& state) {
            for (auto _ : state) {
                state.PauseTiming();
                OpenSorted(session, file);
                state.ResumeTiming();
                session.Close();
                state.PauseTiming();
                session.Restart();
                state.ResumeTiming();
            }
        },
        1);
}

// Each sort starts from the order of the other column, which is unrelated to the order sought. With
// focused, a person has clicked an item first, as the real program always has one focused.
void RegisterSort(ProgramSession& session, const PhoneBookFile& file, Measure measure, int column, bool focused)
{
    const int other = 1 - column;
    Register(measure, Side::Program, file.lines, [&session, file, column, other, focused](benchmark::State& state) {
        OpenOnce(session, file);
        if (focused)
            session.ClickRow(0);
        for (auto _ : state) {
            state.PauseTiming();
            session.ClickHeader(other);
            state.ResumeTiming();
            session.ClickHeader(column);
        }
    });
    if (focused)
        return;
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

// The time of the last letter typed.
quint64 g_keyTime = 0;

// A letter typed in the largest list, a second after the one before so that each starts afresh, with
// the repaint that shows the item found: one the names of the file start with, and one that none does,
// for which every name is read.
void RegisterTypeAhead(ProgramSession& session, const PhoneBookFile& file, Measure measure, const char* letter)
{
    Register(measure, Side::Program, file.lines, [&session, file, measure, letter](benchmark::State& state) {
        OpenOnce(session, file);
        QWidget* list = session.Table();
        list->setFocus();
        for (auto _ : state) {
            const int before = session.View()->GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(letter));
            g_keyTime += 2000;
            press.setTimestamp(g_keyTime);
            QApplication::sendEvent(list, &press);
            session.Repaint();
            const bool moved = session.View()->GetListCtrl().GetNextItem(-1, LVNI_FOCUSED) != before;
            if (moved != (measure == Measure::TypeAhead))
                state.SkipWithError("the letter did not find what it should");
        }
    });
}

} // namespace

int Repetitions(int lines)
{
    return lines > 1000000 ? 3 : 5;
}

std::string BenchmarkName(Measure measure, Side side, int lines)
{
    return std::string(MeasureName(measure)) + (side == Side::Program ? "/program/" : "/bare/") + std::to_string(lines);
}

void RegisterPhoneBookBenchmarks(ProgramSession& session, const std::vector<PhoneBookFile>& files)
{
    for (const PhoneBookFile& file : files) {
        RegisterOpen(session, file);
        RegisterSave(session, file);
        RegisterSort(session, file, Measure::SortByName, 0, false);
        RegisterSort(session, file, Measure::SortByNumber, 1, false);
        RegisterSort(session, file, Measure::SortByNameFocused, 0, true);
        RegisterSort(session, file, Measure::SortByNumberFocused, 1, true);
        RegisterOpenAfterSort(session, file);
        RegisterNewAndClose(session, file);
        RegisterFind(session, file, Measure::Find, false, false);
        RegisterFind(session, file, Measure::FindIgnoringBlanks, true, false);
        RegisterFind(session, file, Measure::FindSorted, false, true);
    }
    for (const PhoneBookFile& file : files)
        if (file.lines >= 1000000)
            RegisterAddAndDelete(session, file);
    for (const PhoneBookFile& file : files) {
        if (file.lines == 1000000) {
            RegisterTypeAhead(session, file, Measure::TypeAhead, "a");
            RegisterTypeAhead(session, file, Measure::TypeAheadNoMatch, "~");
        }
    }
}
