#pragma once

#include <exception>
#include <string>
#include <string_view>

class Event;

// Helpers, options and counters of the event entries of the calendar data file. The entry's
// writer and reader are members of Event (appendJsonEntry, writeJsonLine, readFromJsonLine); the
// reader also comes in two steps, so that a large file's lines can be read on several threads.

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
// Whether the calendar file would hold the two records as different entries. GUI thread.
bool differInCalendarFileEntry(const Event& i_one, const Event& i_other);

// Counters of one file read, reset by resetEventReadCounters.
extern int numEvents24hConverted;   // entries whose start or end time 24:00 was converted
extern int numAlarmLimitNotices;    // reminder lead-time notices shown
extern int numVeryOldReminders;     // reminders overdue since before oldReminderYearLimit
extern int oldReminderYearLimit;    // this year - 1

// An import reads the entries: the reminder show states are taken from the file then.
extern bool isImportRunning;
// The load of the calendar file reads the entries: over-long texts are counted but kept whole,
// since they may only be cut once a backup of the file exists.
extern bool keepOverlongEventTexts;

// What reading an entry line leaves to the thread that owns the program's state, to be done in
// the file's order: what shows a dialog, counts in the program's state or draws a new identity.
struct EntryReadFollowUp {
    // The line's error: one that kept the line from being read at all is thrown before anything
    // else is done for it; one of faulty fields after the line's notices.
    std::exception_ptr error;
    bool isUnreadable = false;
    bool needsNewUid = false;
    bool isLeadTimeBeyondLimit = false;
    bool hadNoSubject = false;
    bool wasTextLimited = false;
    bool wasHour24Converted = false;
    bool isVeryOldReminder = false;
};

// Reads an entry line of the calendar file into io_event, touching nothing but the record: any
// thread may read lines at once. Its errors come in the follow-up instead of being thrown.
EntryReadFollowUp readEntryLineFields(Event& io_event, std::string_view i_line, bool i_importMark);
// The rest of the line's read, on the thread that owns the program's state: counters, a new UID,
// the notices on overdue reminders and lead times. It looks at the record only where the follow-up
// asks for it. Throws UsrError for a faulty line, as Event::readFromJsonLine does.
void finishEntryRead(Event& io_event, const EntryReadFollowUp& i_followUp);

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
