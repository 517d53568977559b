#pragma once

// State of the views that the store reads and writes.

// The series expansion gave a selected occurrence its mark back; the mouse handling reads it.
extern bool isSelOccurrenceRebuilt;
// Pixels between the text lines of the views.
extern int displayLineGap;
