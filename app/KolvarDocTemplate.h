// SPDX-License-Identifier: MIT
#pragma once
// The program's one document template: every phone book document it makes gets the application's
// selection dialog, through which its Save and Save As pick a phone book of the catalogue.
#include "BookChooser.h"
#include "CSingleDocTemplate.h"

class KolvarDocTemplate : public CSingleDocTemplate {
public:
    explicit KolvarDocTemplate(BookChooser& chooser);

    CDocument* CreateNewDocument() override;

private:
    BookChooser& m_chooser;
};
