#pragma once

// State of the views that the store reads and writes.

// The series expansion gave a selected occurrence its mark back; the mouse handling reads it.
extern bool isSelOccurrenceRebuilt;
// Set by the views' kind commands: the text of the shown kinds takes its longer form.
extern bool kindToggleFlag;
// Pixels between the text lines of the views.
extern int displayLineGap;
