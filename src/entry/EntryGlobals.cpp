/*
 * Holds the state that the entry dialog's pages and its caller share, and derives from it what the
 * user did. The initial values describe a new event without changes, before a dialog has run.
 */
#include "entry/EntryGlobals.h"

#include "event/Event.h"

// A second name for the same object, so a write through either name shows in both.
Event& entryWorkEvent = dialogEvent;
Event* entryStoredEvent = nullptr;
bool entryIsNewEvent = true;
CDate entryPresetDate{nullDate};
bool entryFromReminder = false;
int entryEvType = INVALID_ETYPE;
int entryLoadedEvType = INVALID_ETYPE;
bool entryDateChanged = false;
bool entryTimeChanged = false;
bool entryRecurChanged = false;
bool entryDeleteRequested = false;
bool entryCancelled = false;
Event dialogEventBackup;
int currentInputPage = 0;
bool otherInputPageShown = false;
bool selPartEventIsSeriesStart = false;
std::string dialogTitleText;
Event lastEditedEvent;

EntryChangeKind getEntryChangeKind()
{
    // A missing stored record counts as new even when entryIsNewEvent is false.
    if (entryStoredEvent == nullptr || entryIsNewEvent)
        return entryDeleteRequested ? ENTRY_NEW_DELETED : ENTRY_NEW;
    if (entryDeleteRequested)
        return entryFromReminder ? ENTRY_DELETED_FROM_REMINDER : ENTRY_DELETED;
    if (entryDateChanged && entryTimeChanged)
        return ENTRY_DATE_TIME;
    if (entryDateChanged)
        return ENTRY_DATE;
    if (entryTimeChanged)
        return ENTRY_TIME;
    // Tested after date and time, so a change of both type and date is reported as ENTRY_DATE.
    if (entryEvType != entryLoadedEvType)
        return ENTRY_TYPE;
    if (entryRecurChanged)
        return ENTRY_RECURRENCE;
    return ENTRY_OTHER;
}

bool isDateOutOfRange(const CDate& i_date)
{
    // Each part is tested by itself without the length of the month, so 31 February 2024 is within
    // range.
    return i_date.getDay() < 1 || i_date.getDay() > 31 || i_date.getMonth() < 1 || i_date.getMonth() > 12 ||
           i_date.getYear() < 1601 || i_date.getYear() > 9999;
}

bool isSameCalDay(const CDate& i_a, const CDate& i_b)
{
    return i_a.getDay() == i_b.getDay() && i_a.getMonth() == i_b.getMonth() && i_a.getYear() == i_b.getYear();
}

bool isDialogEventSeriesDef()
{
    return dialogEvent.serAppType == SER_APP_DEF;
}
