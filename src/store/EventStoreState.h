#pragma once

// The process-wide arrays of stored events and the list modes that the event model reads. The
// loader owns the records; here are only the pointers to their first records and the indexes of
// their last ones, -1 for an empty array.

class Event;

// Normal (non-series) events, in date order.
extern Event* normEvtArray;
extern int lastNormEvtIdx;
// Series definitions and birthdays, in date order.
extern Event* serEvtArray;
extern int lastSerEvtIdx;

// The list shows the result of a search over all events.
extern bool isSearchResultListMode;
// The list shows the events of the last import.
extern bool isLastImportListMode;
