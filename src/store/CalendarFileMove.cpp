#include "store/CalendarFileMove.h"

#include "foundation/MainFrameWnd.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"

std::string moveCalendarFileForSave(const std::string& i_chosenPath)
{
    const std::string newPath = getDirPart(i_chosenPath) + "/" + evDataFileNameStr;
    if (newPath == evDataFileFullPathStr)
        return newPath;
    deleteLockFile();
    evDataFileFullPathStr = newPath;
    CfgVars::lastOpenNewEvDataFilePath = newPath;
    markSettingsChanged();
    writeLockFile();
    if (mainFrameWnd != nullptr)
        mainFrameWnd->setWindowTitle("");
    return newPath;
}
