#pragma once

// After a calendar file was read whose text fields are over-long in i_count events (called only
// for a count above 0; the load keeps such texts whole): the file as it is on disk is copied into
// a dated backup, then the texts of the open calendar are cut, the user is told which texts were
// cut and where the backup lies, and the calendar is marked as changed so that the next save
// writes them. The copy is taken without saving first, since a save would write the shortened
// texts into it. Without the backup nothing is cut or marked: the texts stay whole, in memory and
// in the file, and the user is told why.
void limitEventTextFieldLengthsWithBackup(int i_count);
