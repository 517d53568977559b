#pragma once

// Whether the open calendar may take an import now, whose merge ends in a save of the calendar
// file. When it may not, the user has been told the true reason: the read-only mode of a newer data
// format, or a calendar file read only in part, which is never saved over.
bool mayCalendarTakeImport();
