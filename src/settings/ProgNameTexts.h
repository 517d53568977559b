#pragma once

#include "datetime/CDate.h"

#include <string>
#include <string_view>

// The program's name, version and the texts made from them, fetched from the text store once at
// start-up (Windows-1252).

// The program's name, the title of its message boxes.
extern std::string applicationNameStr;
// The running version ("1.7.6.5").
extern std::string programVersionText;
// The name, a blank and the version.
extern std::string progNameAndVersionStr;
// The day the running version was released.
extern CDate programReleaseDate;
// The base name of the help files; a language code and the extension follow it.
extern const char* helpFileBaseName;
// The default name of the settings file: the program's base name and the settings extension.
extern std::string iniFileNameStr;
// The class name of the main window.
extern std::string mainWindowClassName;
// The product identifier line of exported iCalendar files, and its part after "PRODID:-//".
extern std::string icalProdIdLine;
extern std::string icalProdIdStr;
// The word for a birthday, in the filter and in reminders.
extern std::string birthdayFilterWord;

// Fills the texts above, sets softwareVersion (its default) to the running version, and both
// runningVersionNumber and previousVersionNumber to the running version's number.
void initProgNameAndVersionTexts();

// 1000 × a + 100 × b + 10 × c + d of a version text "a.b.c.d..." (single digits); 0 when the text
// does not begin that way, so that a damaged text reads as a very old version, never as an error.
int versionNumberOf(std::string_view i_versionText);
