#include "system/ShellFolders.h"

#include "foundation/FileSystemNames.h"
#include "platform/XdgFolders.h"

std::string getRegAppDataPathStr()
{
    return fromFsPath(platform::userDataFolder());
}
