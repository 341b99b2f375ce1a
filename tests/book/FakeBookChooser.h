// SPDX-License-Identifier: MIT
#pragma once
// Answers the selection dialog of Save As as a person would, recording how it was asked.
#include "BookChooser.h"

class FakeBookChooser : public BookChooser {
public:
    // The phone book file the person picks; empty cancels the dialog.
    CString answer;
    int asked = 0;
    BOOL lastExistingOnly = TRUE;

    BOOL ChooseBook(BOOL bExistingOnly, CString& file) override
    {
        ++asked;
        lastExistingOnly = bExistingOnly;
        if (answer.IsEmpty())
            return FALSE;
        file = answer;
        return TRUE;
    }
};
