#include "store/StaleTempFileSweep.h"

#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "foundation/TempFileNames.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"

#include <set>
#include <string>

void removeStaleTempFilesAtStart()
{
    // A set: the calendar file often lies in the settings file's folder.
    const std::set<std::string> folders = {getDirPart(evDataFileFullPathStr), getDirPart(settingsFilePathStr),
                                           getBackupFolderPath(), getNumberedBackupFolderPath(),
                                           getLastStateFolderPath()};
    for (const std::string& folder : folders) {
        if (!folder.empty())
            removeStaleTempFiles(toFsPath(folder));
    }
}
