#pragma once

#include <string>

// An empty calendar file put in place of the calendar at a path, by the roads that make a new
// calendar there (Datei > Neu, the road back from a backup, a new calendar at the start's question).

enum class EmptyCalendarResult {
    written,           // the empty calendar and its companion files are on disk
    lastStateNotKept,  // the calendar is missing and its last-state copy could not be kept: nothing written
    notWritten,        // the file could not be written, which the user was told
};

// Writes an empty calendar at i_path, into the file a link there leads to (made anew when it is
// gone), so that the link stays, with companion files that describe it. A calendar missing there
// first has its last-state copy kept (keepLastStateOfMissingCalendar); the last-state copy of a
// file that is there goes with it, as a save would replace it.
EmptyCalendarResult putEmptyCalendarFile(const std::string& i_path);
