/*
 * Ties a Qt translator to the object's lifetime: the constructor loads and installs it, the
 * destructor removes it.
 */
#include "qtplatform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QtTranslations::QtTranslations(const QLocale& i_locale)
{
    // Loading comes first, so a translator without texts is never installed.
    installed = translator.load(i_locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&translator);
}

QtTranslations::~QtTranslations()
{
    if (installed)
        QCoreApplication::removeTranslator(&translator);
}

}  // namespace platform
