#include "store/CalendarFileMove.h"

#include "foundation/FileChecks.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "messages/LastStateCopyNotices.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/Persistent.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"

#include <utility>

namespace {

HeldByOtherCopyTeller heldByOtherCopyTeller;

// The calendar file keeps its name in the chosen folder.
std::string calendarPathAtChosenPlace(const std::string& i_chosenPath)
{
    return getDirPart(i_chosenPath) + "/" + evDataFileNameStr;
}

}  // namespace

void installHeldByOtherCopyTeller(HeldByOtherCopyTeller i_teller)
{
    heldByOtherCopyTeller = std::move(i_teller);
}

bool mayCalendarMoveToChosenPlace(const std::string& i_chosenPath)
{
    const std::string newPath = calendarPathAtChosenPlace(i_chosenPath);
    if (newPath == evDataFileFullPathStr)
        return true;
    // As on every road that writes a calendar file: the calendar another running program has open
    // there is never written over, nor a gone calendar's last-state copy before it is kept.
    if (heldByOtherCopyTeller && heldByOtherCopyTeller(newPath))
        return false;
    if (newPath != i_chosenPath && fileExists(newPath) && !askWriteOverAtChosenPlace(newPath))
        return false;
    if (keepLastStateOfMissingCalendar(newPath))
        return true;
    // The calendar stays open where it was, its changes still marked: read-only mode would put
    // the window's unsaved entries at risk.
    showLastStateNotKeptAtChosenPlace(newPath, lastStateFilePath(newPath));
    return false;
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
