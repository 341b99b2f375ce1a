#pragma once
// Peak memory of the program with a phone book: a child process of the benchmark starts the program,
// opens the file, sorts the list by both columns, saves it and searches it, then reports the high-water
// mark of its resident set. The same run over an empty file gives the empty program's.
#include <string>

// The child's side: does the work and prints the high-water mark; the process's exit code.
int RunPeakMemoryChild(const std::string& path);

// Whether the command line asks for the child's side; the file is then the second argument.
bool IsPeakMemoryChild(int argc, char** argv);

// The parent's side: the child's high-water mark in bytes for that file, or -1.
long long MeasurePeakMemory(const std::string& path);
