/*
 * Collects the folders in which interrupted writes may have left temporary files and sweeps each
 * of them once at start-up. The backup folders are joined by those of the calendar and settings
 * files, with links followed.
 */
#include "store/StaleTempFileSweep.h"

#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "foundation/TempFileNames.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"

#include <filesystem>
#include <optional>
#include <system_error>

std::set<std::string> foldersWrittenFor(const std::string& i_path)
{
    std::set<std::string> folders = {getDirPart(i_path)};
    std::error_code ignored;
    const std::optional<std::filesystem::path> file = fileBehindLink(toFsPath(i_path), ignored);
    // Only a file that lies elsewhere than its path says adds a second folder; when the link
    // cannot be resolved, the path's own folder still counts.
    if (file && *file != toFsPath(i_path))
        folders.insert(fromFsPath(file->parent_path()));
    return folders;
}

void removeStaleTempFilesAtStart()
{
    // A set: the calendar file often lies in the settings file's folder.
    std::set<std::string> folders = {getBackupFolderPath(), getNumberedBackupFolderPath(), getLastStateFolderPath()};
    for (const std::string& path : {evDataFileFullPathStr, settingsFilePathStr})
        folders.merge(foldersWrittenFor(path));
    for (const std::string& folder : folders) {
        if (!folder.empty())
            removeStaleTempFiles(toFsPath(folder));
    }
}
