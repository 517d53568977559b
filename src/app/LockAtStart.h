#pragma once

#include "store/CalendarLockFile.h"

#include <string>

// Whose the lock file found beside the calendar file at start is.
enum class LockOwner {
    own,      // left by a run of this computer that no longer runs: taken over silently
    foreign,  // another computer, a copy that still runs, or a lock that cannot be told
};

// Judges the lock file lines i_lines. A lock with a holder line is this run's own when it names this
// computer (identity and host) and a process that no longer runs, whichever account ran it. A
// two-line lock of an older version is own by its first line for calendar format 14 or newer, and
// for format 13 when the calendar file was last saved under this computer's second identity
// (i_lastSaverIdentity).
LockOwner judgeLockFile(const LockFileLines& i_lines, int i_dataFmtNumber, const std::string& i_lastSaverIdentity);

// The "LATEST_UIDAPPDIX" of the calendar file as read at start; it decides the warning's wording.
extern std::string lastSaverIdentity;

// The lock decision before the calendar file is loaded: no lock or an own one is (re)written. A
// foreign one brings the warning: its first button ends the program (ProgramExit with code 1),
// the other answers take the lock over and start as usual.
void verifyLockFileAtStart();
// The same decision and question when the user opens another calendar file. False when the user
// chose to end the program there: its end is requested and the lock stays as it was.
bool verifyLockFileOnOpen();

// Before a road writes a new calendar at i_path (Datei > Neu, the road back from a backup, an iCal
// file's calendar): true when another running copy of the program holds the lock of that file (or
// of the file a link there leads to). The user is then told that the calendar is open elsewhere,
// and nothing may be written there; the calendar open in this program stays as it is. Where that
// file is gone and the lock names no running program of this computer, the lock question of the
// opening is asked instead: taken over, the lock is this program's and the road goes on (false);
// the answer to end the program requests its end (true, as when the box is closed).
bool tellWhenHeldByOtherCopy(const std::string& i_path);

// After the calendar file is loaded: removes the lock of the former scheme (named by the computer's
// second identity in the user's cache folder) when the file's format is 13 or older, and keeps a
// copy of a file of format 14 or older before it is saved in the program's format.
void cleanUpFormerLockFile();
