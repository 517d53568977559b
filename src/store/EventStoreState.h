#pragma once

#include "store/EventArray.h"
#include "store/EventChangeFlag.h"

#include <atomic>

// The process-wide state of the event store. Values that the background save reads or writes
// are atomic; the others belong to the GUI thread.

// --- the event arrays (GUI thread) -------------------------------------------------------------
// Each array has the index of its last record, -1 when it is empty.

// Normal (non-series) events, in date order; numNormEvts = lastNormEvtIdx + 1.
extern EventArray normEvtArray;
extern int lastNormEvtIdx;
extern int numNormEvts;
// Series definitions and birthdays, in date order; numSerEvts = lastSerEvtIdx + 1.
extern EventArray serEvtArray;
extern int lastSerEvtIdx;
extern int numSerEvts;
// The occurrences of the series in the period last expanded for the view, until the build of the
// display array takes them over: then it has no block and lastSerAppElemIdx is -1.
extern EventArray serAppElemArray;
extern int lastSerAppElemIdx;
// The view's working array: normal events and occurrences of the display period in date order.
extern EventArray dispEvtArray;
extern int lastDispEvtIdx;
// Counts the rebuilds and releases of the display array: whoever keeps pointers into it between
// two draws compares this count to know whether they still point at the records it meant.
extern unsigned dispEvtArrayGeneration;
// The same three arrays of the reminder scan, and its copy of the series definitions that remind.
extern EventArray remindSerEvtArray;
extern int lastRemindSerEvtIdx;
extern EventArray remindSerAppElemArray;
extern int lastRemindSerAppElemIdx;
extern EventArray remindEvtArray;
extern int lastRemindEvtIdx;

// --- the calendar file -------------------------------------------------------------------------

// A calendar file has been opened by a load.
extern std::atomic<bool> isEventFileOpen;
// The stored arrays are loaded; a save writes and the reminder scan runs only while it is set.
extern std::atomic<bool> areEventArraysLoaded;
// The file held another number of event lines than the events read: no save may write it.
extern std::atomic<bool> isEventFileLoadIncomplete;

// --- changes and saves -------------------------------------------------------------------------

// The events changed since the last successful save.
extern EventChangeFlag isEventDataModified;
// One save at a time; freeing the arrays waits for it.
extern std::atomic<bool> isEventSaveRunning;
// Nesting count of running store changes; timer-driven work of the GUI thread waits while it is
// above 0.
extern std::atomic<int> eventStoreBusyCount;
// 1: hidden records are written with all their texts; 0: with a standard text only (exports).
extern std::atomic<int> doWriteHiddenEventsInFull;

// The one way to mark the stored events as changed.
void markEventDataModified();
// Claims isEventSaveRunning; false when a save runs already.
bool tryBeginEventSave();
// Releases it and wakes whoever waits for the save to end.
void endEventSave();
// Returns once no save runs.
void waitWhileEventSaveRuns();

// --- GUI thread only ---------------------------------------------------------------------------

// The display array of the view (set 0) and of the reminder scan (set 1) was built to the end.
extern bool isDispEvtArrayBuilt;
extern bool isRemindEvtArrayBuilt;
// Events with a non-empty note among those loaded, counted up to 256.
extern int numEvtsWithNote;
// The list shows the result of a search over all events.
extern bool isSearchResultListMode;
// The list shows the events of the last import.
extern bool isLastImportListMode;
// The list shows the files of the cloud calendar catalogue.
extern bool isCloudFileListMode;
// Whether i_event is a record in use of the normal, the serial, the occurrence or the display
// array: a pointer kept across a dialog may have lost its record to a change of the arrays.
bool isRecordInUse(const Event* i_event);
// One of these special lists is shown; the list keeps no position of its own then.
bool isSpecialListShown();
// The calendar view must lay out again.
extern bool isCalLayoutDirty;
// Display index of the record last hit by the mouse; -1 for none.
extern int lastHitDispIdx;
