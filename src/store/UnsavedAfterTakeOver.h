#pragma once

#include "messages/KeptCopyCalendar.h"
#include "store/EventFileSave.h"

#include <cstdint>
#include <optional>
#include <string>

// When another copy took the calendar file over, so that this run's last changes could not be saved
// into it, the stored events are kept as a dated copy in the permanent backups: one copy per open
// calendar, kept up to date while the run goes on read-only and written once more when the calendar
// is closed or the run ends.

// GUI thread, before the stored events are dropped (the end of the run, the calendar closed): the
// stored events go into the copy, and with i_mayTell the user is told where (or that they could
// not be kept).
void keepEventsUnsavedAfterTakeOver(bool i_mayTell);

// Whether the file at i_path is such a copy in the permanent backups, by its name.
bool isKeptAfterTakeOver(const std::string& i_path);

// The stored events as the GUI thread took them for the copy at path.
struct KeptCopyUpdate {
    StoredEventsSnapshot events;
    std::string path;
    // isEventDataModified's count and calendarFileOpenCount when they were taken.
    std::uint64_t changeCount = 0;
    std::uint64_t calendarFileOpenCount = 0;
};

// Any thread: the run is read-only after a take-over and holds changes that its copy lacks.
bool isKeptCopyBehind();
// GUI thread: the update that brings the copy up to date; none while it is not behind.
std::optional<KeptCopyUpdate> prepareKeptCopyUpdate();
// Any thread: writes i_update, unless the calendar was closed since it was taken or the copy
// holds its changes already.
void writeKeptCopyUpdate(const KeptCopyUpdate& i_update);

// The calendar file the events of the copy at i_keptPath go into: the one the copy's record names
// where it is this user's (KeptCopyCalendar.h), else the one of the name the copy's file name
// carries in the data folder the copy lies in, else in the folder of i_calendarInUse (the calendar
// of these settings); i_calendarInUse itself for a copy that tells neither. Only a file that exists.
KeptCopyCalendar calendarOfKeptCopy(const std::string& i_keptPath, const std::string& i_calendarInUse);

// The folder of the settings whose permanent backups hold the file at i_path as such a copy, by the
// copy's name and folder alone (the folder above its own); empty when it is none.
std::string settingsFolderOfKeptCopy(const std::string& i_path);
