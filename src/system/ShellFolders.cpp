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
    // Once found it stays; only a test that puts another folder in its place is looked for anew.
    static std::string cached;
    const std::string folder = fromFsPath(platform::sharedDocumentsFolder());
    if (cached != folder)
        cached = dirExists(folder) ? folder : std::string();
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
