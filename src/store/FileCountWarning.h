#pragma once

#include <atomic>
#include <string>

// GUI thread, when a load refuses a calendar file whose event lines were not all read as whole
// events (cut short, entries joined, lines outside the list of events): tells the user the file,
// the events read (i_numNormal single events, i_numSerial series), the file's i_numEventLines
// event lines, and that the file is neither loaded nor overwritten.
void showFileCountWarning(const std::string& i_path, int i_numNormal, int i_numSerial, int i_numEventLines);

// The last load of the calendar file showed this warning: the start-up closes such a file.
extern std::atomic<bool> loadCountMismatch;
