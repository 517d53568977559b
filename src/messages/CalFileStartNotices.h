#pragma once

#include <string>

// The notices of the start-up's checks of the calendar file and of its backups.

// How the calendar file is protected, at every start while CfgVars::doShowCalFileCheckHintOnInit is
// on (its check box switches it off).
void showCalFileCheckHintOnInit();
// The calendar file i_calFilePath was restored from its last saved state. i_backupName names the
// copy of the damaged file in the permanent backups beside the settings file; empty when the file
// was missing and nothing was copied.
void showCalFileProbeNotice(const std::string& i_calFilePath, const std::string& i_backupName);
// The calendar file i_calFilePath, last changed at i_fileDate, reads whole but is not the file the
// last save here left (of i_lastStateDate, both DD.MM.YYYY HH:MM): true to keep it as it is (the
// default, also when the box is closed), false to put the last saved state back in its place.
bool askKeepChangedCalendarFile(const std::string& i_calFilePath, const std::string& i_fileDate,
                                const std::string& i_lastStateDate);
// At that question's choice the last saved state was put back in the calendar file i_calFilePath;
// the file as it was is kept as i_backupPath.
void showLastStatePutBack(const std::string& i_calFilePath, const std::string& i_backupPath);
// The file i_path lies in the program's backup folders. Datei > Öffnen asks whether to take the road
// back to the calendar file (IDYES_MBRESULT), to open the backup itself (IDNO_MBRESULT) or neither;
// a start that opens it tells so and names the road.
int askHowToOpenBackupFile(const std::string& i_path);
void showCalendarIsBackupNotice(const std::string& i_path);
// The copy i_copyPath in the backup folders, opened as the calendar and changed there, is kept as
// i_keptPath in the permanent backups before the automatic backups take its place.
void showChangedBackupKept(const std::string& i_copyPath, const std::string& i_keptPath);
