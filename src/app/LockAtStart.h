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
// The same decision when the user opens another calendar file while the program runs; a foreign
// lock brings the question in the words of a running program, whose first answer (the default)
// and closing the box stop the opening. False then, with the lock as it was; so too where the lock
// cannot be taken over, which the user is told.
bool verifyLockFileOnOpen();
// Before the calendar file at i_path is opened in place of the calendar open now, which stays open
// meanwhile: a lock there that is not this program's brings the question of verifyLockFileOnOpen,
// and so does the open calendar's own lock where its close gives it back to the copy it was taken
// from. Taken over, the lock is taken ahead (LockTakenAheadScope over the road) and the road goes on
// (true); stopped, or where the lock cannot be taken (the user is told why), nothing has changed
// (false). True without a question where no lock is found.
bool takeLockBeforeOpening(const std::string& i_path);

// Before a road of the running program writes a new calendar at i_path (Datei > Neu, the road back
// from a backup, an iCal file's calendar, the move off a full drive): true when another running
// copy of the program holds the lock of that file (or of the file a link there leads to). The user
// is then told that the calendar is open elsewhere, and nothing may be written there; the calendar
// open in this program stays as it is. Where that file is gone and the lock names no running
// program of this computer, or where it is the open calendar's own lock that its close gives back to
// the copy it was taken from, the question of verifyLockFileOnOpen is asked instead: taken over, the
// lock is taken ahead (LockTakenAheadScope over the road) and the road goes on (false); stopped,
// closed or where the lock cannot be taken (the user is told why), nothing has changed (true).
bool tellWhenHeldByOtherCopy(const std::string& i_path);
// The same for the roads of the start, before a calendar is open: the lock question is the start's,
// whose answer to end the program requests its end; taken over, the lock is this program's.
bool tellWhenHeldByOtherCopyAtStart(const std::string& i_path);

// After the calendar file is loaded: removes the lock of the former scheme (named by the computer's
// second identity in the user's cache folder) when the file's format is 13 or older, and keeps a
// copy of a file of format 14 or older before it is saved in the program's format.
void cleanUpFormerLockFile();
