/*
 * Fills the store with sample events and takes demo events out again. Both edits work on the
 * stored series and normal arrays, then rebuild the event arrays and finally reset the find state
 * and status line through the view controller. Removal goes by selection: the demo records are
 * marked first, then deleted together.
 */
#include "store/DocBase.h"

#include "event/Event.h"
#include "event/SampleEvents.h"
#include "event/SelEvtList.h"
#include "store/ControllerSelection.h"
#include "store/DocViewIfc.h"
#include "store/EventArrayEdit.h"
#include "store/EventStoreState.h"
#include "store/StoredEventEdits.h"

void DocBase::insertSampleEvents()
{
    Event sample;
    for (int i = 0; i < numSampleEvents; ++i) {
        fillSampleEvents(sample, i);
        // The same sample object is refilled on each round, so a temporary copy is handed over for
        // storing.
        insertEventSorted(Event(sample), noClickPos.x, noClickPos.y);
    }
    addYearSpanSampleEvent(sample);
    insertEventSorted(Event(sample), noClickPos.x, noClickPos.y);
    rebuildEventArrays(true, false);
    markEventDataModified();
    endSearchAndRefreshStatus();
}

void DocBase::deleteDemoEvents()
{
    // Only the demo events carry the mark when the removal runs.
    clearAllSelectionFlags();
    SelEvtList* list = getControllerSelection();
    const auto markDemoEvents = [&](EventArray& io_array, int i_lastIdx) {
        // The index names the last record, not a count: at -1 the loop body never runs.
        for (int i = 0; io_array.exists() && i <= i_lastIdx; ++i) {
            Event& record = io_array[i];
            if (!record.isDemoEvent())
                continue;
            if (list != nullptr)
                list->add(&record);
            record.isSelected = true;
        }
    };
    markDemoEvents(serEvtArray, lastSerEvtIdx);
    markDemoEvents(normEvtArray, lastNormEvtIdx);
    deleteMarkedEvents(true);
    rebuildEventArrays(true, false);
    endSearchAndRefreshStatus();
}

void DocBase::endSearchAndRefreshStatus()
{
    // With no controller attached, the store edits above still complete and only the view update
    // is skipped.
    if (docViewController == nullptr)
        return;
    docViewController->resetFindState();
    docViewController->refreshStatusLine(false);
}

bool DocBase::hasDemoEvents() const
{
    const auto anyDemo = [](const EventArray& i_array, int i_lastIdx) {
        for (int i = 0; i_array.exists() && i <= i_lastIdx; ++i) {
            if (i_array[i].isDemoEvent())
                return true;
        }
        return false;
    };
    // Normal events are searched only when no series record is a demo event.
    return anyDemo(serEvtArray, lastSerEvtIdx) || anyDemo(normEvtArray, lastNormEvtIdx);
}
