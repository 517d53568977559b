/*
 * Finds matching events in an event array and remembers where the search stands. countFindMatches
 * numbers the visible matches and notes the dates of the first and last; findNextMatch and
 * findPrevMatch then move findHitIndex from match to match and take the number from the record.
 * The scans by date rely on the array being in order of start date. The state is global, so
 * resetFindPosition has to end one search before another starts afresh.
 */
#include "navigation/FindState.h"

#include "event/Event.h"
#include "event/FindMatcher.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/FindSettings.h"
#include "store/DocBase.h"
#include "store/EventArray.h"
#include "store/EventStoreState.h"

#include <algorithm>

int findHitIndex = -1;
int findHitNumber = 1;
int findHitCount = 0;
CDate firstHitDate{nullDate};
CDate lastHitDate{nullDate};
CDate findLastHitDate{nullDate};

namespace {

bool hasArray(const EventArray* i_array)
{
    return i_array != nullptr && i_array->exists();
}

// The records 0..i_lastIdx that the block holds, less one.
int lastUsedIndex(const EventArray& i_array, int i_lastIdx)
{
    // An i_lastIdx of -1 gives -1, so the loops over an empty array do not run.
    return std::min(i_lastIdx, i_array.getCapacity() - 1);
}

bool isShownMatch(const Event& i_record, FindMatcher& io_matcher)
{
    return i_record.isShownByFilters() && io_matcher.matches(i_record);
}

// The event the search started from has a date, and another one than the record.
bool isReferenceElsewhere(const Event& i_reference, const Event& i_record)
{
    return !i_reference.startDate.isNullDate() && i_reference.startDate != i_record.startDate;
}

// Without a current match a selected record is passed over, unless the search started from an
// event on another date.
bool isPassedOverAsSelected(const Event& i_record, const Event& i_reference)
{
    return i_record.isSelected && !isReferenceElsewhere(i_reference, i_record);
}

// The current match, when it still lies within the records.
int currentMatchIndex(int i_lastUsed)
{
    // An index left over from a longer array counts as no match: 12 with a last record of 9 gives
    // -1.
    return findHitIndex >= 0 && findHitIndex <= i_lastUsed ? findHitIndex : -1;
}

Event* takeMatch(EventArray& io_array, int i_index)
{
    Event& record = io_array[i_index];
    findHitIndex = i_index;
    // The number is the one countFindMatches wrote, so it is right only if that ran before with
    // the same settings.
    findHitNumber = record.searchRef;
    return &record;
}

void clearMatchNumbers()
{
    if (curDocBase == nullptr || !dispEvtArray.exists())
        return;
    const int last = lastUsedIndex(dispEvtArray, lastDispEvtIdx);
    for (int i = 0; i <= last; ++i)
        dispEvtArray[i].searchRef = 0;
}

}  // namespace

int countFindMatches(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings)
{
    // Without an array the dates and findHitCount keep the values of the previous count.
    if (!hasArray(io_array))
        return 0;
    firstHitDate = nullDate;
    lastHitDate = nullDate;
    int count = 0;
    FindMatcher matcher(i_settings);
    const int last = lastUsedIndex(*io_array, i_lastIdx);
    for (int i = 0; i <= last; ++i) {
        Event& record = (*io_array)[i];
        if (!isShownMatch(record, matcher)) {
            // Numbers of an earlier search are wiped here, so after the loop only current matches
            // have one; they run from 1 without gaps.
            record.searchRef = 0;
            continue;
        }
        record.searchRef = ++count;
        if (count == 1)
            firstHitDate = record.startDate;
        lastHitDate = record.startDate;
    }
    findHitCount = count;
    return count;
}

Event* findNextMatch(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings, const CDate& i_fromDate,
                     const Event& i_reference)
{
    if (!hasArray(io_array))
        return nullptr;
    EventArray& array = *io_array;
    const int last = lastUsedIndex(array, i_lastIdx);
    const int current = currentMatchIndex(last);
    int start = 0;
    // For the date of the current match the scan goes on behind it, otherwise several matches on
    // one day would not be reached in turn. With no current match, -1 + 1 starts at record 0.
    if (i_fromDate.isNullDate() || (current >= 0 && i_fromDate == array[current].startDate)) {
        start = std::min(current + 1, last);
    } else {
        while (start <= last && array[start].startDate < i_fromDate)
            ++start;
    }
    FindMatcher matcher(i_settings);
    // In an empty array the cap above yields -1, which is raised to 0 so that no index below the
    // first record is used.
    for (int i = std::max(start, 0); i <= last; ++i) {
        const Event& record = array[i];
        if (!isShownMatch(record, matcher))
            continue;
        if (current < 0 && isPassedOverAsSelected(record, i_reference))
            continue;
        // A start date before the current match does not lead back to earlier matches. With
        // matches at 2, 5 and 8 and the current one at 5, the record at 2 is skipped.
        if (current >= 0 && i < current)
            continue;
        // The current match is taken again only for a search from another date.
        if (i == current && !isReferenceElsewhere(i_reference, record))
            continue;
        return takeMatch(array, i);
    }
    // No further match gives emptyEvent, while null means there was no array; the position stays
    // on the last match found.
    return &emptyEvent;
}

Event* findPrevMatch(EventArray* io_array, int i_lastIdx, const FindSettings& i_settings, const CDate& i_fromDate,
                     const Event& i_reference)
{
    if (!hasArray(io_array))
        return nullptr;
    EventArray& array = *io_array;
    const int last = lastUsedIndex(array, i_lastIdx);
    const int current = currentMatchIndex(last);
    int start = last;
    if (!i_fromDate.isNullDate()) {
        // Stops at the last record on or before the date, so events of that day itself are still
        // looked at.
        while (start >= 0 && i_fromDate < array[start].startDate)
            --start;
    } else if (current >= 0) {
        start = std::max(current - 1, 0);
    }
    FindMatcher matcher(i_settings);
    for (int i = start; i >= 0; --i) {
        const Event& record = array[i];
        if (!isShownMatch(record, matcher))
            continue;
        // With a current match only records before it count. At index 0 the scan starts on the
        // match itself, rejects it here and ends with emptyEvent.
        if (current < 0 ? isPassedOverAsSelected(record, i_reference) : i >= current)
            continue;
        return takeMatch(array, i);
    }
    return &emptyEvent;
}

bool isBeforeFindStart(const CDate& i_date, int i_direction)
{
    // With matches from 3 to 20 May, 1 May is true for directions -1 and 0 and false for 1; 3 May
    // itself is false for each. Null dates, as after a reset, make both tests false.
    const bool beforeFirst = !firstHitDate.isNullDate() && i_date < firstHitDate;
    const bool afterLast = !lastHitDate.isNullDate() && lastHitDate < i_date;
    switch (i_direction) {
    case -1:
        return beforeFirst;
    case 1:
        return afterLast;
    case 0:
        return beforeFirst || afterLast;
    default:
        return false;
    }
}

void resetFindState()
{
    // Options changed during the search are written once, before the position is dropped.
    if (findSettingsChanged) {
        curFindSettings.storeToCfg();
        findSettingsChanged = false;
        markSettingsChanged();
    }
    resetFindPosition(true);
}

void resetFindPosition(bool i_clearMarks)
{
    findHitIndex = -1;
    firstHitDate = nullDate;
    lastHitDate = nullDate;
    // Without clearing, the next search starts afresh but the records keep their numbers and
    // findHitNumber its value. findHitCount is left alone in both cases.
    if (!i_clearMarks)
        return;
    findHitNumber = 1;
    clearMatchNumbers();
}
