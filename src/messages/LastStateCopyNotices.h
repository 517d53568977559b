#pragma once

#include <string>

// The boxes about the last-state copy of a calendar that is gone or was replaced, before a
// calendar is written under its name or its companion files are renewed.

// Why nothing may be written at the missing calendar file whose last-state copy i_lastStatePath
// could not be kept as a backup.
std::string lastStateNotKeptReason(const std::string& i_lastStatePath);
// The last-state copy i_lastStatePath of the missing calendar file i_calFilePath is kept as
// i_copyPath before a calendar is written there.
void showLastStateCopyKept(const std::string& i_calFilePath, const std::string& i_lastStatePath,
                           const std::string& i_copyPath);
// The calendar file i_calFilePath, changed since the last save here, was kept as it is; the last
// state saved here is kept as i_copyPath.
void showLastSavedStateKept(const std::string& i_calFilePath, const std::string& i_copyPath);
// Why nothing may be written at the calendar file, changed since the last save there, where the
// user's choice between it and its last-state copy i_lastStatePath failed for want of a backup.
std::string lastSavedStateNotKeptReason(const std::string& i_lastStatePath);
// The last-state copy i_lastStatePath, of other content than the calendar file i_calFilePath that
// was put in place of the one saved there, is kept as i_copyPath before it is renewed.
void showLastStateOfReplacedFileKept(const std::string& i_calFilePath, const std::string& i_lastStatePath,
                                     const std::string& i_copyPath);
// After a full drive: the calendar was not saved at i_calFilePath in the chosen folder, since the
// last-state copy i_lastStatePath of a calendar missing there could not be kept; the changes stay
// unsaved.
void showLastStateNotKeptAtChosenPlace(const std::string& i_calFilePath, const std::string& i_lastStatePath);
