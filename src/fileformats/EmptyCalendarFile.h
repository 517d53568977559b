#pragma once

#include "event/Event.h"

#include <span>
#include <string>

// An empty calendar file put in place of the calendar at a path, by the roads that make a new
// calendar there (Datei > Neu, the road back from a backup, a new calendar at the start's question).

enum class EmptyCalendarResult {
    written,           // the empty calendar and its companion files are on disk
    lastStateNotKept,  // the calendar is missing and its last-state copy could not be kept: nothing written
    notWritten,        // the file could not be written, or the file it replaces kept: the user was told
};

// What becomes of a calendar file that is there before the empty calendar replaces it.
enum class ReplacedCalendar {
    keepCopy,     // a dated copy is kept in the permanent backups first, which a box names
    alreadyKept,  // the road kept one itself (the road back from a backup)
};

// Writes a calendar of i_events (none: an empty one) at i_path, whole before anything else changes,
// into the file a link there leads to (made anew when it is gone), so that the link stays, with
// companion files that describe it. A calendar missing there
// first has its last-state copy kept (keepLastStateOfMissingCalendar); one that is there is kept
// as i_replaced says, and nothing is written when its copy fails. The last-state copy of a file
// that is there goes with it, as a save would replace it.
EmptyCalendarResult putEmptyCalendarFile(const std::string& i_path, ReplacedCalendar i_replaced,
                                         std::span<const Event> i_events = {});
