// SPDX-License-Identifier: MIT
#pragma once
// Save and Save As pick a phone book of the catalogue in the selection dialog, which belongs to the
// application shell; the application hands the document this way of asking for one.
#include "CString.h"

class BookChooser {
public:
    virtual ~BookChooser() = default;
    // Shows the selection dialog (only phone books whose file exists, or all of them); TRUE with the
    // chosen entry's file name when the person confirms.
    virtual BOOL ChooseBook(BOOL bExistingOnly, CString& file) = 0;
};
