#pragma once

#include <string>

// The calendar file that the events of a copy kept after a take-over go into, as the start and
// Datei > Öffnen find it on this computer. Paths are Windows-1252 program texts.
struct KeptCopyCalendar {
    // A calendar file of this user that exists; empty when there is none here.
    std::string calendar;
    // The name the copy's file name carries (Zandrel.qzv); empty when it carries none.
    std::string calendarName;
    // The calendar the copy's record names where the events do not go there; empty otherwise.
    std::string recordedNotTaken;
    // Whether that calendar is not on this computer (else it is another user's).
    bool isRecordedGone = false;
};
