#include "system/ShellFolders.h"

#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgFolders.h"

#include <filesystem>

std::string getRegAppDataPathStr()
{
    return fromFsPath(platform::userDataFolder());
}

std::string getRegCommonAppDataPathStr()
{
    return fromFsPath(platform::sharedDataFolder());
}

std::string getPublicDocumentsPathStr()
{
    static std::string cached;
    if (cached.empty()) {
        const std::string folder = fromFsPath(platform::sharedDocumentsFolder());
        if (dirExists(folder))
            cached = folder;
    }
    return cached;
}

std::string getAllUsersProfileDirectory()
{
    return getRegCommonAppDataPathStr();
}

std::string getEnvVarDirStr()
{
    // The user's own folder, not the shared temporary one, where another user could lay files under
    // the names the program is going to use.
    const std::filesystem::path folder = platform::userCacheFolder() / platform::programFolderName;
    // A folder that cannot be made shows when a file is written there.
    platform::makePrivateFolder(folder);
    return fromFsPath(folder);
}

std::string programFolderIn(const std::string& i_folder)
{
    return i_folder.empty() ? std::string() : joinPath(i_folder, platform::programFolderName);
}
