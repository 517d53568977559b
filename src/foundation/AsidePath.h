#pragma once

#include <filesystem>
#include <string_view>

// Where a file that the program must not use but the user may still rescue is put aside, beside
// it: its path followed by ".", i_tag, "-" and the local moment as YYYYMMDD-HHMMSS, with "-2",
// "-3" … after it when that name is taken.
std::filesystem::path makeAsidePath(const std::filesystem::path& i_path, std::string_view i_tag);
