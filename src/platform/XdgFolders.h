#pragma once

#include <filesystem>
#include <string_view>

// The user's and the computer's folders as the XDG base directory rules name them.
namespace platform {

// The name of the program's own folder inside the folders below.
inline constexpr std::string_view programFolderName = "zandrel";

// $HOME, else the home folder of the user's account, else the current folder.
std::filesystem::path homeFolder();
// $XDG_CONFIG_HOME, or ~/.config when that variable is unset or not an absolute path.
std::filesystem::path userConfigFolder();
// $XDG_DATA_HOME, or ~/.local/share when that variable is unset or not an absolute path.
std::filesystem::path userDataFolder();
// $XDG_CACHE_HOME, or ~/.cache when that variable is unset or not an absolute path.
std::filesystem::path userCacheFolder();
// The first absolute folder of $XDG_DATA_DIRS, or /usr/local/share when it names none: the data
// folder that all users of the computer share.
std::filesystem::path sharedDataFolder();
// The folder for documents that all users of the computer share: /var/local, which only an
// administrator can make writable for them.
std::filesystem::path sharedDocumentsFolder();
// The program's folder in it (/var/local/zandrel): its files belong to the folder's group.
std::filesystem::path sharedProgramFolder();

// Puts i_folder in the place of the shared documents folder while the object lives, so that a
// test's user has a computer of its own.
class ScopedSharedDocumentsFolder {
public:
    explicit ScopedSharedDocumentsFolder(std::filesystem::path i_folder);
    ~ScopedSharedDocumentsFolder();
    ScopedSharedDocumentsFolder(const ScopedSharedDocumentsFolder&) = delete;
    ScopedSharedDocumentsFolder& operator=(const ScopedSharedDocumentsFolder&) = delete;

private:
    std::filesystem::path previous;
};

}  // namespace platform
