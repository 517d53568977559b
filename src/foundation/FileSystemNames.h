#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The program names files with Windows-1252 texts; the file system takes any bytes, UTF-8 as a
// rule. Every path crosses that border through these two, and they lose nothing: a character of a
// name that Windows-1252 lacks, and a byte that is no UTF-8, is carried in the text as a stand-in
// (foundation/StandIns.h); a stand-in holds neither "/" nor ".", so the program's splits of a
// path text into folder, name and extension keep it whole. A path of Windows-1252 characters
// alone is the same text as ever, so the settings and other files that hold such paths read as
// before.
std::filesystem::path toFsPath(std::string_view i_path);
std::string fromFsPath(const std::filesystem::path& i_path);

// The text with its stand-ins turned back into the characters they carry and every other byte
// into UTF-8: the bytes of toFsPath, and the form in which a text that names a path is shown.
std::string pathTextToUtf8(std::string_view i_text);
// A text that names paths, for a UTF-8 file: read as a text (cp1252ToUtf8Plain), so that a user's
// subject comes out as typed, but for the paths, each taken where it first stands after the one
// before and written as pathTextToUtf8 writes it.
std::string textNamingPathsToUtf8(std::string_view i_text, const std::vector<std::string_view>& i_paths);

// The name inside the folder, joined by the file system's rules; the name alone when the folder is
// empty.
std::string joinPath(std::string_view i_folder, std::string_view i_name);
