#pragma once

#include <string>
#include <string_view>

class Event;

// Helpers, options and counters of the event entries of the calendar data file. The entry's
// writer and reader are members of Event (appendJsonEntry, writeJsonLine, readFromJsonLine).

// How the entries of a file are written, taken from the settings on the GUI thread when the
// file's writing begins: an entry is written from the record and these options alone.
struct JsonEntryOptions {
    // Hidden records keep their texts (the calendar file) or show a standard subject (exports).
    bool writeHiddenInFull = true;
    // Every key, also those at their defaults (CfgVars::doWriteAllJsonFields).
    bool writeAllFields = false;
    // The form of a birthday occurrence's age label (CfgVars::birthdayShowTextIdx).
    int birthdayLabelIdx = 0;
    // An export without reminders: no reminder key is written.
    bool leaveOutReminders = false;
    // An export of a period: the piece of a multi-day event cut at the period's start is written
    // with the event's original start (Event::getOrigStartDate).
    bool writeOrigStartOfCutPieces = false;
};

// The options of the calendar file, from the current settings. GUI thread.
JsonEntryOptions calendarFileEntryOptions();

// Counters of one file read, reset by resetEventReadCounters.
extern int numEvents24hConverted;   // entries whose start or end time 24:00 was converted
extern int numAlarmLimitNotices;    // reminder lead-time notices shown
extern int numVeryOldReminders;     // reminders overdue since before oldReminderYearLimit
extern int oldReminderYearLimit;    // this year - 1

// An import reads the entries: the reminder show states are taken from the file then.
extern bool isImportRunning;
// The load of the calendar file reads the entries: over-long texts are counted but kept whole,
// since they may only be cut once a backup of the file exists (WholeTextsRead).
extern bool keepOverlongEventTexts;

// While it lives, the entries read keep over-long texts whole.
class WholeTextsRead {
public:
    WholeTextsRead() { keepOverlongEventTexts = true; }
    ~WholeTextsRead() { keepOverlongEventTexts = false; }
    WholeTextsRead(const WholeTextsRead&) = delete;
    WholeTextsRead& operator=(const WholeTextsRead&) = delete;
};

// Cuts the subject, location and note of i_event to their limits, each ending in the notice;
// true when any of them was cut.
bool limitEventTextFields(Event& io_event);

void resetEventReadCounters();

// Exactly "0" or exactly "1".
bool isBoolDigitStr(std::string_view i_text);
std::string boolToDigitStr(bool i_value);

struct BoundedUint {
    int value = 0;
    bool failed = false;
};
// Digits only (the empty text counts as digits) with a value below i_limit; else 0 and failed.
BoundedUint parseBoundedUint(std::string_view i_text, int i_limit);
