// The queries and resets of the event-array helpers over records 0..lastIdx.
#include "store/EventArray.h"

#include <algorithm>

// Bounds every loop here to slots that exist. Last index -1 gives 0, and last index 2000 in a
// block of 1024 gives 1024.
int EventArray::countInUse(int i_lastIdx) const
{
    return exists() ? std::clamp(i_lastIdx + 1, 0, getCapacity()) : 0;
}

int EventArray::countShownEvents(int i_lastIdx, bool i_useLimit, int i_limit) const
{
    int count = 0;
    const int used = countInUse(i_lastIdx);
    // The limit is tested before each record is read, so limit 1 stops at the first hit and limit
    // 0 reads none.
    for (int i = 0; i < used && !(i_useLimit && count >= i_limit); ++i) {
        const Event& record = (*this)[i];
        if (record.isSelected && record.isShownByFilters())
            ++count;
    }
    return count;
}

void EventArray::clearTempMarks(int i_lastIdx)
{
    const int used = countInUse(i_lastIdx);
    for (int i = 0; i < used; ++i)
        (*this)[i].isWrittenToFile = false;
}

// Only view-related state is reset; dates, texts and the record's index in the array stay.
void EventArray::resetLayoutPositions(int i_lastIdx)
{
    const int used = countInUse(i_lastIdx);
    for (int i = 0; i < used; ++i) {
        Event& record = (*this)[i];
        // A default-built position replaces all the old coordinates at once.
        record.pos = EventLayoutPos{};
        record.guiIdx = -1;
        record.isSelected = false;
        record.isWrittenToFile = false;
    }
}

bool EventArray::findHiddenEvent(int i_lastIdx, int& o_index) const
{
    const int used = countInUse(i_lastIdx);
    for (int i = 0; i < used; ++i) {
        if ((*this)[i].isHidden) {
            o_index = i;
            return true;
        }
    }
    // Taken from i_lastIdx, not from the clamped count: with last index 9 and nothing hidden,
    // o_index is 10.
    o_index = std::max(i_lastIdx + 1, 0);
    return false;
}

bool EventArray::hasTimeZoneData(int i_lastIdx) const
{
    const int used = countInUse(i_lastIdx);
    for (int i = 0; i < used; ++i) {
        // Both must be in the same record; an id in one and data in another do not count.
        if (!(*this)[i].tzid.empty() && !(*this)[i].tzData.empty())
            return true;
    }
    return false;
}

bool EventArray::hasTzid(int i_lastIdx, const std::string& i_tzid) const
{
    const int used = countInUse(i_lastIdx);
    for (int i = 0; i < used; ++i) {
        // Compares the whole string, case included.
        if ((*this)[i].tzid == i_tzid)
            return true;
    }
    return false;
}
