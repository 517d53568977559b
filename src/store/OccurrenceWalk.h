#pragma once

#include "datetime/CDate.h"
#include "event/SeriesArrays.h"

#include <queue>
#include <utility>
#include <vector>

class Event;

// The occurrences of an array of series definitions (in date order, last occurrences set) from a
// date on, one answer at a time: the same answers, in the same order, as asking
// findEarliestNextSubEvent again and again from the day after each date handled, with the equal
// dates of one day in array order. A heap keeps every definition's next date, so each answer costs
// a logarithm of the number of definitions instead of a pass over all of them.
class OccurrenceWalk {
public:
    // Definitions that start in a year after i_limit's give no answer.
    OccurrenceWalk(const Event* i_defs, int i_lastIdx, const CDate& i_from, const CDate& i_limit);

    // The next answer; o_moreEqual tells that another definition has one on the same date. After
    // an answer without one, the walk goes on from the day after it. False when no answer is left.
    bool next(SubEventHit& o_hit, bool& o_moreEqual);

private:
    using Entry = std::pair<CDate, int>;

    // Enters the definition's next date from the current date, when it has one.
    void pushNextOf(int i_idx);
    void fillFromCurrent();
    // Drops definitions at the top that the walk passes over from the current date on.
    void dropPassedOver();

    const Event* defs;
    int numDefs = 0;
    CDate current;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    // The definitions answered on the date being handled.
    std::vector<int> answeredToday;
};
