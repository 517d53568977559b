#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The file that a write of i_path replaces: i_path itself, or, when it is a symbolic link (into a
// synchronised folder, say), the file the link leads to, so that the link stays a link and the
// new content reaches the file the user keeps. None when the link leads to no file; o_error then
// holds why.
std::optional<std::filesystem::path> fileBehindLink(const std::filesystem::path& i_path, std::error_code& o_error);

// The file that a write of i_path creates or replaces: as fileBehindLink, and for a link whose file
// is gone the path it leads to, so that the file comes back behind the link and the link stays.
// None for a chain of links that does not end, or one that leads to something other than a file.
std::optional<std::filesystem::path> fileToWriteBehindLink(const std::filesystem::path& i_path,
                                                           std::error_code& o_error);

// Where the file that the symbolic links at i_path lead to lies, also when it does not exist (yet):
// i_path itself when it is no link; a link of a link is followed to its end. The files that belong
// to a file (its lock, its checksum) lie there, so that every link to one file finds the same ones.
// A chain that does not end (a loop, or too many links) gives i_path.
std::filesystem::path pathBehindLinks(const std::filesystem::path& i_path);
// The same for a path held as a program text.
std::string pathTextBehindLinks(const std::string& i_path);

// Whether the paths i_first and i_second reach one file: the same file on disk (device and inode),
// through links of the file or of a folder on its way, or as two hard links; while neither file is
// there (yet), the same place behind every link. A file that is there is never one that is not.
bool isSameFile(const std::string& i_first, const std::string& i_second);
