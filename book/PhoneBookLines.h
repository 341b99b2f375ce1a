// SPDX-License-Identifier: MIT
#pragma once
// A phone book file as lines: reading turns each line into a record, writing turns each record into a
// line ended by CR LF. Where the records come from and go to is the caller's; no window is involved.
#include "RecordSink.h"
#include "RecordSource.h"

class CArchive;

// Parses every line of the archive into a new record and hands it to the sink at once, in file order.
// Returns how many lines a save would not write back as they were, white space aside: lines with a
// byte other than white space at offset 10, where the line format keeps its separator, and lines
// holding a NUL, which ends a line's text. A read error raises CFileException and memory running out
// CMemoryException: either fails the whole reading, since a phone book cut short at that line and
// saved later would replace the whole file with part of it.
std::size_t ReadPhoneBook(CArchive& ar, RecordSink& sink);

// Writes the source's records in its order, one line each; a missing record writes nothing. A write
// error raises CFileException.
void WritePhoneBook(CArchive& ar, RecordSource& source);
