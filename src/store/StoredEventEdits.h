#pragma once

class Event;

// Changes of the stored arrays one record at a time. Neither marks the data modified unless asked.

// Inserts a copy of a normal event or a series definition at its place in date order (with the
// time while records are sorted in by time) and returns its index; a click position other than
// noClickPos places it among the untimed records of its day by the click's x. -1 for another kind.
int insertEventSorted(const Event& i_event, int i_clickX, int i_clickY);
// Removes record i_idx of normEvtArray (kind 0) or serEvtArray (kind 1); with i_mark 1 the data are
// marked modified. An index of -1 or another kind is reported to the user and removes nothing.
bool removeStoredEventByIndex(int i_kind, int i_idx, int i_mark);
// The index of the first record with that view index; -1 when there is none.
int findEventIndexByGuiIdx(const Event* i_array, int i_guiIdx, int i_lastIdx);
