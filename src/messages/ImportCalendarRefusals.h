#pragma once

// What the import says about the open calendar when it takes no events: the merge ends in a save
// of the calendar file. (The read-only mode has its own notice, showReadOnlyModeNoticeBox.)

// No calendar file is open to import into.
void showNoCalendarOpenForImport();
// The calendar file was read only in part when it was opened, so it is not saved in this session:
// imported events could not be saved either.
void showCalendarReadInPartImportNotice();
