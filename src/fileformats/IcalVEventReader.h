#pragma once

#include "event/Event.h"
#include "event/UidStr.h"
#include "fileformats/IcalContent.h"

#include <string>

// Fills an event from one VEVENT of an iCal file being imported: start and end in local time
// (DTEND, else DURATION), stamps, a new own uid and the file's UID as extUid, texts in Windows-1252
// within their limits, CLASS, recurrence and birthdays, the first reminder, and, for a time whose
// zone cannot be converted, an entry in the zone-error lists (IcalTimeZones.h). Notices go into the
// import collectors (ImportNotices.h). TZIDs that no VTIMEZONE of the file defines go into
// icalUsedTzids. An event whose DTSTART is missing or names no date, or a date or time that cannot
// be, is refused; such a DTEND, and a DURATION, CREATED or LAST-MODIFIED that is no moment, is
// dropped and the event kept. Either is named in a notice with the line of the file.
struct IcalVEventRead {
    bool isRefused = false;
    // A COUNT beyond the calendar's limit, cut to it here: the notice that names it as the file
    // writes it, on the line of its RRULE, for an event that is kept.
    std::string countCutNotice;
};
// The event's own uid is the next of io_newUids.
IcalVEventRead readIcalVEvent(const IcalComponent& i_vevent, Event& o_event, NewUidBlock& io_newUids);
// One VEVENT alone, with a new uid of its own.
IcalVEventRead readIcalVEvent(const IcalComponent& i_vevent, Event& o_event);

