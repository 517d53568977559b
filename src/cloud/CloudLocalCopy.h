#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Downloaded cloud files are kept under a hashed name in the user's download folder
// (getEnvVarDirStr), where the import finds them.

// The first 32 lower-case hex digits of the SHA3-256 of the remote name and the local-name suffix.
std::string getHashedLocalFileNameStr(const std::string& i_remoteName);

// Where the copy of the remote file lies: its name is hashed from the path after the first "/"
// (the whole path when it has none).
std::filesystem::path cloudLocalCopyPath(const std::string& i_remotePath);

// Writes the complete file under a temporary name and renames it only then, private to the user,
// and records it as the import's download. False, with nothing left behind, on any failure.
bool keepCloudLocalCopy(const std::string& i_remotePath, std::string_view i_bytes);

// Removes the copies a killed run left in the download folder: regular files named by exactly
// 32 lower-case hex digits. Links and other names are left alone.
void removeLeftoverCloudLocalCopies();
