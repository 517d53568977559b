#pragma once

#include "fileformats/EventFile.h"
#include "fileformats/JsonFile.h"

#include <string>

// The counts and the header values (data format, program version, save time) that every read of a
// calendar file sets, which belong to the calendar that is loaded: a read of another file (a
// backup, a file checked before it is opened) puts them back when it ends, so that the diagnostic
// report goes on naming the loaded calendar's.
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
        readDataFmtNumber = dataFmtNumber;
        readDataFmtText = dataFmtText;
        isOldFormatFileRead = isOldFormat;
        jsonProgName = progName;
        jsonProgVers = progVers;
        jsonProgDate = progDate;
        jsonSaveTimeStamp = saveTimeStamp;
    }
    KeptReadCounts(const KeptReadCounts&) = delete;
    KeptReadCounts& operator=(const KeptReadCounts&) = delete;

private:
    int numFileEvents;
    int numTextLimited;
    int dataFmtNumber = readDataFmtNumber;
    std::string dataFmtText = readDataFmtText;
    bool isOldFormat = isOldFormatFileRead;
    std::string progName = jsonProgName;
    std::string progVers = jsonProgVers;
    std::string progDate = jsonProgDate;
    std::string saveTimeStamp = jsonSaveTimeStamp;
};
