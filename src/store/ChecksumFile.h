#pragma once

#include <array>
#include <string>
#include <string_view>
#include <system_error>

// The checksum file beside a file: the SHA3-256 digest of its whole content as text mode reads it
// (readFileToStr: up to a byte 0x1A, each CR LF as LF) as 64 lower-case hexadecimal digits
// without a line end, at the file's path + ".checksum". Paths are program texts. For a file that
// is a symbolic link, the checksum file and the last-state copy lie beside the file the link leads
// to: one file, however reached, has one checksum and one last state.

// The digest of the file's content; empty for an empty path or a file that cannot be read.
std::string computeFileDigestHex(const std::string& i_path);
// Writes the digest of the file into its checksum file (replacing it) and returns it; empty, with
// nothing written, for an empty path, an unreadable file or a failed write.
std::string writeChecksumFile(const std::string& i_path);
// Writes a digest already made of the file at i_path into its checksum file (replacing it);
// false, with the cause, when that failed.
bool writeChecksumFile(const std::string& i_path, std::string_view i_digestHex, std::error_code& o_error);
// The path of the checksum file of the file at i_path.
std::string checksumFilePath(const std::string& i_path);
// The path of the last-state copy of the file at i_path.
std::string lastStateFilePath(const std::string& i_path);

// The digest of a file's bytes held in memory, the same as computeFileDigestHex of a file of them.
std::string digestTextToHex(std::string_view i_bytes);
// What the file's checksum file holds, without any line break; empty for an empty path or a
// missing checksum file.
std::string readChecksumOfFile(const std::string& i_path);
// Copies the file to its last-state copy (lastStateFilePath, replaced only by a copy read back
// and compared) and then writes the copy's checksum file; nothing for an empty path. A copy that
// fails leaves the old pair as it was.
void saveLastStateCopy(const std::string& i_path);

// The companion files of the calendar file at i_path: its checksum file, its last-state copy and
// the copy's checksum file.
std::array<std::string, 3> companionFilePaths(const std::string& i_path);
// Removes them; a file that cannot be removed stays, unreported.
void removeCompanionFiles(const std::string& i_path);
