#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The small files through which the program joins the desktop (autostart and desktop entries, its
// MIME type, the default applications). Paths and bytes are the file system's own (UTF-8).

// The whole file; nothing when it is missing or cannot be read, which o_error then tells apart
// (clear for a missing file).
std::optional<std::string> readDesktopFile(const std::filesystem::path& i_path, std::error_code& o_error);
std::optional<std::string> readDesktopFile(const std::filesystem::path& i_path);

enum class DesktopFileWrite { unchanged, written, failed };

// Writes i_bytes atomically, creating the folder, but only when the file does not hold them
// already, so that a start with everything in place touches nothing. A symbolic link stays: the
// file it leads to is written, keeping its permission bits and owner. A failure, or a link that
// leads to no file, is told in a German box that names the file and the reason.
DesktopFileWrite writeDesktopFileIfChanged(const std::filesystem::path& i_path, std::string_view i_bytes);

// Tells that the file could not be read, written or removed (i_failedAction: "gelesen" ...).
void showDesktopFileFailure(const std::filesystem::path& i_path, std::string_view i_failedAction,
                            const std::error_code& i_error);

// Removes the file; a missing file counts as removed. A failure is told as above; false then.
bool removeDesktopFile(const std::filesystem::path& i_path);

// The running program's file as the desktop must start it, in the file system's bytes.
std::filesystem::path programFileForDesktop();
// That file as the entry i_entry may name it (UTF-8). Nothing, with a box naming the entry, when
// the file no longer exists or its path is not UTF-8: the entry must then stay as it is, as an
// entry naming no program starts nothing.
std::optional<std::string> programFileForDesktopEntry(const std::filesystem::path& i_entry);
