#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

// The file that a write of i_path replaces: i_path itself, or, when it is a symbolic link (into a
// synchronised folder, say), the file the link leads to, so that the link stays a link and the
// new content reaches the file the user keeps. None when the link leads to no file; o_error then
// holds why.
std::optional<std::filesystem::path> fileBehindLink(const std::filesystem::path& i_path, std::error_code& o_error);
