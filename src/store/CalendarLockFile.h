#pragma once

#include "platform/ProcessMark.h"

#include <optional>
#include <string>
#include <system_error>

// The lock file beside the open calendar file: it tells other copies of the program, on this or
// another computer, that the calendar is in use. Its first two lines are read by older versions
// too: this computer's identity (8-4-4-4-12) and the moment it was written (UTC, iCalendar form).
// A third line names the process that holds it (host, user, pid, start), so that the lock of a
// crashed run on this computer can be told from the lock of a copy that still runs.
//
// A lock this run wrote is rewritten or deleted only while it still holds what this run wrote:
// a lock another copy has taken over since is left alone.

// The lock file's path: the calendar file's folder, CfgVars::lockFilePraefixStr, the calendar
// file's name and CfgVars::lockFileSuffixStr; for a calendar file that is a symbolic link, those of
// the file the link leads to.
std::string getLockFilePath();
bool lockFileExists();

// The lines of a lock file as read; empty texts for missing lines or an unreadable file.
struct LockFileLines {
    std::string identity;
    std::string stamp;
    std::string holder;
};
LockFileLines readLockFileLines();
// The lock the close of the open calendar gives back to another copy that still runs, when the
// calendar file named now is that calendar: its lines, which a road that opens it anew meets.
std::optional<LockFileLines> lockGivenBackAtClose();

// What this computer's lock file holds now, with i_holder as the holding process.
std::string makeLockFileContent(const platform::ProcessMark& i_holder);

// Takes the lock of the calendar file for this run, giving up the lock of the calendar file used
// before. A lock found there is replaced in one step once the new one is whole on disk; where none
// lies, one is created only if no other copy made one in between (O_CREAT|O_EXCL). False, with
// nothing changed and the cause in o_error, when it cannot be made; the program then runs without a
// lock.
bool writeLockFile(std::error_code& o_error);
bool writeLockFile();
// Takes the lock of the calendar file for a road that is about to open it, over whatever lock lies
// there, while the lock of the calendar open now stays held until that calendar is closed:
// writeLockFile for this file later makes it the lock held. Where it is the open calendar's own
// lock, taken over from another copy that still runs, its close keeps it for the road rather than
// give it back. False, with nothing changed and the cause in o_error, when it cannot be made (a
// full or read-only folder).
bool takeLockAhead(std::error_code& o_error);
// Gives up a lock taken ahead whose calendar was not opened; the lock it replaced comes back.
void releaseLockTakenAhead();
// Over a road that may take a lock ahead: ended without opening that calendar, it gives it up.
class LockTakenAheadScope {
public:
    LockTakenAheadScope() = default;
    ~LockTakenAheadScope();
    LockTakenAheadScope(const LockTakenAheadScope&) = delete;
    LockTakenAheadScope& operator=(const LockTakenAheadScope&) = delete;
};
// Rewrites this run's lock with the time of now (after a save); false and nothing written when the
// lock is no longer this run's.
bool refreshLockFile();
// Deletes this run's lock (at exit, when the calendar file is closed), also when the calendar path
// has changed since it was taken; a lock of another copy stays. A lock this run took over from
// another copy on this computer goes back to that copy instead while it still runs.
void deleteLockFile();
// The lock file still holds what this run wrote last; false when this run holds no lock.
bool isLockStillOurs();
// This run holds a lock (it wrote one and has not deleted it).
bool isLockHeld();
// The process i_holder runs on this computer now. The run of a process of another computer cannot
// be seen from here: it counts neither as running nor as ended.
bool isRunningOnThisComputer(const platform::ProcessMark& i_holder);
// The process i_holder ran on this computer and no longer runs: a lock it left holds nothing.
bool hasEndedOnThisComputer(const platform::ProcessMark& i_holder);

// Before the calendar file is saved: true when the save may write. A lock that another copy took
// over, or a calendar file that another copy saved since this run read or wrote it (that copy may
// have ended since), stops the save: nothing is written, the calendar switches to read-only use
// and the user is told. A lock that vanished from a file this run still knows is taken anew, and
// so is a lock that a copy of this computer took over and left when it ended without a save.
// Without a lock of this run the save is held back only by another copy's save.
bool confirmLockBeforeSave();

// The calendar file's header value i_key ("DATA_FMT_VERS", "LATEST_UIDAPPDIX"), read line by line
// without loading the file; empty when the file or the key is missing.
std::string readQzvHeaderValue(const std::string& i_key);
