#pragma once

#include "fileformats/EventFile.h"
#include "fileformats/JsonFile.h"

// The counts that every read of a calendar file sets, which belong to the calendar that is loaded:
// a read of another file (a backup, a file checked before it is opened) puts them back when it ends.
class KeptReadCounts {
public:
    KeptReadCounts() : numFileEvents(fileNumEvents), numTextLimited(numJsonEventsTextLimited)
    {
        numJsonEventsTextLimited = 0;
    }
    ~KeptReadCounts()
    {
        fileNumEvents = numFileEvents;
        numJsonEventsTextLimited = numTextLimited;
    }
    KeptReadCounts(const KeptReadCounts&) = delete;
    KeptReadCounts& operator=(const KeptReadCounts&) = delete;

private:
    int numFileEvents;
    int numTextLimited;
};
