#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// State of the settings store beside the setting variables, and the values that loading derives
// from the settings for the code that reads them many times.

// A full drive is reported with a question (true at start). The exit clears it before its last
// save, which then skips the writing silently on a full drive.
extern std::atomic<bool> askOnFullDrive;
// Milliseconds the last load and the last save of the settings file took (system report).
extern std::atomic<std::int64_t> loadCfgTimeMs;
extern std::atomic<std::int64_t> saveCfgTimeMs;

// The running program's version as a four-digit number (1.7.6.5 gives 1765), and that of the
// program that wrote the settings file.
extern int runningVersionNumber;
extern int previousVersionNumber;

// Normal or series events are shown (doShowNormalApp or doShowSerApp). The one flag for it: the
// loading, the views' kind switches, the options and the import's jump set it, and the captions,
// the list header and the shown kinds' text read it.
extern bool anyEventKindShown;
// Sets anyEventKindShown from the two kinds' settings, after either changed.
void updateAnyEventKindShown();
// Digits of the year in the list view: 4 or 2 (doShowFourYearDigitsInListView).
extern int listViewYearDigits;
// The orange marks of the events brought in by the last import are drawn. Taken from
// doShowImportEvtsColored when the settings are loaded and after an import; the views' command
// that highlights the last imported events switches it.
extern bool importMarksShown;
// Between a birthday's name and its label: ":" or empty (doShowColonAfterBirthdayName).
extern std::string birthdayNameSeparator;
