#include "platform/XdgFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// The folder an XDG variable names, or i_fallback below the home folder.
std::filesystem::path xdgFolder(const char* i_variable, const std::filesystem::path& i_fallback)
{
    const char* folder = std::getenv(i_variable);
    if (folder != nullptr && folder[0] == '/')
        return folder;
    return homeFolder() / i_fallback;
}

}  // namespace

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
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

}  // namespace platform
