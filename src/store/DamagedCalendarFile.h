#pragma once

#include <string>

class CalendarFileDamage;

// GUI thread, while a load refuses a damaged calendar file: first copies the file as it is on
// disk to "<path>.damaged-<stamp>" beside it (before anything else may write), then tells the
// user which file it is, what is damaged, how many events it announces (i_numAnnounced, -1 when
// it names none) and has lines for (i_numEventLines), how many of them are whole, where the copy
// is, and that the calendar is neither loaded nor saved in this session.
void reportDamagedCalendarFile(const std::string& i_path, const CalendarFileDamage& i_damage, int i_numAnnounced,
                               int i_numEventLines);

// GUI thread, after a load of a whole calendar file whose header announces i_numAnnounced events
// while it holds i_numRead whole ones (earlier versions counted series occurrences too): tells the
// user both numbers and that every event was loaded and the next save writes the true count.
void reportDifferingEventCount(const std::string& i_path, int i_numAnnounced, int i_numRead);
