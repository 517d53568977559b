#pragma once

#include "datetime/CDate.h"

#include <string>

class Event;

// What the view and the pages of the event entry dialog share for one run of the dialog; GUI
// thread only. The view sets the first ones before the run; the pages reset the change flags
// when they are built and set them as the user changes things.

// The working copy that the dialog loads and saves (the event layer's dialogEvent).
extern Event& entryWorkEvent;
// The stored record being edited: the series definition of the chosen event; null for a new one.
extern Event* entryStoredEvent;
extern bool entryIsNewEvent;
// The start date of a new event; the null date when a stored one is edited.
extern CDate entryPresetDate;
// The dialog was opened from the reminder dialog.
extern bool entryFromReminder;
// The event type being entered (EVT_TYPE; INVALID_ETYPE before the dialog is built) and the type
// of the edited event as the dialog loaded it.
extern int entryEvType;
extern int entryLoadedEvType;
// The start or end date, the start or end time, a field of the recurrence changed.
extern bool entryDateChanged;
extern bool entryTimeChanged;
extern bool entryRecurChanged;
// The dialog ended with its delete button (and OK).
extern bool entryDeleteRequested;
// The dialog was cancelled: nothing was changed, or the user agreed to discard the changes.
extern bool entryCancelled;

// The state of the working copy at the main page's first load, and again at the start of each
// save of that page; a failed save copies it back.
extern Event dialogEventBackup;
// The page that filled its controls last: 0 none yet, 1 the main page, 2 the recurrence page,
// 3 the details page. The page it names holds the truth until it is left.
extern int currentInputPage;
// The recurrence or the details page has filled its controls since the pages were built.
extern bool otherInputPageShown;
// At the first load, the chosen occurrence was the first one of its series.
extern bool selPartEventIsSeriesStart;
// The caption of the dialog.
extern std::string dialogTitleText;

// The last result of the dialog, whatever the user did; the reminder display takes it over.
extern Event lastEditedEvent;

// What the user did in the dialog, as the store takes it over.
enum EntryChangeKind {
    ENTRY_CANCELLED = 0,
    ENTRY_NEW = 1,
    ENTRY_NEW_DELETED = 2,
    ENTRY_DATE_TIME = 3,
    ENTRY_DATE = 4,
    ENTRY_TIME = 5,
    ENTRY_TYPE = 6,
    ENTRY_RECURRENCE = 7,
    ENTRY_OTHER = 8,
    ENTRY_DELETED = 9,
    ENTRY_DELETED_FROM_REMINDER = 10,
};

// The change kind of a dialog that was not cancelled, from the globals above; the first rule
// that applies wins, a deletion over every change.
EntryChangeKind getEntryChangeKind();

// The day is not 1..31, the month not 1..12 or the year not 1601..9999.
bool isDateOutOfRange(const CDate& i_date);
// Same day, month and year.
bool isSameCalDay(const CDate& i_a, const CDate& i_b);
// The working copy is a series definition.
bool isDialogEventSeriesDef();
