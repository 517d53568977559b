#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program names files with Windows-1252 texts; the file system takes UTF-8 names. Every
// path crosses that border through these two.
std::filesystem::path toFsPath(std::string_view i_path);
std::string fromFsPath(const std::filesystem::path& i_path);

// The name inside the folder, joined by the file system's rules; the name alone when the folder is
// empty.
std::string joinPath(std::string_view i_folder, std::string_view i_name);
