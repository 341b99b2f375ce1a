// SPDX-License-Identifier: MIT
#include "CKolvarApp.h"
#include "KolvarResources.h"
#include "PrintOnlyStart.h"
#include "Translations.h"

#include <QApplication>

CKolvarApp theApp;

int main(int argc, char* argv[])
{
    AfxPrepareWindowSystem(argc, argv);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kolvar"));
    KolvarLoadResources();
    AfxInstallTranslations();
    return theApp.Run();
}
