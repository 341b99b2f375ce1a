// SPDX-License-Identifier: MIT
#pragma once
// The bare limit each measurement of the program is set beside: the same phone book handled by the
// plainest C++ that does the same work, with none of the program's classes.
#include <string>
#include <string_view>
#include <vector>

struct BareRecord {
    std::string name;
    std::string tel;
};

// Reads the file in one go, splits it into lines and parses each into its two texts.
std::vector<BareRecord> BareRead(const std::string& path);

// Writes every record as a line into one buffer and that buffer in one go, as a replacement made
// durable the way the program's save makes it: a temporary file beside the target, synced, renamed,
// and the directory synced.
void BareWrite(const std::vector<BareRecord>& records, const std::string& path);

// std::stable_sort by the column's text (0 name, 1 number) under the program's text comparison.
void BareSort(std::vector<BareRecord>& records, int column);

// The index of the first name holding the pattern at a character boundary, or -1; with blanks
// ignored, both are stripped of them first.
int BareFind(const std::vector<BareRecord>& records, std::string_view pattern, bool ignoreBlanks);
