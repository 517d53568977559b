#pragma once

#include <string>

// What this run last read from or wrote to its calendar file, so that a save can tell a file that
// another copy of the program saved meanwhile (also one that has ended since) from its own. The
// file is known by its identity on disk (device, inode, size, modification time); a file whose
// identity changed counts as unchanged only while it holds the bytes this run wrote last. Any
// thread: the background save notes its writes.

// Before the file at i_path is read (its load).
void noteCalendarFileRead(const std::string& i_path);
// After this run put i_digest's bytes (digestTextToHex) at i_path.
void noteCalendarFileWritten(const std::string& i_path, const std::string& i_digest);
// The file at i_path is still what this run last read or wrote; true as well for a file this run
// knows nothing of and for a file that is gone (no other copy saved it).
bool isCalendarFileAsLastSeen(const std::string& i_path);
