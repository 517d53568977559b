#pragma once

#include <atomic>
#include <string>

class CalendarFileDamage;

// GUI thread, when a load refuses a calendar file whose event lines were not all read as whole
// events (cut short, entries joined, lines outside the list of events): tells the user the file,
// the events read (i_numNormal single events, i_numSerial series), the file's i_numEventLines
// event lines, and that the file is neither loaded nor overwritten. Each of these boxes, given
// i_note (the calendar open before stays open: the file was only looked at), says instead that the
// file is neither opened nor changed and ends with i_note, without the load's road to a backup.
void showFileCountWarning(const std::string& i_path, int i_numNormal, int i_numSerial, int i_numEventLines,
                          const std::string& i_note = {});

// GUI thread, when a load refuses a calendar file whose events read (i_numRead) differ from the
// count its header stored (i_numStored): tells the user both numbers, and that the file is
// neither loaded nor overwritten.
void showStoredCountWarning(const std::string& i_path, int i_numStored, int i_numRead,
                            const std::string& i_note = {});

// GUI thread, when a load refuses a calendar file for a damage that no count tells (another
// encoding, bytes of no text, a block of its frame missing): tells the user the damage's own
// reason, and that the file is neither loaded nor overwritten.
void showCalendarFileDamage(const CalendarFileDamage& i_damage, const std::string& i_note = {});

// The last load of the calendar file refused it with one of these warnings: the start-up closes
// such a file.
extern std::atomic<bool> loadCountMismatch;
