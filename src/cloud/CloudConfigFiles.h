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

// The file's bytes; empty when it is missing, not a plain file (a link is not followed) or larger
// than a configuration file can be.
std::optional<CloudConfigFileText> readCloudConfigFile(const std::filesystem::path& i_path);

// Replaces the file atomically, readable by the user alone, in a folder made private when it has
// to be made. False when that fails.
bool writeCloudConfigFile(const std::filesystem::path& i_path, std::string_view i_text);
