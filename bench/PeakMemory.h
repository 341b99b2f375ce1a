// SPDX-License-Identifier: MIT
#pragma once
// Memory of the program with a phone book: a child process of the benchmark starts the program,
// opens the file, clicks the first item, sorts the list by number and then by name, saves it and
// searches it, and reports what it held along the way. The same run over an empty file gives the
// empty program's.
#include <string>

// Bytes of the resident set; -1 where unknown.
struct MemoryFigures {
    // After the sorts, with an item focused.
    long long afterSort = -1;
    // How far the last sort rose above what the program held before it.
    long long sortPeak = -1;
    // The high-water mark of the whole run.
    long long peak = -1;
};

// The child's side: does the work and prints the figures; the process's exit code.
int RunPeakMemoryChild(const std::string& path);

// Whether the command line asks for the child's side; the file is then the second argument.
bool IsPeakMemoryChild(int argc, char** argv);

// The parent's side: the child's figures for that file.
MemoryFigures MeasurePeakMemory(const std::string& path);
