#pragma once

#include "foundation/FileIdentity.h"
#include "foundation/RawBytesDigest.h"

#include <optional>
#include <string>
#include <string_view>

// What this run last read from or wrote to its calendar file, so that a save can tell a file that
// another copy of the program saved meanwhile (also one that has ended since) from its own. The
// file is known by its identity on disk (FileIdentity) and the digest of every one of its bytes: a
// file whose identity changed counts as unchanged while it holds the bytes this run read or wrote
// last. Any thread: the background save notes its writes.

// The load read the file at i_path: i_identity from the descriptor its bytes came through, i_digest
// of those bytes (rawBytesDigestOf); none of either for a file that was not there.
void noteCalendarFileRead(const std::string& i_path, const FileIdentity& i_identity,
                          const std::optional<RawBytesDigest>& i_digest);
// After this run put i_bytes at i_path.
void noteCalendarFileWritten(const std::string& i_path, std::string_view i_bytes);
// The file at i_path is still what this run last read or wrote; true as well for a file this run
// knows nothing of and for a file that is gone (no other copy saved it).
bool isCalendarFileAsLastSeen(const std::string& i_path);
