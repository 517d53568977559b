#pragma once

#include <string>

// The checksum file beside a file: the SHA3-256 digest of its whole content as 64 lower-case
// hexadecimal digits without a line end, at the file's path + ".checksum". Paths are program
// texts.

// The digest of the file's content; empty for an empty path or a file that cannot be read.
std::string computeFileDigestHex(const std::string& i_path);
// Writes the digest of the file into its checksum file (replacing it) and returns it; empty, with
// nothing written, for an empty path, an unreadable file or a failed write.
std::string writeChecksumFile(const std::string& i_path);
