#pragma once
// Finding an access point by name, as logic over the list's items, names and selection, so that it
// can be tested without any window.
#include "CString.h"

// What the search needs of a list.
class SearchableList {
public:
    virtual ~SearchableList() = default;
    virtual int GetCount() const = 0;
    virtual CString GetNameAt(int index) const = 0;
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

// Whether the name holds the pattern as a run starting at one of its character boundaries.
bool NameContains(const CString& name, const CString& pattern);

// Examines every item once, from the first selected item (or 0) in steps of one up or down with
// wrap-around, that item itself last; clears every selection first. Returns the index found or -1.
int FindRecord(SearchableList& list, WPARAM flags, const char* text);
