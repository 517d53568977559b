#pragma once

#include <string>
#include <string_view>

// Texts the exports and the quick info build from event data besides the Event members
// (EventExportTexts.cpp holds those members too).

// The age from i_startYear to i_endYear as text; empty when the start year or the age is not
// positive.
std::string getYearDiffText(int i_startYear, int i_endYear);

// Every line-break mark becomes the iCalendar escape "\n" (backslash and n); every other
// character stays as it is.
std::string lineBreakMarkersToIcal(std::string_view i_text);

// A stored text as an export writes it on one line: plain double quotes, a blank for each
// line-break mark.
std::string plainExportText(std::string_view i_stored);

class Event;

// A hidden record whose texts an export leaves out: doWriteHiddenEventsInFull is not set.
bool isMaskedOnExport(const Event& i_event);
// The subject an export writes in place of a masked record's: "Privater Termin" or "Privater
// Geburtstag".
std::string_view maskedExportSubject(const Event& i_event);
