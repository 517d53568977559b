#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The cloud's own files in the user's configuration folder: the access settings and the host keys
// of the servers the user accepted.

// $XDG_CONFIG_HOME/zandrel
std::filesystem::path cloudConfigFolder();
std::filesystem::path cloudAccessSettingsPath();
std::filesystem::path cloudKnownHostsPath();

struct CloudConfigFileText {
    std::string text;
    // Owned by this user and readable by nobody else: only then may it hold a secret.
    bool isPrivate = false;
};

// A file that was read, or why not.
struct CloudConfigFileRead {
    // None when the file is missing or could not be read.
    std::optional<CloudConfigFileText> file;
    // Why a file that exists could not be read, in German (Windows-1252); empty when it was read
    // or does not exist.
    std::string failure;
};

// Reads the file whole. A link is not followed, and a file that is not a plain file, is larger
// than a configuration file can be or cannot be read to its end counts as unreadable.
CloudConfigFileRead readCloudConfigFileOrWhyNot(const std::filesystem::path& i_path);
// The file's bytes; none when it is missing or unreadable.
std::optional<CloudConfigFileText> readCloudConfigFile(const std::filesystem::path& i_path);

// Replaces the file atomically, readable by the user alone, in a folder made private when it has
// to be made. False when that fails.
bool writeCloudConfigFile(const std::filesystem::path& i_path, std::string_view i_text);
