#pragma once

#include "datetime/CDate.h"
#include "event/SeriesArrays.h"

#include <optional>
#include <vector>

class Event;

// The occurrences of an array of series definitions (in date order, last occurrences set) from a
// date on, one answer at a time: the same answers, in the same order, as asking
// findEarliestNextSubEvent again and again from the walk day after each date handled, with the equal
// dates of one day in array order. A heap keeps every definition's next date, so each answer costs
// a logarithm of the number of definitions instead of a pass over all of them.
//
// A date in the heap was asked from an earlier date than the walk's current one. A definition's
// next date never comes earlier when asked from a later date (but may vanish, for a series whose
// end lies before its start), so the heap's top is asked again before it answers: once it stands,
// no other definition can answer earlier.
class OccurrenceWalk {
public:
    // Definitions that start in a year after i_limit's give no answer.
    OccurrenceWalk(const Event* i_defs, int i_lastIdx, const CDate& i_from, const CDate& i_limit);

    // The next answer; o_moreEqual tells that another definition has one on the same date. After
    // an answer without one, the walk goes on from the day after it. False when no answer is left.
    bool next(SubEventHit& o_hit, bool& o_moreEqual);

private:
    // A definition's next date and the date it was asked from, each as one number in the dates'
    // order: small entries that the heap compares inline.
    struct Entry {
        int dateKey;
        int idx;
        int askedFromKey;
        // The heap's order: earliest date first, equal dates in array order.
        bool operator>(const Entry& i_other) const
        {
            return dateKey != i_other.dateKey ? dateKey > i_other.dateKey : idx > i_other.idx;
        }
    };

    void moveTo(const CDate& i_date);
    // The definition's next date from the current date, when it has one.
    std::optional<Entry> nextEntryOf(int i_idx) const;
    void pushNextOf(int i_idx);
    void fillFromCurrent();
    // Brings the top to a date asked from the current date, dropping definitions without one.
    void settleTop();
    void popTop();
    // Puts the entry in the top's place and lets it sink to where it belongs.
    void replaceTop(const Entry& i_entry);

    const Event* defs;
    int numDefs = 0;
    CDate current;
    int currentKey = 0;
    // A heap by std::greater: the earliest entry at the front.
    std::vector<Entry> heap;
    // The definitions answered on the date being handled.
    std::vector<int> answeredToday;
};
