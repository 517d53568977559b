#pragma once

#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "platform/RegistryStore.h"
#include "platform/XdgFolders.h"
#include "system/RemovableMedia.h"

#include <filesystem>
#include <string>

// A user of the test's own: a temporary home folder with the XDG folders below it, a registry store
// in its configuration folder, a program folder of its own (not portable until a test puts
// the marker there and rechecks) and a documents folder shared with "all users" of its own, in
// place while the object lives.
// Nothing of the machine's real user is read or written.
class ScopedUserFolders {
public:
    explicit ScopedUserFolders(bool i_isAdministrator = false) : store(home() / ".config" / "zandrel", i_isAdministrator)
    {
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(sharedDocuments());
        exeFolderStr = fromFsPath(programFolder());
        exeFileNameStr = "zandrel";
        exeBaseNameStr = "zandrel";
        isExecDirOnRemovableMedia(true);
    }

    const std::filesystem::path& home() const { return dir.get(); }
    std::filesystem::path dataHome() const { return home() / ".local" / "share"; }
    std::filesystem::path cacheHome() const { return home() / ".cache"; }
    std::filesystem::path programFolder() const { return home() / "programm"; }
    // In the place of /var/local.
    std::filesystem::path sharedDocuments() const { return home() / "gemeinsam"; }
    platform::RegistryStore& registry() { return store; }

private:
    ScopedTempDir dir;
    const ScopedEnv homeVariable{"HOME", dir.get().c_str()};
    const ScopedEnv configVariable{"XDG_CONFIG_HOME", (dir.get() / ".config").c_str()};
    const ScopedEnv dataVariable{"XDG_DATA_HOME", (dir.get() / ".local" / "share").c_str()};
    const ScopedEnv cacheVariable{"XDG_CACHE_HOME", (dir.get() / ".cache").c_str()};
    const platform::ScopedSharedDocumentsFolder sharedDocumentsFolder{dir.get() / "gemeinsam"};
    // The portable-installation answer kept for the program folder is renewed once the real folder
    // is back.
    struct RemovableMediaRecheck {
        ~RemovableMediaRecheck() { isExecDirOnRemovableMedia(true); }
    } const recheck;
    const RestoreOnExit<std::string, std::string, std::string> programPath{exeFolderStr, exeFileNameStr,
                                                                           exeBaseNameStr};
    platform::RegistryStore store;
    const platform::ScopedRegistryStore installedStore{store};
};
