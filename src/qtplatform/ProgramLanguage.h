#pragma once

#include "qtplatform/QtTranslations.h"

#include <QLocale>

namespace platform {

// German as written in Germany: month and day names, weeks from Monday.
QLocale germanLocale();

// The program speaks German whatever the system's locale is (LANG=C.UTF-8 on a minimal install,
// en_US elsewhere): Qt's month calendars and date fields name German months and days and start
// their weeks on Monday, and Qt's own dialogs and buttons speak German. Holds for as long as this
// object lives; the locale in place before comes back afterwards. Nothing written to a file
// depends on it: numbers there go through the program's own converters.
class ProgramLanguage {
public:
    ProgramLanguage();
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

private:
    QLocale previous;
    QtTranslations qtTexts;
};

}  // namespace platform
