/*
 * Reads and writes the program's values in its registry key, whose path comes from the text store.
 * The readers share readProgramValue, while the search for an installed program also checks that a
 * folder really holds the running program's file. The user's install path is available both cached
 * and fresh.
 */
#include "system/ProgramRegistryValues.h"

#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/RegistryStore.h"
#include "system/RemovableMedia.h"

// Empty stands for "not read yet", so an empty registry value is never cached.
std::string regHKCUInstallDirCache;

namespace {

constexpr int programRegKeyTextNum = 386;
constexpr const char* installPathValueName = "InstallPath";
constexpr const char* cfgDataPathValueName = "configDataPath";
constexpr const char* justInstalledValueName = "wasJustInstalled";

std::string readProgramValue(platform::RegRootKey i_root, const char* i_valueName)
{
    return getRegStrValue(i_root, programRegKeyPath(), i_valueName);
}

// Whether the folder holds the running program's file.
bool holdsProgram(const std::string& i_folder)
{
    // exeFileNameStr is used below, so the path globals are filled first if that has not happened
    // yet.
    if (exeFolderStr.empty())
        splitExecutablePathIntoGlobals();
    return !i_folder.empty() && fileExists(joinPath(i_folder, exeFileNameStr));
}

}  // namespace

std::string programRegKeyPath()
{
    return theStringMgr().getStr(programRegKeyTextNum);
}

std::string readRegHKCUInstallPathStr()
{
    return readProgramValue(platform::HKEY_CURRENT_USER, installPathValueName);
}

std::string readRegHKLMInstallPathStr()
{
    return readProgramValue(platform::HKEY_LOCAL_MACHINE, installPathValueName);
}

std::string getRegHKCUInstallDirStr()
{
    // Once filled, the cache is not refreshed here; readRegHKCUInstallPathStr sees a later change.
    if (regHKCUInstallDirCache.empty())
        regHKCUInstallDirCache = readRegHKCUInstallPathStr();
    return regHKCUInstallDirCache;
}

std::string getCurrUserRegCfgDataPath()
{
    return readProgramValue(platform::HKEY_CURRENT_USER, cfgDataPathValueName);
}

void setCurrUserRegCfgDataPath(const std::string& i_path)
{
    if (isExecDirOnRemovableMedia(false))
        return;
    // The key is created before the value is set, as it may not exist on a first start.
    createRegKeyHkcu(programRegKeyPath());
    setRegStrValueHkcu(programRegKeyPath(), cfgDataPathValueName, i_path);
}

bool takeWasJustInstalledFlag()
{
    if (readProgramValue(platform::HKEY_CURRENT_USER, justInstalledValueName) != "1")
        return false;
    // The value is deleted only if the key opens with full rights; the answer is true either way.
    if (platform::registryStore().canOpenKey(platform::HKEY_CURRENT_USER, programRegKeyPath(), platform::RegAccess::All))
        deleteRegValueHkcu(programRegKeyPath(), justInstalledValueName);
    return true;
}

std::string getFirstFoundStdProgInstallPath()
{
    // An empty "InstallPath" names no folder: it is not taken for the root folder.
    if (const std::string installPath = readRegHKCUInstallPathStr(); holdsProgram(installPath))
        return installPath;
    // Reached when the user's "InstallPath" is empty or its folder lacks the program file, so a
    // stale value does not hide a packaged installation.
    for (const std::string_view folder : stdProgInstallFolders) {
        if (holdsProgram(std::string(folder)))
            return std::string(folder);
    }
    return {};
}
