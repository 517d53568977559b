#pragma once

#include <string>

// What the head of a calendar file tells besides its events.
struct CalendarFileHeader {
    std::string programVersion;
    // The program's release date as YYYYMMDD.
    std::string releaseDate;
    std::string exeFileName;
    // The moment of writing: local date (DD.MM.YYYY) and time (HH:MM), and in UTC
    // (YYYYMMDDTHHMMSSZ).
    std::string saveDate;
    std::string saveTime;
    std::string saveStampUtc;
    // The number of records the writer was given.
    int numEvents = 0;
};
