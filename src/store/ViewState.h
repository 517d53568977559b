#pragma once

// State of the views that the store reads and writes.

// The series expansion gave a selected occurrence its mark back; the mouse handling reads it.
extern bool isSelOccurrenceRebuilt;
// Normal or series appointments are shown; the views' kind toggles keep it, and the text of the
// shown kinds takes its longer form by it.
extern bool isAnyAppointmentShown;
// Pixels between the text lines of the views.
extern int displayLineGap;
