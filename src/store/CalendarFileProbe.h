#pragma once

#include <string>

// The check of a calendar data file before it is loaded, against its companion files: its checksum
// file (path + ".checksum"), its last-state copy (path + ".lastState", the file as the last save
// left it) and the copy's checksum file (path + ".lastState.checksum"). A file that is missing,
// fails the header scan, or was changed after its last save (its checksum differs, written by
// version 1752 or later) is put back from an intact last-state copy, unless it reads whole: that
// one is no damaged file, and the caller asks which to keep. A file whose digest is the last-state
// checksum, or whose bytes are the last-state copy's, is the last save's and is kept.

enum QzvProbeResult {
    MATCHES_PROBE = 0,         // the file matches its checksum, or is the last save's and has it back
    SCAN_PASSED_PROBE = 1,     // no checksum file; the scan passes
    CHECKSUM_TAKEN_PROBE = 2,  // no checksum file; the file is the last-state copy, whose checksum it now has
    RESTORED_PROBE = 3,        // the last-state copy has been put in the file's place
    NOT_RESTORED_PROBE = 5,    // a restore was due, but there is no intact last-state copy (or no backup)
    SCAN_FAILED_PROBE = 6,     // the scan fails and there is no last-state copy
    MISSING_PROBE = 7,         // neither the file nor a last-state copy exists
    KEPT_PROBE = 8,            // the checksum does not match, the scan passes, written before 1752: kept
    READ_WHOLE_PROBE = 9,      // a restore was due over a file that reads whole: nothing was changed
};

// Probes the calendar file at i_path (a program text) and returns a QzvProbeResult. Before a
// restore replaces an existing file, the file is copied into the backup folder with the suffix
// "-beforeAutoRestoreFromLastStateBackup"; o_backupName then gets that copy's file name (it is
// empty otherwise), and without that copy nothing is replaced. Every copy replaces its target
// only once it is complete.
int probeQzvFileHeader(const std::string& i_path, std::string& o_backupName);

// After READ_WHOLE_PROBE, where the user chose the last state: the intact last-state copy takes the
// place of the calendar file at i_path, which is first copied into the backup folder with the
// suffix "-beforeAutoRestoreFromLastStateBackup"; o_backupPath gets that copy's path. False, with
// nothing replaced, when the copy is no longer intact, that backup failed or the file could not be
// written.
bool putLastStateInPlace(const std::string& i_path, std::string& o_backupPath);

// After READ_WHOLE_PROBE, where the user chose the file as it is: a last-state copy of other
// content is kept as a dated backup ("-lastStateBeforeFileWasReplaced"), whose path o_copyPath gets,
// and the companion files are renewed for the file, so that the next start keeps it without a
// question. False, with nothing written, when that backup failed.
bool keepFileOverLastState(const std::string& i_path, std::string& o_copyPath);

// A last-state copy beside the calendar file at i_path of other content than i_digest's (an empty
// digest names none) is the only copy of what the program saved there last: it is kept as a dated
// backup ("-lastStateBeforeFileWasReplaced") before anything replaces it, whose path o_copyPath gets
// (empty when there was nothing to keep). True when there is nothing to keep or it was kept.
bool keepLastStateCopyOfOtherContent(std::string& o_copyPath, const std::string& i_path, const std::string& i_digest);

// GUI thread. Before anything is written at the calendar path i_path whose file is missing: a
// last-state copy there is the last copy of the calendar's events (an intact one the start's check
// would have put back), and it is kept as a dated backup ("-lastStateBeforeFileWasReplaced"), which
// a box names. True when the file is there, there is nothing to keep, or it was kept; false tells
// that nothing may be written at i_path (the caller tells why).
bool keepLastStateOfMissingCalendar(const std::string& i_path);

// Makes the companion files describe the calendar file at i_path as it is on disk: its checksum
// file, then its last-state copy with the copy's checksum file. A last-state copy of other content
// is first kept as a dated backup ("-lastStateBeforeFileWasReplaced"), which a box names; without
// that backup nothing is written. False when the file cannot be read or nothing was written.
bool renewCompanionFiles(const std::string& i_path);

// The same without the backup, for a caller that has kept whatever the last-state copy holds.
bool writeCompanionFiles(const std::string& i_path);

// After the calendar file at i_path was read whole into a calendar that may be written: where its
// checksum file names other content, or where without a checksum file its last-state copy holds
// other content, the companion files belong to a file that was replaced (a copy put back by hand,
// a file from another computer or program). The file, which read cleanly, is kept, and they are
// renewed for it: left as they were, the next start would put the other last-state copy over it.
void renewStaleCompanionFiles(const std::string& i_path);
