#pragma once

#include <filesystem>

// The user's folders as the XDG base directory rules name them.
namespace platform {

// $HOME, else the home folder of the user's account, else the current folder.
std::filesystem::path homeFolder();
// $XDG_CONFIG_HOME, or ~/.config when that variable is unset or not an absolute path.
std::filesystem::path userConfigFolder();
// $XDG_DATA_HOME, or ~/.local/share when that variable is unset or not an absolute path.
std::filesystem::path userDataFolder();

}  // namespace platform
