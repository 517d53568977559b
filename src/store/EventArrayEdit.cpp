/*
 * Inserts, removes and regrows records in the event arrays by shifting them in place. Each shift
 * hands the texts over through moveEventRecord and then sets the record's index to its new slot,
 * so index and place stay in step. Capacity and last index belong to the caller, who makes room
 * before an insert and lowers the last index after a removal.
 */
#include "store/EventArrayEdit.h"

#include "event/Event.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

#include <algorithm>

namespace {

bool isBadPosition(const Event* i_array, int i_pos, int i_count)
{
    // A position equal to the count is allowed: it appends.
    return i_array == nullptr || i_pos < 0 || i_count < i_pos;
}

// Records move with all they carry (marks, read order, a definition of their own).
void moveUp(Event* io_array, int i_from, int i_count)
{
    // Runs from the top down, so each target slot has already been vacated; upwards, the first
    // move would overwrite the next record.
    for (int i = i_count - 1; i >= i_from; --i) {
        moveEventRecord(io_array[i], io_array[i + 1]);
        io_array[i + 1].index = i + 1;
    }
}

void putCopyAt(Event* io_array, const Event& i_event, int i_pos)
{
    // Built aside and moved in whole, so marks and read order left in the slot by the record
    // shifted up are replaced too.
    Event copy;
    copy.copyDataFrom(i_event);
    copy.copyTextsFrom(i_event);
    moveEventRecord(copy, io_array[i_pos]);
    io_array[i_pos].index = i_pos;
}

}  // namespace

bool insertEventAt(Event* io_array, const Event& i_event, int i_pos, int i_count)
{
    if (isBadPosition(io_array, i_pos, i_count))
        return false;
    moveUp(io_array, i_pos, i_count);
    putCopyAt(io_array, i_event, i_pos);
    return true;
}

// Walks back from i_pos through the records of the same date until one must stay in front. With
// i_pos 5, record 4 right of the click and record 3 shown and left of it, the result is 4.
int findClickInsertPos(const Event* i_array, const Event& i_event, int i_pos, int i_clickX)
{
    int pos = i_pos;
    for (int i = i_pos - 1; i >= 1 && i_array[i].startDate == i_event.startDate; --i) {
        const Event& before = i_array[i];
        // The middle of the record's text decides: from 100 to 200, a click at 150 or further
        // right counts the record as left of it.
        const bool leftOfClick = (before.pos.xStart + before.pos.xEnd) / 2 <= i_clickX;
        if ((before.isShownByFilters() && leftOfClick) || (before.hasTime && CfgVars::sortInByTime))
            break;
        pos = i;
    }
    return pos;
}

bool insertEventAtClickPos(Event* io_array, const Event& i_event, int i_pos, int i_count, int i_clickX)
{
    if (isBadPosition(io_array, i_pos, i_count))
        return false;
    return insertEventAt(io_array, i_event, findClickInsertPos(io_array, i_event, i_pos, i_clickX), i_count);
}

bool removeEventFromArray(Event* io_array, int i_idx, int i_lastIdx)
{
    if (io_array == nullptr || i_idx < 0 || i_lastIdx < i_idx)
        return false;
    io_array[i_idx].clearTexts();
    // Runs upwards, the reverse of moveUp, because each record moves into the gap just below it.
    for (int i = i_idx; i < i_lastIdx; ++i) {
        moveEventRecord(io_array[i + 1], io_array[i]);
        io_array[i].index = i;
    }
    return true;
}

int removeMarkedFromArray(Event* io_array, int i_lastIdx)
{
    if (io_array == nullptr || i_lastIdx < 0)
        return 0;
    // The next slot to fill, never above i. With records 1 and 2 of four marked, record 3 moves to
    // slot 1 and the result is 2.
    int kept = 0;
    for (int i = 0; i <= i_lastIdx; ++i) {
        Event& record = io_array[i];
        if (record.isSelected) {
            record.clearTexts();
            record.isSelected = false;
            continue;
        }
        // Moving a record onto itself would empty its texts.
        if (kept != i)
            moveEventRecord(record, io_array[kept]);
        io_array[kept].index = kept;
        ++kept;
    }
    return i_lastIdx + 1 - kept;
}

void growSerAppElemArray(int i_capacity, int i_set)
{
    EventArray& array = i_set == 0 ? serAppElemArray : remindSerAppElemArray;
    const int lastIdx = i_set == 0 ? lastSerAppElemIdx : lastRemindSerAppElemIdx;
    // The smaller bound keeps the move inside the old block; without a block it is at most -1 and
    // nothing is moved.
    array.reallocate(i_capacity, std::min(array.getCapacity() - 1, lastIdx));
}
