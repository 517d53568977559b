#pragma once

#include <QLocale>
#include <QTranslator>

namespace platform {

// Qt's own texts in the language of a locale (the program's is German): the buttons, labels and
// titles of the print, print preview, file, font and colour dialogs, which Qt itself writes in
// English. Installed into the running application for as long as this object lives; the
// translations come from the system's Qt translations folder (Debian: qt6-translations-l10n).
class QtTranslations {
public:
    explicit QtTranslations(const QLocale& i_locale);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // False when the system has no Qt translation for the locale; Qt then speaks English.
    bool isInstalled() const { return installed; }

private:
    QTranslator translator;
    bool installed = false;
};

}  // namespace platform
