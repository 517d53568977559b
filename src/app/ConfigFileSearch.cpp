#include "app/ConfigFileSearch.h"

#include "app/CommandLine.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/SystemDrive.h"
#include "settings/FileNameParts.h"
#include "store/CalendarFilePaths.h"
#include "system/ProgramRegistryValues.h"
#include "system/RemovableMedia.h"
#include "system/ShellFolders.h"
#include "system/SystemQueries.h"
#include "system/UserSelDataCfgPathFile.h"


std::string currentDirAtStart;
std::string doPreferMarkerPath;

namespace {

bool progStartedFromCurrDir = false;

// The settings beside the program count for a portable installation (its marker lies there), and
// for a copy on another drive than the system's that is not the registered installation, unless
// the marker prefers settings found elsewhere.
bool mayUseProgramFolder(PathTypeKind i_kind)
{
    if (i_kind != INI_FILE)
        return true;
    // The portable marker decides on any drive: a program folder on the home folder's disk would
    // otherwise lose the settings and the calendar its first start put there.
    if (isExecDirOnRemovableMedia(true))
        return true;
    const std::string& programFolder = getExeFolderStr();
    return !platform::isOnSystemDrive(toFsPath(programFolder)) && getRegHKCUInstallDirStr() != programFolder &&
           !isRegularFile(doPreferMarkerPath);
}

class Search {
public:
    Search(PathTypeKind i_kind, const std::string& i_fileName) : kind(i_kind), fileName(i_fileName) {}

    // True when the file lies in i_folder; the row's text is then recorded. An empty folder is no
    // candidate: it would stand for the root folder.
    bool tryFolder(const std::string& i_folder, const char* i_text)
    {
        if (i_folder.empty() || !isRegularFile(joinPath(i_folder, fileName)))
            return false;
        detectedPathTypes[kind] = i_text;
        found = i_folder;
        return true;
    }
    const std::string& result() const { return found; }
    PathTypeKind getKind() const { return kind; }

private:
    PathTypeKind kind;
    std::string fileName;
    std::string found;
};

bool tryStandardInstallFolders(Search& io_search)
{
    if (!isCurrentUserAdmin())
        return false;
    for (const std::string_view folder : stdProgInstallFolders) {
        if (io_search.tryFolder(std::string(folder), "by one of the defaultInstallDirs i.e. by expected install path"))
            return true;
    }
    return false;
}

bool tryUserSelectedFolder(Search& io_search)
{
    const char* text = "by getCurrUserRegCfgDataPath";
    const std::string listFile = joinPath(programFolderIn(getRegAppDataPathStr()), userSelDataCfgPathFileName);
    if (!isRegularFile(listFile))
        return false;
    detectedPathTypes[io_search.getKind()] = text;
    const std::string folder = readUserSelDataCfgPathFile(listFile);
    return dirExists(folder) && io_search.tryFolder(folder, text);
}

}  // namespace

const std::string& getStartDirStr()
{
    if (currentDirAtStart.empty())
        currentDirAtStart = getCurrentDirStr();
    return currentDirAtStart;
}

bool wasProgStartFromCurrDir()
{
    return progStartedFromCurrDir;
}

std::string findConfigFileByOrder(PathTypeKind i_kind, const std::string& i_fileName)
{
    if (i_kind == INI_FILE && getExeFolderStr() == getStartDirStr())
        progStartedFromCurrDir = true;

    Search search(i_kind, i_fileName);
    const bool isFound =
        (!cmdLineEvDataFilePath.empty() && search.tryFolder(getDirPart(cmdLineEvDataFilePath), "by argument path")) ||
        (mayUseProgramFolder(i_kind) && search.tryFolder(getExeFolderStr(), "by execDir")) ||
        search.tryFolder(getCurrUserRegCfgDataPath(), "by getCurrUserRegCfgDataPath") ||
        search.tryFolder(programFolderIn(getRegAppDataPathStr()), "by registry appDataPath") ||
        search.tryFolder(programFolderIn(getPublicDocumentsPathStr()), "by public documents path") ||
        search.tryFolder(getRegHKCUInstallDirStr(), "by regInstallPathStr i.e. by registry HKCU installPath") ||
        tryStandardInstallFolders(search) || tryUserSelectedFolder(search);
    return isFound ? search.result() : std::string{};
}

void initLocationDefaults()
{
    detectedPathTypes.fill("wasn't searched for yet");
    currentDirAtStart.clear();
    progStartedFromCurrDir = false;
    doPreferMarkerPath = joinPath(getExeFolderStr(), doPreferMarkerFileName);
    evDataFileNameStr = theStringMgr().getStr(defaultCalendarNameTextNum);
}
