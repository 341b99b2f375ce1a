// SPDX-License-Identifier: MIT
#include "CKolvarApp.h"
#include "FontConfigPreload.h"
#include "KolvarResources.h"
#include "PrintOnlyStart.h"
#include "Translations.h"

#include <QApplication>

// The application object is global, so it exists before main, which sets up the window system,
// QApplication, resources and translations before Run takes control.
CKolvarApp theApp;

int main(int argc, char* argv[])
{
    FontConfigPreload fonts(AfxPrepareWindowSystem(argc, argv));
    QApplication application(argc, argv);
    fonts.Wait();
    QGuiApplication::setDesktopFileName(QStringLiteral("kolvar"));
    KolvarLoadResources();
    AfxInstallTranslations();
    return theApp.Run();
}
