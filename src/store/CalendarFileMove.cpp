#include "store/CalendarFileMove.h"

#include "foundation/FileChecks.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/Persistent.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"

namespace {

// The calendar file keeps its name in the chosen folder.
std::string calendarPathAtChosenPlace(const std::string& i_chosenPath)
{
    return getDirPart(i_chosenPath) + "/" + evDataFileNameStr;
}

}  // namespace

bool mayCalendarMoveToChosenPlace(const std::string& i_chosenPath)
{
    const std::string newPath = calendarPathAtChosenPlace(i_chosenPath);
    if (newPath == i_chosenPath || newPath == evDataFileFullPathStr || !fileExists(newPath))
        return true;
    return askWriteOverAtChosenPlace(newPath);
}

std::string moveCalendarFileForSave(const std::string& i_chosenPath)
{
    const std::string newPath = calendarPathAtChosenPlace(i_chosenPath);
    if (newPath == evDataFileFullPathStr)
        return newPath;
    deleteLockFile();
    evDataFileFullPathStr = newPath;
    CfgVars::lastOpenNewEvDataFilePath = newPath;
    // Only a settings file on the new place's full drive goes along; one on another drive is left to
    // its own full-drive question.
    if (getDriveLetterCaseFolded(settingsFilePathStr) == getDriveLetterCaseFolded(newPath) && !hasEnoughDiskSpace()) {
        const std::string iniPath = getDirPart(newPath) + "/" + getFileNamePart(settingsFilePathStr);
        if (thePersistent == nullptr || thePersistent->moveSettingsFile(iniPath))
            settingsFilePathStr = iniPath;
    }
    markSettingsChanged();
    writeLockFile();
    if (mainFrameWnd != nullptr)
        mainFrameWnd->setWindowTitle("");
    return newPath;
}
