#include "KolvarResources.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    KolvarLoadResources();
    QLabel label(QString::fromUtf8("ポルメナ"));
    label.show();
    return application.exec();
}
