// SPDX-License-Identifier: MIT
#pragma once
// The measurements, each of the program beside its bare baseline on the same phone book file.
#include <string>
#include <vector>

class ProgramSession;

struct PhoneBookFile {
    int lines;
    std::string path;
    // A second phone book of as many lines, opened while the first is in the list.
    std::string otherPath;
};

// What the table shows, in its order.
enum class Measure {
    Open,
    OpenAfterSort,
    Save,
    SaveAfterSort,
    SortByName,
    SortByNumber,
    SortByNameFocused,
    SortByNumberFocused,
    NewAfterSort,
    CloseAfterSort,
    Find,
    FindIgnoringBlanks,
    FindSorted,
    Add,
    Delete,
    TypeAhead,
    TypeAheadNoMatch
};
enum class Side { Program, Bare };

// Each measurement is repeated this often; the table shows the minimum and the median. The largest
// phone books take long enough per step that fewer repetitions show their spread as well.
int Repetitions(int lines);

// The benchmark's name for a measure, a side and a size.
std::string BenchmarkName(Measure measure, Side side, int lines);

// Registers every measurement: for each file the program's and the bare one's, then one add and one
// delete at the top of the lists of a million lines and more, and the type-ahead keys at a million.
void RegisterPhoneBookBenchmarks(ProgramSession& session, const std::vector<PhoneBookFile>& files);

// The texts the searches look for: no name holds them, so each search examines every item.
extern const char* const kNoMatch;
extern const char* const kNoMatchWithBlanks;
