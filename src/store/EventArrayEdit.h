#pragma once

class Event;

// The editing steps of the event arrays, which keep their records in date order and each record
// knowing its place (Event::index). An array is a pointer to its first record; the caller keeps
// its capacity and last index.

// A click position: x and y in view coordinates.
struct ClickPos {
    int x;
    int y;
};
// No click applies: insertEventSorted takes the date order alone.
inline constexpr ClickPos noClickPos{-777777, -777777};

// Puts a copy of the event (data and texts, its own series definition) at i_pos of the first
// i_count records, moving the records from there one place up; slot i_count must exist. False for
// a position outside 0..i_count or no array.
bool insertEventAt(Event* io_array, const Event& i_event, int i_pos, int i_count);
// The same, but among the records of the event's date just before i_pos the copy goes behind the
// last one that is shown and lies left of the click (or has a time while records are sorted in by
// time), never before record 0.
bool insertEventAtClickPos(Event* io_array, const Event& i_event, int i_pos, int i_count, int i_clickX);
// The place insertEventAtClickPos puts the event at, for a date-order place i_pos.
int findClickInsertPos(const Event* i_array, const Event& i_event, int i_pos, int i_clickX);
// Takes record i_idx out and moves the records after it down one place; the slot i_lastIdx keeps
// its content for the caller, who lowers the last index. False for an index outside 0..i_lastIdx.
bool removeEventFromArray(Event* io_array, int i_idx, int i_lastIdx);
// Takes every record with isSelected out, closing the gaps in one pass, and returns how many.
int removeMarkedFromArray(Event* io_array, int i_lastIdx);

// Gives the occurrence array of the view (set 0) or of the reminder scan (set 1) a new block of
// i_capacity records that keeps its records in use, selection marks included.
void growSerAppElemArray(int i_capacity, int i_set);
