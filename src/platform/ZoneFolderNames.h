#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace platform {

// The zone names that a zone folder lists: the paths below it of its zone files (those that begin
// with "TZif"), zones and their other names alike ("Europe/Berlin", "Asia/Calcutta", "CET"), as
// Python's zoneinfo lists them. The folders posix/ and right/, which repeat every zone, and
// posixrules, which names no zone, are left out. Empty when the folder is not there.
std::set<std::string, std::less<>> zoneNamesInFolder(const std::filesystem::path& i_zoneFolder);

}  // namespace platform
