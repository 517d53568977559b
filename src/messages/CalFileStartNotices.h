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
// One version of a calendar file as a box names it, so that the user can choose between versions.
struct CalendarVersionFacts {
    // When the file records that it was saved, in local time (DD.MM.YYYY HH:MM:SS); empty where it
    // records no save.
    std::string savedAt;
    // Where it records none: when the file was last changed (DD.MM.YYYY HH:MM), which a copy made
    // later changes too.
    std::string modifiedAt;
    // The events it lists; -1 where they cannot be counted.
    int numEvents = -1;
};

// The calendar file i_calFilePath (i_file) reads whole but is not the file the last save here left
// (i_lastState): true to keep it as it is (the default, also when the box is closed), false to put
// the last saved state back in its place.
bool askKeepChangedCalendarFile(const std::string& i_calFilePath, const CalendarVersionFacts& i_file,
                                const CalendarVersionFacts& i_lastState);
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
