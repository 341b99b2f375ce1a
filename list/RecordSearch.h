// SPDX-License-Identifier: MIT
#pragma once
// Finding an access point by name, as logic over the list's items, names and selection, so that it
// can be tested without any window.
#include "CString.h"

#include <span>
#include <string>
#include <string_view>

// What the search needs of a list.
class SearchableList {
public:
    virtual ~SearchableList() = default;
    virtual int GetCount() const = 0;
    // The names of the items' records from index on, in steps of step (+1 or -1), into names: at
    // least one, at most as many as names holds, never past either end of the list. Each is read
    // where it is kept and stays valid while the list stays as it is. Returns how many were read.
    virtual int GetNames(int index, int step, std::span<std::string_view> names) const = 0;
    // The lowest selected index, or -1.
    virtual int GetFirstSelected() const = 0;
    // Clears the selected flag of every item; the focus stays.
    virtual void ClearSelection() = 0;
    // Makes the item selected, focused and fully visible.
    virtual void SelectFound(int index) = 0;
};

// Drops blanks byte by byte: the pair 0x81 0x40 (the ideographic space) wherever it stands, and tab,
// line feed, carriage return and space.
CString StripBlanks(const char* text);
// The same for text up to its end or its first NUL byte, written into out in the storage it already
// has; the result is out.
std::string_view StripBlanks(std::string_view text, std::string& out);

// Whether the name holds the pattern as a run starting at one of its character boundaries.
bool NameContains(std::string_view name, std::string_view pattern);

// Examines every item once, from the first selected item (or 0) in steps of one up or down with
// wrap-around, that item itself last; clears every selection first. Returns the index found or -1.
int FindRecord(SearchableList& list, WPARAM flags, const char* text);
