/*
 * Inserts, removes and finds records in the two stored event arrays. Both edits choose the normal
 * or the series array together with its last index and count, hold a StoreBusyScope during the
 * change, and adjust the two numbers only after the array itself has changed.
 */
#include "store/StoredEventEdits.h"

#include "messages/OpenDialogCount.h"
#include "event/Event.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/EventArrayEdit.h"
#include "store/EventStoreState.h"
#include "store/StoreBusyScope.h"

#include <string_view>

namespace {

constexpr int indexNotFoundTextNum = 231;
constexpr int unknownKindTextNum = 232;

// References, so that changes made through this bundle reach the store's own variables.
struct StoredArray {
    EventArray& array;
    int& lastIdx;
    int& count;
};

void showStoreError(std::string_view i_text)
{
    raiseOpenDialogCount();
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), i_text, 480, 320, false, false, NORMAL_MBKIND);
    lowerOpenDialogCount();
}

// The date-order place of the event among the first i_count records.
int findSortedPos(const Event* i_array, int i_count, const Event& i_event)
{
    const bool byTime = CfgVars::sortInByTime && i_event.hasTime;
    int pos = 0;
    // Equal dates are passed as well, so without sorting by time the event lands behind the
    // records of its day.
    while (pos < i_count && i_array[pos].startDate <= i_event.startDate) {
        const Event& record = i_array[pos];
        if (byTime && record.startDate == i_event.startDate && record.hasTime && i_event.startTime < record.startTime)
            break;
        ++pos;
    }
    if (!byTime)
        return pos;
    // Among the timed records of the day: behind an earlier one, before a later one.
    for (int i = pos - 1; i >= 0 && i_array[i].startDate == i_event.startDate; --i) {
        const Event& record = i_array[i];
        if (!record.hasTime)
            continue;
        if (record.startTime < i_event.startTime)
            return i + 1;
        if (i_event.startTime < record.startTime)
            return i;
    }
    return pos;
}

}  // namespace

int insertEventSorted(const Event& i_event, int i_clickX, int i_clickY)
{
    if (i_event.evType != NORMAL_ETYPE && i_event.evType != SERIAL_ETYPE)
        return -1;
    const StoreBusyScope busy;
    const StoredArray stored = i_event.evType == NORMAL_ETYPE
                                   ? StoredArray{normEvtArray, lastNormEvtIdx, numNormEvts}
                                   : StoredArray{serEvtArray, lastSerEvtIdx, numSerEvts};
    // Comes before the first data() call, so that the pointers used below are taken after the
    // array has grown.
    growEventArray(stored.array, stored.lastIdx);

    const int count = stored.lastIdx + 1;
    int pos = findSortedPos(stored.array.data(), count, i_event);
    const bool noClick = i_clickX == noClickPos.x || i_clickY == noClickPos.y;
    // The click may shift the place only when time does not decide it; a timed event under
    // sortInByTime keeps the place found above.
    if (!noClick && !(CfgVars::sortInByTime && i_event.hasTime))
        pos = findClickInsertPos(stored.array.data(), i_event, pos, i_clickX);
    insertEventAt(stored.array.data(), i_event, pos, count);
    ++stored.count;
    ++stored.lastIdx;
    return pos;
}

bool removeStoredEventByIndex(int i_kind, int i_idx, int i_mark)
{
    // findEventIndexByGuiIdx returns -1 when nothing matches, and that result ends here with a
    // message.
    if (i_idx == -1) {
        showStoreError(theStringMgr().getStr(indexNotFoundTextNum));
        return false;
    }
    if (i_kind != 0 && i_kind != 1) {
        showStoreError(theStringMgr().getStr(unknownKindTextNum));
        return false;
    }
    // Starts after the checks, so this scope does not hold up timer-driven work while an error box
    // is open.
    const StoreBusyScope busy;
    const StoredArray stored = i_kind == 0 ? StoredArray{normEvtArray, lastNormEvtIdx, numNormEvts}
                                           : StoredArray{serEvtArray, lastSerEvtIdx, numSerEvts};
    // A failed removal leaves the last index, the count and the modified mark untouched.
    if (!removeEventFromArray(stored.array.data(), i_idx, stored.lastIdx))
        return false;
    --stored.lastIdx;
    --stored.count;
    if (i_mark == 1)
        markEventDataModified();
    return true;
}

// Returns the first match; a null array or a negative i_lastIdx gives -1.
int findEventIndexByGuiIdx(const Event* i_array, int i_guiIdx, int i_lastIdx)
{
    for (int i = 0; i_array != nullptr && i <= i_lastIdx; ++i) {
        if (i_array[i].guiIdx == i_guiIdx)
            return i;
    }
    return -1;
}
