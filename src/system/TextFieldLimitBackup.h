#pragma once

// After a calendar file was read whose text fields had to be shortened in i_count events (called
// only for a count above 0): the file as it is on disk, with the full texts, is copied into a
// dated backup, the user is told which texts were cut and where the backup lies, and the
// shortened events are marked as changed so that the next save writes them. The copy is taken
// without saving first, since a save would write the shortened texts into it. Without the backup
// nothing is marked: the full texts then stay in the file until the user changes the calendar.
void limitEventTextFieldLengthsWithBackup(int i_count);
