#pragma once

#include "datetime/CDate.h"

class DocBase;

// The reminder scan's arrays: the normal events and every series occurrence of the reminder
// window (1 January of last year to 31 December of next year) in date order; of a series without a
// reminder they hold no occurrence. Expanding the series of three years is costly, so the arrays
// are built again only when the stored events, the day or the document changed since the last
// build, not with the display period, which they do not depend on; what the scan wrote into them
// meanwhile is written into the stored records as well, and the scan marks the events changed, so
// the next check builds them from those.

// The first day of the window around i_today's year, and its last.
CDate reminderWindowStart(const CDate& i_today);
CDate reminderWindowEnd(const CDate& i_today);

// Builds the arrays of set 1 when they may have become stale; true when they are built.
bool refreshReminderArrays(DocBase& io_doc, const CDate& i_today);
// Builds them in any case (after a change made while a check runs).
bool rebuildReminderArrays(DocBase& io_doc, const CDate& i_today);
