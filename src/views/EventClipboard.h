#pragma once

#include <string>

class SelEvtList;

// The plain text that a copy of the listed events puts on the system clipboard for other
// programs: one line per event in list order, each ended by "\n", made of the parts the copy
// settings ask for (weekday, day and month, year, time, subject, note, location, end). A series
// is written with the dates of its chosen occurrence. Windows-1252, as the events hold it.
std::string buildEventsClipboardText(SelEvtList& io_list);
