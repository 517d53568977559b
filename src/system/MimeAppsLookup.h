#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which application the desktop opens a MIME type with: the freedesktop.org lookup over the
// mimeapps.list files.

// The group of a mimeapps.list that names each type's default application.
inline constexpr std::string_view defaultAppsGroup = "Default Applications";

// The mimeapps.list files from the most to the least important: the configuration folders
// ($XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS), then the applications folders of the data folders
// ($XDG_DATA_HOME, then $XDG_DATA_DIRS), in each the files of the desktops named by
// $XDG_CURRENT_DESKTOP ("gnome-mimeapps.list") before the plain one.
std::vector<std::filesystem::path> mimeAppsListFiles();

// The file in which the user's own choices go: $XDG_CONFIG_HOME/mimeapps.list.
std::filesystem::path userMimeAppsListFile();

// The applications folder of the user's data folder, where the program's own entries go.
std::filesystem::path userApplicationsFolder();

// The installed desktop entry with that id ("zandrel.desktop"), searched in the applications
// folders of $XDG_DATA_HOME and then $XDG_DATA_DIRS.
std::optional<std::filesystem::path> findDesktopEntryFile(std::string_view i_desktopId);

struct DefaultApplication {
    std::string desktopId;
    std::filesystem::path entryFile;
};

// The default application of the type: the first installed entry named for it in the
// "Default Applications" group of the first mimeapps.list that names an installed one.
std::optional<DefaultApplication> findDefaultApplication(std::string_view i_mimeType);

// The raw Exec value of the desktop entry file; nothing when it cannot be read or has none.
std::optional<std::string> desktopEntryExec(const std::filesystem::path& i_entryFile);
