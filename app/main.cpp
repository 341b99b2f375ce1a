#include "CKolvarApp.h"
#include "KolvarResources.h"
#include "Translations.h"

#include <QApplication>

CKolvarApp theApp;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    KolvarLoadResources();
    AfxInstallTranslations();
    return theApp.Run();
}
