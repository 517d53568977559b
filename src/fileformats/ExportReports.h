#pragma once

#include <string>

// The boxes at the end of an export.

// The file at i_path could not be written.
void showExportFailure(const std::string& i_path);
// The info box: i_count events went into i_path, with the view's holidays when i_withHolidays.
void showExportDone(int i_count, bool i_withHolidays, const std::string& i_path);
// The report of the reminder lead times whose unit the export had to change, with its protocol
// file; nothing when there were none. Empties the export's collector.
void reportReminderUnitChanges(const std::string& i_exportPath);
