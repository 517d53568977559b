#pragma once

class CDate;
class Event;

// A zone may move occurrences to the day before or after the one the walk found them on. Keeps
// the records of the first i_lastIdx + 1 that lie in the period from i_start to i_end (starting by
// its end, ending on or after its start) and puts them back into date order, stably, as the merge
// into the display array and the views' walk by day expect. Returns the last index kept; the
// records left out lie behind it. An array in order and in the period stays as it is.
int keepOccurrencesOfPeriodInDateOrder(Event* io_array, int i_lastIdx, const CDate& i_start, const CDate& i_end);
