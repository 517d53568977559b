#include "app/DataConfigLocation.h"

#include "app/CommandLine.h"
#include "app/ConfigFileSearch.h"
#include "app/DataFileSearch.h"
#include "app/FirstStartLocation.h"
#include "system/ProgramExit.h"
#include "app/RemovableMediaMarker.h"
#include "dialogs/FirstStartQuestions.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/TextFiles.h"
#include "platform/PrivateFolder.h"
#include "platform/SystemDrive.h"
#include "settings/CfgVars.h"
#include "settings/FileNameParts.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/UnsavedAfterTakeOver.h"
#include "system/DetectedPathTypes.h"
#include "system/ProgramRegistryValues.h"
#include "views/BackupRestoreRoad.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isReadableFile(const std::string& i_path)
{
    // Non-blocking, so that a named pipe given as the calendar cannot hold the start.
    const int fd = ::open(toFsPath(i_path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return isFile;
}

std::string folderOf(const std::string& i_path)
{
    return fromFsPath(toFsPath(i_path).parent_path());
}

void writeDoPreferMarkerFile()
{
    const std::string name = "\"" + applicationNameStr + "\"";
    const std::string text = "The existance of this file provides information for " + name + "\n" +
                             "that existing " + iniFileNameStr + " files found in other pathes used by " + name +
                             " are used with higher priority than creating a new " + iniFileNameStr +
                             " file with default-values in this directory.\n\n" + "This applies only on condition that no " +
                             iniFileNameStr + " was found in this directory.\n\n" +
                             "The existance of this file thus prevents users to get asked each time again and again.\n";
    writeStrToFile(doPreferMarkerPath, text, false);
}

// A copy on a stick beside an installation whose settings were found on the system drive.
bool isStickBesideInstallation(const std::string& i_foundFolder)
{
    const std::string& programFolder = getExeFolderStr();
    const std::string installFolder = getRegHKCUInstallDirStr();
    return !platform::isOnSystemDrive(toFsPath(programFolder)) && platform::isOnSystemDrive(toFsPath(i_foundFolder)) &&
           !installFolder.empty() && installFolder != programFolder &&
           !fileExists(joinPath(programFolder, iniFileNameStr)) &&
           (!fileExists(doPreferMarkerPath) || fileExists(joinPath(programFolder, removableMediaMarkerFileName)));
}

// Asks whether the stick uses the settings found or new ones of its own; returns the folder.
std::string chooseStickOrInstallation(const std::string& i_foundFolder)
{
    const std::string& programFolder = getExeFolderStr();
    const std::string removableMarker = joinPath(programFolder, removableMediaMarkerFileName);
    if (fileExists(doPreferMarkerPath) && fileExists(removableMarker)) {
        std::error_code error;
        std::filesystem::remove(toFsPath(doPreferMarkerPath), error);
        std::filesystem::remove(toFsPath(removableMarker), error);
    }
    switch (askUsbStickParallelToInstallation(i_foundFolder, programFolder)) {
    case IDNO_MBRESULT: {
        if (!fileExists(removableMarker))
            writeRemovableMediaMarkerFile(programFolder);
        const std::string text = "by first install stdDlg user choice, choosing new file creation";
        setDetectedDataFilePathType(text);
        setDetectedPathTypeByUserChoice(text);
        return programFolder;
    }
    case IDYES_MBRESULT: {
        const std::string text = "by first install stdDlg user choice, choosing existing file";
        setDetectedDataFilePathType(text);
        setDetectedPathTypeByUserChoice(text);
        writeDoPreferMarkerFile();
        return i_foundFolder;
    }
    default:
        throw ProgramExit(0);
    }
}

// No settings anywhere: the first start's choice, asked until it gives a folder.
std::string chooseFirstStartFolder()
{
    std::string folder;
    while (folder.empty()) {
        std::string dataFilePath;
        std::string iniFilePath;
        folder = showAndEvalUserChoiceDialog(dataFilePath, iniFilePath);
    }
    platform::makePrivateFolder(toFsPath(folder));
    // The report names the files of the chosen folder, which this start then uses.
    settingsFilePathStr = joinPath(folder, iniFileNameStr);
    evDataFileFullPathStr = joinPath(folder, evDataFileNameStr);
    checkAndReportRegCfgDataPath(folder);
    return folder;
}

// A copy kept after a take-over, given to the start (a double click on it), belongs to the settings
// beside its backup folder: its events go into the calendar those name, as Datei > Öffnen takes them
// in. Opened with settings of its own folder, it would be a first start on the copy.
std::optional<LocationResult> locationOfKeptCopyArgument(const std::string& i_dataFileName)
{
    const std::string folder = settingsFolderOfKeptCopy(cmdLineEvDataFilePath);
    if (folder.empty() || !fileExists(joinPath(folder, iniFileNameStr)) || !isReadableFile(cmdLineEvDataFilePath))
        return std::nullopt;
    keptCopyGivenAtStart = std::exchange(cmdLineEvDataFilePath, std::string());
    detectedPathTypes[INI_FILE] = "beside the backup folder of the kept copy given as argument";
    return LocationResult{folder, joinPath(folder, i_dataFileName), joinPath(folder, iniFileNameStr), true};
}

}  // namespace

std::string keptCopyGivenAtStart;

void handleArgDataFileNotFound()
{
    if (isReadableFile(cmdLineEvDataFilePath))
        return;
    std::string text(std::string_view("Die als Programm-Argument übergebene Datei\n\n     \""_w1252));
    text += cmdLineEvDataFilePath;
    text += "\"\n\nkonnte nicht gefunden oder nicht geöffnet werden!\n\n\nMöchten Sie\n\n"
            "a) eine neue, leere Eventdaten Datei mit diesem Namen anlegen oder\n\n"
            "b) das Programm verlassen?"_w1252;
    bool noSetting = false;
    const int answer = showYesNoDlgBoundToSetting("  Als Programm-Argument übergebene Kalenderdatei nicht gefunden"_w1252,
                                                  text, 720, 490, "a) Neue Datei anlegen", "b) Programm verlassen", true,
                                                  true, "", noSetting, true, 0);
    if (answer != IDYES_MBRESULT)
        throw ProgramExit(0);

    const std::string folder = folderOf(cmdLineEvDataFilePath);
    if (!dirExists(folder)) {
        showMsgBoxDialog("Programm wird beendet",
                         "Auch das Verzeichnis des Pfades der übergebenen Kalenderdatei existiert nicht! "
                         "Das Programm wird nun beendet"_w1252,
                         480, 320, true, true, NORMAL_MBKIND);
        throw ProgramExit(0);
    }
    evDataFileNameStr = getFileNamePart(cmdLineEvDataFilePath);
    cmdLineEvDataFilePath = joinPath(folder, evDataFileNameStr);
    evDataFileFullPathStr = cmdLineEvDataFilePath;
    settingsFilePathStr = joinPath(folder, iniFileNameStr);
}

LocationResult handleFirstInstall()
{
    const std::string dataFileName = evDataFileNameStr;
    getStartDirStr();

    if (std::optional<LocationResult> kept = locationOfKeptCopyArgument(dataFileName))
        return *kept;
    LocationResult result;
    if (!cmdLineEvDataFilePath.empty()) {
        detectedPathTypes[QZV_FILE] = "by argument path";
        handleArgDataFileNotFound();
        result.dataFilePath = cmdLineEvDataFilePath;
        result.folder = folderOf(cmdLineEvDataFilePath);
        result.iniFilePath = joinPath(result.folder, iniFileNameStr);
        detectedPathTypes[QZV_FILE] = "by argument path";
        detectedPathTypes[INI_FILE] = "by argument path";
        result.found = true;
        return result;
    }

    std::string folder = findConfigFileByOrder(INI_FILE, iniFileNameStr);
    if (!folder.empty() && isStickBesideInstallation(folder))
        folder = chooseStickOrInstallation(folder);
    else if (folder.empty())
        folder = chooseFirstStartFolder();
    result.folder = folder;
    result.dataFilePath = joinPath(folder, dataFileName);
    result.iniFilePath = joinPath(folder, iniFileNameStr);
    result.found = true;
    return result;
}

void determineDataAndConfigPaths()
{
    const LocationResult location = handleFirstInstall();
    evDataFileFullPathStr = location.dataFilePath;
    evDataFileNameStr = getFileNamePart(evDataFileFullPathStr);
    CfgVars::lastOpenNewEvDataFilePath = evDataFileFullPathStr;
    loadSettingsAtStart(location.iniFilePath);

    // A calendar named on the command line is the one the user asked for, also when it is made
    // new: the search mode does not replace it.
    const std::string dataFilePath = cmdLineEvDataFilePath.empty() ? determineDataFilePath() : location.dataFilePath;
    evDataFileFullPathStr = dataFilePath;
    evDataFileNameStr = getFileNamePart(dataFilePath);
    // A backup chosen at the start keeps the calendar used before it known, as Datei > Öffnen does.
    recordOpenedCalendarFile(dataFilePath);
}
