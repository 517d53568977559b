/*
 * Holds the event store's shared state and the few functions that guard it. A save is claimed with
 * tryBeginEventSave and released with endEventSave, which wakes the threads blocked in
 * waitWhileEventSaveRuns. isRecordInUse tests a kept pointer against the used part of four of the
 * arrays.
 */
#include "store/EventStoreState.h"

#include <functional>

EventArray normEvtArray;
int lastNormEvtIdx = -1;
int numNormEvts = 0;
EventArray serEvtArray;
int lastSerEvtIdx = -1;
int numSerEvts = 0;
EventArray serAppElemArray;
int lastSerAppElemIdx = -1;
EventArray dispEvtArray;
unsigned dispEvtArrayGeneration = 0;
int lastDispEvtIdx = -1;
EventArray remindSerEvtArray;
int lastRemindSerEvtIdx = -1;
EventArray remindSerAppElemArray;
int lastRemindSerAppElemIdx = -1;
EventArray remindEvtArray;
int lastRemindEvtIdx = -1;

std::atomic<bool> isEventFileOpen{false};
std::atomic<bool> areEventArraysLoaded{false};
std::atomic<bool> isEventFileLoadIncomplete{false};

EventChangeFlag isEventDataModified;
std::atomic<bool> isEventSaveRunning{false};
std::atomic<int> eventStoreBusyCount{0};
std::atomic<int> doWriteHiddenEventsInFull{1};

bool isDispEvtArrayBuilt = false;
bool isRemindEvtArrayBuilt = false;
int numEvtsWithNote = 0;
bool isSearchResultListMode = false;
bool isLastImportListMode = false;
bool isCloudFileListMode = false;
bool isCalLayoutDirty = false;
int lastHitDispIdx = -1;

void markEventDataModified()
{
    isEventDataModified.mark();
}

bool tryBeginEventSave()
{
    // The exchange reads and sets the flag in one step, so of two threads asking together just one
    // sees false and gets the save.
    return !isEventSaveRunning.exchange(true);
}

void endEventSave()
{
    isEventSaveRunning = false;
    isEventSaveRunning.notify_all();
}

void waitWhileEventSaveRuns()
{
    // Looped because another save may have claimed the flag between the wake-up and this check.
    while (isEventSaveRunning.load())
        isEventSaveRunning.wait(true);
}

bool isSpecialListShown()
{
    return isSearchResultListMode || isLastImportListMode || isCloudFileListMode;
}

namespace {

bool liesIn(const EventArray& i_array, int i_lastIdx, const Event* i_event)
{
    // With a last index of -1 the end address below would lie before the block.
    if (!i_array.exists() || i_lastIdx < 0)
        return false;
    // std::less_equal orders pointers into different blocks too, which the built-in <= leaves
    // unspecified.
    const std::less_equal<const Event*> notAfter;
    return notAfter(&i_array[0], i_event) && notAfter(i_event, &i_array[i_lastIdx]);
}

}  // namespace

bool isRecordInUse(const Event* i_event)
{
    return i_event != nullptr &&
           (liesIn(normEvtArray, lastNormEvtIdx, i_event) || liesIn(serEvtArray, lastSerEvtIdx, i_event) ||
            liesIn(serAppElemArray, lastSerAppElemIdx, i_event) || liesIn(dispEvtArray, lastDispEvtIdx, i_event));
}
