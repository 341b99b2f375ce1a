// SPDX-License-Identifier: MIT
#include "KolvarDocTemplate.h"

#include "CKolvarDoc.h"
#include "CKolvarView.h"
#include "CMainFrame.h"
#include "resource.h"

// Ties the document, frame and view classes to the main frame's resources and gives each new
// CKolvarDoc the chooser, which is held by reference and must outlive the template.
KolvarDocTemplate::KolvarDocTemplate(BookChooser& chooser)
    : CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKolvarDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CKolvarView)),
      m_chooser(chooser)
{
}

CDocument* KolvarDocTemplate::CreateNewDocument()
{
    CDocument* doc = CSingleDocTemplate::CreateNewDocument();
    if (auto* phoneBook = dynamic_cast<CKolvarDoc*>(doc))
        phoneBook->SetBookChooser(&m_chooser);
    return doc;
}
