#include "store/CalendarFileMove.h"

#include "fileformats/ReplacedCalendarCopy.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "messages/LastStateCopyNotices.h"
#include "messages/ReplacedCalendarNotices.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/Persistent.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"

#include <string_view>
#include <utility>

namespace {

HeldByOtherCopyTeller heldByOtherCopyTeller;

constexpr std::string_view beforeMoveSuffix = "-vor-Umzug";

// The calendar file keeps its name in the chosen folder.
std::string calendarPathAtChosenPlace(const std::string& i_chosenPath)
{
    return getDirPart(i_chosenPath) + "/" + evDataFileNameStr;
}

// The calendar the move writes over at i_newPath is kept as a dated copy first, which a box names,
// as when a new calendar takes a calendar's place; false when it could not be kept (a box tells).
bool keepCalendarAtChosenPlace(const std::string& i_newPath)
{
    if (!isRegularFile(i_newPath))
        return true;
    const std::string keptCopy = keepCopyOfCalendarBeforeReplace(
        i_newPath, beforeMoveSuffix, std::string("Nicht im ausgewählten Ordner gespeichert"_w1252));
    if (keptCopy.empty())
        return false;
    showChosenPlaceReplacedKept(i_newPath, keptCopy);
    return true;
}

}  // namespace

void installHeldByOtherCopyTeller(HeldByOtherCopyTeller i_teller)
{
    heldByOtherCopyTeller = std::move(i_teller);
}

bool mayCalendarMoveToChosenPlace(const std::string& i_chosenPath)
{
    const std::string newPath = calendarPathAtChosenPlace(i_chosenPath);
    // A folder reached through a link may hold the open calendar itself: it stays where it is.
    if (isOpenCalendarFile(newPath))
        return true;
    // As on every road that writes a calendar file: the calendar another running program has open
    // there is never written over, nor a gone calendar's last-state copy before it is kept.
    if (heldByOtherCopyTeller && heldByOtherCopyTeller(newPath))
        return false;
    // The file dialog asked about the file it was given, also one that leads to the calendar's name.
    if (!isSameFile(newPath, i_chosenPath) && fileExists(newPath) && !askWriteOverAtChosenPlace(newPath))
        return false;
    if (!keepCalendarAtChosenPlace(newPath))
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
    if (isOpenCalendarFile(newPath))
        return evDataFileFullPathStr;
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
