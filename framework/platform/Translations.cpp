// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool AfxInstallTranslations()
{
    static const bool installed = [] {
        // The program is Japanese whatever the desktop's language: dates, sizes and the names of
        // file types in Qt's dialogs too.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        return QCoreApplication::installTranslator(translator);
    }();
    return installed;
}
