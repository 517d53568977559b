#pragma once

#include "messages/CalFileStartNotices.h"

#include <string>

// What tells the version of the calendar file at i_path from another: the save its head records and
// the events it lists, read as countListedEntries reads them (nothing kept, nothing asked), and the
// file's modification time for a file that records no save. A file that cannot be read gives the
// modification time alone.
CalendarVersionFacts readCalendarVersionFacts(const std::string& i_path);
