#pragma once

#include "datetime/CDate.h"

class Event;
class EventArray;
class FindSettings;

// Where the search through the shown events stands. The position lives from a count to the next
// reset; every change of the view resets it. GUI thread only.

// Index of the current match in the display array; -1 for none.
extern int findHitIndex;
// Ordinal (1-based) of the current match, and the number of matches of the last count.
extern int findHitNumber;
extern int findHitCount;
// Start dates of the first and the last match of the last count; null for none.
extern CDate firstHitDate;
extern CDate lastHitDate;
// Start date of the match the view search showed last; null for none.
extern CDate findLastHitDate;

// Numbers the matches among records 0..i_lastIdx that the filters show (Event::findHitNumber
// 1, 2, ...; 0 for every other record) and returns how many there are. 0 without an array.
int countFindMatches(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings);
// The next (previous) shown match from i_fromDate on (back from it), or after (before) the current
// match when i_fromDate is null or its date. The record found becomes the current match. Returns
// the record, emptyEvent when there is none, null without an array. i_reference is the event the
// search started from (emptyEvent for none).
Event* findNextMatch(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings, const CDate& i_fromDate,
                     const Event& i_reference);
Event* findPrevMatch(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings, const CDate& i_fromDate,
                     const Event& i_reference);
// Whether i_date lies outside the counted matches: i_direction -1 before the first, 1 after the
// last, 0 either; false while that end is unknown and for any other direction.
bool isBeforeFindStart(const CDate& i_date, int i_direction);

// Ends the search position after a change of the view: stores changed search settings, forgets
// the current match and clears the match numbers of the display array.
void resetFindState();
// Forgets the current match and the counted range; i_clearMarks also the match numbers.
void resetFindPosition(bool i_clearMarks);
