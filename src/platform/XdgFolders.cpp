/*
 * Finds the user's and the shared folders from environment variables, with fixed fallbacks. The
 * per-user folders fall back to places below the home folder, while the shared documents folder is
 * a variable of this file that a scoped object can replace for a time. Paths are only put together
 * here: no folder is created or checked for existence.
 */
#include "platform/XdgFolders.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path installedSharedDocumentsFolder = "/var/local";

// The folder an XDG variable names, or i_fallback below the home folder.
std::filesystem::path xdgFolder(const char* i_variable, const std::filesystem::path& i_fallback)
{
    const char* folder = std::getenv(i_variable);
    // A relative or empty value is ignored like an unset one.
    if (folder != nullptr && folder[0] == '/')
        return folder;
    return homeFolder() / i_fallback;
}

// "/usr/share/" as "/usr/share"; the root stays "/".
std::filesystem::path withoutTrailingSeparator(const std::filesystem::path& i_folder)
{
    // A path that ends in a separator has an empty filename, and its parent is the same folder
    // without the separator.
    return i_folder.has_filename() ? i_folder : i_folder.parent_path();
}

}  // namespace

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    // Without a usable HOME, the password entry of the real user id decides, and failing that the
    // current folder.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

std::filesystem::path userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path userCacheFolder()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path sharedDataFolder()
{
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = list == nullptr ? std::string_view() : std::string_view(list);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        // Empty and relative entries are skipped: "data::/opt/share/:/usr/share" gives
        // "/opt/share".
        if (entry.starts_with('/'))
            return withoutTrailingSeparator(std::filesystem::path(entry).lexically_normal());
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return "/usr/local/share";
}

std::filesystem::path sharedDocumentsFolder()
{
    return installedSharedDocumentsFolder;
}

std::filesystem::path sharedProgramFolder()
{
    return sharedDocumentsFolder() / programFolderName;
}

// The exchange installs the new folder and keeps the old one in a single step; nested objects must
// therefore end in reverse order.
ScopedSharedDocumentsFolder::ScopedSharedDocumentsFolder(std::filesystem::path i_folder)
    : previous(std::exchange(installedSharedDocumentsFolder, std::move(i_folder)))
{
}

ScopedSharedDocumentsFolder::~ScopedSharedDocumentsFolder()
{
    installedSharedDocumentsFolder = std::move(previous);
}

}  // namespace platform
