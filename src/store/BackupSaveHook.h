#pragma once

// The backups copy the calendar file as it stands on disk, so unsaved changes are saved first.
// The save of the calendar file installs itself here; it returns true when the file was written.
// Without an installed save nothing can be saved, and a backup of modified data does not start.
using EventFileSaveFn = bool (*)();

void setBackupEventFileSave(EventFileSaveFn i_save);
// Runs the installed save; false without one.
bool saveEventFileForBackup();
